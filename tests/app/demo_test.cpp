#include <gtest/gtest.h>

#include <cstdlib>

#include "app/run_driver.hpp"

namespace {

using namespace app_test;

std::string AssetsDir() {
  const char* env = std::getenv("HOTSPRING_ASSETS");
  return env && *env ? env : HOTSPRING_ASSETS_DIR;
}

// Index of the first entry at or after `from` that has all the given fields; -1 when none.
int Find(const std::vector<json>& log, const json& fields, int from = 0) {
  for (int i = from; i < static_cast<int>(log.size()); ++i) {
    bool all = true;
    for (auto& [k, v] : fields.items()) all = all && log[i].contains(k) && log[i][k] == v;
    if (all) return i;
  }
  return -1;
}

const json* Widget(const json& screen, const std::string& path) {
  for (auto& w : screen["widgets"])
    if (w["path"] == path) return &w;
  return nullptr;
}

// The sample script that scripts/play runs: tap, the fade's finished callback, the routine.
TEST(DemoScript, TapThenFadeCallbackThenRoutineSteps) {
  auto r = RunDriver({"--headless", "--scene", "Demo", "--assets", AssetsDir(), "--script",
                      AssetsDir() + "/scripts/demo.txt"});
  ASSERT_EQ(r.code, 0) << r.err;
  auto log = Lines(r.events);

  int tap = Find(log, {{"ev", "tap"}, {"object", "UI Root/Button"}, {"delivered", true}});
  ASSERT_GE(tap, 0) << r.events;
  int handler = Find(log, {{"ev", "demo"}, {"step", "tap"}}, tap);
  int faded = Find(log, {{"ev", "demo"}, {"step", "faded"}}, handler);
  ASSERT_GE(handler, 0);
  ASSERT_GE(faded, 0) << r.events;
  // Half a second of fade that starts moving on the frame after the tap.
  EXPECT_EQ(log[faded]["frame"].get<int>(), log[tap]["frame"].get<int>() + 30);
  int step = faded;
  for (int left = 3; left >= 1; --left) {
    int next = Find(log, {{"ev", "demo"}, {"step", "countdown"}, {"left", left}}, step);
    ASSERT_GT(next, step) << "countdown " << left;
    // The first step runs inside the start call, in the callback's frame; then every 0.25 s.
    EXPECT_EQ(log[next]["frame"].get<int>(), log[faded]["frame"].get<int>() + 15 * (3 - left));
    step = next;
  }
  EXPECT_GT(Find(log, {{"ev", "demo"}, {"step", "done"}}, step), step);

  auto screens = Of(r.events, "screen");
  ASSERT_EQ(screens.size(), 3u);
  // Draw order: depth, then tree order; only the button takes taps.
  std::vector<std::string> order;
  for (auto& w : screens[0]["widgets"]) order.push_back(w["path"]);
  EXPECT_EQ(order, (std::vector<std::string>{"UI Root/Background", "UI Root/Lamp", "UI Root/Button",
                                             "UI Root/Status", "UI Root/Button/Label"}));
  for (auto& w : screens[0]["widgets"]) EXPECT_EQ(w["taps"], w["path"] == "UI Root/Button") << w.dump();
  const json* label = Widget(screens[0], "UI Root/Status");
  ASSERT_TRUE(label);
  EXPECT_EQ((*label)["kind"], "label");
  EXPECT_EQ((*label)["content"], "Tap the button");  // the mark-up is not shown
  const json* lampHalf = Widget(screens[1], "UI Root/Lamp");
  ASSERT_TRUE(lampHalf);
  EXPECT_EQ((*lampHalf)["alpha"], 0.5);
  EXPECT_EQ((*lampHalf)["content"], "lamp");
  const json* lampBack = Widget(screens[2], "UI Root/Lamp");
  ASSERT_TRUE(lampBack);
  EXPECT_EQ((*lampBack)["alpha"], 1.0);

  // The inactive button is found for the tap, which is refused with the reason.
  EXPECT_GE(Find(log, {{"ev", "tap"}, {"object", "UI Root/Secret"}, {"why", "inactive"}}), 0) << r.events;
  EXPECT_GE(Find(log, {{"ev", "demo"}, {"step", "swipe"}, {"direction", "left"}, {"on", "UI Root/Button"}}), 0);
}

TEST(DemoScript, DumpShowsWhatIsDrawnNow) {
  auto r = RunScript(
      "tap UI Root/Button\n"
      "wait 0.6\n"
      "send Demo SetMessage \"[ff0000]hello[-] there\"\n"
      "dump\n",
      "dump");
  ASSERT_EQ(r.code, 0) << r.err;
  auto screens = Of(r.events, "screen");
  ASSERT_EQ(screens.size(), 1u);
  // Faded out to 0: not drawn at all.
  EXPECT_EQ(Widget(screens[0], "UI Root/Lamp"), nullptr) << screens[0].dump();
  const json* label = Widget(screens[0], "UI Root/Status");
  ASSERT_TRUE(label);
  EXPECT_EQ((*label)["content"], "hello there");
}

TEST(DemoScript, PlatformQuitEndsTheRunWithZero) {
  auto r = RunScript("frames 2\nsend Demo Quit\nframes 50\ntap Button\n", "quit");
  EXPECT_EQ(r.code, 0) << r.err;
  auto log = Lines(r.events);
  int quit = Find(log, {{"ev", "quit"}});
  ASSERT_GE(quit, 0) << r.events;
  EXPECT_EQ(Find(log, {{"ev", "tap"}}), -1);
  for (auto& e : log) EXPECT_LE(e["frame"].get<int>(), 3) << e.dump();
}

}  // namespace
