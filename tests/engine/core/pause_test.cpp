#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/tween/tweening.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"

using namespace engine;

namespace {

constexpr double kDt = 0.1;

// Every kind of timed work the game has, each started at game time 0.1 to finish at 0.5.
struct Works : Component {
  int updates = 0;
  int frames = 0;  // routine steps of a per-frame countdown
  bool waited = false, called = false, repeated = false;
  double countdown = 0.4;
  void Update() override { ++updates; }
  Routine Wait() {
    co_await WaitSeconds(0.4);
    waited = true;
  }
  Routine Countdown() {
    while (countdown > 1e-9) {
      countdown -= world().deltaTime();
      ++frames;
      co_await NextFrame();
    }
  }
  void Call() { called = true; }
  void Repeat() {
    repeated = true;
    CancelInvoke("Repeat");
  }
  const MethodTable& Methods() const override {
    static const MethodTable t = [] {
      MethodTable m;
      m.Add("Call", &Works::Call).Add("Repeat", &Works::Repeat);
      return m;
    }();
    return t;
  }
};

struct Started : Component {
  bool started = false;
  void Start() override { started = true; }
};

// A service of the platform: it goes on in the platform's time.
struct Service : Component {
  int updates = 0;
  double lastReal = 0;
  std::function<void(Service&)> onUpdate;
  Service() { KeepPlatformTime(); }
  void Update() override {
    ++updates;
    lastReal = world().realtime();
    if (onUpdate) onUpdate(*this);
  }
};

class PauseTest : public ::testing::Test {
 protected:
  PauseTest() {
    w.SetDeltaTime(kDt);
    w.RegisterScene("Next", [](World& world) { world.CreateObject("next scene"); });
    w.RegisterTemplate("Probe", [](GameObject& root) { root.AddComponent<Started>(); });
    w.Step();  // t = 0.1
    o = w.CreateObject("works");
    works = o->AddComponent<Works>();
    fade = w.CreateObject("fade");
    widget = fade->AddComponent<Widget>();
    widget->SetAlpha(0);
    mover = w.CreateObject("mover");
    doomed = w.CreateObject("doomed");
    doomedRef = doomed;
    auto* button = w.CreateObject("button");
    button->AddComponent<BoxCollider>()->SetSize({100, 100});
    UIEventListener::Get(button)->onClick.Add([this](GameObject*) { ++taps; });
    this->button = button;
    service = w.CreateObject("sdk")->AddComponent<Service>();
    // All of it outlives the scene load asked for during the pause.
    for (auto* root : w.roots()) w.DontDestroyOnLoad(root);
    w.audio().RegisterItem("drip", 0.4);
    w.Step();  // t = 0.2: started, updated once
  }
  // Starts every kind of work at t = 0.2, each due to end at 0.6.
  void StartAll() {
    works->StartRoutine(works->Wait());
    works->StartRoutine(works->Countdown());
    works->Invoke("Call", 0.4);
    works->InvokeRepeating("Repeat", 0.4, 1);
    TweenAlpha::Begin(fade, 0.4f, 1);
    tweening::MoveTo(mover, {40, 0, 0}, 0.4f);
    w.Destroy(doomed, 0.4);
    w.audio().PlaySound("drip");
  }
  // What has ended or moved of it.
  std::vector<std::string> Done() {
    std::vector<std::string> out;
    if (works->waited) out.push_back("routine wait");
    if (works->countdown <= 1e-9) out.push_back("countdown");
    if (works->called) out.push_back("delayed call");
    if (works->repeated) out.push_back("repeating call");
    if (widget->alpha() >= 1) out.push_back("fade");
    if (mover->localPosition.x >= 40) out.push_back("move");
    if (!doomedRef) out.push_back("timed destroy");
    if (!w.audio().IsPlaying("drip")) out.push_back("sound");
    return out;
  }
  const std::vector<std::string> kAll = {"routine wait", "delayed call", "countdown", "fade", "move",
                                         "repeating call", "sound", "timed destroy"};
  static std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }

  World w;
  GameObject *o = nullptr, *fade = nullptr, *mover = nullptr, *doomed = nullptr, *button = nullptr;
  Ref<GameObject> doomedRef;  // the object's memory goes with it
  Works* works = nullptr;
  Widget* widget = nullptr;
  Service* service = nullptr;
  int taps = 0;
};

