/*
 * Drives a gauge made by BuildGaugeBar through simulated frames and checks its value, its overlay
 * sprite and the times its timers report. Make has to run first in a test, because the overlay,
 * pulse and Listen helpers all go through bar, which is null until then. Listen has to come before
 * a timer starts, since the countdown sends its first report from inside the starting call. Time
 * checks are taken relative to world.time() or the frame time, so they do not depend on when a
 * test begins.
 */
#include <cmath>
#include <vector>

#include "bars_fixture.hpp"
#include "engine/tween/tweens.hpp"
#include "stage/bars/bars_objects.hpp"
#include "stage/bars/timer_progress_bar_controller.hpp"

namespace bars_test {
namespace {

using engine::FillType;
using engine::TweenAlpha;
using game::TimerProgressBarController;

class GaugeBarTest : public BarsTest {
 protected:
  TimerProgressBarController* Make(float start = 1) {
    auto* root = world.CreateObject("Gauge", ui);
    bar = game::BuildGaugeBar(*root, start);
    world.RunFrames(1);
    return bar;
  }
  engine::Sprite* overlay() { return bar->oSpriteEffect.get(); }
  // Null once the overlay carries no TweenAlpha, which is how the tests tell that a pulse has
  // ended.
  TweenAlpha* pulse() { return overlay()->gameObject()->GetComponent<TweenAlpha>(); }
  // The overlay as a pause or the end of a flash leaves it: (depth, fill, type, active).
  void ExpectRest(bool active) {
    EXPECT_EQ(overlay()->depth, 4);
    EXPECT_FLOAT_EQ(overlay()->fillAmount(), 1);
    EXPECT_EQ(overlay()->fillType, FillType::Simple);
    EXPECT_EQ(overlay()->gameObject()->activeSelf(), active);
  }
  // Records every timer report.
  std::vector<float> reports;
  // The handler belongs to the current bar only, so a test that calls Make again must call Listen
  // again, while reports keeps its old entries until cleared.
  void Listen() {
    bar->CurrentTimerDelegate += [this](float v) { reports.push_back(v); };
  }

