/*
 * Builds five views in code, the stage title, game over, stage clear, the menu and the stage
 * select, and registers each builder under its template name. A builder fills the root it is given
 * with sprites, buttons and tweens, adds the view's controller and stores the parts in the
 * controller's fields. Parts that must wait are left disabled, inactive or transparent, for the
 * controller or the opener to bring in. Depth numbers set what lies on top, so a new part has to
 * fit between its neighbours' values.
 */
#include "screens/screen_templates.hpp"

#include <string>

#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "screens/game_over_view_controller.hpp"
#include "screens/menu_view_controller.hpp"
#include "screens/social_settings.hpp"
#include "screens/stage_clear_view_controller.hpp"
#include "screens/stage_view_controller.hpp"
#include "screens/start_animation_controller.hpp"
#include "screens/template_parts.hpp"

namespace game {

using engine::GameObject;
using engine::Sprite;
using parts::AddBlocker;
using parts::AddButton;
using parts::AddSprite;
using parts::kScreenH;
using parts::kScreenW;

namespace {

// The tween is switched off before the caller sets from and to, so it cannot run with unset ends.
// Something else has to enable it later.
template <class T>
T* AddDisabledTween(GameObject* o, float duration, float delay) {
  auto* tween = o->AddComponent<T>();
  tween->duration = duration;
  tween->delay = delay;
  tween->SetEnabled(false);
  return tween;
}

}  // namespace

// Enabled together, the tweens would run like this: the line slides in from 0 to 0.5 s, the number
// from 0.3 to 0.8 s, and the background holds until 2 s and is clear at 3 s.
void BuildStartAnimationView(GameObject& root) {
  root.AddComponent<engine::Widget>()->depth = 200;
  // Black until the stage has been named, then it fades and the title goes with it.
  Sprite* bg = AddSprite(root, "Sprite_Background", "stagetitle_bg", 200, kScreenW, kScreenH);
  // It takes taps while it stands: the room behind it is not set up until the title has gone.
  bg->gameObject()->AddComponent<engine::BoxCollider>();
  auto* bgFade = AddDisabledTween<engine::TweenAlpha>(bg->gameObject(), 1.0f, 2.0f);
  bgFade->from = 1;
  bgFade->to = 0;

  Sprite* line = AddSprite(root, "Sprite_Line", "stagetitle_line", 201, 600, 8);
  line->SetAlpha(0);
  auto* lineMove = AddDisabledTween<engine::TweenPosition>(line->gameObject(), 0.5f, 0);
  lineMove->from = {-300, -60, 0};
  lineMove->to = {0, -60, 0};
  // The tween is still disabled and has not placed the line, so it is put at the starting point by
  // hand; otherwise it would jump there when the tween begins.
  line->gameObject()->localPosition = lineMove->from;
  auto* lineFade = AddDisabledTween<engine::TweenAlpha>(line->gameObject(), 0.5f, 0);
  lineFade->from = 0;
  lineFade->to = 1;

  Sprite* number = AddSprite(root, "Sprite_StageNum", "stagetitle00", 202, 400, 120);
  number->SetAlpha(0);
  // Drops the number by 40, from y 60 to y 20, while it fades in, a little after the line has set
  // off.
  auto* numberMove = AddDisabledTween<engine::TweenPosition>(number->gameObject(), 0.5f, 0.3f);
  numberMove->from = {0, 60, 0};
  numberMove->to = {0, 20, 0};
  number->gameObject()->localPosition = numberMove->from;
  auto* numberFade = AddDisabledTween<engine::TweenAlpha>(number->gameObject(), 0.5f, 0.3f);
  numberFade->from = 0;
  numberFade->to = 1;

  auto* view = root.AddComponent<StartAnimationController>();
  view->go_BG = bg->gameObject();
  view->go_line = line->gameObject();
  view->go_StageNum = number->gameObject();
}

// Makes two alternative groups under one root, one offering an advert and one without. Both start
// inactive and at alpha 0, so neither can be seen or tapped until one is chosen.
void BuildGameOverView(GameObject& root) {
  root.AddComponent<engine::Panel>()->depth = 100;
  AddBlocker(root, "gameover_bg", 0);

  GameObject* ads = root.world().CreateObject("Ads", &root);
  ads->AddComponent<engine::Widget>()->SetAlpha(0);
  AddSprite(*ads, "Message", "gameover_ads", 1, 600, 300);
  GameObject* watch = AddButton(*ads, "Button_Watch", "gameover_watch", 2, {0, -100, 0});
  GameObject* close = AddButton(*ads, "Button_Close", "gameover_close", 2, {0, -220, 0});
  ads->SetActive(false);

  GameObject* plain = root.world().CreateObject("NoAds", &root);
  plain->AddComponent<engine::Widget>()->SetAlpha(0);
  AddSprite(*plain, "Message", "gameover_plain", 1, 600, 300);
  GameObject* main = AddButton(*plain, "Button_Main", "gameover_title", 2, {0, -100, 0});
  GameObject* second = AddButton(*plain, "Button_Second", "gameover_title2", 2, {0, -220, 0});
  plain->SetActive(false);

  auto* view = root.AddComponent<GameOverViewController>();
  view->oGameobjAds = ads;
  view->oGameobjNoAds = plain;
  view->oViewAdsButton = watch;
  view->oCloseButton = close;
  view->oMainGameButton = main;
  // Despite its name, this field gets the second button of the group without adverts.
  view->oViewAdsTestButton = second;
}

void BuildStageClearView(GameObject& root) {
  // Transparent until the stage engine fades it in.
  auto* rootWidget = root.AddComponent<engine::Widget>();
  // The view's own parts use 300 to 320, counted from this depth: backdrop, then buttons, then the
  // black sprite over them all.
  rootWidget->depth = 300;
  rootWidget->SetAlpha(0);
  AddBlocker(root, "clear_bg", 300);
  // Clear of both banners: the one at the top that this screen shows and the one at the bottom
  // that comes back as it leaves.
  GameObject* next = AddButton(root, "Button_Next", "clear_next", 302, {0, -140, 0});
  GameObject* home = AddButton(root, "Button_Home", "clear_home", 302, {0, -260, 0});
  GameObject* line = AddButton(root, "Button_Line", "share_line", 302, {-150, -380, 0});
  GameObject* tw = AddButton(root, "Button_TW", "share_tw", 302, {150, -380, 0});
  // Over everything of the view; transparent until a leaving button plays it back to black.
  Sprite* fade = AddSprite(root, "FadeBlack", "black", 320, kScreenW, kScreenH);
  fade->SetAlpha(0);
  auto* fadeTween = AddDisabledTween<engine::TweenAlpha>(fade->gameObject(), 2.0f, 0);
  fadeTween->from = 1;
  fadeTween->to = 0;
  // Factor 1 is the tween's end, alpha 0. Played backwards from there it goes from clear to black
  // in 2 s; left at factor 0 it would already be black.
  fadeTween->Sample(1);
  fade->gameObject()->SetActive(false);

  auto* view = root.AddComponent<StageClearViewController>();
  view->goFadeBlack = fade->gameObject();
  view->taFadeBlack = fadeTween;
  view->goNextButton = next;
  view->goGoHomeButton = home;
  view->goSnsButtonLine = line;
  view->goSnsButtonTW = tw;
}

void BuildMenuView(GameObject& root) {
  // Transparent until its opener fades it in.
  auto* rootWidget = root.AddComponent<engine::Widget>();
  rootWidget->depth = 400;
  rootWidget->SetAlpha(0);
  AddBlocker(root, "menu_bg", 400);
  // The menu page and the how-to-play page cross-fade; each carries a widget for its alpha.
  GameObject* page = root.world().CreateObject("Menu", &root);
  page->AddComponent<engine::Widget>()->depth = 401;
  auto* view = root.AddComponent<MenuViewController>();
  // Pairs a button's name with the controller field that takes it, through a pointer to member, so
  // one loop can both make the buttons and fill the fields.
  struct Entry {
    const char* name;
    engine::Ref<GameObject> MenuViewController::*field;
  };
  // The order here is the order on screen, from top to bottom.
  const Entry entries[] = {
      {"Button_Title", &MenuViewController::oButtonTitle}, {"Button_HTP", &MenuViewController::oButtonHTP},
      {"Button_Review", &MenuViewController::oButtonReview}, {"Button_TW", &MenuViewController::oButtonTw},
      {"Button_Line", &MenuViewController::oButtonLine},     {"Button_Report", &MenuViewController::oButtonReport},
      {"Button_Maker", &MenuViewController::oButtonMaker},   {"Button_Close", &MenuViewController::oButtonClose},
  };
  float y = 360;
  for (const auto& e : entries) {
    // Cuts off the seven characters of "Button_", so "Button_Title" gets the sprite "menu_Title".
    // A new entry must keep that prefix; a name shorter than seven characters would make substr
    // throw.
    std::string sprite = "menu_" + std::string(e.name).substr(7);
    view->*e.field = AddButton(*page, e.name, sprite, 402, {0, y, 0});
    // Eight entries starting at 360 put the last one, the close button, at 360 - 7 * 100 = -340.
    y -= 100;
  }
  GameObject* howTo = root.world().CreateObject("HowToPlay", &root);
  howTo->AddComponent<engine::Widget>()->depth = 410;
  AddBlocker(*howTo, "menu_howtoplay", 410);
  GameObject* howToClose = AddButton(*howTo, "Button_Close", "menu_howtoplay_close", 411, {0, -380, 0});
  // Hidden in two ways: opening the page takes both SetActive and a fade up from alpha 0.
  howTo->GetComponent<engine::Widget>()->SetAlpha(0);
  howTo->SetActive(false);
  view->oTextuteMenu = page;
  view->oTextureHTP = howTo;
  view->oHTPClose = howToClose;
  // Read while the menu is being built, so each new menu takes the settings as they are at that
  // moment.
  SocialSettings settings = ReadSocialSettings(root.world());
  view->email = settings.email;
  view->makerURL = settings.makerURL;
}

// The root carries a Panel, which is what SceneTitleController::SetupStage looks for when it makes
// the view transparent before the fade.
void BuildStageView(GameObject& root) {
  root.AddComponent<engine::Panel>()->depth = 50;
  AddBlocker(root, "stageselect_bg", 0);
  // Under the stage buttons, clear of the advert banner at the bottom.
  GameObject* close = AddButton(root, "Button_Close", "stageselect_close", 2, {0, -330, 0});
  GameObject* buttons = root.world().CreateObject("Buttons", &root);
  for (int i = 0; i < 8; ++i) {
    // Two columns, filled row by row: i % 2 picks the side and the integer division i / 2 the row.
    // Stage5 lands at x 160, y 300 - 130 * 2 = 40, and the last row is at y -90, well above the
    // close button.
    float x = (i % 2 == 0) ? -160.0f : 160.0f;
    float y = 300.0f - 130.0f * static_cast<float>(i / 2);
    GameObject* b = AddButton(*buttons, "Stage" + std::to_string(i), "stageselect_" + std::to_string(i), 2, {x, y, 0});
    // Stage buttons start hidden, so one can be tapped only after it has been switched on.
    b->SetActive(false);
  }
  // At depth 10 it covers the buttons at 2 once it is activated.
  Sprite* fade = AddSprite(root, "FadeBlack", "black", 10, kScreenW, kScreenH);
  fade->gameObject()->SetActive(false);
  auto* view = root.AddComponent<StageViewController>();
  view->oButtonClose = close;
  view->oButtons = buttons;
  view->goFadeBlack = fade->gameObject();
}

// Has to run before a view is asked for by one of these names.
void RegisterScreenTemplates(engine::World& world) {
  world.RegisterTemplate(std::string(kStartAnimationTemplate), BuildStartAnimationView);
  world.RegisterTemplate(std::string(kGameOverTemplate), BuildGameOverView);
  world.RegisterTemplate(std::string(kStageClearTemplate), BuildStageClearView);
  world.RegisterTemplate(std::string(kMenuViewTemplate), BuildMenuView);
  world.RegisterTemplate(std::string(kStageViewTemplate), BuildStageView);
}

}  // namespace game
