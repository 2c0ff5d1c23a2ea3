/*
 * Registers a room template that holds the secret floor's ways and nothing else, leaving all
 * behaviour to the room's base class.
 */
#include "content/rooms/bg27.hpp"

namespace game {

const room::Layout& Bg27Layout() {
  // The floor's ways alone.
  static const room::Layout layout{"bg27", room::SecretWays(true), {}};
  return layout;
}

void RegisterBg27(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg27",
                         [](engine::GameObject& root) { room::BuildSecretRoom<bg27>(root, Bg27Layout()); });
}

}  // namespace game
