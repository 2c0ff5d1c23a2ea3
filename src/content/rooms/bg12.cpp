/*
 * Registers the bg12 template from a layout without parts; no component is added, so there are no
 * fields to bind.
 */
#include "content/rooms/bg12.hpp"

#include "content/rooms/room_common.hpp"

namespace game {

const room::Layout& Bg12Layout() {
  // Its picture alone.
  static constexpr room::Layout layout{"bg12", {}, {}};
  return layout;
}

void RegisterBg12(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg12", [](engine::GameObject& root) { room::BuildLayout(root, Bg12Layout()); });
}

}  // namespace game
