#include "content/rooms/bg13.hpp"

#include "content/rooms/room_common.hpp"
#include "engine/ui/ui.hpp"

namespace game {

void RegisterBg13(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg13", [](engine::GameObject& root) {
    room::RoomRoot(root, "bg13");
    auto* script = root.AddComponent<bg13>();
    struct Part {
      engine::Ref<engine::GameObject>* field;
      const char* name;
      float width, x;
    };
    const Part parts[] = {{&script->mClosetL, "bg13_closet_l", 220, -170},
                          {&script->mClosetR, "bg13_closet_r", 220, 170},
                          {&script->mDoorL, "bg13_door_l", 110, -225},
                          {&script->mDoorR, "bg13_door_r", 110, 225}};
    for (const auto& part : parts) {
      // The doors lie over the closets.
      const int depth = part.width < 200 ? 3 : 2;
      auto* sprite = engine::AddSpriteChild(root, part.name, "Atlas_BG13", part.name, depth, part.width, 420);
      engine::GameObject* object = sprite->gameObject();
      object->localPosition = {part.x, -40, 0};
      *part.field = object;
    }
  });
}

}  // namespace game
