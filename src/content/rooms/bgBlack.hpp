#pragma once
#include "content/rooms/room_layout.hpp"

namespace engine {
class World;
}

namespace game {

// "Prefabs/BG/bgBlack": the dark room over the ceiling, with its one way on. It has no script;
// stage 3, the one stage that shows it, registers it and takes its way in hand.
void RegisterBgBlack(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& BgBlackLayout();

}  // namespace game
