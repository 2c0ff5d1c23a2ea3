#pragma once
// Taps as a player's finger makes them: at the centre of what the object shows as its tap area,
// taken by whatever is topmost there.
#include "engine/game_object.hpp"
#include "engine/ui/input.hpp"
#include "engine/world.hpp"

namespace test_support {

// The centre of the object's first enabled collider; false without one.
inline bool TapPoint(const engine::GameObject& object, engine::Vec2& at) {
  for (auto* c : object.GetComponents<engine::BoxCollider>())
    if (c->enabled()) {
      engine::Rect r = c->worldRect();
      at = {r.x + r.w / 2, r.y + r.h / 2};
      return true;
    }
  return false;
}

// Whether a finger at its tap point would reach the object itself now, input on.
inline bool Reaches(engine::World& world, const engine::GameObject* object) {
  engine::Vec2 at;
  return object && object->activeInHierarchy() && world.input().enabled() && TapPoint(*object, at) &&
         world.input().HitTest(at) == object;
}

// A tap at the object's tap point, to whatever takes it; nothing without a collider.
inline bool FingerTap(engine::World& world, const engine::GameObject& object) {
  engine::Vec2 at;
  return TapPoint(object, at) && world.input().TapAt(at);
}

}  // namespace test_support
