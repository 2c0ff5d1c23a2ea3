#include "app/scenes.hpp"

#include "app/demo.hpp"
#include "engine/world.hpp"

namespace app {

void RegisterScenes(engine::World& world) {
  game::RegisterFoundation(world);
  world.RegisterScene("Demo", BuildDemoScene);
}

}  // namespace app
