#pragma once

namespace engine {
class World;
}

namespace app {

// The scene the game starts in.
inline constexpr const char* kStartScene = "Demo";

// Registers every scene the executable can load.
void RegisterScenes(engine::World& world);

}  // namespace app
