#pragma once

namespace engine {
class World;
}

namespace app {

struct Options;

// The outside services the game talks to: the advert networks and their settings server.
void InstallServices(engine::World& world, const Options& options);

}  // namespace app
