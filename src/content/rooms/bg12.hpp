#pragma once
#include "content/rooms/room_layout.hpp"

namespace engine {
class World;
}

namespace game {

// "Prefabs/BG/bg12": the veranda outside the second floor. It has no script; stage 6 places its
// creature over it.
void RegisterBg12(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg12Layout();

}  // namespace game
