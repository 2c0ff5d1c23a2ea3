#include "content/rooms/bg20.hpp"

namespace game {

const engine::MethodTable& bg20::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->Component::Methods());
    t.Add("SetupKitan", &bg20::SetupKitan).Add("SetupKifuda", &bg20::SetupKifuda);
    return t;
  }();
  return table;
}

void RegisterBg20(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg20", [](engine::GameObject& root) {
    room::RoomRoot(root, "bg20");
    auto* script = root.AddComponent<bg20>();
    script->goKifuda = room::AddCollectible(root, "goKifuda", 180, -220);
    script->goKitan = room::AddCollectible(root, "goKitan", -180, -260);
  });
}

}  // namespace game
