#include "app/scenes.hpp"

#include "app/demo.hpp"
#include "content/content.hpp"
#include "engine/world.hpp"
#include "screens/gallery/gallery_templates.hpp"
#include "screens/scene_title.hpp"
#include "social/social_manager.hpp"
#include "stage/scene_game.hpp"

namespace app {

void RegisterScenes(engine::World& world, const game::ManagerExtras& extras) {
  game::RegisterTitleScene(world);
  game::RegisterFoundation(world, [extras](engine::GameObject& managers) {
    game::InstallSocial(managers.world());
    if (extras) extras(managers);
  });
  game::RegisterSceneGame(world);
  // The house: the stages and their rooms, after the game scene whose templates they extend.
  game::RegisterContent(world);
  game::RegisterGallery(world);
  world.RegisterScene("Demo", BuildDemoScene);
}

}  // namespace app
