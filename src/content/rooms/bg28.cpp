/*
 * Registers the floor's last room, whose layout and Awake both know only the way back.
 */
#include "content/rooms/bg28.hpp"

#include "content/rooms/room_common.hpp"

namespace game {

const room::Layout& Bg28Layout() {
  // Only the way back.
  static const room::Layout layout{"bg28", room::SecretWays(false), {}};
  return layout;
}

// Wires the back button alone, as the layout has no go-ahead button.
void bg28::Awake() { room::AddNavigation(*this, oButtonGoBack.get(), NavigationDirection::Left); }

void RegisterBg28(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg28",
                         [](engine::GameObject& root) { room::BuildSecretRoom<bg28>(root, Bg28Layout()); });
}

}  // namespace game
