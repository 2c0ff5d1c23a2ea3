#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sstream>

#include "app/random_player.hpp"
#include "app/run_driver.hpp"
#include "engine/component.hpp"
#include "engine/log.hpp"
#include "engine/ui/input.hpp"
#include "engine/world.hpp"

namespace {

using namespace app_test;

const std::string kAssets = HOTSPRING_ASSETS_DIR;

// Files in the temp folder, removed when the test ends.
struct Scratch {
  std::vector<std::string> paths;
  std::string operator()(const std::string& name) {
    paths.push_back(TempPath("player_" + name));
    return paths.back();
  }
  ~Scratch() {
    for (const auto& p : paths) {
      fs::remove(p);
      fs::remove(p + ".bak");
    }
  }
};

app::PlayStart Start(const std::string& name) {
  for (const auto& s : app::PlayStarts(kAssets))
    if (s.name == name) return s;
  ADD_FAILURE() << "no start " << name;
  return {};
}

TEST(SoftLockWatch, ThirtySecondsOfTwentyTapsThatNothingAnswered) {
  struct Case {
    std::string name;
    std::vector<double> dead;  // tap times; a negative time is a reaction
    double now;
    bool locked;
  };
  auto every = [](double from, double step, int count) {
    std::vector<double> taps;
    for (int i = 0; i < count; ++i) taps.push_back(from + step * i);
    return taps;
  };
  auto join = [](std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<Case> cases = {
      {"twenty taps over thirty seconds", every(10, 1.5, 20), 40, true},
      {"nineteen taps are not enough however long", every(10, 3, 19), 100, false},
      {"many taps, but not yet thirty seconds", every(10, 0.5, 50), 39.9, false},
      {"the same taps thirty seconds on", every(10, 0.5, 50), 40, true},
      {"a reaction starts the count again", join(join(every(0, 1, 15), {-1}), every(16, 1, 15)), 45, false},
      {"after a reaction, twenty more lock", join(join(every(0, 1, 15), {-1}), every(16, 1, 20)), 46, true},
  };
  for (const auto& c : cases) {
    app::SoftLockWatch watch;
    for (double t : c.dead) {
      if (t < 0) {
        watch.Reacted();
      } else {
        watch.DeadTap(t);
      }
    }
    EXPECT_EQ(watch.Locked(c.now), c.locked) << c.name;
  }
}

TEST(RandomPlayer, ScriptErrorsAndErrorLinesAreFailures) {
  struct Case {
    std::string event;
    std::string failure;  // empty: none
  };
  const std::vector<Case> cases = {
      {R"({"ev":"script","error":"no object named Kettle","line":7})", "script line 7: no object named Kettle"},
      {R"({"ev":"log","level":"error","text":"no room tagged bg05"})", "[error] no room tagged bg05"},
      {R"({"ev":"log","level":"warning","text":"slow"})", ""},
      {R"({"ev":"tap","object":"","why":"input off"})", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(app::EventFailure(nlohmann::json::parse(c.event)), c.failure) << c.event;
}

// Every action goes through the driver as a script line: the script the play leaves behind plays
// the same run again, event for event, and the same seed makes the same play.
TEST(RandomPlayer, ItsScriptPlaysTheSameRunAgain) {
  Scratch temp;
  for (const char* name : {"stage1", "stage7-true", "title-finished"}) {
    SCOPED_TRACE(name);
    app::PlayStart start = Start(name);
    auto play = [&](uint64_t seed, const std::string& tag, std::string& events) {
      app::RandomPlayOptions o;
      o.seed = seed;
      o.seconds = 90;
      o.assets = kAssets;
      o.script = temp(tag + ".txt");
      if (!start.save.empty()) {
        o.save = temp(tag + ".save");
        std::ofstream(o.save) << start.save;
      }
      std::ostringstream log;
      o.events = &log;
      auto r = app::PlayRandomly(start, o);
      EXPECT_FALSE(r.failed) << r.failure;
      EXPECT_GE(r.seconds, 90);
      EXPECT_GT(r.taps, 40);
      events = log.str();
      return ReadFile(o.script);
    };
    // The actions, without the first lines (which name the script's own file).
    auto actions = [](std::string text) {
      for (int line = 0; line < 2; ++line) text.erase(0, text.find('\n') + 1);
      return text;
    };
    std::string events, again, other;
    std::string script = play(5, std::string(name) + "_a", events);
    EXPECT_EQ(actions(play(5, std::string(name) + "_b", again)), actions(script));
    EXPECT_EQ(again, events);
    EXPECT_NE(actions(play(6, std::string(name) + "_c", other)), actions(script));

    std::vector<std::string> args = {"--headless", "--seed", "5", "--assets", kAssets, "--script", "-", "--events", "-"};
    if (start.stage >= 0) args.insert(args.end(), {"--stage", std::to_string(start.stage)});
    if (!start.save.empty()) {
      std::string save = temp(std::string(name) + "_replay.save");
      std::ofstream(save) << start.save;
      args.insert(args.end(), {"--save", save});
    }
    auto replay = RunDriver(args, script);
    ASSERT_EQ(replay.code, 0) << replay.err;
    EXPECT_EQ(replay.events, events);
    EXPECT_FALSE(Of(replay.events, "tap").empty());
  }
}

// Breaks the game on purpose after a while, from a component that outlives every scene.
class Breaker : public engine::Component {
 public:
  double at = 0;
  std::function<void(engine::World&)> breakIt;
  void Update() override {
    if (world().time() >= at) breakIt(world());
  }
};

app::RandomPlayOptions::Prepare BreakAt(double at, std::function<void(engine::World&)> breakIt) {
  return [at, breakIt](engine::World& world) {
    auto* o = world.CreateObject("Breaker");
    world.DontDestroyOnLoad(o);
    auto* b = o->AddComponent<Breaker>();
    b->at = at;
    b->breakIt = breakIt;
  };
}

// What the player must find, each in a process of its own: the script it leaves ends where the
// play went wrong.
TEST(RandomPlayer, FindsWhatABrokenGameDoes) {
  using Kind = app::PlayOutcome::Kind;
  struct Case {
    std::string name, start;
    app::RandomPlayOptions::Prepare prepare;
    Kind kind;
    std::string what;
    double after;  // the failure comes no earlier
  };
  Scratch temp;
  bool logged = false;
  const std::vector<Case> cases = {
      {"input turned off for good", "stage2",
       BreakAt(20, [](engine::World& w) { w.input().SetEnabled(false); }), Kind::Failed, "soft lock", 50},
      {"an error line", "title", BreakAt(25, [logged](engine::World& w) mutable {
         if (!logged) w.log().Error("broken on purpose");
         logged = true;
       }), Kind::Failed, "[error] broken on purpose", 25},
      {"a crash", "stage4", BreakAt(15, [](engine::World&) { std::abort(); }), Kind::Crashed, "signal 6", 0},
      // A full-screen video covers the game: the player waits, and a video that never closes is
      // a game no player can go on with.
      {"a video that never closes", "stage1", BreakAt(30, [shown = false](engine::World& w) mutable {
         if (!shown) w.events().Emit("ad", {{"kind", "video"}, {"state", "play"}});
         shown = true;
       }), Kind::Failed, "covered for 60.0 s", 90},
      {"nothing broken", "stage4", {}, Kind::Passed, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app::RandomPlayOptions o;
    o.seed = 3;
    o.seconds = 120;
    o.assets = kAssets;
    o.script = temp("broken_" + c.start + ".txt");
    o.prepare = c.prepare;
    auto outcome = app::PlayInChild(Start(c.start), o);
    EXPECT_EQ(outcome.kind, c.kind) << outcome.what;
    EXPECT_NE(outcome.what.find(c.what), std::string::npos) << outcome.what;
    std::string script = ReadFile(o.script);
    EXPECT_NE(script.find("# Played again with: hotspring --headless"), std::string::npos) << script.substr(0, 300);
    if (c.kind == Kind::Failed) {
      EXPECT_GE(outcome.seconds, c.after);
      EXPECT_NE(script.find("# It failed here: at "), std::string::npos);
    }
    if (c.kind == Kind::Crashed) {
      EXPECT_NE(script.find("\ntap "), std::string::npos);
    }
  }
}

// Over a few plays the player does everything it is meant to: taps on widgets and on points,
// double taps and swipes, pauses, the menu opened and closed, a skip.
TEST(RandomPlayer, PlaysEveryKindOfAction) {
  Scratch temp;
  std::string all;
  for (const char* name : {"stage1", "stage3", "title"})
    for (uint64_t seed = 1; seed <= 2; ++seed) {
      app::RandomPlayOptions o;
      o.seed = seed;
      o.seconds = 240;
      o.assets = kAssets;
      o.script = temp(std::string("kinds_") + name + ".txt");
      app::PlayRandomly(Start(name), o);
      all += ReadFile(o.script);
    }
  for (const char* needle : {"\ntap ", "\ndoubletap ", "\nswipe ", "\npause\nwait ", "\nresume\n",
                             "# UI Root/HeaderFotter/Button_Menu\n", "MenuView(Clone)/Menu/Button_Close\n",
                             "Skip", "# UI Root/BottomView/Conversation/Button_Next\n"})
    EXPECT_NE(all.find(needle), std::string::npos) << needle;
}

}  // namespace
