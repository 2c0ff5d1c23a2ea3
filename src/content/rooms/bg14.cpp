#include "content/rooms/bg14.hpp"

#include "engine/ui/sprite.hpp"

namespace game {

using engine::GameObject;

const engine::MethodTable& bg14::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->Component::Methods());
    t.Add("SetupKifuda", &bg14::SetupKifuda);
    return t;
  }();
  return table;
}

void RegisterBg14(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg14", [](GameObject& root) {
    room::RoomRoot(root, "bg14");
    // The stairs up to the second floor.
    GameObject* arrows = root.world().CreateObject("Go_Navigation", &root);
    room::AddGoButton(*arrows, "Button_Go_Floor2", "arrow_up", GotoTarget::Goto_Floor2_Inside, 0, 420, true);
    root.AddComponent<bg14>()->goKifuda = room::AddCollectible(root, "goKifuda", 200, -260);
  });
}

}  // namespace game
