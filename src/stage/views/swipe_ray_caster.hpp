#pragma once
// What the trick box needs that the toolkit leaves out: its hit tests go through no camera, so
// the per-collider caster only records which camera the box was given.
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace game {

class SwipeRayCaster : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> cameras;
};

}  // namespace game
