#pragma once
#include "content/rooms/room_common.hpp"
#include "engine/ref.hpp"
#include "foundation/extended_behavior.hpp"

namespace game {

// The room with the sliding door on the second floor. From stage 4 on the door is gone and the
// go button leads outside, whatever the stage sets up.
class bg03 : public ExtendedBehavior {
 public:
  engine::Ref<engine::GameObject> oTrigger_S1_Door;
  engine::Ref<engine::GameObject> oDoor;  // carries the door-closing tweens as one room::PlayTween
  engine::Ref<engine::GameObject> oButtonGo;

  void Start() override { SetupAfterStage04(); }

  void SetupAfterStage04();
  void SetupDoorOpen();
  void SetupDoorClicked(room::Callback callback);
  void SetupStage01_Scene02();
  // Only the latest callback runs when the door has closed.
  void CloseDoorWithAnimation(room::Callback callback);
  void CloseDoor();
  void PlayAnimationDoorCannotOpen();
  void DisableAllTrigger();

  const engine::MethodTable& Methods() const override;
};

void RegisterBg03(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg03Layout();

}  // namespace game
