#pragma once
#include <string>

#include "engine/game_object.hpp"

namespace game {

// An ED item ("kitan") or a profile card ("kifuda") of a room outside: a tappable picture,
// inactive in the template, since a shown one would stay tappable before the normal end.
engine::GameObject* AddCollectible(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                   float x, float y);

}  // namespace game
