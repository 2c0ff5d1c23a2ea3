#include "content/rooms/bg13.hpp"

#include "content/rooms/rooms_outside.hpp"
#include "engine/world.hpp"

namespace game {

void RegisterBg13(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg13", [](engine::GameObject& root) {
    RoomPicture(root, "bg13");
    auto* script = root.AddComponent<bg13>();
    script->mClosetL = RoomSprite(root, "ClosetL", "Atlas_BG13", "bg13_closet_l", 2, 220, 420, -170, -40);
    script->mClosetR = RoomSprite(root, "ClosetR", "Atlas_BG13", "bg13_closet_r", 2, 220, 420, 170, -40);
    script->mDoorL = RoomSprite(root, "DoorL", "Atlas_BG13", "bg13_door_l", 3, 110, 420, -225, -40);
    script->mDoorR = RoomSprite(root, "DoorR", "Atlas_BG13", "bg13_door_r", 3, 110, 420, 225, -40);
  });
}

}  // namespace game
