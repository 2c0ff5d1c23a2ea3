#include "content/rooms/bg24.hpp"

namespace game {

void RegisterBg24(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg24", [](engine::GameObject& root) { room::BuildSecretRoom<bg24>(root, "bg24"); });
}

}  // namespace game
