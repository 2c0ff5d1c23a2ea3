#pragma once
#include <vector>

#include "content/rooms/room_common.hpp"
#include "engine/ref.hpp"
#include "engine/ui/event_list.hpp"
#include "engine/ui/sprite.hpp"
#include "foundation/extended_behavior.hpp"

namespace game {

// The open window's notice (table "Common").
inline constexpr const char* kWindowNotice = "1";

// The window and dinner room on the second floor: the window that the player opens, the dinner
// trays of stage 3 and the box under the window.
class bg04 : public ExtendedBehavior {
 public:
  engine::TemplateRef TexturePrefabsRef;
  engine::Ref<engine::GameObject> oTrigger_WindowS1;  // carries the window's ButtonShowNotify
  engine::Ref<engine::GameObject> oWindow02;
  engine::Ref<engine::GameObject> oWindow01;
  engine::Ref<engine::GameObject> o_Tmp;  // holds the pictures RemoveAllTmpTexture takes away
  engine::Ref<engine::GameObject> oTrigger_FoodS3;
  engine::Ref<engine::GameObject> oTrigger_Box;
  engine::Ref<engine::Sprite> oSprite_Box;
  engine::Ref<engine::GameObject> goKitan;
  engine::Ref<engine::GameObject> mDinnerTexture;

  void Awake() override;

  void OnBoxClicked();
  void SetupStage01(bool isOpen, room::Callback callback);
  void Setup_OneWindowOpen();
  void Setup_AllWindowOpen(room::Callback callback);
  void Stage3_DinnerImage();
  void Stage3_DinnerImageDone();
  void Setup_Dinner(room::Callback callback);
  void Setup_Dinner_Done(room::Callback callback);
  void SetupFoodClick(room::Callback callback);
  void SetupStage03_01(room::Callback callback);
  void SetupStage03_02(room::Callback callback);
  void RemoveAllTmpTexture();
  void SetupKitan(bool on) { room::SetupCollectible(goKitan.get(), on); }

  const engine::MethodTable& Methods() const override;

 private:
  void AddBoxClicked();
  // The box trigger's OnBoxClicked handlers, oldest first; a removal takes the latest.
  std::vector<engine::EventList::Token> boxClicked_;
};

void RegisterBg04(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg04Layout();

}  // namespace game
