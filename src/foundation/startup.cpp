#include "foundation/startup.hpp"

#include "foundation/app_manager.hpp"
#include "foundation/global_data.hpp"
#include "foundation/scene_base.hpp"

namespace game {

engine::GameObject* BuildManagerObject(engine::World& world, const ManagerExtras& extras) {
  auto* managers = world.CreateObject("AppManager");
  managers->tag = "AppManager";
  managers->AddComponent<AppManager>();
  managers->AddComponent<GlobalData>();
  if (extras) extras(*managers);
  return managers;
}

void RegisterFoundation(engine::World& world, ManagerExtras extras) {
  world.RegisterScene(kStartupScene, [extras](engine::World& w) {
    BuildManagerObject(w, extras);
    auto* loader = w.CreateObject("InitScene");
    loader->AddComponent<InitScene>()->FastLoadSceneName = kTitleScene;
  });
  if (!world.HasScene(kTitleScene)) {
    // Stands in until the title screen registers the real scene.
    world.RegisterScene(kTitleScene, [](engine::World& w) { w.CreateObject("TitlePlaceholder"); });
  }
}

}  // namespace game
