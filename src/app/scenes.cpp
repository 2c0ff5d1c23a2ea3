#include "app/scenes.hpp"

#include "app/demo.hpp"
#include "engine/world.hpp"

namespace app {

void RegisterScenes(engine::World& world) { world.RegisterScene("Demo", BuildDemoScene); }

}  // namespace app
