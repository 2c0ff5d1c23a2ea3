#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/world.hpp"
#include "support/uneven_clock.hpp"

using namespace engine;

namespace {

// Counts the links of a chain of timed steps, each one scheduling the next by one way or another.
struct Chain : Component {
  int links = 0;
  int target = 0;
  double seconds = 0;
  double doneAt = -1;  // game time of the frame that ran the last link

  void Link() {
    if (++links == target) doneAt = world().time();
  }
  bool more() const { return links < target; }

  Routine Waits() {
    while (more()) {
      co_await WaitSeconds(seconds);
      Link();
    }
  }
  Routine RealWaits() {
    while (more()) {
      co_await WaitRealSeconds(seconds);
      Link();
    }
  }
  // Each step starts the next as a routine of its own, as the game's Wait helper nests.
  Routine Nested() {
    co_await WaitSeconds(seconds);
    Link();
    if (more()) StartRoutine(Nested());
  }
  void Invoked() {
    Link();
    if (more()) Invoke("Invoked", seconds);
  }
  // A delayed call that starts a routine that asks for a delayed call, and so on.
  void MixedCall() {
    Link();
    if (more()) StartRoutine(MixedRoutine());
  }
  Routine MixedRoutine() {
    co_await WaitSeconds(seconds);
    Link();
    if (more()) Invoke("MixedCall", seconds);
  }
  void Repeated() {
    Link();
    if (!more()) CancelInvoke("Repeated");
  }
  // The chain's last link is the removal of an object, asked for by a late step.
  Routine ThenDestroy(GameObject* victim) {
    while (links + 1 < target) {
      co_await WaitSeconds(seconds);
      Link();
    }
    world().Destroy(victim, seconds);
  }

  const MethodTable& Methods() const override {
    static const MethodTable t = [] {
      MethodTable m;
      m.Add("Invoked", &Chain::Invoked).Add("MixedCall", &Chain::MixedCall).Add("Repeated", &Chain::Repeated);
      return m;
    }();
    return t;
  }
};

struct Gone : Component {
  double* at = nullptr;
  void OnDestroy() override { *at = world().time(); }
};

struct ChainKind {
  const char* name;
  std::function<void(Chain&)> start;
};

const std::vector<ChainKind>& Kinds() {
  static const std::vector<ChainKind> kinds = {
      {"routine waits", [](Chain& c) { c.StartRoutine(c.Waits()); }},
      {"real-time routine waits", [](Chain& c) { c.StartRoutine(c.RealWaits()); }},
      {"nested routines", [](Chain& c) { c.StartRoutine(c.Nested()); }},
      {"delayed calls", [](Chain& c) { c.Invoke("Invoked", c.seconds); }},
      {"delayed calls and routines in turn", [](Chain& c) { c.Invoke("MixedCall", c.seconds); }},
      {"repeating delayed call", [](Chain& c) { c.InvokeRepeating("Repeated", c.seconds, c.seconds); }},
      {"routine waits, then a timed destroy",
       [](Chain& c) {
         auto* victim = c.world().CreateObject("victim");
         victim->AddComponent<Gone>()->at = &c.doneAt;
         c.StartRoutine(c.ThenDestroy(victim));
       }},
  };
  return kinds;
}

// A chain of 40 steps of 0.05 s takes 2 s on a real display's clock, as a typewriter's 40
// characters must: each step counts from when the one before fell due, not from the later frame
// that ran it.
TEST(Waits, AChainOfWaitsKeepsItsBeatOnAnUnevenClock) {
  for (const auto& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    World w;
    w.Step(test_support::UnevenFrame(7));
    auto* chain = w.CreateObject("chain")->AddComponent<Chain>();
    chain->target = 40;
    chain->seconds = 0.05;
    const double start = w.time();
    kind.start(*chain);
    test_support::StepUnevenUntil(w, [&] { return chain->doneAt >= 0; }, 10);
    ASSERT_GE(chain->doneAt, 0);
    EXPECT_GE(chain->doneAt - start, 2.0 - 1e-9);
    EXPECT_LT(chain->doneAt - start, 2.0 + test_support::kLongestUnevenFrame);
  }
}

// The headless clock's exact steps stay exact: a chain lands on the frames its seconds name, also
// for waits given as floats over a long run, whose rounding must not build up into a late frame.
TEST(Waits, OnTheFixedClockAChainLandsOnWholeFrames) {
  struct Row {
    double seconds;
    int links;
    long long frames;  // at 60 frames a second, from the start to the last link
  };
  const Row rows[] = {
      {0.05, 40, 120},
      {static_cast<double>(0.05f), 40, 120},
      {static_cast<double>(0.1f), 2000, 12000},
      {0.25, 8, 120},
      // A wait that is no whole number of frames: each step falls due between two frames, and
      // the chain still ends on the first frame at or past 0.12 s times 10.
      {0.12, 10, 72},
  };
  for (const auto& kind : Kinds()) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(row.seconds));
      World w;  // 1/60 s frames
      w.Step();
      auto* chain = w.CreateObject("chain")->AddComponent<Chain>();
      chain->target = row.links;
      chain->seconds = row.seconds;
      const long long start = w.frame();
      long long doneFrame = -1;
      for (int i = 0; i < row.frames + 5 && doneFrame < 0; ++i) {
        if (i == 0) kind.start(*chain);
        w.Step();
        if (chain->doneAt >= 0) doneFrame = w.frame();
      }
      EXPECT_EQ(doneFrame - start, row.frames);
    }
  }
}

// A wait of 0 and a delayed call of 0 only ask for the next frame or pass: the frame that runs
// them is their time, and what they schedule counts from it.
TEST(Waits, ZeroWaitsAddTheFrameTheyTake) {
  struct Once : Component {
    double at = -1;
    Routine Go() {
      co_await WaitSeconds(0);
      co_await WaitSeconds(0.5);
      at = world().time();
    }
    void Later() { StartRoutine(Half()); }
    Routine Half() {
      co_await WaitSeconds(0.5);
      at = world().time();
    }
    const MethodTable& Methods() const override {
      static const MethodTable t = [] {
        MethodTable m;
        m.Add("Later", &Once::Later);
        return m;
      }();
      return t;
    }
  };
  for (bool byCall : {false, true}) {
    SCOPED_TRACE(byCall ? "delayed call of 0" : "wait of 0");
    World w;
    w.SetDeltaTime(0.1);
    w.Step();
    auto* o = w.CreateObject("o")->AddComponent<Once>();
    w.Step();
    const double start = w.time();
    // Asked for after this frame's pass, the call runs in the next frame's.
    if (byCall) {
      o->Invoke("Later", 0);
    } else {
      o->StartRoutine(o->Go());
    }
    w.RunFrames(10);
    EXPECT_NEAR(o->at - start, 0.6, 1e-9);
  }
}

}  // namespace
