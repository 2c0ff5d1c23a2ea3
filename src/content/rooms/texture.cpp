#include "content/rooms/texture.hpp"

#include "content/rooms/room_common.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui.hpp"

namespace game {

void RegisterRoomTexture(engine::World& world) {
  world.RegisterTemplate(room::kTextureTemplate, [](engine::GameObject& root) {
    auto* picture = root.AddComponent<engine::Texture>();
    picture->width = engine::kScreenWidth;
    picture->height = engine::kScreenHeight;
    // Over the room's picture, under its tap areas and buttons; copies keep creation order.
    picture->depth = 1;
  });
}

}  // namespace game
