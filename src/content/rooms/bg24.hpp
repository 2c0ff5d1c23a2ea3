#pragma once
#include "content/rooms/rooms_secret.hpp"

namespace game {

// The secret floor's room where the fourth stage places a tied person; the room itself only leads on.
class bg24 : public room::PassageRoom {};

void RegisterBg24(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg24Layout();

}  // namespace game
