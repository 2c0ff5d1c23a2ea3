#include "content/rooms/bg19.hpp"

namespace game {

const engine::MethodTable& bg19::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->Component::Methods());
    t.Add("SetupKitan", &bg19::SetupKitan);
    return t;
  }();
  return table;
}

void RegisterBg19(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg19", [](engine::GameObject& root) {
    room::RoomRoot(root, "bg19");
    root.AddComponent<bg19>()->goKitan = room::AddCollectible(root, "goKitan", -160, -240);
  });
}

}  // namespace game
