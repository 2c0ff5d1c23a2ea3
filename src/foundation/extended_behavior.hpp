#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/component.hpp"
#include "engine/game_object.hpp"

namespace game {

// The base behaviour of the stage engine, the stage scripts, the views and many room scripts:
// a delayed callback, template placement under a parent, a tap handler that plays a sound
// first, and clearing an object's children.
class ExtendedBehavior : public engine::Component {
 public:
  // Runs the callback once after the seconds of game time, never inside this call (even for 0).
  // The wait belongs to this behaviour and ends with it.
  void Wait(float seconds, std::function<void()> callback);
  // A copy of the template under the parent: local position 0, no rotation, unit scale, the
  // parent's layer. None for a missing template.
  engine::GameObject* AddChild(engine::GameObject* parent, std::string_view path);
  // Joins the target's tap handlers: each tap plays the sound (unless empty), then the callback.
  void AddEventListener(engine::GameObject* target, std::string sound, std::function<void()> callback);
  // Destroys every direct child; the parent stays.
  void RemoveAllChild(engine::GameObject* parent);

  const engine::MethodTable& Methods() const override;

 private:
  engine::Routine _wait(float seconds, std::function<void()> callback);
};

}  // namespace game
