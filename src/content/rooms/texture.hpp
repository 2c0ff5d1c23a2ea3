#pragma once

namespace engine {
class World;
}

namespace game {

// "Prefabs/BG/Texture": the rooms' extra picture, screen-sized over the room's own, no tap area.
// The rooms set its picture once made.
void RegisterRoomTexture(engine::World& world);

}  // namespace game
