#include "content/rooms/bg26.hpp"

namespace game {

const engine::MethodTable& bg26::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->ExtendedBehavior::Methods());
    t.Add<bg26, bool>("SetupKitan", &bg26::SetupKitan);
    return t;
  }();
  return table;
}

void RegisterBg26(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg26", [](engine::GameObject& root) {
    auto* script = room::BuildSecretRoom<bg26>(root, "bg26");
    script->goKitan = room::AddCollectible(root, "goKitan", 180, -120);
  });
}

}  // namespace game
