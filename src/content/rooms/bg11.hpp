#pragma once
#include <string>

#include "content/rooms/room_common.hpp"
#include "engine/ref.hpp"
#include "foundation/extended_behavior.hpp"

namespace game {

// The notice of the hanging scroll (table "Common") until a stage takes its taps.
inline constexpr const char* kScrollNotice = "8";

// The ground-floor room with the closet and the hanging scroll.
class bg11 : public ExtendedBehavior {
 public:
  engine::Ref<engine::GameObject> oPictureTrigger;  // carries the scroll's ButtonShowNotify
  engine::Ref<engine::GameObject> goDoorOpen;
  engine::Ref<engine::GameObject> goDoorClose;
  engine::Ref<engine::GameObject> goClosetTorriger;  // inside the open closet
  engine::Ref<engine::GameObject> goKitan;
  std::string mTexturePrefabsRef = room::kTextureTemplate;

  void Awake() override;

  void SetupClosetTorriger(room::Callback callback);
  // The scroll: its notice goes; the first tap (unless tappedBefore) turns it over and calls
  // onFirstTap, every later one calls onLaterTap.
  void Setup_Stage03_Picture(bool tappedBefore, room::Callback onFirstTap, room::Callback onLaterTap);
  void SetupKitan(bool on) { room::SetupCollectible(goKitan.get(), on); }

  const engine::MethodTable& Methods() const override;

 private:
  void ShowScroll();
};

void RegisterBg11(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg11Layout();

}  // namespace game
