#include "content/rooms/bg12.hpp"

#include "content/rooms/room_common.hpp"

namespace game {

void RegisterBg12(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg12", [](engine::GameObject& root) { room::RoomRoot(root, "bg12"); });
}

}  // namespace game
