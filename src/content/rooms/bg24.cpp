/*
 * Registers a room template made of the secret floor's ways alone, with no parts or fields of its
 * own to bind.
 */
#include "content/rooms/bg24.hpp"

namespace game {

const room::Layout& Bg24Layout() {
  // The floor's ways alone.
  static const room::Layout layout{"bg24", room::SecretWays(true), {}};
  return layout;
}

void RegisterBg24(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg24",
                         [](engine::GameObject& root) { room::BuildSecretRoom<bg24>(root, Bg24Layout()); });
}

}  // namespace game
