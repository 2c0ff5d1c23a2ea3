#pragma once
#include <functional>

namespace engine {
class GameObject;
}

namespace game {

// Fades the object to the alpha over the seconds with the alpha tween it has (or a new one).
// The fade's end removes the tween, then runs onEnd; an earlier fade's end is dropped, so a fade
// started over a running one ends only as the new one says. False for an absent object.
bool FadeTo(engine::GameObject* object, float seconds, float alpha, std::function<void()> onEnd = {});

}  // namespace game