  TimerProgressBarController* bar = nullptr;
};

TEST_F(GaugeBarTest, StartFindsBothBarsAndHidesTheOverlay) {
  Make(0.6f);
  ASSERT_TRUE(bar->mProgressBar);
  ASSERT_TRUE(bar->mProgressBarEffect);
  EXPECT_NE(bar->mProgressBar.get(), bar->mProgressBarEffect.get());
  EXPECT_FLOAT_EQ(bar->CurrentProgressBarValue(), 0.6f);
  EXPECT_FLOAT_EQ(overlay()->alpha(), 0);
  EXPECT_TRUE(bar->tsIcon);
}

// Both forms of DamagePercent; the whole-number form divides as a real number.
TEST_F(GaugeBarTest, DamagePercentTable) {
  struct Case {
    float start;
    bool whole;
    float fraction;
    int percent;
    float expected;
  };
  const Case cases[] = {
      {0.2f, true, 0, 30, 0.0f},        // never below 0
      {0.8f, true, 0, -50, 1.0f},       // a recovery stops at full
      {1.0f, false, 0.005f, 0, 0.995f}, // a room step
      {1.0f, true, 0, 30, 0.70f},       // 30 takes 0.30, not 0
      {0.0f, true, 0, -50, 0.5f},       // recovery from an empty gauge
      {0.05f, false, 0.06f, 0, 0.0f},
      {0.5f, false, 0.5f, 0, 0.0f},     // exactly 0
  };
  for (const auto& c : cases) {
    // Clearing before the build means the single "gauge" event expected below must come from
    // DamagePercent; building and starting the gauge may not add one.
    world.events().Clear();
    auto* root = world.CreateObject("Gauge", ui);
    auto* b = game::BuildGaugeBar(*root, c.start);
    world.RunFrames(1);
    if (c.whole)
      b->DamagePercent(c.percent);
    else
      b->DamagePercent(c.fraction);
    SCOPED_TRACE(testing::Message() << "start " << c.start << " percent " << c.percent << " fraction " << c.fraction);
    EXPECT_NEAR(b->CurrentProgressBarValue(), c.expected, 1e-5);
    auto gauge = world.events().Of("gauge");
    ASSERT_EQ(gauge.size(), 1u);
    // The event carries the limited value, not the raw sum: 0.2 - 0.30 gives -0.1, and both the
    // bar and the event say 0.
    EXPECT_NEAR(gauge[0]["value"].get<double>(), c.expected, 1e-5);
    world.Destroy(root);
  }
}

TEST_F(GaugeBarTest, DamagePercentByNameTakesTheWholeNumberForm) {
  Make(1);
  EXPECT_TRUE(bar->Call("DamagePercent", 30));
  EXPECT_NEAR(bar->CurrentProgressBarValue(), 0.70, 1e-5);
  // The argument's type picks the form: the int 30 took 0.30, the float takes 0.005 as it is, so
  // 0.70 becomes 0.695.
  EXPECT_TRUE(bar->Call("DamagePercent", 0.005f));
  EXPECT_NEAR(bar->CurrentProgressBarValue(), 0.695, 1e-5);
}

TEST_F(GaugeBarTest, AChangePulsesTheOverlayForThreeSeconds) {
  Make(1);
  double t0 = world.time();
  bar->DamagePercent(0.1f);
  ASSERT_NE(pulse(), nullptr);
  EXPECT_EQ(pulse()->style, engine::Tweener::Style::PingPong);
  EXPECT_FLOAT_EQ(pulse()->to, 1);
  EXPECT_FLOAT_EQ(pulse()->duration, 0.5f);
  // At 0.4 s the first 0.5 s leg is still rising; a PingPong tween sampled near 1 s would be back
  // near transparent.
  RunUntil(t0 + 0.4);
  EXPECT_GT(overlay()->alpha(), 0.5f);
  RunUntil(t0 + 2.9);
  EXPECT_NE(pulse(), nullptr);
  RunUntil(t0 + 3.05);
  EXPECT_EQ(pulse(), nullptr);
  EXPECT_FLOAT_EQ(overlay()->alpha(), 0);
}

// A pause inside the 3 s stops the clean-up with the other routines; the overlay is put back at
// rest at once instead of pulsing until the next change.
TEST_F(GaugeBarTest, APauseRightAfterAChangeLeavesTheOverlayAtRest) {
  // 0.004 - 0.005 falls below 0, so this change empties the gauge, and the pulse must start all
  // the same.
  Make(0.004f);
  bar->DamagePercent(0.005f);
  world.RunFrames(10);
  ASSERT_NE(pulse(), nullptr);
  bar->Pause(true);
  world.RunFrames(1);
  EXPECT_EQ(pulse(), nullptr);
  EXPECT_FLOAT_EQ(overlay()->alpha(), 0);
  ExpectRest(true);
  EXPECT_TRUE(bar->Pause());
}

TEST_F(GaugeBarTest, FlashBlinksTenTimesThenRestsInactive) {
  Make(0.7f);
  double t0 = world.time();
  ASSERT_TRUE(bar->StartRoutine("FlashBarEffect"));
  EXPECT_EQ(overlay()->depth, 6);
  EXPECT_EQ(overlay()->fillType, FillType::Filled);
  EXPECT_EQ(overlay()->fillDirection, engine::FillDirection::Horizontal);
  // The flash covers the part the gauge lacks: 1 - 0.7 = 0.3.
  EXPECT_NEAR(overlay()->fillAmount(), 0.3, 1e-5);
  std::vector<bool> seen;
  for (int i = 0; i < 20; ++i) {
    // Samples the middle of each 0.1 s half, from 0.05 s to 1.95 s, so frame rounding cannot move
    // a sample across a switch. Even halves are hidden and odd ones shown, which makes ten blinks
    // in 2 s.
    RunUntil(t0 + 0.05 + 0.1 * i);
    seen.push_back(overlay()->gameObject()->activeSelf());
  }
  for (int i = 0; i < 20; ++i) EXPECT_EQ(seen[i], i % 2 == 1) << "half " << i;
  EXPECT_EQ(overlay()->depth, 6);
  RunUntil(t0 + 2.05);
  ExpectRest(false);
}

TEST_F(GaugeBarTest, APauseDuringAFlashRestoresTheOverlay) {
  Make(0.5f);
  bar->StartRoutine("FlashBarEffect");
  world.RunFor(0.35);
  bar->Pause(true);
  ExpectRest(true);
  // 0.35 s + 2 s is past the flash's 2 s end. A flash that outlived the pause would by now have
  // left the overlay inactive.
  world.RunFor(2);
  ExpectRest(true);
}

TEST_F(GaugeBarTest, CountdownReportsEveryFrameFromInsideTheStart) {
  Make();
  Listen();
  const float dt = static_cast<float>(world.deltaTime());
  bar->StartCountdown();
  // No frame has run yet: the countdown takes its first step inside StartCountdown, so one report
  // of 4 - dt is already there.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NEAR(reports[0], 4 - dt, 1e-5);
  world.RunFrames(3);
  ASSERT_EQ(reports.size(), 4u);
  for (size_t i = 1; i < reports.size(); ++i) EXPECT_NEAR(reports[i - 1] - reports[i], dt, 1e-4);
  world.RunFor(4.2);
  ASSERT_GE(reports.size(), 3u);
  // The reports end with a positive time, then one at or below 0, then -1 as an end mark rather
  // than a time.
  EXPECT_EQ(reports.back(), -1);
  EXPECT_LE(reports[reports.size() - 2], 0);
  EXPECT_GT(reports[reports.size() - 3], 0);
  EXPECT_EQ(std::count(reports.begin(), reports.end(), -1.0f), 1);
  EXPECT_FALSE(bar->countdownRunning());
}

TEST_F(GaugeBarTest, AHandlerThatPausesAtZeroGetsNoMinusOne) {
  Make();
  bar->CurrentTimerDelegate += [this](float v) {
    reports.push_back(v);
    // The pause comes from inside the report itself, so the countdown has to notice it after the
    // handler returns and before it would send -1.
    if (v <= 0) bar->Pause(true);
  };
  bar->StartCountdown();
  world.RunFor(5);
  ASSERT_FALSE(reports.empty());
  EXPECT_LE(reports.back(), 0);
  EXPECT_NE(reports.back(), -1);
  EXPECT_TRUE(bar->Pause());
}

TEST_F(GaugeBarTest, TimersWithoutAHandlerRunAndEnd) {
  Make();
  bar->StartCountdown();
  bar->StartRoutine("AddEffectBar");
  world.RunFor(4.5);
  EXPECT_FALSE(bar->countdownRunning());
  EXPECT_LE(bar->mPlayDuration, 0);
}

// Every way of starting the countdown while one runs leaves one countdown: the time left falls
// by one frame time per frame.
TEST_F(GaugeBarTest, NoSecondCountdownWhileOneRuns) {
  struct Case {
    const char* name;
    void (*act)(TimerProgressBarController&);
  };
  const Case cases[] = {
      {"StartCountdown", [](TimerProgressBarController& b) { b.StartCountdown(); }},
      {"Pause false", [](TimerProgressBarController& b) { b.Pause(false); }},
      {"ResetCountdown", [](TimerProgressBarController& b) { b.ResetCountdown(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Make();
    reports.clear();
    Listen();
    bar->StartCountdown();
    world.RunFrames(5);
    c.act(*bar);
    // Both values are read after the act, because ResetCountdown puts the time back to 4 and an
    // act may send a report of its own. A second countdown would then show as 20 reports in 10
    // frames and twice the time lost.
    size_t before = reports.size();
    float left = bar->mPlayDuration;
    world.RunFrames(10);
    EXPECT_EQ(reports.size(), before + 10);
    EXPECT_NEAR(left - bar->mPlayDuration, 10 * world.deltaTime(), 1e-4);
    // The old gauge must be gone before the next case, or its countdown would go on adding to the
    // shared reports.
    world.Destroy(bar->gameObject());
    world.RunFrames(1);
  }
}

TEST_F(GaugeBarTest, ResetCountdownRestartsOnlyAPausedCountdown) {
  Make();
  Listen();
  bar->StartCountdown();
  world.RunFor(1);
  bar->Pause(true);
  size_t paused = reports.size();
  world.RunFor(0.5);
  EXPECT_EQ(reports.size(), paused);
  bar->ResetCountdown();
  EXPECT_FALSE(bar->Pause());
  EXPECT_TRUE(bar->countdownRunning());
  // The restart begins from the full 4 s, not from the roughly 3 s left at the pause, and reports
  // at once as StartCountdown does.
  ASSERT_EQ(reports.size(), paused + 1);
  EXPECT_NEAR(reports.back(), 4 - world.deltaTime(), 1e-4);

  // Running: only the time goes back to 4.
  world.RunFor(1);
  bar->ResetCountdown();
  EXPECT_FLOAT_EQ(bar->mPlayDuration, 4);
  EXPECT_TRUE(bar->countdownRunning());

  // Ended without a pause: 4 s again, but nothing starts.
  world.RunFor(4.5);
  ASSERT_FALSE(bar->countdownRunning());
  size_t ended = reports.size();
  bar->ResetCountdown();
  EXPECT_FLOAT_EQ(bar->mPlayDuration, 4);
  world.RunFrames(5);
  EXPECT_EQ(reports.size(), ended);
}

TEST_F(GaugeBarTest, StageFiveTimerDrainsTheBarAndPauseRestartsOnlyTheCountdown) {
  Make();
  Listen();
  bar->SetStage5MiniGame();
  ASSERT_NE(pulse(), nullptr);
  EXPECT_EQ(pulse()->style, engine::Tweener::Style::PingPong);
  EXPECT_EQ(bar->mProgressBar->background.get(), overlay());
  // Moves the bar on each positive report; the test on v keeps the closing -1 from counting as a
  // time.
  bar->CurrentTimerDelegate += [this](float v) {
    if (v > 0) bar->UpdatemProgressBarEffect();
  };
  bar->StartRoutine("AddEffectBar");
  world.RunFor(90);
  EXPECT_NEAR(bar->fPassageTime, 90, 0.05);
  // The bar drains over 180 s, so after 90 s it stands at 1 - 90/180 = 0.5.
  EXPECT_NEAR(bar->CurrentProgressBarValue(), 0.5, 0.001);

  // Pause and unpause: the stage-5 timer is gone, a countdown runs instead.
  bar->Pause(true);
  float kept = bar->fPassageTime;
  bar->Pause(false);
  EXPECT_TRUE(bar->countdownRunning());
  world.RunFor(1);
  // The passage time stays where the pause left it, which shows that only the countdown is
  // running.
  EXPECT_FLOAT_EQ(bar->fPassageTime, kept);
}

TEST_F(GaugeBarTest, StageFiveTimerEndsWithMinusOneAt180) {
  Make();
  Listen();
  // Half-second frames cover 180 s in about 360 steps, and 0.5 adds up without rounding error.
  world.SetDeltaTime(0.5);
  world.RunFrames(1);
  bar->StartRoutine("AddEffectBar");
  world.RunFor(181);
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports.back(), -1);
  // This timer counts up, so the last three reports are one below 180, one at or above it, and the
  // end mark.
  EXPECT_GE(reports[reports.size() - 2], 180);
  EXPECT_LT(reports[reports.size() - 3], 180);
}

TEST_F(GaugeBarTest, ResetAndDebugValues) {
  Make(0.3f);
  bar->ResetProgressBar();
  EXPECT_FLOAT_EQ(bar->CurrentProgressBarValue(), 1);
  // Despite its name, this call leaves the gauge at 0.01, not full.
  bar->debugGuageMax();
  EXPECT_FLOAT_EQ(bar->CurrentProgressBarValue(), 0.01f);
}

}  // namespace
}  // namespace bars_test
