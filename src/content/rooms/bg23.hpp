#pragma once
#include "content/rooms/room_common.hpp"
#include "content/rooms/rooms_secret.hpp"
#include "engine/ui/sprite.hpp"

namespace game {

// The mirror's notices (table "Common"): in stage 4, and once it has changed (stage 6 on).
inline constexpr const char* kMirrorNoticeStage4 = "52";
inline constexpr const char* kMirrorNoticeLater = "53";

// The secret floor's room with the mirror. Its broken part takes taps once the mirror has been
// looked at, or from the start once the mirror has changed.
class bg23 : public room::SecretRoom {
 public:
  engine::Ref<engine::GameObject> goMirror;
  engine::Ref<engine::GameObject> goMirrorPieceTrigger;

  void Awake() override;

  void ChangeMirrorSprite();

  const engine::MethodTable& Methods() const override;

 private:
  // A tap on the mirror shows the notice and opens the piece's tap area.
  void MirrorShows(const char* notice);
};

void RegisterBg23(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg23Layout();

}  // namespace game
