#pragma once
#include "content/rooms/room_layout.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "foundation/extended_behavior.hpp"

namespace engine {
class World;
}

namespace game {

class StageBase;

// The hot spring. Its way back leads to the garden's first room without a room set-up. The
// gallery's stories show this room in the title scene, where there is no stage: there the way
// back is hidden, since it could lead nowhere.
class bg10 : public ExtendedBehavior {
 public:
  engine::Ref<engine::GameObject> oButtonGoBack;
  engine::Ref<engine::GameObject> goKitan;

  void Awake() override;

  // Shows or hides the ED item, once the normal end has been reached; before that nothing changes.
  void SetupKitan(bool on);

 private:
  void GoBack();
  engine::Ref<StageBase> mStageBaseController;
};

// "Prefabs/BG/bg10": the way back shown, the ED item hidden.
void RegisterBg10(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg10Layout();

}  // namespace game
