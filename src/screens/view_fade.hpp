#pragma once
#include <functional>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui/input.hpp"

namespace engine {
class GameObject;
}

namespace game {

// Fades the object to the alpha over the seconds with the alpha tween it has (or a new one).
// The fade's end removes the tween, then runs onEnd; an earlier fade's end is dropped, so a fade
// started over a running one ends only as the new one says. False for an absent object.
// A fade to transparent is a close: from its first frame nothing in the object takes taps, so a
// view on its way out cannot start what would outlive it. A fade to anything else gives the
// taps back.
bool FadeTo(engine::GameObject* object, float seconds, float alpha, std::function<void()> onEnd = {});

// The taps a view's opening or cross-fade has turned off come back when that view goes, even if
// the fade that would have turned them on never ends.
class TapsBack : public engine::Component {
 public:
  engine::Ref<engine::UICamera> camera;
  void OnDestroy() override;

  // Arms the view's TapsBack for the camera; Disarm when the fade has turned the camera on.
  static void Arm(engine::GameObject* view, engine::UICamera* camera);
  static void Disarm(engine::GameObject* view);
};

}  // namespace game
