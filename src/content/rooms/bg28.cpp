#include "content/rooms/bg28.hpp"

#include "content/rooms/room_common.hpp"

namespace game {

void bg28::Awake() { room::AddNavigation(*this, oButtonGoBack.get(), NavigationDirection::Left); }

void RegisterBg28(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg28",
                         [](engine::GameObject& root) { room::BuildSecretRoom<bg28>(root, "bg28", false); });
}

}  // namespace game
