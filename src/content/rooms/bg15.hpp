#pragma once
#include "content/rooms/room_layout.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace engine {
class World;
}

namespace game {

// The garden's middle room: a holder of the second ED item.
class bg15 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> goKitan;

  // Shows or hides the ED item, once the normal end has been reached; before that nothing changes.
  void SetupKitan(bool on);
};

// "Prefabs/BG/bg15": the ED item hidden.
void RegisterBg15(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg15Layout();

}  // namespace game
