/*
 * Runs the end-of-stage screen: starting it swaps the banners and plays the jingle, then taps on
 * next or home lead to a routine that undoes the banner swap, fades and loads a scene. Both ways
 * out share one tapped flag, set before the routine starts, so they exclude each other. The next
 * button has no handler from this view until its setup method is called.
 */
#include "screens/stage_clear_view_controller.hpp"

#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/world.hpp"
#include "foundation/app_manager.hpp"
#include "screens/screen_links.hpp"

namespace game {

void StageClearViewController::Awake() {
  if (auto* fade = goFadeBlack.get()) fade->SetActive(true);
  mStageBaseController = world().FindWithTag("SceneManager");
}

void StageClearViewController::Start() {
  ScreenServices::ShowBanner(1, false);
  ScreenServices::ShowBanner(2, true);
  // Silence comes first; in the other order StopAll would cut off the jingle as well.
  world().audio().StopAll();
  world().audio().PlaySound("clear");
  // The handlers keep a Ref instead of a bare this and look it up on each tap, so a tap that comes
  // after the view has gone does nothing.
  auto self = ref<StageClearViewController>();
  AddEventListener(goGoHomeButton.get(), "", [self] {
    auto* view = self.get();
    if (!view || view->isTapped) return;
    view->Leave();
    view->StartRoutine("MoveHome");
  });
  AddEventListener(goSnsButtonLine.get(), "", [] { ScreenServices::Share(); });
  AddEventListener(goSnsButtonTW.get(), "", [] { ScreenServices::Share(); });
}

void StageClearViewController::SetupNextButton(std::function<void()> callback) {
  next_ = std::move(callback);
  auto self = ref<StageClearViewController>();
  AddEventListener(goNextButton.get(), "", [self] {
    auto* view = self.get();
    if (!view || view->isTapped) return;
    view->Leave();
    view->StartRoutine("MoveStage");
  });
}

void StageClearViewController::Leave() {
  isTapped = true;
  // The share buttons keep working on the way out.
  engine::NoTaps::Set(goNextButton.get(), true);
  engine::NoTaps::Set(goGoHomeButton.get(), true);
}

engine::Routine StageClearViewController::MoveStage() {
  world().audio().PlaySound("start");
  ScreenServices::ShowBanner(1, true);
  ScreenServices::ShowBanner(2, false);
  if (auto* app = AppManager::instance()) {
    int stage = app->iChallengeStgNum();
    // Moves to the following stage and stops at the last index: 3 becomes 4, 6 becomes 7, and 7
    // stays 7.
    app->iChallengeStgNum(stage < 7 ? stage + 1 : 7);
  } else {
    world().log().Error("StageClearViewController: no AppManager");
  }
  if (auto* fade = taFadeBlack.get()) {
    fade->duration = 2;
    fade->PlayReverse();
  }
  co_await engine::WaitSeconds(1);
  world().LoadScene("SceneGame");
}

engine::Routine StageClearViewController::MoveHome() {
  world().audio().PlaySound("button");
  ScreenServices::ShowBanner(1, true);
  ScreenServices::ShowBanner(2, false);
  if (auto* fade = taFadeBlack.get()) {
    fade->duration = 2;
    fade->PlayReverse();
  }
  co_await engine::WaitSeconds(1);
  world().LoadScene("SceneTitle");
}

void StageClearViewController::callSNS() { world().audio().PlaySound("button"); }

const engine::MethodTable& StageClearViewController::Methods() const {
  using T = StageClearViewController;
  // Built once, on the first call; this is captured only to reach the base class's table.
  // StartRoutine is given these names as text, so renaming an entry means changing the tap
  // handlers too.
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&ExtendedBehavior::Methods());
    t.Add("MoveStage", &T::MoveStage).Add("MoveHome", &T::MoveHome).Add("callSNS", &T::callSNS);
    return t;
  }();
  return table;
}

}  // namespace game
