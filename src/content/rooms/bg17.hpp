#pragma once
#include "content/rooms/room_layout.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace engine {
class World;
}

namespace game {

// The last room outside the second floor: a holder of the third profile card.
class bg17 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> goKifuda;

  // Shows or hides the card, once the normal end has been reached; before that nothing changes.
  void SetupKifuda(bool on);
};

// "Prefabs/BG/bg17": the profile card hidden.
void RegisterBg17(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg17Layout();

}  // namespace game
