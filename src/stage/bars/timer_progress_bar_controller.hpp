#pragma once
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "foundation/extended_behavior.hpp"
#include "stage/bars/delegate.hpp"

namespace engine {
class ProgressBar;
class Sprite;
class TweenScale;
}

namespace game {

// The bar at the top of the game scene: mostly the damage gauge (1 full, 0 empty), with an overlay
// sprite that pulses on every change and flashes after a monster bite; also the timer of two
// mini-games (a 4-s countdown and a 180-s drain).
class TimerProgressBarController : public ExtendedBehavior {
 public:
  // ---- scene data
  // The overlay sprite drawn over the bar; the scene holds it active.
  engine::Ref<engine::Sprite> oSpriteEffect;
  // The progress bars of this object and of its child "Effect" (found at start).
  engine::Ref<engine::ProgressBar> mProgressBar;
  engine::Ref<engine::ProgressBar> mProgressBarEffect;
  // The gauge icon's looping pulse; the stage engine sets its duration.
  engine::Ref<engine::TweenScale> tsIcon;

  // Receives the values of both timers. With no handler the reports are skipped.
  Delegate<float> CurrentTimerDelegate;

  float mPlayDuration = 4;
  float mPlayDurationStage5 = 180;
  float fPassageTime = 0;

  void Start() override;

  // The gauge value, 0 to 1.
  float CurrentProgressBarValue() const;
  // Lowers the gauge by the fraction (a negative one raises it); never below 0, at most 1.
  void DamagePercent(float fraction);
  // The same with percent / 100 as a real number: 30 takes 0.30.
  void DamagePercent(int percent);

  engine::Routine FlashBarEffect();
  void StartCountdown();

  bool Pause() const { return pause_; }
  // True stops every routine of the bar and puts the overlay back at rest; false starts the
  // countdown again from the time left, unless one is already running.
  void Pause(bool value);

  void ResetCountdown();
  void StopCountdown();
  engine::Routine AddEffectBar();
  void UpdatemProgressBarEffect();
  void SetStage5MiniGame();
  void ResetProgressBar();
  void debugGuageMax();

  // True while a countdown routine runs.
  bool countdownRunning() const;

  const engine::MethodTable& Methods() const override;

 private:
  void SetValue(float value);
  void RestOverlay();
  engine::Routine Countdown();
  engine::Routine OverlayCleanUp();

  bool pause_ = false;
  engine::RoutineHandle countdown_;
};

}  // namespace game
