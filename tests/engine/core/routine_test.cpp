/*
 * Checks when routines run, wait, stop and end, using components that log their steps, often with
 * the frame number. The fixture sets frames of 0.1 s and takes one step after creating the runner,
 * so its tests start at frame 1, time 0.1, and the frame numbers in the expected logs count from
 * there. The last test has a world of its own with 1/60 s frames.
 */
#include <gtest/gtest.h>

#include "engine/core/probe.hpp"

using namespace engine;

namespace {
struct Runner : Component {
  std::vector<std::string> log;
  Routine Steps(double seconds) {
    log.push_back("first");
    co_await WaitSeconds(seconds);
    log.push_back("second@" + std::to_string(world().frame()));
  }
  Routine Ticker() {
    for (;;) {
      log.push_back("tick@" + std::to_string(world().frame()));
      // Far shorter than a 0.1 s frame, so it is due again by the next one: the log gets one tick
      // a frame, not a hundred.
      co_await WaitSeconds(0.001);
    }
  }
  Routine Named(int n) {
    log.push_back("named " + std::to_string(n));
    co_await NextFrame();
    log.push_back("named done");
  }
  Routine Parent(Runner* self) {
    auto child = StartRoutine(self->Steps(0.2));
    co_await WaitRoutine(child);
    log.push_back("parent resumed@" + std::to_string(world().frame()));
  }
  const MethodTable& Methods() const override {
    static const MethodTable t = [] {
      MethodTable m;
      m.Add("Named", &Runner::Named);
      return m;
    }();
    return t;
  }
};

struct Fixture : ::testing::Test {
  World w;
  Runner* r = nullptr;
  void SetUp() override {
    w.SetDeltaTime(0.1);
    r = w.CreateObject("runner")->AddComponent<Runner>();
    w.Step();  // frame 1
  }
};
}  // namespace

using RoutineTest = Fixture;

// The first step runs inside the start call.
TEST_F(RoutineTest, FirstStepRunsInsideStart) {
  r->StartRoutine(r->Steps(0));
  EXPECT_EQ(r->log, std::vector<std::string>{"first"});
  r->StartRoutine("Named", Arg{7});
  EXPECT_EQ(r->log.back(), "named 7");
}

// Waits resume on the first frame whose time has reached them, never in the frame that asked,
// even for 0 s.
TEST_F(RoutineTest, WaitSecondsTable) {
  struct Case {
    double seconds;
    long long resumeFrame;
  };
  // The wait starts at time 0.1 in frame 1: 0.15 s is due at 0.25, which frame 3 (0.3) is the
  // first to reach; 0.5 s is due at 0.6, frame 6.
  for (Case c : {Case{0, 2}, Case{0.05, 2}, Case{0.1, 2}, Case{0.15, 3}, Case{0.5, 6}}) {
    World w2;
    w2.SetDeltaTime(0.1);
    auto* r2 = w2.CreateObject("r")->AddComponent<Runner>();
    w2.Step();
    r2->StartRoutine(r2->Steps(c.seconds));
    w2.RunFrames(6);
    ASSERT_EQ(r2->log.size(), 2u) << c.seconds;
    EXPECT_EQ(r2->log[1], "second@" + std::to_string(c.resumeFrame)) << c.seconds;
  }
}

TEST_F(RoutineTest, AtMostOneResumePerFrame) {
  r->StartRoutine(r->Ticker());
  w.RunFrames(3);
  EXPECT_EQ(r->log, (std::vector<std::string>{"tick@1", "tick@2", "tick@3", "tick@4"}));
}

TEST_F(RoutineTest, StopByHandleNameAndAll) {
  auto h = r->StartRoutine(r->Steps(0.1));
  r->StartRoutine("Named", Arg{1});
  r->StartRoutine("Named", Arg{2});
  EXPECT_TRUE(h.running());
  r->StopRoutine(h);
  EXPECT_FALSE(h.running());
  // One name stops both running copies, so neither logs "named done".
  r->StopRoutine("Named");
  w.RunFrames(3);
  EXPECT_EQ(r->log, (std::vector<std::string>{"first", "named 1", "named 2"}));
  r->StartRoutine(r->Ticker());
  r->StopAllRoutines();
  // Ticker logged once inside its start call, so the size is taken after the stop.
  auto before = r->log.size();
  w.RunFrames(2);
  EXPECT_EQ(r->log.size(), before);
}

TEST_F(RoutineTest, NestedRoutineAndCondition) {
  r->StartRoutine(r->Parent(r));
  w.RunFrames(4);
  // The child resumes on frame 3 (0.2 s after frame 1); the parent sees it done on the next frame.
  EXPECT_EQ(r->log, (std::vector<std::string>{"first", "second@3", "parent resumed@4"}));

  bool flag = false;
  int resumed = 0;
  struct Waiter : Component {
    Routine Go(bool* flag, int* resumed) {
      co_await WaitUntil([flag] { return *flag; });
      ++*resumed;
    }
  };
  auto* wt = w.CreateObject("w")->AddComponent<Waiter>();
  wt->StartRoutine(wt->Go(&flag, &resumed));
  w.RunFrames(2);
  EXPECT_EQ(resumed, 0);
  flag = true;
  w.Step();
  EXPECT_EQ(resumed, 1);
}

// Routines end with their owner's destruction; deactivating the owner does not stop them.
TEST_F(RoutineTest, EndWithOwnerNotWithDeactivation) {
  auto h = r->StartRoutine(r->Ticker());
  r->gameObject()->SetActive(false);
  w.RunFrames(2);
  // One tick inside the start call and one in each of the two inactive frames.
  EXPECT_EQ(r->log.size(), 3u);
  w.Destroy(r->gameObject());
  EXPECT_FALSE(h.running());
  // The runner's memory goes at the end of the frame, so its log is not read after this.
  w.RunFrames(2);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
  struct Late : Component {
    std::vector<std::string>* out;
    Routine Go() {
      co_await EndOfFrame();
      out->push_back("late@" + std::to_string(world().frame()));
    }
    void Update() override { out->push_back("update@" + std::to_string(world().frame())); }
  };
  std::vector<std::string> out;
  auto* l = w.CreateObject("l")->AddComponent<Late>();
  l->out = &out;
  // Started between frames, so the end it waits for is that of frame 2, after the update.
  l->StartRoutine(l->Go());
  w.Step();
  EXPECT_EQ(out, (std::vector<std::string>{"update@2", "late@2"}));
}

// A wait given as a float lasts as many frames as its decimal says.
TEST(RoutineFloatWaits, FloatSecondsAreNotAFrameLate) {
  struct Once : Component {
    long long resumed = 0;
    Routine Go(float s) {
      co_await WaitSeconds(s);
      resumed = world().frame();
    }
  };
  // As doubles, 0.1f and 0.05f lie slightly above 0.1 and 0.05, so an exact comparison would miss
  // frames 6 and 3 and resume one later. The routine starts at frame 0, so the frame it resumes on
  // equals the number of frames waited.
  for (auto [seconds, frames] : {std::pair{0.1f, 6}, std::pair{0.05f, 3}, std::pair{0.5f, 30}}) {
    World w;  // 1/60 s frames
    auto* o = w.CreateObject("o")->AddComponent<Once>();
    o->StartRoutine(o->Go(seconds));
    w.RunFrames(40);
    EXPECT_EQ(o->resumed, frames) << seconds;
  }
}
