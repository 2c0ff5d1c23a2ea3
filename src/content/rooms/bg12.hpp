#pragma once

namespace engine {
class World;
}

namespace game {

// "Prefabs/BG/bg12": the veranda outside the second floor. It has no script; stage 6 places its
// creature over it.
void RegisterBg12(engine::World& world);

}  // namespace game
