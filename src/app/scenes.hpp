#pragma once

#include "foundation/startup.hpp"

namespace engine {
class World;
}

namespace app {

// The scene the game starts in; the demo scene is reached with --scene Demo.
inline constexpr const char* kStartScene = game::kStartupScene;

// Registers every scene the executable can load, the game scene with the stages and rooms among
// them. The extras join the kept manager object of the start-up scene.
void RegisterScenes(engine::World& world, const game::ManagerExtras& extras = {});

}  // namespace app
