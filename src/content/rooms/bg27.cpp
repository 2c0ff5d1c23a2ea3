#include "content/rooms/bg27.hpp"

namespace game {

void RegisterBg27(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg27", [](engine::GameObject& root) { room::BuildSecretRoom<bg27>(root, "bg27"); });
}

}  // namespace game
