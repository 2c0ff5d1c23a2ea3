/*
 * Runs the title screen from its fade-in to the start of the game. The start, stage, menu and
 * gallery buttons go through one wrapper that switches off the tap camera and pauses the
 * particles. An opened view is added under goMiddleObj and passed to ShowView, whose fade ends by
 * turning the camera back on and hiding OMainView. Closing reverses this: Closer deals with sound
 * and music, then CloseView shows OMainView again, fades the view out and destroys it. Callbacks
 * hold Refs and test them when they run, since the title or the view may have gone by then.
 */
#include "screens/scene_title.hpp"

#include "engine/audio.hpp"
#include "engine/platform.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/widget.hpp"
#include "foundation/app_manager.hpp"
#include "foundation/helpers.hpp"
#include "foundation/pp_manager.hpp"
#include "foundation/widgets.hpp"
#include "screens/menu_view_controller.hpp"
#include "screens/screen_links.hpp"
#include "screens/stage_view_controller.hpp"
#include "screens/view_fade.hpp"

namespace game {

using engine::GameObject;

namespace {

void Show(const engine::Ref<GameObject>& o, bool shown) {
  if (auto* object = o.get()) object->SetActive(shown);
}

// Adds the handler beside those already on the listener instead of replacing them.
void OnTap(GameObject* target, std::function<void()> handler) {
  if (auto* listener = engine::UIEventListener::Get(target)) listener->onClick.Add(std::move(handler));
}

}  // namespace

void SceneTitleController::Start() {
  world().platform().StartCrashReport(crashReportProject);
  ScreenServices::ShowBanner(1, true);
  if (world().platform().isDesktop()) world().platform().SetResolution(640, 1136, false);
  SetupButton();
  StartRoutine("showButtons");
  if (auto* background = OBackground.get()) boBackground = background->GetComponent<engine::BoxCollider>();
  SetUpTitleBg();
  SetupTitleBGM();
}

// Without a PPManager the answer is false, so the title falls back to its ordinary picture,
// particles and music.
bool SceneTitleController::isTrueEnd() const {
  auto* pp = PPManager::instance();
  return pp && pp->isTrueEndGet();
}

// Whoever calls this must see that the camera comes back: the end of ShowView's fade does it for a
// view that opens, ViewMissing for one that could not be made. StartGame leaves it off, as the
// scene is about to change.
void SceneTitleController::BlockTaps() {
  if (auto* camera = oCamera.get()) camera->SetEnabled(false);
}

void SceneTitleController::PauseParticles() {
  if (auto* particles = oSmokeParticle.get()) particles->Pause();
}

void SceneTitleController::PlayParticles() {
  if (auto* particles = oSmokeParticle.get()) particles->Play();
}

void SceneTitleController::SetupButton() {
  auto self = ref<SceneTitleController>();
  // The start, stage, menu and gallery buttons take the taps away first.
  auto leaving = [self](void (SceneTitleController::*op)()) {
    return [self, op] {
      auto* title = self.get();
      if (!title) return;
      // Both steps come before the operation, because the operation may call ViewMissing at once
      // to undo them; done afterwards, they would leave the title without taps.
      title->BlockTaps();
      title->PauseParticles();
      (title->*op)();
    };
  };
  auto plain = [self](void (SceneTitleController::*op)()) {
    return [self, op] {
      if (auto* title = self.get()) (title->*op)();
    };
  };
  OnTap(OButtonStart.get(), leaving(&SceneTitleController::StartGame));
  OnTap(OButtonStage.get(), leaving(&SceneTitleController::SetupStage));
  OnTap(OButtonMenu.get(), leaving(&SceneTitleController::SetupMenu));
  OnTap(OButtonGallery.get(), leaving(&SceneTitleController::SetupGallery));
  OnTap(OButtonHide.get(), plain(&SceneTitleController::SetupHide));
  // This tap matters after SetupHide, which turns on the background's collider so that a touch
  // brings the logo and buttons back.
  OnTap(OBackground.get(), plain(&SceneTitleController::showObj));
}

void SceneTitleController::SetUpTitleBg() {
  bool trueEnd = isTrueEnd();
  if (trueEnd) {
    if (auto* background = OBackground.get())
      if (auto* texture = background->GetComponent<engine::Texture>()) texture->SetTexture(ttTrueEnd);
    Show(OButtonHide, true);
  }
  // If no particle object comes back, oSmokeParticle stays unset, and the pause and play helpers
  // then do nothing.
  GameObject* particles = world().AddChild(oParticleTransform.get(), trueEnd ? KirakiraPrefabsRef.path : SmokePrefabsRef.path);
  if (!particles) return;
  oSmokeParticle = particles->GetComponent<TitleParticles>();
  if (auto* layer = particles->GetComponent<ParticleLayer>()) layer->Layer(1);
}

void SceneTitleController::SetupTitleBGM() {
  const char* music = isTrueEnd() ? "bgm_true1" : "bgm_title";
  auto& audio = world().audio();
  // Lets this be called on each return to the title without restarting music that is still
  // running.
  if (audio.IsPlaying(music)) return;
  audio.PlayMusic(music, 1.0f, 0, true);
}

engine::Routine SceneTitleController::showButtons() {
  co_await engine::WaitSeconds(0.5);
  if (auto* t = taBg.get()) t->SetEnabled(true);
  co_await engine::WaitSeconds(0.5);
  if (auto* t = taLogo.get()) t->SetEnabled(true);
  co_await engine::WaitSeconds(0.8);
  if (auto* t = taButtons.get()) t->SetEnabled(true);
  Show(OSkip, false);
}

// Jumps to the end state of showButtons. The routine is stopped first so that it starts no more
// tweens, and the tweens are destroyed before the final colours and alpha are set, since a running
// one would write over them.
void SceneTitleController::SkipShowButtons() {
  StopRoutine("showButtons");
  Show(OSkip, false);
  for (auto* tween : {taButtons.get(), taBg.get(), taLogo.get()})
    if (tween) world().Destroy(tween);
  const engine::Color white{1, 1, 1, 1};
  if (auto* background = OBackground.get())
    if (auto* texture = background->GetComponent<engine::Texture>()) texture->SetColor(white);
  if (auto* logo = OLogo.get())
    if (auto* sprite = logo->GetComponent<engine::Sprite>()) sprite->SetColor(white);
  if (auto* buttons = OButtons.get())
    if (auto* widget = buttons->GetComponent<engine::Widget>()) widget->SetAlpha(1);
}

void SceneTitleController::StartGame() { StartRoutine("MoveGameScene"); }

engine::Routine SceneTitleController::MoveGameScene() {
  world().audio().PlaySound("start");
  auto* app = AppManager::instance();
  auto* pp = PPManager::instance();
  // The game scene is loaded even without the managers; only the choice of the highest open stage
  // is then left out, with a log line.
  if (app && pp) {
    app->iChallengeStgNum(pp->GetMaxAbleStage());
  } else {
    world().log().Error("SceneTitleController: no AppManager or PPManager");
  }
  Show(goFadeBlack, true);
  // Gives goFadeBlack half a second on screen before the scene is replaced.
  co_await engine::WaitSeconds(0.5);
  world().LoadScene("SceneGame");
}

// Expects a view that is already active and transparent. OMainView hides only when the fade is
// done, so the title stays visible behind the view while it is still partly see-through.
void SceneTitleController::ShowView(GameObject* view) {
  auto self = ref<SceneTitleController>();
  TapsBack::Arm(view, oCamera.get());
  engine::Ref<GameObject> held = view;
  FadeTo(view, 0.5f, 1, [self, held] {
    // Disarmed before the title is looked up, so it happens even when the title has gone.
    TapsBack::Disarm(held.get());
    auto* title = self.get();
    if (!title) return;
    if (auto* camera = title->oCamera.get()) camera->SetEnabled(true);
    Show(title->OMainView, false);
  });
}

// OMainView comes back before the fade-out starts, otherwise the view would fade to an empty
// screen. The view is destroyed only at the end of the fade.
void SceneTitleController::CloseView(const engine::Ref<GameObject>& view) {
  Show(OMainView, true);
  PlayParticles();
  FadeTo(view.get(), 0.5f, 0, [view] {
    if (auto* v = view.get()) v->world().Destroy(v);
  });
}

// Undoes the two steps that the button wrapper took before the view was asked for.
void SceneTitleController::ViewMissing(const engine::TemplateRef& ref) {
  world().log().Error("SceneTitleController: no view " + ref.path);
  if (auto* camera = oCamera.get()) camera->SetEnabled(true);
  PlayParticles();
}

// Builds the handler without running it; the view is held by Ref, so the handler does not depend
// on the view still being there when it is called.
std::function<void()> SceneTitleController::Closer(GameObject* view, bool stopsAudio) {
  engine::Ref<GameObject> held = view;
  auto self = ref<SceneTitleController>();
  return [self, held, stopsAudio] {
    auto* title = self.get();
    if (!title) return;
    auto& audio = title->world().audio();
    // The views that played their own music stop it, so the title's starts again; the menu's
    // close finds the title music still playing.
    if (stopsAudio) {
      // StopAll goes first so that it cannot cut off the cancel sound or the title music started
      // after it. With nothing playing any more, SetupTitleBGM gets past its IsPlaying check.
      audio.StopAll();
      audio.PlaySound("cancel");
      title->SetupTitleBGM();
    } else {
      title->SetupTitleBGM();
      audio.PlaySound("cancel");
    }
    title->CloseView(held);
  };
}

void SceneTitleController::SetupStage() {
  world().audio().StopAll();
  world().audio().PlaySound("button");
  GameObject* view = world().AddChild(goMiddleObj.get(), StageViewPrefabsRef.path);
  if (!view) return ViewMissing(StageViewPrefabsRef);
  // Made transparent before it is activated, so the view does not flash up at full strength before
  // ShowView fades it in.
  if (auto* panel = view->GetComponent<engine::Panel>()) panel->SetAlpha(0);
  view->SetActive(true);
  ShowView(view);
  if (auto* controller = view->GetComponent<StageViewController>()) controller->OnClose = Closer(view, true);
}

// Unlike the stage select and the gallery, the menu leaves the title music running, hence the
// false given to Closer. No alpha is set here because BuildMenuView already starts its root at 0.
void SceneTitleController::SetupMenu() {
  world().audio().PlaySound("button");
  GameObject* view = world().AddChild(goMiddleObj.get(), MenuViewPrefabsRef.path);
  if (!view) return ViewMissing(MenuViewPrefabsRef);
  view->SetActive(true);
  ShowView(view);
  if (auto* controller = view->GetComponent<MenuViewController>()) controller->OnClose = Closer(view, false);
}

void SceneTitleController::SetupGallery() {
  world().audio().StopAll();
  world().audio().PlaySound("button");
  GameObject* view = world().AddChild(goMiddleObj.get(), GalleryViewPrefabsRef.path);
  if (!view) return ViewMissing(GalleryViewPrefabsRef);
  view->SetActive(true);
  if (auto* panel = view->GetComponent<engine::Panel>()) panel->SetAlpha(0);
  ShowView(view);
  // The gallery has no OnClose; the title listens to its close button itself.
  OnTap(view->Find("Button_Close"), Closer(view, true));
}

void SceneTitleController::SetupHide() {
  world().audio().PlaySound("button");
  Show(OLogo, false);
  Show(OButtons, false);
  if (auto* collider = boBackground.get()) collider->SetEnabled(true);
}

// Turns the background collider off again, so that further taps on the bare background do not
// replay the sound.
void SceneTitleController::showObj() {
  world().audio().PlaySound("button");
  Show(OLogo, true);
  Show(OButtons, true);
  Show(OButtonHide, true);
  if (auto* collider = boBackground.get()) collider->SetEnabled(false);
}

void SceneTitleController::callReviewPopUp() {
  if (goReviewPopUp) return;
  GameObject* popUp = MyLib::MyMethod::setInstantiate(kReviewWindowTemplate);
  if (!popUp) return;
  goReviewPopUp = popUp;
  // Hands over the pop-up's own localPosition, so the place its template gave it is kept under the
  // new parent.
  MyLib::MyMethod::setParrent(popUp, goTopObj.get(), {1, 1, 1}, popUp->localPosition);
  world().audio().PlaySound("message");
}

void SceneTitleController::closeReviewPopUp() {
  if (auto* popUp = goReviewPopUp.get()) world().Destroy(popUp);
  // Clearing the Ref lets callReviewPopUp open a new window. With none open, the whole call does
  // nothing.
  goReviewPopUp.reset();
}

void SceneTitleController::call_ReviewURL() {
  world().platform().OpenURL(ScreenServices::StoreUrl());
  if (auto* pp = PPManager::instance()) pp->SetIsReviewed();
}

// The tester's panel does not go through ShowView: it appears without a fade, the camera stays on
// and OMainView stays visible.
void SceneTitleController::SetupDebugView() {
  Show(oButtonDebug, true);
  auto self = ref<SceneTitleController>();
  OnTap(oButtonDebug.get(), [self] {
    auto* title = self.get();
    if (!title) return;
    title->PauseParticles();
    GameObject* panel = title->world().AddChild(title->goMiddleObj.get(), title->DebugViewPrefabsRef.path);
    if (!panel) return;
    engine::Ref<GameObject> held = panel;
    if (auto* controller = panel->GetComponent<DebugViewController>())
      controller->OnClose = [held] {
        if (auto* p = held.get()) p->world().Destroy(p);
      };
  });
}

const engine::MethodTable& SceneTitleController::Methods() const {
  using T = SceneTitleController;
  // Built once, on the first call, and shared by all instances; that works because the entries are
  // member pointers, not bound to one object. The base class's table is passed in as the parent.
  // StartRoutine and StopRoutine are given names such as "showButtons", so a renamed method needs
  // its string changed in both places.
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&MainSceneManager::Methods());
    t.Add("SetupButton", &T::SetupButton)
        .Add("SetUpTitleBg", &T::SetUpTitleBg)
        .Add("SetupTitleBGM", &T::SetupTitleBGM)
        .Add("showButtons", &T::showButtons)
        .Add("SkipShowButtons", &T::SkipShowButtons)
        .Add("MoveGameScene", &T::MoveGameScene)
        .Add("SetupStage", &T::SetupStage)
        .Add("SetupMenu", &T::SetupMenu)
        .Add("SetupGallery", &T::SetupGallery)
        .Add("SetupHide", &T::SetupHide)
        .Add("showObj", &T::showObj)
        .Add("callReviewPopUp", &T::callReviewPopUp)
        .Add("closeReviewPopUp", &T::closeReviewPopUp)
        .Add("call_ReviewURL", &T::call_ReviewURL)
        .Add("SetupDebugView", &T::SetupDebugView);
    return t;
  }();
  return table;
}

}  // namespace game