// Between a pause and its resume nothing of the game moves, for as long as the pause lasts; after
// the resume everything takes up where it stood and ends on the game time it was due.
TEST_F(PauseTest, GameTimeStandsStillFromThePauseToTheResume) {
  StartAll();
  w.Step();  // t = 0.3: a frame of each
  const double t = w.time();
  const int updates = works->updates, frames = works->frames;
  const float alpha = widget->alpha();
  const float x = mover->localPosition.x;
  const double countdown = works->countdown;
  ASSERT_GT(alpha, 0);
  ASSERT_GT(x, 0);

  w.Pause(true);
  GameObject* made = w.Instantiate("Probe");  // made while paused
  w.DontDestroyOnLoad(made);
  auto* late = made->GetComponent<Started>();
  w.LoadScene("Next");
  w.RunFor(60);
  EXPECT_DOUBLE_EQ(w.time(), t);
  EXPECT_NEAR(w.realtime(), t + 60, 1e-6);
  EXPECT_TRUE(Done().empty()) << ::testing::PrintToString(Done());
  EXPECT_EQ(works->updates, updates);
  EXPECT_EQ(works->frames, frames);
  EXPECT_EQ(works->countdown, countdown);
  EXPECT_EQ(widget->alpha(), alpha);
  EXPECT_EQ(mover->localPosition.x, x);
  EXPECT_FALSE(late->started);
  EXPECT_EQ(w.sceneName(), "");
  // The platform goes on: its services every frame, on the real clock.
  EXPECT_GE(service->updates, 600);
  EXPECT_NEAR(service->lastReal, w.realtime(), 1e-9);

  w.Pause(false);
  w.Step();  // game t = 0.4
  EXPECT_TRUE(late->started);
  EXPECT_EQ(w.sceneName(), "Next");
  EXPECT_TRUE(Done().empty()) << ::testing::PrintToString(Done());
  w.RunFor(0.2);  // game t = 0.6
  EXPECT_EQ(Sorted(Done()), Sorted(kAll));
  EXPECT_NEAR(w.time(), t + 0.3, 1e-9);
}

// Under another screen (an advert's own) the game is paused once, from the cover to its going, and
// the app's trips to the background meanwhile bring no hook of their own; a cover that comes and
// goes while the app is in the background brings none either.
TEST_F(PauseTest, UnderAnotherScreenTheAppsOwnTripsChangeNothing) {
  struct Row {
    const char* name;
    std::vector<std::string> steps;  // "cover", "uncover", "pause", "resume"
    std::vector<std::string> heard;  // the hooks, as "pause@step" / "resume@step"
    std::vector<bool> paused;        // after each step
  };
  const std::vector<Row> rows = {
      {"away under the cover", {"cover", "pause", "resume", "uncover"}, {"pause@0", "resume@3"},
       {true, true, true, false}},
      {"covered while away", {"pause", "cover", "uncover", "resume"}, {"pause@0", "resume@3"},
       {true, true, true, false}},
      {"away until after the cover", {"cover", "pause", "uncover", "resume"}, {"pause@0", "resume@3"},
       {true, true, true, false}},
      {"cover alone", {"cover", "uncover", "uncover"}, {"pause@0", "resume@1"}, {true, false, false}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    World world;
    struct Ear : Component {
      std::vector<std::string>* heard = nullptr;
      int* step = nullptr;
      void OnApplicationPause(bool p) override { heard->push_back((p ? "pause@" : "resume@") + std::to_string(*step)); }
    };
    std::vector<std::string> heard;
    int step = 0;
    auto* ear = world.CreateObject("ear")->AddComponent<Ear>();
    ear->heard = &heard;
    ear->step = &step;
    std::vector<bool> paused;
    for (; step < static_cast<int>(row.steps.size()); ++step) {
      const std::string& s = row.steps[static_cast<size_t>(step)];
      if (s == "cover" || s == "uncover") world.SetCovered(s == "cover");
      if (s == "pause" || s == "resume") world.Pause(s == "pause");
      world.Step();
      paused.push_back(world.paused());
    }
    EXPECT_EQ(heard, row.heard);
    EXPECT_EQ(paused, row.paused);
  }
}

// A paused app is in the background or under an advert: no tap or swipe reaches the game.
TEST_F(PauseTest, TapsReachNothingWhilePaused) {
  w.Pause(true);
  EXPECT_EQ(w.input().WhyNot(button), "paused");
  EXPECT_FALSE(w.input().Tap(button));
  EXPECT_FALSE(w.input().TapAt({0, 0}));
  EXPECT_FALSE(w.input().DoubleTap(button));
  w.CreateObject("swipes")->AddComponent<SwipeRecognizer>();
  EXPECT_FALSE(w.input().Swipe(button, SwipeDirection::Up));
  w.input().QueuePointerDown({0, 0});
  w.input().QueuePointerUp({0, 0});
  w.Step();
  EXPECT_EQ(taps, 0);
  auto tapEvents = w.events().Of("tap");
  ASSERT_FALSE(tapEvents.empty());
  EXPECT_EQ(tapEvents.back().value("why", ""), "paused");
  EXPECT_EQ(w.events().Of("swipe").back().value("why", ""), "paused");
  w.Pause(false);
  EXPECT_TRUE(w.input().Tap(button));
  EXPECT_EQ(taps, 1);
}

// A service that pauses the app in the middle of a frame (an advert taking the screen) stops the
// game's part of that frame; its resume takes effect with the next frame.
TEST_F(PauseTest, APauseInTheMiddleOfAFrameStopsTheRestOfIt) {
  StartAll();
  const int frames = works->frames;
  service->onUpdate = [](Service& s) { s.world().Pause(true); };
  w.Step();
  EXPECT_TRUE(w.paused());
  EXPECT_EQ(works->frames, frames);  // routines come after updates
  EXPECT_EQ(widget->alpha(), 0.0f);  // and tweens
  const double t = w.time();
  service->onUpdate = [](Service& s) { s.world().Pause(false); };
  w.Step();
  EXPECT_FALSE(w.paused());
  EXPECT_EQ(works->frames, frames);
  EXPECT_EQ(w.time(), t);
  service->onUpdate = nullptr;
  w.Step();
  EXPECT_EQ(works->frames, frames + 1);
  EXPECT_NEAR(w.time(), t + kDt, 1e-9);
}

}  // namespace
