/*
 * Drives tweens through a real world in fixed quarter-second frames and checks the values they
 * write, when they finish and what their finished lists call. Begin sets up a play on an object,
 * Run advances the world, and finished entries append strings to the fixture's shared calls
 * vector, which the tests compare in order. Receiver stands at the far end of entries sent by
 * method name, and TweenLevel is a tween kind defined here to show the overridable steps. Most
 * tests run as one timeline: each Run continues from the state the lines before it left, so adding
 * or removing a frame shifts the later expectations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tweens.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"

using namespace engine;

namespace {

// dt = 0.25 s and durations in quarters keep every factor exact in binary.
constexpr double kDt = 0.25;

// Receives finished entries by name and records them.
class Receiver : public Component {
 public:
  // Not owned. It has to be set before a finished entry reaches this component, because Hit and
  // Other use it unchecked; AddReceiver does that.
  std::vector<std::string>* log = nullptr;
  void Hit() { log->push_back("Hit"); }
  void Other() { log->push_back("Other"); }
  // The table is built once, on the first call, and shared by all Receivers, so the returned
  // reference stays valid. A method can be reached by name here just when it was added to this
  // table.
  const MethodTable& Methods() const override {
    static const MethodTable table = [] {
      MethodTable t;
      t.Add("Hit", &Receiver::Hit).Add("Other", &Receiver::Other);
      return t;
    }();
    return table;
  }
};

// GoogleTest constructs a new fixture for each test, so neither the world nor the recorded calls
// carry over from one test to the next.
class TweenTest : public ::testing::Test {
 protected:
  // The widget starts at alpha 1, which is why tests that set no alpha fade down from 1.
  TweenTest() {
    obj = world.CreateObject("Fade");
    widget = obj->AddComponent<Widget>();
  }
  // Four frames make one second, so with a 1 s tween each frame adds 0.25 to the factor.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kDt);
  }
  Receiver* AddReceiver(GameObject* o) {
    auto* r = o->AddComponent<Receiver>();
    r->log = &calls;
    return r;
  }
  // The closure keeps its own copy of the text, so a temporary may be passed, but it writes
  // through this fixture.
  std::function<void()> Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }

  // Declared first because the constructor creates the object and widget from it. The pointers
  // below refer to things made through the world, and tests remove such things with world.Destroy,
  // not delete.
  World world;
  GameObject* obj = nullptr;
  Widget* widget = nullptr;
  std::vector<std::string> calls;
};

TEST_F(TweenTest, BeginStartsFromTheCurrentValueAndFinishesOnTime) {
  widget->SetAlpha(0.2f);
  // The arguments are the object, the duration in seconds and the end value; the start is read
  // from the widget.
  auto* t = TweenAlpha::Begin(obj, 1, 1);
  ASSERT_NE(t, nullptr);
  EXPECT_FLOAT_EQ(t->from, 0.2f);
  t->AddOnFinished([&] { calls.push_back("done at " + std::to_string(widget->alpha())); });
  Run(1);
  // One frame of four: 0.2 + (1 - 0.2) x 0.25 = 0.4.
  EXPECT_FLOAT_EQ(widget->alpha(), 0.4f);
  // Three quarters of the way, just short of the end, so nothing may have fired yet.
  Run(2);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(t->enabled());
  Run(1);
  // The callback saw the end value, and the finished tween stopped itself.
  EXPECT_EQ(calls, std::vector<std::string>{"done at 1.000000"});
  EXPECT_FALSE(t->enabled());
  EXPECT_FLOAT_EQ(t->factor(), 1);
  // Frames after the finish must not fire the list a second time.
  Run(3);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(TweenAlpha::Begin(nullptr, 1, 1), nullptr);
}

TEST_F(TweenTest, BeginReusesTheTweenAndClearsItsFinishedList) {
  auto* first = TweenAlpha::Begin(obj, 1, 0);
  first->AddOnFinished(Note("old"));
  // Changed so that the check for Once below proves that Begin resets the style.
  first->style = Tweener::Style::PingPong;
  Run(2);  // alpha 0.5
  // The running fade is at 0.5, so the reused tween goes from 0.5 to 1 and needs two frames for
  // its 0.5 s.
  auto* second = TweenAlpha::Begin(obj, 0.5f, 1);
  EXPECT_EQ(second, first);
  EXPECT_EQ(obj->GetComponents<TweenAlpha>().size(), 1u);
  EXPECT_EQ(second->onFinishedCount(), 0);
  EXPECT_EQ(second->style, Tweener::Style::Once);
  EXPECT_FLOAT_EQ(second->from, 0.5f);
  EXPECT_FLOAT_EQ(second->factor(), 0);
  second->AddOnFinished(Note("new"));
  Run(2);
  EXPECT_FLOAT_EQ(widget->alpha(), 1);
  EXPECT_EQ(calls, std::vector<std::string>{"new"});
}

TEST_F(TweenTest, DelayCountsFromEachFreshPlay) {
  auto* t = TweenAlpha::Begin(obj, 1, 0);
  t->delay = 0.5f;  // set after Begin, as callers do: still counts for this play
  t->AddOnFinished(Note("done"));
  // These two frames use up the 0.5 s delay, so the value has not moved; the next frame is the
  // first with progress.
  Run(2);
  EXPECT_FLOAT_EQ(widget->alpha(), 1);
  Run(1);
  EXPECT_FLOAT_EQ(widget->alpha(), 0.75f);
  // Six frames in all: 0.5 s of delay plus the 1 s duration.
  Run(3);
  EXPECT_EQ(calls.size(), 1u);
  // A reverse play after the finish waits the delay again.
  t->PlayReverse();
  Run(2);
  EXPECT_FLOAT_EQ(widget->alpha(), 0);
  Run(3);
  EXPECT_FLOAT_EQ(widget->alpha(), 0.75f);
  EXPECT_EQ(calls.size(), 1u);
  Run(1);
  EXPECT_FLOAT_EQ(widget->alpha(), 1);
  EXPECT_EQ(calls.size(), 2u);
}

// A play asked for during a frame moves from the next frame on, whether the tween is new or reused.
TEST_F(TweenTest, APlayBegunInsideAFrameMovesFromTheNextFrame) {
  // Switches itself off after one Begin, so each time it is enabled it starts exactly one play.
  struct Starter : Component {
    float to = 0;
    void Update() override {
      TweenAlpha::Begin(gameObject(), 1, to);
      SetEnabled(false);
    }
  };
  auto* starter = obj->AddComponent<Starter>();
  Run(1);  // Begin ran in this frame's update
  EXPECT_FLOAT_EQ(widget->alpha(), 1);
  Run(1);
  EXPECT_FLOAT_EQ(widget->alpha(), 0.75f);
  starter->to = 1;
  starter->SetEnabled(true);
  // The second Begin starts from 0.75 and leaves that value alone in its own frame. The frame
  // after adds a quarter of the remaining 0.25, giving 0.8125.
  Run(1);
  EXPECT_FLOAT_EQ(widget->alpha(), 0.75f);
  Run(1);
  EXPECT_FLOAT_EQ(widget->alpha(), 0.8125f);
}

TEST_F(TweenTest, DurationCanChangeWhileRunning) {
  auto* t = TweenAlpha::Begin(obj, 1, 0);
  t->AddOnFinished(Note("done"));
  Run(2);
  EXPECT_FLOAT_EQ(t->factor(), 0.5f);
  t->duration = 2;  // the remaining half now takes 1 s
  // Each frame now adds 0.25 / 2 = 0.125, so two frames go from 0.5 to 0.75 and two more reach 1.
  // A factor worked out afresh from total time would drop back to 1 s / 2 s = 0.5 here.
  Run(2);
  EXPECT_FLOAT_EQ(t->factor(), 0.75f);
  Run(1);
  EXPECT_TRUE(calls.empty());
  Run(1);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenTest, ReverseRunsBackToFromAndFiresAgain) {
  widget->SetAlpha(0);
  auto* t = TweenAlpha::Begin(obj, 1, 1);
  t->AddOnFinished([&] { calls.push_back(std::to_string(widget->alpha())); });
  // Stops halfway, at factor 0.5, so the way back to 0 takes two frames and not four.
  Run(2);
  t->PlayReverse();  // from the current factor
  Run(1);
  EXPECT_FLOAT_EQ(widget->alpha(), 0.25f);
  Run(1);
  EXPECT_EQ(calls, std::vector<std::string>{"0.000000"});
  // Finishing leaves the direction as it was, so it still tells which end was reached.
  EXPECT_EQ(t->direction(), Tweener::Direction::Reverse);
  // At factor 0 already: a reverse play finishes on the next update, and the list persists.
  t->PlayReverse();
  Run(1);
  EXPECT_EQ(calls.size(), 2u);
  t->PlayForward();
  // A full run from factor 0 to 1, with the same callback still in the list.
  Run(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"0.000000", "0.000000", "1.000000"}));
}

TEST_F(TweenTest, FinishedDispatchWorksOnASnapshot) {
  // The duration is a single frame, so each Run(1) below is one complete play and one dispatch.
  auto* t = TweenAlpha::Begin(obj, 0.25f, 0);
  // Declared before the closure that captures it by reference. Its real value arrives with the
  // third AddOnFinished, before the first frame runs.
  Tweener::FinishedToken third = 0;
  t->AddOnFinished([&] {
    calls.push_back("first");
    t->AddOnFinished(Note("added"));
    t->RemoveOnFinished(third);
  });
  t->AddOnFinished(Note("second"));
  third = t->AddOnFinished(Note("third"));
  Run(1);
  // Removal takes effect within the running dispatch, so "third" is skipped, while an entry added
  // during it waits for the next one.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  t->PlayReverse();
  Run(1);
  // "first" adds another "added" in this dispatch too, yet just the one from the previous play is
  // heard.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "added"}));
}

TEST_F(TweenTest, EntriesByNameAndTheirRemoval) {
  auto* other = world.CreateObject("Stage");
  auto* receiver = AddReceiver(other);
  auto* t = TweenAlpha::Begin(obj, 0.25f, 0);
  // Plays the tween once more from its start. The 0.25 s duration finishes in the single frame, so
  // calls then holds exactly one dispatch.
  auto replay = [&] {
    calls.clear();
    t->ResetToBeginning();
    t->PlayForward();
    Run(1);
  };
  t->AddOnFinished(receiver, "Hit");
  t->AddOnFinished(receiver, "Hit");    // the same entry again: kept once
  t->AddOnFinished(other, "Other");     // sent to every receiver on the object
  t->AddOnFinished(receiver, "Missing");  // a name without a method does nothing
  auto token = t->AddOnFinished(Note("closure"));
  Run(1);
  // Entries run in the order they were added, whether they are names or closures.
  EXPECT_EQ(calls, (std::vector<std::string>{"Hit", "Other", "closure"}));

  EXPECT_TRUE(t->RemoveOnFinished(token));
  // A token is good for one removal; using it again reports false.
  EXPECT_FALSE(t->RemoveOnFinished(token));
  EXPECT_TRUE(t->RemoveOnFinished(other, "Other"));
  EXPECT_FALSE(t->RemoveOnFinished(receiver, "Other"));  // identity is target and name
  replay();
  EXPECT_EQ(calls, std::vector<std::string>{"Hit"});

  // The same name with a different target is a separate entry, so "Hit" is now listed twice and
  // removal by name counts 2.
  t->AddOnFinished(other, "Hit");
  t->AddOnFinished(Note("closure"));
  EXPECT_EQ(t->RemoveOnFinishedByName("Hit"), 2);
  replay();
  EXPECT_EQ(calls, std::vector<std::string>{"closure"});

  t->ClearOnFinished();
  world.Destroy(other);
  t->AddOnFinished(receiver, "Hit");  // a dead target is skipped
  replay();
  EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTest, LoopAndPingPongNeverFinish) {
  struct Case {
    Tweener::Style style;
    float factorAfter6;  // 1.5 s of a 1 s tween
    Tweener::Direction direction;
  };
  // Six frames cover one and a half passes. Loop wraps to the start and is halfway forward again;
  // PingPong turns at 1 and is halfway back, so the factor is 0.5 in both and the direction tells
  // them apart.
  for (const Case& c : {Case{Tweener::Style::Loop, 0.5f, Tweener::Direction::Forward},
                        Case{Tweener::Style::PingPong, 0.5f, Tweener::Direction::Reverse}}) {
    auto* o = world.CreateObject("Pulse");
    o->AddComponent<Widget>();
    auto* t = TweenAlpha::Begin(o, 1, 0);
    t->style = c.style;
    t->AddOnFinished(Note("finished"));
    Run(6);
    EXPECT_FLOAT_EQ(t->factor(), c.factorAfter6);
    EXPECT_EQ(t->direction(), c.direction);
    // Twenty more frames are 5 s and pass several more ends without stopping the tween or calling
    // its list.
    Run(20);
    EXPECT_TRUE(t->enabled());
  }
  EXPECT_TRUE(calls.empty());
}

// Run under ASan too: the tween goes away inside its own dispatch.
TEST_F(TweenTest, DestroyInsideItsOwnCallbackStopsIt) {
  // The first pass destroys just the tween, the second the object that carries it.
  for (bool wholeObject : {false, true}) {
    auto* o = world.CreateObject("Popup");
    auto* w = o->AddComponent<Widget>();
    auto* t = TweenAlpha::Begin(o, 0.5f, 0);
    // Destroy is the last thing the closure does, so it uses nothing of the tween or object
    // afterwards.
    t->AddOnFinished([&, o, t, wholeObject] {
      calls.push_back("first");
      if (wholeObject) {
        world.Destroy(o);
      } else {
        world.Destroy(t);
      }
    });
    t->AddOnFinished(Note("second"));
    Run(2);
    // The tween went away in the first entry, so the rest of the list is not called.
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    // After the whole-object pass o and w point to something destroyed and must not be read.
    if (!wholeObject) {
      EXPECT_EQ(o->GetComponent<TweenAlpha>(), nullptr);
      EXPECT_FLOAT_EQ(w->alpha(), 0);  // the value stays where it was
    }
    Run(3);
    EXPECT_EQ(calls.size(), 1u);
    calls.clear();
  }
  // Destroyed while running: no callback at all.
  auto* t = TweenAlpha::Begin(obj, 0.5f, 0);
  t->AddOnFinished(Note("never"));
  Run(1);
  // One of the two frames has run, so the tween is at half when it goes.
  world.Destroy(t);
  Run(4);
  EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTest, ACallbackMayReverseItsOwnTween) {
  auto* t = TweenAlpha::Begin(obj, 0.5f, 0);
  t->AddOnFinished([&] {
    calls.push_back(std::to_string(widget->alpha()));
    // The direction check ends the exchange. Without it, the reverse finish would ask for another
    // reverse play at factor 0, which finishes on the next update, and so on without end.
    if (t->direction() == Tweener::Direction::Forward) t->PlayReverse();
  });
  Run(2);
  Run(1);
  // The play asked for inside the dispatch survives the tween's own stop at the finish, and is
  // halfway back after one frame.
  EXPECT_FLOAT_EQ(widget->alpha(), 0.5f);
  Run(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"0.000000", "1.000000"}));
  EXPECT_FALSE(t->enabled());
}

TEST_F(TweenTest, InactiveObjectHoldsTheTweenUntilActiveAgain) {
  auto* parent = world.CreateObject("View");
  obj->SetParent(parent);
  auto* t = TweenAlpha::Begin(obj, 1, 0);
  t->AddOnFinished(Note("done"));
  Run(1);
  parent->SetActive(false);
  // Two seconds, longer than the whole fade, so any progress while inactive would show. The
  // tween's own enabled flag stays true meanwhile.
  Run(8);
  EXPECT_FLOAT_EQ(widget->alpha(), 0.75f);
  EXPECT_TRUE(t->enabled());
  parent->SetActive(true);
  // Continues from 0.75 without catching up: two frames lead to 0.25 and one more finishes.
  Run(2);
  EXPECT_FLOAT_EQ(widget->alpha(), 0.25f);
  Run(1);
  EXPECT_EQ(calls.size(), 1u);
  // A fade begun on an inactive object waits for it too.
  parent->SetActive(false);
  TweenAlpha::Begin(obj, 1, 1);
  Run(4);
  EXPECT_FLOAT_EQ(widget->alpha(), 0);
  parent->SetActive(true);
  Run(4);
  EXPECT_FLOAT_EQ(widget->alpha(), 1);
}

TEST_F(TweenTest, EnablingATemplateTweenPlaysIt) {
  auto* o = world.CreateObject("Logo");
  auto* w = o->AddComponent<Widget>();
  // Added directly and not through Begin, so the start and end values are filled in by hand.
  auto* t = o->AddComponent<TweenAlpha>();
  t->SetEnabled(false);  // placed switched off: no progress at all
  t->from = 0;
  t->to = 1;
  t->delay = 0.25f;
  Run(4);
  EXPECT_FLOAT_EQ(w->alpha(), 1);  // untouched
  EXPECT_FLOAT_EQ(t->factor(), 0);
  t->SetEnabled(true);
  Run(1);
  EXPECT_FLOAT_EQ(t->factor(), 0);  // the delay
  // The delay took the first frame; these two are half of the default-length play.
  Run(2);
  EXPECT_FLOAT_EQ(w->alpha(), 0.5f);
  t->SetEnabled(false);  // frozen
  Run(3);
  t->SetEnabled(true);
  Run(1);
  EXPECT_FLOAT_EQ(w->alpha(), 0.75f);  // resumed, no second delay
  // Reset: back to the start, and the delay runs again.
  t->ResetToBeginning();
  // The start value is written at once, before another frame runs.
  EXPECT_FLOAT_EQ(w->alpha(), 0);
  // One frame for the delay and one of progress.
  Run(2);
  EXPECT_FLOAT_EQ(w->alpha(), 0.25f);
}

TEST_F(TweenTest, AlphaDrivesTheWidgetElseThePanel) {
  struct Case {
    bool widget, panel;
    float widgetAlpha, panelAlpha;
  };
  // In the last case both are present: the widget fades to 0.5 and the panel keeps its 1.
  for (const Case& c : {Case{true, false, 0.5f, 1}, Case{false, true, 1, 0.5f}, Case{true, true, 0.5f, 1}}) {
    auto* o = world.CreateObject("Target");
    // The panel is added first, so when both exist the widget is not chosen merely for being the
    // earlier component.
    auto* p = c.panel ? o->AddComponent<Panel>() : nullptr;
    auto* w = c.widget ? o->AddComponent<Widget>() : nullptr;
    TweenAlpha::Begin(o, 1, 0);
    Run(2);
    if (w) {
      EXPECT_FLOAT_EQ(w->alpha(), c.widgetAlpha);
    }
    if (p) {
      EXPECT_FLOAT_EQ(p->alpha(), c.panelAlpha);
    }
  }
}

TEST_F(TweenTest, EveryKindDrivesItsValue) {
  obj->localPosition = {10, 0, 5};
  obj->localScale = {1, 1, 1};
  widget->SetColor({1, 0, 0, 1});
  // Four kinds run side by side on one object, each writing its own property.
  TweenPosition::Begin(obj, 1, {20, -8, 5});
  TweenScale::Begin(obj, 1, {0.5f, 0.5f, 1});
  TweenRotation::Begin(obj, 1, {0, 0, -18});
  TweenColor::Begin(obj, 1, {0, 0, 1, 0});
  Run(2);
  // Halfway between start and end: x is (10 + 20) / 2 = 15 and y is (0 - 8) / 2 = -4. Halves are
  // exact in binary, so plain equality works.
  EXPECT_EQ(obj->localPosition, (Vec3{15, -4, 5}));
  EXPECT_EQ(obj->localScale, (Vec3{0.75f, 0.75f, 1}));
  EXPECT_EQ(obj->localEulerAngles, (Vec3{0, 0, -9}));
  EXPECT_EQ(widget->color(), (Color{0.5f, 0, 0.5f, 0.5f}));
  Run(2);
  // The angle is kept as given, not wrapped to 342.
  EXPECT_EQ(obj->localEulerAngles.z, -18);
  EXPECT_EQ(obj->GetComponent<TweenScale>()->from, (Vec3{1, 1, 1}));
}

// A kind of the game's own: overrides the factor step and the set-to-current operations.
class TweenLevel : public Tweener {
 public:
  float from = 0, to = 0, level = 0;
  // One pair for each OnUpdate call: the factor and whether that step was the finishing one.
  std::vector<std::pair<float, bool>> steps;
  void SetStartToCurrentValue() override { from = level; }
  void SetEndToCurrentValue() override { to = level; }

 protected:
  // Works for running frames and for a direct Sample alike, since the level depends on nothing but
  // the factor and the two ends.
  void OnUpdate(float factor, bool finished) override {
    level = from + (to - from) * factor;
    steps.push_back({factor, finished});
  }
};

TEST_F(TweenTest, CustomKindsOverrideTheStep) {
  auto* t = obj->AddComponent<TweenLevel>();
  // Switched off first, so Begin has to find this component again and enable it.
  t->SetEnabled(false);
  t->level = 3;
  Tweener::Begin<TweenLevel>(obj, 0.5f);
  EXPECT_FLOAT_EQ(t->from, 3);
  t->level = 5;
  // Begin took the start from level 3; this takes the end from level 5, so the play goes from 3 to
  // 5.
  t->SetEndToCurrentValue();
  // Two frames fill the 0.5 s; the third must add no step.
  Run(3);
  EXPECT_EQ(t->steps, (std::vector<std::pair<float, bool>>{{0.5f, false}, {1, true}}));
  EXPECT_FLOAT_EQ(t->level, 5);
  // Sampling by hand sets the value without a frame: 3 + (5 - 3) x 0.5 = 4.
  t->Sample(0.5f);
  EXPECT_FLOAT_EQ(t->level, 4);
}

TEST_F(TweenTest, ACopiedObjectGetsItsOwnRunningTween) {
  auto* t = TweenAlpha::Begin(obj, 1, 0);
  t->delay = 0.25f;
  auto token = t->AddOnFinished(Note("original"));
  // Copied before any frame has run, so both tweens still have the full delay and duration ahead.
  auto* copy = world.Instantiate(*obj);
  auto* ct = copy->GetComponent<TweenAlpha>();
  ASSERT_NE(ct, nullptr);
  EXPECT_FLOAT_EQ(ct->delay, 0.25f);
  EXPECT_TRUE(ct->RemoveOnFinished(token));  // its own list: the original keeps its entry
  ct->AddOnFinished(Note("copy"));
  // One frame of delay and four of fading bring both to their end in the same frame.
  Run(5);
  EXPECT_FLOAT_EQ(copy->GetComponent<Widget>()->alpha(), 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"original", "copy"}));
}

}  // namespace
