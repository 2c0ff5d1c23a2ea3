/*
 * Drives a gauge and a clock from one component. DamagePercent moves the gauge and pulses the
 * overlay until OverlayCleanUp ends it, while Countdown counts mPlayDuration down and AddEffectBar
 * counts fPassageTime up. Both clocks report through CurrentTimerDelegate once a frame and send -1
 * as the end signal; neither moves the gauge itself. Flash, pulse and clean-up share the one
 * overlay sprite, so whatever interrupts them has to put it back with RestOverlay.
 */
#include "stage/bars/timer_progress_bar_controller.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"

namespace game {

using engine::ProgressBar;
using engine::Routine;
using engine::Sprite;
using engine::TweenAlpha;

namespace {
constexpr int kRestDepth = 4;
constexpr int kFlashDepth = 6;
}  // namespace

void TimerProgressBarController::Start() {
  if (auto* overlay = oSpriteEffect.get()) overlay->SetAlpha(0);
  mProgressBar = gameObject()->GetComponent<ProgressBar>();
  if (auto* effect = gameObject()->Find("Effect")) mProgressBarEffect = effect->GetComponent<ProgressBar>();
}

float TimerProgressBarController::CurrentProgressBarValue() const {
  if (auto* bar = mProgressBar.get()) return bar->value();
  // Asked before the start: the bar on this object is the gauge.
  if (auto* bar = gameObject()->GetComponent<ProgressBar>()) return bar->value();
  return 0;
}

// Works before Start too, when mProgressBar is not yet set, by looking the bar up on this object.
void TimerProgressBarController::SetValue(float value) {
  ProgressBar* bar = mProgressBar.get();
  if (!bar) bar = gameObject()->GetComponent<ProgressBar>();
  if (!bar) {
    world().log().Error("TimerProgressBarController: no progress bar on " + gameObject()->name);
    return;
  }
  bar->SetValue(value);
}

// Takes a fraction of the full bar, and a negative one refills it. The result is held at 0 from
// below: 0.3 less 0.5 gives 0, not -0.2. The event carries the value read back from the bar.
void TimerProgressBarController::DamagePercent(float fraction) {
  float next = CurrentProgressBarValue() - fraction;
  SetValue(next <= 0 ? 0.0f : next);
  world().events().Emit("gauge", {{"value", engine::TidyFloat(CurrentProgressBarValue())}});

  Sprite* overlay = oSpriteEffect.get();
  if (!overlay) return;
  if (auto* pulse = TweenAlpha::Begin(overlay->gameObject(), 0.5f, 1.0f))
    pulse->style = engine::Tweener::Style::PingPong;
  StartRoutine(OverlayCleanUp(), "OverlayCleanUp");
}

// Takes whole percent: 25 removes 0.25 and -10 gives 0.1 back. The argument's type picks the
// overload, so DamagePercent(1) takes one percent while DamagePercent(1.0f) empties the bar.
void TimerProgressBarController::DamagePercent(int percent) {
  // A real division: an integer one would turn every bite and recovery into nothing.
  DamagePercent(static_cast<float>(percent) / 100.0f);
}

Routine TimerProgressBarController::OverlayCleanUp() {
  co_await engine::WaitSeconds(3);
  Sprite* overlay = oSpriteEffect.get();
  if (!overlay) co_return;
  // The pulse goes before the alpha is set, since a live tween would write its own alpha over the
  // 0.
  if (auto* pulse = overlay->gameObject()->GetComponent<TweenAlpha>()) world().Destroy(pulse);
  overlay->SetAlpha(0);
}

// Blinks the overlay over the lost share of the bar: at a value of 0.7 it fills 0.3. Ten rounds of
// 0.1 s off and 0.1 s on take about 2 s.
Routine TimerProgressBarController::FlashBarEffect() {
  Sprite* overlay = oSpriteEffect.get();
  if (!overlay) co_return;
  overlay->depth = kFlashDepth;
  overlay->fillType = engine::FillType::Filled;
  overlay->fillDirection = engine::FillDirection::Horizontal;
  overlay->SetFillAmount(1 - CurrentProgressBarValue());
  for (int i = 0; i < 10; ++i) {
    overlay->gameObject()->SetActive(false);
    co_await engine::WaitSeconds(0.1);
    // The overlay may be destroyed during a wait, so the pointer is fetched again after each one.
    if (!(overlay = oSpriteEffect.get())) co_return;
    overlay->gameObject()->SetActive(true);
    co_await engine::WaitSeconds(0.1);
    if (!(overlay = oSpriteEffect.get())) co_return;
  }
  overlay->depth = kRestDepth;
  overlay->SetFillAmount(1);
  overlay->fillType = engine::FillType::Simple;
  overlay->gameObject()->SetActive(false);
}

// Undoes whatever a pulse or a flash may have left, including the inactive state of a flash
// stopped in its off half.
void TimerProgressBarController::RestOverlay() {
  Sprite* overlay = oSpriteEffect.get();
  if (!overlay) return;
  if (auto* pulse = overlay->gameObject()->GetComponent<TweenAlpha>()) world().Destroy(pulse);
  overlay->SetAlpha(0);
  overlay->depth = kRestDepth;
  overlay->SetFillAmount(1);
  overlay->fillType = engine::FillType::Simple;
  overlay->gameObject()->SetActive(true);
}

bool TimerProgressBarController::countdownRunning() const { return countdown_.running(); }

void TimerProgressBarController::StartCountdown() {
  // One countdown at a time: a second one would make the time run twice as fast.
  if (countdownRunning()) return;
  countdown_ = StartRoutine(Countdown(), "Countdown");
}

// The time left lives in mPlayDuration and not in the routine, so a stopped countdown resumes
// where it was. The last step can report slightly below zero, as 0.010 less 0.016 gives -0.006,
// one frame before the -1.
Routine TimerProgressBarController::Countdown() {
  while (mPlayDuration > 0) {
    mPlayDuration -= static_cast<float>(world().deltaTime());
    CurrentTimerDelegate(mPlayDuration);
    co_await engine::NextFrame();
  }
  CurrentTimerDelegate(-1.0f);
}

void TimerProgressBarController::Pause(bool value) {
  if (value) {
    pause_ = true;
    StopAllRoutines();
    // The stopped clean-up or flash would otherwise leave the overlay pulsing or half drawn.
    RestOverlay();
    return;
  }
  pause_ = false;
  StartCountdown();
}

// A running countdown picks the new 4 s up at its next frame; a paused one has to be started
// again.
void TimerProgressBarController::ResetCountdown() {
  mPlayDuration = 4;
  if (pause_) {
    pause_ = false;
    StartCountdown();
  }
}

void TimerProgressBarController::StopCountdown() { Pause(true); }

// Counts up from whatever fPassageTime holds and does not reset it.
Routine TimerProgressBarController::AddEffectBar() {
  while (fPassageTime < mPlayDurationStage5) {
    fPassageTime += static_cast<float>(world().deltaTime());
    CurrentTimerDelegate(fPassageTime);
    co_await engine::NextFrame();
  }
  CurrentTimerDelegate(-1.0f);
}

// Moves the main bar, not the one under "Effect": 3 s gone of 12 leaves 0.75. mPlayDurationStage5
// must not be zero.
void TimerProgressBarController::UpdatemProgressBarEffect() {
  SetValue(1 - fPassageTime / mPlayDurationStage5);
}

// Unlike DamagePercent it starts no clean-up, so the pulse goes on until something else removes
// the tween. The background is swapped only once Start has found the bar.
void TimerProgressBarController::SetStage5MiniGame() {
  Sprite* overlay = oSpriteEffect.get();
  if (!overlay) return;
  if (auto* bar = mProgressBar.get()) bar->background = overlay;
  if (auto* pulse = TweenAlpha::Begin(overlay->gameObject(), 0.5f, 1.0f))
    pulse->style = engine::Tweener::Style::PingPong;
}

void TimerProgressBarController::ResetProgressBar() { SetValue(1); }

// Leaves a hundredth of the bar, just short of empty.
void TimerProgressBarController::debugGuageMax() { SetValue(0.01f); }

const engine::MethodTable& TimerProgressBarController::Methods() const {
  using T = TimerProgressBarController;
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&ExtendedBehavior::Methods());
    t.Add("FlashBarEffect", &T::FlashBarEffect)
        .Add("AddEffectBar", &T::AddEffectBar)
        .Add("StartCountdown", &T::StartCountdown)
        .Add("ResetCountdown", &T::ResetCountdown)
        .Add("StopCountdown", &T::StopCountdown)
        .Add("UpdatemProgressBarEffect", &T::UpdatemProgressBarEffect)
        .Add("SetStage5MiniGame", &T::SetStage5MiniGame)
        .Add("ResetProgressBar", &T::ResetProgressBar)
        .Add("debugGuageMax", &T::debugGuageMax);
    // One name is registered twice, told apart by argument type, so both overloads can be called
    // by name.
    t.Add<T, float>("DamagePercent", &T::DamagePercent);
    t.Add<T, int>("DamagePercent", &T::DamagePercent);
    return t;
  }();
  return table;
}

}  // namespace game
