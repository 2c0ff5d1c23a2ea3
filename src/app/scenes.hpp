#pragma once

#include "foundation/startup.hpp"

namespace engine {
class World;
}

namespace app {

// The scene the game starts in; the demo scene is reached with --scene Demo.
inline constexpr const char* kStartScene = game::kStartupScene;

// Registers every scene the executable can load.
void RegisterScenes(engine::World& world);

}  // namespace app
