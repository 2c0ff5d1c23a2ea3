/*
 * Passes delayed callbacks, tap handlers and child objects on to the engine's routines, listeners
 * and world, keeping no state of its own.
 */
#include "foundation/extended_behavior.hpp"

#include "engine/audio.hpp"
#include "engine/ui/input.hpp"
#include "engine/world.hpp"

namespace game {

void ExtendedBehavior::Wait(float seconds, std::function<void()> callback) {
  StartRoutine(_wait(seconds, std::move(callback)), "_wait");
}

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle once the wait suspends.
engine::Routine ExtendedBehavior::_wait(float seconds, std::function<void()> callback) {
  co_await engine::WaitSeconds(seconds);
  if (callback) callback();
}

engine::GameObject* ExtendedBehavior::AddChild(engine::GameObject* parent, std::string_view path) {
  return world().AddChild(parent, path);
}

void ExtendedBehavior::AddEventListener(engine::GameObject* target, std::string sound, std::function<void()> callback) {
  auto* listener = engine::UIEventListener::Get(target);
  if (!listener) return;
  // The handler keeps the world, not this behaviour, so the sound does not depend on the behaviour
  // still being there; the world must outlive the handler.
  engine::World* w = &world();
  listener->onClick.Add([w, sound = std::move(sound), callback = std::move(callback)] {
    if (!sound.empty()) w->audio().PlaySound(sound);
    if (callback) callback();
  });
}

void ExtendedBehavior::RemoveAllChild(engine::GameObject* parent) {
  if (!parent || !parent->alive()) return;
  // Collect first: the child list changes under a destroy.
  auto doomed = parent->children();
  for (auto* child : doomed) world().Destroy(child);
}

const engine::MethodTable& ExtendedBehavior::Methods() const {
  // Built on the first call and shared by all instances, with the base class's table as parent.
  static const engine::MethodTable table(&Component::Methods());
  return table;
}

}  // namespace game
