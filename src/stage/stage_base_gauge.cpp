#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/tweening.hpp"
#include "engine/ui/input.hpp"
#include "engine/world.hpp"
#include "foundation/global_data.hpp"
#include "foundation/helpers.hpp"
#include "screens/game_over_view_controller.hpp"
#include "stage/bars/timer_progress_bar_controller.hpp"
#include "stage/rewarded_video.hpp"
#include "stage/scene_game.hpp"
#include "stage/stage_base.hpp"
#include "stage/stage_ui.hpp"
#include "stage/views/bottom_view_controller.hpp"

namespace game {

using engine::GameObject;
using engine::TweenAlpha;

namespace {

// A pop-up placed under a layer: at the template's own local position, with unit scale (or the
// template's own scale when asked), or at the origin.
GameObject* Place(std::string_view path, GameObject* layer, bool ownScale = false, bool origin = false) {
  GameObject* obj = MyLib::MyMethod::setInstantiate(path);
  if (!obj || !layer) return obj;
  engine::Vec3 scale = ownScale ? obj->localScale : engine::Vec3{1, 1, 1};
  engine::Vec3 position = origin ? engine::Vec3{} : obj->localPosition;
  MyLib::MyMethod::setParrent(obj, layer, scale, position);
  return obj;
}

void DestroyField(engine::World& world, engine::Ref<GameObject>& field) {
  if (auto* obj = field.get()) world.Destroy(obj);
  field.reset();
}

}  // namespace

TimerProgressBarController* StageBase::Gauge() const {
  return mSceneGameController ? mSceneGameController->mProgressBar.get() : nullptr;
}

void StageBase::AddDamagePercent() {
  if (!bAddDamage) return;
  if (auto* bar = Gauge()) bar->DamagePercent(GlobalData::fDamageViewChange);
  ChkGuage();
}

void StageBase::ChkGuage() {
  if (!bExecGameOver) return;
  auto* bar = Gauge();
  if (!bar) return;
  float v = bar->CurrentProgressBarValue();
  if (v <= 0) {
    ctrlAdButtonShow(false);
    HideAllBar();
    ShowBeforeGameOver();
  } else if (v <= 0.05f) {
    GuageAttention();
    JudgeADButton();
  } else {
    RandomMeetObokosama();
  }
}

void StageBase::ShowGaugeNotice(const std::string& index) {
  // Opened over a conversation it would replace its rows and lose its end hook for good; opened
  // during the fade of its last row, the fade's end would run the notice's cells in its place.
  if (conversationOpen() || RowFadeUnderWay() || !deferredNotices_.empty()) {
    world().log().Info("notice " + index + " waits for the open conversation");
    deferredNotices_.push_back(index);
    return;
  }
  ShowNoticeAtIndex(index);
}

bool StageBase::RowFadeUnderWay() const {
  auto* fade = rowFade_.get();
  return fade && fade->enabled();
}

void StageBase::ShowDeferredNotice() {
  if (deferredNotices_.empty() || conversationOpen() || RowFadeUnderWay()) return;
  // Not before the end's zero-delay hook has had its turn (a whole frame after the end, as taps
  // come between frames or inside one), and never mid-fade.
  if (world().frame() <= endFrame_ + 1 || !world().input().enabled()) return;
  // A pause between the end and its hook (a video that starts in that frame) puts frames between
  // them: the hook still has to come first, or it would replace the notice or take its window.
  if (!endCall_.empty() && IsInvoking(endCall_)) return;
  std::string index = deferredNotices_.front();
  deferredNotices_.pop_front();
  ShowNoticeAtIndex(index);
}

void StageBase::ShowBeforeGameOver() {
  if (goGuageOver) return;
  deferredNotices_.clear();  // the game over says more than a waiting notice
  if (auto* bar = Gauge()) bar->Pause(true);
  CheckKodouAndEffectRed();
  bDamageAttention = false;
  HideAllBar();
  world().audio().PlaySound("doki");
  goGuageOver = Place("PrefabsCommon/GuageOver", mSceneGameController->goTopObj.get());
  Invoke("BranchGameOver", 6.0);
}

void StageBase::GuageAttention() {
  if (bDamageAttention) return;
  bDamageAttention = true;
  CallEffectRed(true);
  if (auto* bar = Gauge())
    if (auto* icon = bar->tsIcon.get()) icon->duration = 0.2f;
  ShowGaugeNotice(kGaugeLowNotice);
  PlayKodou();
}

void StageBase::JudgeADButton() {
  // The number is drawn first, whether or not the button is up already.
  float r = world().random().Value();
  auto* button = mSceneGameController ? mSceneGameController->goADButton.get() : nullptr;
  if (r < GlobalData::fScreenRecoverBtn && button && !button->activeInHierarchy()) button->SetActive(true);
}

void StageBase::RandomMeetObokosama() {
  int r = world().random().Range(1, GlobalData::iObokosamaRate + 1);
  if (r == 1 && bRandomMeet) {
    CallRandomObokosama();
  } else if (auto* bar = Gauge(); bar && bar->CurrentProgressBarValue() > 0) {
    JudgeADButton();
  }
}

void StageBase::CallRandomObokosama() {
  auto* holder = mSceneGameController.get();
  if (!holder) return;
  // What an encounter still on screen left goes first; its timer then ends nothing of this one.
  if (encounterOnScreen_) {
    DestroyField(world(), goObokosama);
    DestroyField(world(), goDamageLogo);
  }
  encounterOnScreen_ = true;
  const int encounter = ++encounter_;
  HideAllBar();
  world().audio().PlaySound("monster_surprise");
  goObokosama = Place("Prefabs/GameScene/RandomObokosama", holder->goTopObj.get(), false, true);
  if (auto* tween = TweenAlpha::Begin(goObokosama.get(), 0.4f, 0)) {
    tween->AddOnFinished(Guarded([this] {
      auto* h = mSceneGameController.get();
      goDamageLogo = Place("Prefabs/GameScene/DamageLogo", h ? h->goTopObj.get() : nullptr);
      if (auto* bar = Gauge()) {
        bar->DamagePercent(GlobalData::fObokosamaDamage);
        bar->StartRoutine("FlashBarEffect");
      }
      world().audio().PlaySound("jyousyou");
    }));
  }
  CallEffectRed(false);
  Wait(2.5f, [this, encounter] {
    if (encounter != encounter_) return;
    encounterOnScreen_ = false;
    // The bars went at the start; a conversation still open gets its window back.
    if (conversationOpen())
      if (auto* bottom = BottomView()) bottom->ShowConversationView();
    ShowGaugeNotice(kMonsterTouchNotice);
    DestroyField(world(), goObokosama);
    DestroyField(world(), goDamageLogo);
    SweepTopPanel();
    if (auto* bar = Gauge(); bar && bar->CurrentProgressBarValue() > 0) JudgeADButton();
  });
}

void StageBase::ShowObokosama() { CallRandomObokosama(); }

void StageBase::ObokosamaApper(std::optional<std::string> next) {
  auto* holder = mSceneGameController.get();
  if (!holder) return;
  if (!goObokosama) goObokosama = Place(kObokosamaTemplate, holder->goTopObj.get(), true);
  GameObject* monster = goObokosama.get();
  if (!monster) return;
  auto* alpha = monster->GetComponent<TweenAlpha>();
  auto* scale = monster->GetComponent<engine::TweenScale>();
  if (alpha) alpha->SetEnabled(true);
  if (scale) scale->SetEnabled(true);
  Invoke("ObokosasaSE", 1.5);
  if (alpha) alpha->AddOnFinished(Guarded([this, next] { ObokosamaApperFinish(next); }));
  if (auto* cam = goCamera.get())
    engine::tweening::ShakePosition(cam->gameObject(), {0.02f, 0, 0}, alpha ? alpha->duration : 0.f);
  goObokosamaEffect = Place(kObokosamaEffectTemplate, holder->goTopObj.get());
  Wait(scale ? scale->duration / 2 : 0.f, [this] {
    auto* h = mSceneGameController.get();
    GameObject* texture = NewFadeTexture(h && h->goTopPanel ? h->goTopPanel->gameObject() : nullptr, 0);
    mTextureFadeOut = texture;
    if (!texture) return;
    if (auto* w = texture->GetComponent<engine::Widget>()) {
      w->width = 750;
      w->height = 1300;
    }
    TweenAlpha::Begin(texture, 1.0f, 1);
  });
}

void StageBase::ObokosamaApperFinish(std::optional<std::string> next) {
  if (!goObokosama) return;
  if (auto* cam = goCamera.get()) engine::tweening::Stop(cam->gameObject());
  DestroyField(world(), goObokosama);
  DestroyField(world(), goObokosamaEffect);
  if (auto* data = GlobalData::Instance()) {
    SetupFloor(data->Map_FloorSecet, 6);
    ShowRoom(mCurrentFloor.Current());
  }
  SetupVerticalArrow(0, false);
  SetupVerticalArrow(1, false);
  if (!next) return;
  auto* view = mSceneGameController ? mSceneGameController->goConversation.get() : nullptr;
  if (view) view->SetActive(false);
  ShowConversationAtIndex(*next);
  if (view) view->SetActive(true);
}

void StageBase::ObokosasaSE() { world().audio().PlaySound("monster_surprise"); }

void StageBase::CallEffectRed(bool onBottom) {
  auto* holder = mSceneGameController.get();
  if (!holder) return;
  // Only one pulse at a time; an unreferenced one would pulse to the end of the scene.
  if (auto* old = uitEffectRed.get()) world().Destroy(old->gameObject());
  uitEffectRed.reset();
  GameObject* parent = onBottom ? holder->goBottomObj.get()
                                : (holder->goTopPanel ? holder->goTopPanel->gameObject() : nullptr);
  GameObject* obj = parent ? AddChild(parent, holder->TexturePrefabsRef.path) : nullptr;
  auto* texture = obj ? obj->GetComponent<engine::Texture>() : nullptr;
  if (!texture) return;
  uitEffectRed = texture;
  texture->SetTexture("BG/effect_led");
  texture->depth = 103;
  texture->SetAlpha(0.5f);
  if (auto* tween = TweenAlpha::Begin(obj, 1.0f, 0)) tween->style = engine::Tweener::Style::PingPong;
}

void StageBase::PlayKodou() {
  world().audio().PlaySound("kodou");
  CancelInvoke("PlayKodou");
  Invoke("PlayKodou", 0.5);
}

void StageBase::CheckKodouAndEffectRed() {
  CancelInvoke("PlayKodou");
  if (auto* red = uitEffectRed.get()) world().Destroy(red->gameObject());
  uitEffectRed.reset();
}

void StageBase::BranchGameOver() {
  auto* holder = mSceneGameController.get();
  if (!holder) return;
  goGameOver = AddChild(holder->goMiddleObj.get(), holder->GameOverPrefabsRef.path);
  if (auto* panel = holder->goTopPanel.get()) panel->depth = 99;
  GameObject* view = goGameOver.get();
  GameOverViewController* controller = nullptr;
  if (view) {
    if (auto* panel = view->GetComponent<engine::Panel>()) panel->SetAlpha(0);
    TweenAlpha::Begin(view, 0.5f, 1);
    controller = view->GetComponent<GameOverViewController>();
  }
  HideAllBar();
  float r = world().random().Value();
  // The advert form only with a video to show: without one, watching would strand the player.
  auto* video = RewardedVideo::Find(world());
  bool ready = video && video->IsReady();
  if (!controller) return;
  engine::Ref<GameOverViewController> ctrl = controller;
  if (r > 0.5f && ready) {
    controller->SetupAds(Guarded([this] { ShowMovieRecover(); }), Guarded([this, ctrl] { showGameOver(ctrl.get()); }));
  } else {
    showGameOver(controller);
  }
}

void StageBase::showGameOver(GameOverViewController* controller) {
  DestroyField(world(), goGuageOverAD);
  DestroyField(world(), goGuageOver);
  DestroyField(world(), goGuageOverBlood);
  CancelInvoke("PlayKodou");
  world().audio().StopAll();
  world().audio().PlaySound("gameover");
  if (!controller) return;
  auto leave = Guarded([this] { StartRoutine("MoveToTitleSceneTitle"); });
  controller->SetupNoAds(leave, leave);
}

engine::Routine StageBase::MoveToTitleSceneTitle() {
  // One way out: later requests (a second tap, another button) are ignored.
  if (leaving_) co_return;
  leaving_ = true;
  SetInput(false);
  auto* holder = mSceneGameController.get();
  GameObject* texture = holder && holder->goTopPanel ? NewFadeTexture(holder->goTopPanel->gameObject(), 0) : nullptr;
  mTextureFadeOut = texture;
  if (texture) {
    if (auto* w = texture->GetComponent<engine::Widget>()) w->depth = 500;
    TweenAlpha::Begin(texture, 2.0f, 1);
  }
  co_await engine::WaitSeconds(2.0);
  holder = mSceneGameController.get();
  if (auto* red = uitEffectRed.get()) world().Destroy(red->gameObject());
  uitEffectRed.reset();
  DestroyField(world(), goGameOver);
  if (holder) DestroyField(world(), holder->goFogs);
  if (auto* front = goImageFront.get()) RemoveAllChild(front);
  if (auto* bg = goTextureBG.get()) RemoveAllChild(bg->gameObject());
  auto* bottom = BottomView();
  if (bottom) bottom->RemoveCharacterImage();
  DestroyField(world(), goMenu);
  if (holder)
    if (auto* middle = holder->goMiddleObj.get()) middle->SetActive(false);
  if (bottom) bottom->HideAll();
  DestroyField(world(), mTextureFadeOut);
  world().LoadScene("SceneTitle");
}

void StageBase::ctrlAdButtonShow(bool show) {
  if (mSceneGameController)
    if (auto* button = mSceneGameController->goADButton.get()) button->SetActive(show);
}

void StageBase::ctrlAdButtonShowH(GameObject* sceneManager, bool show) {
  auto* holder = sceneManager ? sceneManager->GetComponent<SceneGameController>() : nullptr;
  if (holder)
    if (auto* button = holder->goADButton.get()) button->SetActive(show);
}

void StageBase::viewMovieAd() {
  auto* video = RewardedVideo::Find(world());
  if (!video || !video->IsReady()) {
    world().log().Warning("viewMovieAd: no video is ready");
    return;
  }
  // The button goes at the first tap, so one tap asks for one video; and while the please-wait
  // runs, a button shown again by the gauge loop asks for nothing more.
  if (recoverAsked_) return;
  recoverAsked_ = true;
  ctrlAdButtonShow(false);
  world().audio().PlaySound("cancel");
  StartRoutine("sc_DLPlease");
}

engine::Routine StageBase::sc_DLPlease() {
  auto* holder = mSceneGameController.get();
  goDlPleasePopUp = Place("PrefabsCommon/DlPleasePopUp",
                          holder && holder->goTopPanel ? holder->goTopPanel->gameObject() : nullptr);
  co_await engine::WaitSeconds(3.0);
  ShowMovieRecover();
}

void StageBase::ShowMovieRecover() {
  recoverAsked_ = false;
  auto* video = RewardedVideo::Find(world());
  if (!video || !video->IsReady()) {
    // Nothing to watch: from the panel, fall back to its plain form so the way out stays open.
    world().log().Warning("ShowMovieRecover: no video is ready");
    DestroyField(world(), goDlPleasePopUp);
    if (auto* view = goGameOver.get())
      if (auto* controller = view->GetComponent<GameOverViewController>()) showGameOver(controller);
    return;
  }
  if (IsInvoking("PlayKodou")) {
    if (auto* first = world().Find("Texture(Clone)")) {
      auto* texture = first->GetComponent<engine::Texture>();
      if (texture && texture->textureName() == "effect_led") {
        world().log().Info("ShowMovieRecoverIn");
        world().Destroy(first);
      }
    }
    CancelInvoke("PlayKodou");
  }
  video->Play();
  DestroyField(world(), goDlPleasePopUp);
  if (goGameOver) {
    DestroyField(world(), goGameOver);
    DestroyField(world(), goGuageOverAD);
    DestroyField(world(), goGuageOver);
    DestroyField(world(), goGuageOverBlood);
  }
}

void StageBase::viewMovieAdDoneH() {
  GameObject* obj = gameObject();
  auto* holder = mSceneGameController.get();
  if (!holder) {
    world().log().Error("mSceneGameControllerなし");
    return;
  }
  if (isStartMiniGame)
    if (auto* header = holder->goHeaderFotter.get())
      if (auto* label = header->Find("Sprite_Top/Label")) label->SetActive(true);
  if (auto* bar = Gauge()) bar->DamagePercent(-GlobalData::fMovieRecover);
  world().events().Emit("recover", {{"amount", GlobalData::fMovieRecover / 100.0}});
  // A video asked for before the gauge ran out can end during the gauge-over overlay: the game
  // over is over then, and its panel must not come for a gauge that is half full.
  if (goGuageOver || IsInvoking("BranchGameOver")) {
    CancelInvoke("BranchGameOver");
    DestroyField(world(), goGuageOverAD);
    DestroyField(world(), goGuageOver);
    DestroyField(world(), goGuageOverBlood);
  }
  goRecover = Place("PrefabsCommon/Recover", world().Find("TopPanel"));
  world().audio().PlaySound("kaifuku");
  ctrlAdButtonShowH(obj, false);
  if (auto* bar = Gauge())
    if (auto* icon = bar->tsIcon.get()) icon->duration = 0.5f;
  if (auto* red = uitEffectRed.get()) world().Destroy(red->gameObject());
  uitEffectRed.reset();
  // An open conversation or notice keeps the window, or gets it back from the game over that
  // hid the bars; its own end brings the bar back.
  if (conversationOpen()) {
    if (auto* bottom = holder->goBottomView.get()) bottom->ShowConversationView();
  } else if (isNavigationShowH()) {
    ShowNavigationBarH(obj);
  }
  bDamageAttention = false;
  if (auto* popup = world().Find("Recover(Clone)"))
    if (auto* tween = popup->GetComponent<TweenAlpha>()) tween->SetEnabled(true);
}

void StageBase::viewMovieAdDone() {
  auto* holder = mSceneGameController.get();
  if (!holder) {
    world().log().Error("mSceneGameControllerなし");
    return;
  }
  if (isStartMiniGame)
    if (auto* sm = world().Find("SceneManager"))
      if (auto* h = sm->GetComponent<SceneGameController>())
        if (auto* header = h->goHeaderFotter.get())
          if (auto* label = header->Find("Sprite_Top/Label")) label->SetActive(true);
  if (auto* bar = Gauge()) bar->DamagePercent(-GlobalData::fMovieRecover);
  goRecover = Place("PrefabsCommon/Recover", holder->goTopPanel ? holder->goTopPanel->gameObject() : nullptr);
  world().audio().PlaySound("kaifuku");
  ctrlAdButtonShow(false);
  CancelInvoke("PlayKodou");
  if (auto* bar = Gauge())
    if (auto* icon = bar->tsIcon.get()) icon->duration = 0.5f;
  if (auto* red = uitEffectRed.get()) world().Destroy(red->gameObject());
  uitEffectRed.reset();
  if (isNavigationShow() && !conversationOpen()) ShowNavigationBar();
  bDamageAttention = false;
  Wait(2.0f, [this] { DelRecoverPopUp(); });
}

void StageBase::DelRecoverPopUp() { DestroyField(world(), goRecover); }

void StageBase::ShowDebugGameOver(GameObject* button) {
  IsDebug = !IsDebug;
  if (!button) return;
  if (auto* child = button->Find("Label_Oboko"))
    if (auto* label = child->GetComponent<engine::Label>())
      ui::SetText(label, std::string("Debug\n") + (IsDebug ? "True" : "False"));
}

}  // namespace game
