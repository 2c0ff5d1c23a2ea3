/*
 * Builds the title scene as an object tree and registers it together with the templates the title
 * opens. The scene builder creates the layers, pictures and buttons first, then adds the
 * controller and hands it references to them, along with the template paths and the disabled fade
 * tweens. Windows built from templates have no such reference: their buttons reach the controller
 * by its object name and a method name. Those names and paths are plain text, so both ends have to
 * change together.
 */
#include <string>

#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/widget.hpp"
#include "foundation/message_buttons.hpp"
#include "foundation/startup.hpp"
#include "foundation/widgets.hpp"
#include "screens/menu_view_controller.hpp"
#include "screens/scene_title.hpp"
#include "screens/screen_templates.hpp"
#include "screens/social_settings.hpp"
#include "screens/template_parts.hpp"

namespace game {

using engine::GameObject;
using parts::AddBlocker;
using parts::AddButton;
using parts::AddSprite;
using parts::kScreenH;
using parts::kScreenW;

namespace {

constexpr const char* kTitleControllerObject = "SceneTitle";

GameObject* Layer(GameObject& parent, const char* name) { return parent.world().CreateObject(name, &parent); }

// Adds a fade from transparent to opaque but leaves it off, so the object keeps its starting alpha
// until someone plays the tween.
engine::TweenAlpha* FadeIn(GameObject* o, float duration) {
  auto* tween = o->AddComponent<engine::TweenAlpha>();
  tween->from = 0;
  tween->to = 1;
  tween->duration = duration;
  tween->SetEnabled(false);
  return tween;
}

// Both particle components sit on the root, while the renderer gets a child of its own under the
// given name.
void BuildParticles(GameObject& root, const char* name) {
  root.AddComponent<TitleParticles>();
  root.AddComponent<ParticleLayer>();
  root.world().CreateObject(name, &root)->AddComponent<ParticleRenderer>();
}

void BuildTitleScene(engine::World& world) {
  // Until the sounds ship: their names and lengths, so that playing them is recorded.
  for (const char* music : {"bgm_title", "bgm_true1", "bgm_stageselect", "bgm_gallery"})
    world.audio().RegisterItem(music, 120);
  for (const char* sound : {"start", "button", "cancel", "message"}) world.audio().RegisterItem(sound, 0.5);
  GameObject* uiRoot = engine::CreateUIRoot(world);
  GameObject* main = Layer(*uiRoot, "MainView");
  GameObject* background = Layer(*main, "Background");
  auto* picture = background->AddComponent<engine::Texture>();
  picture->SetTexture("BG/bg_title");
  picture->width = kScreenW;
  picture->height = kScreenH;
  // Transparent from the first frame, matching the from value of 0 in the fade attached further
  // down; without this the picture would show before its fade begins.
  picture->SetColor({1, 1, 1, 0});
  // Takes taps only while logo and buttons are hidden.
  background->AddComponent<engine::BoxCollider>()->SetEnabled(false);
  GameObject* particles = Layer(*main, "Particles");

  engine::Sprite* logo = engine::AddSpriteChild(*main, "Logo", "Atlas_Title", "title_logo", 2, 560, 240);
  logo->gameObject()->localPosition = {0, 300, 0};
  logo->SetColor({1, 1, 1, 0});
  GameObject* buttons = Layer(*main, "Buttons");
  // One widget over the whole group gives the fade a single alpha to drive, instead of one tween
  // for each button.
  buttons->AddComponent<engine::Widget>()->SetAlpha(0);
  GameObject* start = AddButton(*buttons, "Button_Start", "title_start", 3, {0, -120, 0});
  GameObject* stage = AddButton(*buttons, "Button_Stage", "title_stage", 3, {0, -220, 0});
  GameObject* gallery = AddButton(*buttons, "Button_Gallery", "title_gallery", 3, {0, -320, 0});
  GameObject* menu = AddButton(*buttons, "Button_Menu", "title_menu", 3, {0, -420, 0});
  GameObject* hide = AddButton(*buttons, "Button_Hide", "title_hide", 3, {250, 500, 0});
  hide->SetActive(false);
  GameObject* debug = AddButton(*buttons, "Button_Debug", "title_debug", 3, {-250, 500, 0});
  debug->SetActive(false);
  // Any tap during the fade-in skips it.
  engine::Sprite* skipArea = AddBlocker(*main, "title_skip", 5);
  // Invisible, yet its collider still takes taps; its depth of 5 puts it over the logo at 2 and
  // the buttons at 3.
  skipArea->SetAlpha(0);
  GameObject* skip = skipArea->gameObject();
  // AddBlocker names its object "Blocker"; this one gets a name of its own.
  skip->name = "Skip";

  GameObject* bottom = Layer(*uiRoot, "Bottom");
  GameObject* middle = Layer(*uiRoot, "Middle");
  GameObject* top = Layer(*uiRoot, "Top");
  engine::Sprite* fade = AddSprite(*uiRoot, "FadeBlack", "black", 900, kScreenW, kScreenH);
  // Inactive until a fade needs it, since at depth 900 and full screen size it would cover the
  // title.
  fade->gameObject()->SetActive(false);

  // The controller lives on an object beside the UI root, not under it. Its name is the constant
  // that the review window's buttons use to find it.
  GameObject* scene = world.CreateObject(kTitleControllerObject);
  auto* title = scene->AddComponent<SceneTitleController>();
  title->goTopObj = top;
  title->goMiddleObj = middle;
  title->goBottomObj = bottom;
  title->goUIRootObj = uiRoot;
  // Relies on CreateUIRoot having made a child "Camera" with a UICamera; the lookup is used
  // without a check, so the two must stay in step.
  title->oCamera = uiRoot->Find("Camera")->GetComponent<engine::UICamera>();
  title->OMainView = main;
  title->OBackground = background;
  title->OLogo = logo->gameObject();
  title->OButtonStart = start;
  title->OButtonStage = stage;
  title->OButtonMenu = menu;
  title->OButtonGallery = gallery;
  title->OButtonHide = hide;
  title->OButtons = buttons;
  title->oButtonDebug = debug;
  // These references hold paths, not objects. Each path must equal the one its template is
  // registered under, so a changed path has to be changed in both places.
  title->MenuViewPrefabsRef = {std::string(kMenuViewTemplate)};
  title->GalleryViewPrefabsRef = {kGalleryViewTemplate};
  title->StageViewPrefabsRef = {std::string(kStageViewTemplate)};
  title->KirakiraPrefabsRef = {"Prefabs/Title/Kirakira"};
  title->SmokePrefabsRef = {"Prefabs/Title/Smoke"};
  title->DebugViewPrefabsRef = {"Prefabs/Title/DebugView"};
  title->OSkip = skip;
  title->goFadeBlack = fade->gameObject();
  // The tweens are created while being handed over: background and logo take 1 second each, the
  // button group 0.8. Starting them is left to the controller.
  title->taBg = FadeIn(background, 1.0f);
  title->taLogo = FadeIn(logo->gameObject(), 1.0f);
  title->taButtons = FadeIn(buttons, 0.8f);
  title->ttTrueEnd = "BG/bg_title_true";
  title->oParticleTransform = particles;
  title->crashReportProject = ReadSocialSettings(world).crashReportProject;
  // Bound by method name, so SkipShowButtons has to stay known under that text in the controller's
  // method table.
  engine::UIEventListener::Get(skip)->onClick.Add(title, "SkipShowButtons");
}

// A control that sends the title's controller a message by name.
void SendsToTitle(GameObject* button, const char* method) {
  auto* sender = button->AddComponent<BtnMng>();
  // The target is given as a name to look for, which lets a template be built without a pointer to
  // the title's controller.
  sender->BtnTarget = BtnMngTypes::BtnTargetKind::FindObject;
  sender->stFindPath = kTitleControllerObject;
  sender->strFuncName = method;
}

// Over the title and the gallery alike: the review goes to the title's store-page call, which
// also records it; the gallery replaces the close control's binding with its own.
void BuildReviewWindow(GameObject& root) {
  root.AddComponent<engine::Panel>()->depth = 600;
  AddBlocker(root, "review_bg", 0);
  SendsToTitle(AddButton(root, "Button_Review", "review_go", 2, {0, -100, 0}), "call_ReviewURL");
  SendsToTitle(AddButton(root, "Button_Close", "review_close", 2, {0, -220, 0}), "closeReviewPopUp");
}

void BuildPrivacyPolicy(GameObject& root) {
  // The root is a widget here and not a panel as in the review and debug windows, so the parts
  // carry high depths themselves: 420 for the page and 421 for the close button above it. The
  // close button gets no handler in this builder; whoever opens the page has to bind it.
  root.AddComponent<engine::Widget>()->depth = 420;
  AddBlocker(root, "privacy_policy", 420);
  AddButton(root, "Button_Close", "privacy_policy_close", 421, {0, -380, 0});
}

void BuildDebugView(GameObject& root) {
  root.AddComponent<engine::Panel>()->depth = 700;
  AddBlocker(root, "debug_bg", 0);
  auto* panel = root.AddComponent<DebugViewController>();
  // Pairs a button's object name with the controller field that receives it, through a pointer to
  // member. A new debug button needs a field in the controller and one row here; the loop does the
  // rest.
  struct Entry {
    const char* name;
    engine::Ref<GameObject> DebugViewController::*field;
  };
  const Entry entries[] = {
      {"Button_ResetAll", &DebugViewController::oButtonResetAll},
      {"Button_ResetStage", &DebugViewController::oButtonResetStage},
      {"Button_OpenStage", &DebugViewController::oButtonOpenStage},
      {"Button_OpenTrueEnd", &DebugViewController::oButtonOpenTRUEEND},
      {"Button_ResetTrueEnd", &DebugViewController::oButtonResetTRUEEND},
      {"Button_PlayGalleryBGM", &DebugViewController::oButtonPlayGBGM},
      {"Button_Close", &DebugViewController::oButtonClose},
  };
  // Rows go downwards in steps of 110: the first button sits at 360, the second at 250, and the
  // seventh at -300.
  float y = 360;
  for (const auto& e : entries) {
    panel->*e.field = AddButton(root, e.name, "debug_button", 2, {0, y, 0});
    y -= 110;
  }
}

}  // namespace

void RegisterTitleScene(engine::World& world) {
  RegisterScreenTemplates(world);
  world.RegisterScene(kTitleScene, BuildTitleScene);
  // Glitter and smoke share one builder and differ there only in the name of the renderer's child
  // object.
  world.RegisterTemplate("Prefabs/Title/Kirakira", [](GameObject& root) { BuildParticles(root, "Glitter"); });
  world.RegisterTemplate("Prefabs/Title/Smoke", [](GameObject& root) { BuildParticles(root, "Smoke"); });
  world.RegisterTemplate("Prefabs/Title/DebugView", BuildDebugView);
  world.RegisterTemplate(kReviewWindowTemplate, BuildReviewWindow);
  world.RegisterTemplate(kPrivacyPolicyTemplate, BuildPrivacyPolicy);
}

}  // namespace game
