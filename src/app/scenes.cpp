#include "app/scenes.hpp"

#include "app/demo.hpp"
#include "engine/world.hpp"
#include "screens/scene_title.hpp"
#include "social/social_manager.hpp"

namespace app {

void RegisterScenes(engine::World& world) {
  game::RegisterTitleScene(world);
  game::RegisterFoundation(world, [](engine::GameObject& managers) { game::InstallSocial(managers.world()); });
  world.RegisterScene("Demo", BuildDemoScene);
}

}  // namespace app
