#pragma once
#include "content/rooms/rooms_secret.hpp"

namespace game {

// A room deep in the secret floor that only leads on.
class bg27 : public room::PassageRoom {};

void RegisterBg27(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg27Layout();

}  // namespace game
