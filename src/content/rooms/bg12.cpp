#include "content/rooms/bg12.hpp"

#include "content/rooms/rooms_outside.hpp"
#include "engine/world.hpp"

namespace game {

void RegisterBg12(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg12", [](engine::GameObject& root) { RoomPicture(root, "bg12"); });
}

}  // namespace game
