/*
 * Prepares a world for the game by registering the shared templates, the startup scene and, if
 * none exists yet, a placeholder title scene. The registered builders hold the construction code;
 * the startup scene's builder creates the manager object and an InitScene that moves on to the
 * title. RegisterFoundation therefore has to run before the startup scene is loaded.
 */
#include "foundation/startup.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/widget.hpp"
#include "foundation/app_manager.hpp"
#include "foundation/global_data.hpp"
#include "foundation/pp_manager.hpp"
#include "foundation/scene_base.hpp"
#include "foundation/widgets.hpp"

namespace game {

// The three managers share one object, so a PPManager that finds an earlier one live removes the
// new AppManager and GlobalData with it. The extras come last and find all three attached.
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
    // MoveScene looks this child up by name and sets its TweenAlpha's duration, so the name and
    // the tween must both stay.
    auto* fade = root.world().CreateObject("Fade", &root);
    auto* cover = fade->AddComponent<engine::Widget>();
    cover->width = engine::kScreenWidth;
    cover->height = engine::kScreenHeight;
    cover->SetColor({0, 0, 0, 0});
    auto* tween = fade->AddComponent<engine::TweenAlpha>();
    tween->from = 0;
    tween->to = 1;
  });
  // The prologue's opening: the background starts below and pans up into place, then the logo.
  world.RegisterTemplate("Prefabs/GameScene/BackgroundWithTitle", [](engine::GameObject& root) {
    auto& w = root.world();
    auto* background = w.CreateObject("Background", &root);
    background->localPosition = {0, -400, 0};
    auto* picture = background->AddComponent<engine::Texture>();
    picture->SetTexture("BG/bg_title");
    picture->width = engine::kScreenWidth;
    picture->height = engine::kScreenHeight + 400;  // pans up by 400 into place
    auto* logo = w.CreateObject("Logo", &root);
    logo->localPosition = {0, 300, 0};
    auto* sprite = logo->AddComponent<engine::Sprite>();
    sprite->atlas = "Atlas_Title";
    sprite->spriteName = "title_logo";
    sprite->depth = 1;
    // Added last, as it is handed both the picture and the logo.
    auto* controller = root.AddComponent<BackgroundWithTitleController>();
    controller->oBackground = picture;
    controller->oLogo = sprite;
  });
  world.RegisterTemplate("Common/OverRay", [](engine::GameObject& root) {
    auto* cover = root.AddComponent<engine::Widget>();
    cover->width = engine::kScreenWidth;
    cover->height = engine::kScreenHeight;
    cover->SetColor({0, 0, 0, 0.5f});
  });
}

void RegisterFoundation(engine::World& world, ManagerExtras extras) {
  RegisterFoundationTemplates(world);
  // extras is captured by copy because the builder can run after this function has returned and
  // its parameter is gone.
  world.RegisterScene(kStartupScene, [extras](engine::World& w) {
    BuildManagerObject(w, extras);
    auto* loader = w.CreateObject("InitScene");
    loader->AddComponent<InitScene>()->FastLoadSceneName = kTitleScene;
  });
  // A title scene registered earlier is kept.
  if (!world.HasScene(kTitleScene)) {
    // Stands in until the title screen registers the real scene.
    world.RegisterScene(kTitleScene, [](engine::World& w) { w.CreateObject("TitlePlaceholder"); });
  }
}

}  // namespace game
