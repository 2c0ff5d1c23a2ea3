// What a newcomer meets at the command line and a player in the window: the headless start, the
// content checker's answer, where the event log goes, and a window that needs a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/run_driver.hpp"
#include "app/shell.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"

namespace {

using namespace app_test;


// What scripts/play runs headless: the title is on screen, its buttons named and reachable, with
// the advert strip the title shows listed as the banner of slot 1.
TEST(HeadlessStart, TheDumpShowsTheTitleOnceItIsUp) {
  auto r = RunDriver({"--headless", "--script", std::string(HOTSPRING_ASSETS_DIR) + "/scripts/start.txt"});
  ASSERT_EQ(r.code, 0) << r.err;
  auto screens = Of(r.events, "screen");
  ASSERT_EQ(screens.size(), 1u);
  const auto& screen = screens[0];
  std::map<std::string, json> by;
  for (const auto& w : screen["widgets"]) by[w["path"]] = w;
  for (const char* button : {"Start", "Stage", "Gallery", "Menu"}) {
    std::string path = std::string("UI Root/MainView/Buttons/Button_") + button;
    ASSERT_TRUE(by.count(path)) << path;
    EXPECT_EQ(by[path]["alpha"], 1.0) << path;
    EXPECT_TRUE(by[path]["tapHere"].get<bool>()) << path;
    EXPECT_EQ(by[path]["name"], by[path]["content"]) << path;  // a stand-in names itself
  }
  EXPECT_EQ(by["UI Root/MainView/Logo"]["alpha"], 1.0);
  ASSERT_EQ(screen["banners"].size(), 1u) << screen["banners"].dump();
  const auto& banner = screen["banners"][0];
  EXPECT_EQ(banner["slot"], 1);
  EXPECT_EQ(banner["rect"], json::parse("[0.0, 1036.0, 640.0, 100.0]"));
  // The strip's label says what it is; its picture's name would print over it.
  std::string strip = banner["path"].get<std::string>() + "/Strip";
  ASSERT_TRUE(by.count(strip)) << strip;
  EXPECT_EQ(by[strip]["name"], "");
  EXPECT_NE(by[banner["path"].get<std::string>() + "/Label"]["content"], "");
}

TEST(ContentCheckCommand, SaysWhatItCheckedAndStopsAtAFolderWithNoTables) {
  auto clean = RunDriver({"--check-content"});
  ASSERT_EQ(clean.code, 0) << clean.events;
  std::string last = clean.events.substr(clean.events.rfind('\n', clean.events.size() - 2) + 1);
  EXPECT_EQ(last.rfind("checked ", 0), 0u) << last;
  EXPECT_NE(last.find(" tables, "), std::string::npos) << last;
  EXPECT_NE(last.find(" rows: clean\n"), std::string::npos) << last;
  EXPECT_EQ(last.find("checked 0 tables"), std::string::npos) << last;
  // A folder that is not there is a bad argument; one that is there without tables has nothing
  // to check. Either is one line.
  const std::vector<std::pair<std::string, const char*>> cases = {
      {TempPath("no_such_assets"), "--assets needs a folder"},
      {std::string(testing::TempDir()), "no tables to check"},
  };
  for (const auto& [folder, says] : cases) {
    auto r = RunDriver({"--check-content", "--assets", folder});
    EXPECT_EQ(r.code, 2) << folder;
    EXPECT_EQ(r.events, "") << folder;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
  }
}

// A stand-in for the window: it plays a few seconds of the title, whose banner rotation writes
// "ad" events.
int FakeWindow(engine::World& world) {
  for (int i = 0; i < 60 * 3; ++i) world.Step();
  return 0;
}

TEST(WindowFrontEnd, TheEventLogGoesToStdoutOnlyWhenAsked) {
  auto run = [](std::vector<std::string> args) {
    args.insert(args.end(), {"--save", TempPath("window_events.json")});
    std::istringstream in;
    std::ostringstream out, err;
    int code = app::RunApp(args, in, out, err, FakeWindow);
    EXPECT_EQ(code, 0) << err.str();
    return out.str();
  };
  EXPECT_EQ(run({}), "");
  std::string asked = run({"--events", "-"});
  EXPECT_NE(asked.find("\"ev\":\"ad\""), std::string::npos) << asked;
  std::string file = TempPath("window_events.log");
  EXPECT_EQ(run({"--events", file}), "");
  EXPECT_NE(ReadFile(file).find("\"ev\":\"ad\""), std::string::npos);
}

// With no display SDL would fall back to a driver that shows nothing, and the game would run
// unseen until killed, writing the player's save. Asked for by name, such a driver is used.
TEST(WindowFrontEnd, WithoutADisplayTheWindowRefusesToRunUnseen) {
  std::string save = TempPath("no_display.json");
  std::string exe = std::string("'") + HOTSPRING_EXE + "'";
  auto r = RunShell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 " + exe + " --stage 1 --save '" + save + "'");
  if (r.out.find("this build has no window") != std::string::npos) GTEST_SKIP() << "built without the window";
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_NE(r.out.find("needs a display; use --headless"), std::string::npos) << r.out;
  EXPECT_FALSE(std::ifstream(save).good()) << "the save was written";
  for (const char* driver : {"dummy", "offscreen"}) {
    auto asked = RunShell(std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=") + driver + " timeout 2 " + exe +
                     " --stage 1 --save '" + save + "'");
    EXPECT_EQ(asked.code, 124) << driver << ": " << asked.out;  // still running when stopped
    EXPECT_EQ(asked.out.find("needs a display"), std::string::npos) << driver;
  }
  std::remove(save.c_str());
}

}  // namespace
