#include "foundation/startup.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/widget.hpp"
#include "foundation/app_manager.hpp"
#include "foundation/global_data.hpp"
#include "foundation/pp_manager.hpp"
#include "foundation/scene_base.hpp"

namespace game {

engine::GameObject* BuildManagerObject(engine::World& world, const ManagerExtras& extras) {
  auto* managers = world.CreateObject("AppManager");
  managers->tag = "AppManager";
  managers->AddComponent<AppManager>();
  managers->AddComponent<GlobalData>();
  managers->AddComponent<PPManager>();
  if (extras) extras(*managers);
  return managers;
}

void RegisterFoundationTemplates(engine::World& world) {
  // The screen-wide fade of a scene change: the child "Fade" goes from clear to black.
  world.RegisterTemplate("Common/BlackFadeOut_Panel10", [](engine::GameObject& root) {
    root.AddComponent<engine::Panel>()->depth = 10;
    auto* fade = root.world().CreateObject("Fade", &root);
    auto* cover = fade->AddComponent<engine::Widget>();
    cover->width = 750;
    cover->height = 1334;
    cover->SetColor({0, 0, 0, 0});
    auto* tween = fade->AddComponent<engine::TweenAlpha>();
    tween->from = 0;
    tween->to = 1;
  });
  world.RegisterTemplate("Common/OverRay", [](engine::GameObject& root) {
    auto* cover = root.AddComponent<engine::Widget>();
    cover->width = 750;
    cover->height = 1334;
    cover->SetColor({0, 0, 0, 0.5f});
  });
}

void RegisterFoundation(engine::World& world, ManagerExtras extras) {
  RegisterFoundationTemplates(world);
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
