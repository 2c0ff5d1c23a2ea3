#pragma once
#include "content/rooms/room_common.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui/sprite.hpp"

namespace game {

// The locked door's notice (table "Common") until a stage takes its taps.
inline constexpr const char* kDoorNotice = "7";

// The ground-floor room with the locked door and, behind it, the way ahead. From stage 6 on the
// door stands broken open and the way ahead is there from the start.
class bg18 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> oDoorTrigger;  // carries the door's ButtonShowNotify
  engine::Ref<engine::GameObject> oButtonGoAhead;  // its parent is what shows and hides
  engine::Ref<engine::GameObject> oDoorPieceTrigger;
  engine::Ref<engine::Sprite> oSpriteDoor;

  void Awake() override;

  // The door stops showing its notice; a tap calls back instead.
  void OnDoorClick(room::Callback callback);
  // Callbacks add up: each call joins the button's handlers.
  void SetupButtonGoAhead(room::Callback callback);
  void SetupNewway();
  // The closed door fades off the open one over 1 s, then the callback.
  void SetupNewwayWithAnimation(room::Callback callback);

  const engine::MethodTable& Methods() const override;
};

void RegisterBg18(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg18Layout();

}  // namespace game
