#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/run_driver.hpp"

namespace {

using namespace app_test;

TEST(DriverCommandLine, BadInvocationsExitWithTwoBeforeRunning) {
  const std::string folder = TempPath("a_folder");
  fs::create_directories(folder);
  const std::string file = TempPath("a_file.txt");
  std::ofstream(file) << "frames 1\n";
  struct Case {
    std::vector<std::string> args;
    std::string script;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--headless", "--frobnicate"}, "", "unknown option --frobnicate"},
      {{"--headless", "--seed"}, "", "--seed needs a value"},
      {{"--headless", "--seed", "abc"}, "", "--seed needs a whole number"},
      {{"--headless", "--seed", "-4"}, "", "--seed needs a whole number"},
      {{"--headless", "--script"}, "", "--script needs a value"},
      {{"--headless", "--scene", "Nowhere"}, "", "no scene named Nowhere"},
      {{"--headless", "--stage", "8"}, "", "--stage needs a stage number from 0 to 7"},
      {{"--headless", "--stage", "one"}, "", "--stage needs a stage number"},
      {{"--headless", "--stage", "1", "--test-stage"}, "", "--stage excludes"},
      {{"--headless", "--stage", "1", "--scene", "Demo"}, "", "--stage excludes"},
      {{"--script", "-"}, "frames 1\n", "--headless"},  // no window in the test build
      {{}, "", "--headless"},
      {{"--headless", "--script", TempPath("absent.txt")}, "", "cannot read the script"},
      {{"--headless", "--script", "-"}, "frames 1\nwait 1\ntapp Button\nframes 1\n", "<stdin>:3: unknown command"},
      {{"--headless", "--script", "-", "--events", "/nonexistent-dir/x.log"}, "frames 1\n", "cannot write"},
      // A path of the wrong kind, for every path argument.
      {{"--headless", "--script", folder}, "", "--script needs a file, not the folder " + folder},
      {{"--headless", "--script", "-", "--events", folder}, "frames 1\n", "--events needs a file, not the folder"},
      {{"--headless", "--script", "-", "--save", folder}, "frames 1\n", "--save needs a file, not the folder"},
      {{"--headless", "--script", "-", "--save", "/dev/null"}, "frames 1\n", "--save needs a regular file"},
      {{"--headless", "--script", "-", "--assets", file}, "frames 1\n", "--assets needs a folder; " + file + " is not one"},
      {{"--headless", "--assets", folder + "/none"}, "", "--assets needs a folder; " + folder + "/none does not exist"},
      {{"--walkthrough", folder}, "", "--walkthrough needs a file, not the folder"},
      {{"--check-content", "--assets", file}, "", "--assets needs a folder"},
  };
  for (const auto& c : cases) {
    auto r = RunDriver(c.args, c.script);
    EXPECT_EQ(r.code, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err;
    EXPECT_EQ(r.events, "") << c.message;  // nothing ran
  }
  fs::remove_all(folder);
  fs::remove(file);
}

TEST(DriverScript, LineThatNamesNoObjectIsReportedAndTheRunGoesOn) {
  auto r = RunScript(
      "tap Nobody\n"
      "frames 2\n"
      "swipe Ghost/Arm left\n"
      "send \"No Such\" OnButton\n"
      "send Demo SetMessage still running\n",
      "missing");
  EXPECT_EQ(r.code, 0) << r.err;
  auto errors = Of(r.events, "script");
  ASSERT_EQ(errors.size(), 3u) << r.events;
  EXPECT_EQ(errors[0]["line"], 1);
  EXPECT_EQ(errors[0]["error"], "no object named Nobody");
  EXPECT_EQ(errors[1]["line"], 3);
  EXPECT_EQ(errors[1]["error"], "no object named Ghost/Arm");
  EXPECT_EQ(errors[2]["line"], 4);
  EXPECT_EQ(errors[2]["error"], "no object named No Such");
  EXPECT_EQ(errors[2]["frame"], 3);  // the start-up frame and two more
  EXPECT_NE(r.err.find("demo message: still running"), std::string::npos) << r.err;
}

TEST(DriverScript, ClockCommandsAndQuit) {
  // The start-up frame, 3 frames, then 0.5 s at 1/60 s a frame.
  auto r = RunScript("frames 3\nwait 0.5\npause\nresume\nquit\nframes 100\n", "clock");
  EXPECT_EQ(r.code, 0) << r.err;
  auto all = Lines(r.events);
  ASSERT_FALSE(all.empty());
  auto pause = Of(r.events, "pause");
  auto resume = Of(r.events, "resume");
  ASSERT_EQ(pause.size(), 1u);
  ASSERT_EQ(resume.size(), 1u);
  EXPECT_EQ(pause[0]["frame"], 1 + 3 + 30);
  EXPECT_NEAR(pause[0]["t"].get<double>(), 34 / 60.0, 1e-6);
  // "quit" ends the run: the 100 frames after it never run.
  for (auto& e : all) EXPECT_LE(e["frame"].get<int>(), 34) << e.dump();
}

// "wait" goes by the platform's clock: through a pause its frames run while game time stands
// still, so the lamp's half-second fade ends half a game second after the tap, a minute later.
TEST(DriverScript, AWaitRunsOnThroughAPauseWhileGameTimeStandsStill) {
  auto r = RunScript("tap Button\nwait 0.3\npause\nwait 60\ntap Button\nresume\nwait 1\n", "paused");
  ASSERT_EQ(r.code, 0) << r.err;
  auto taps = Of(r.events, "tap");
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_EQ(taps[1].value("why", ""), "paused");
  auto pause = Of(r.events, "pause"), resume = Of(r.events, "resume");
  ASSERT_EQ(pause.size(), 1u);
  ASSERT_EQ(resume.size(), 1u);
  EXPECT_EQ(resume[0]["frame"].get<int>() - pause[0]["frame"].get<int>(), 3600);
  EXPECT_EQ(resume[0]["t"], pause[0]["t"]);
  std::vector<json> faded;
  for (auto& e : Of(r.events, "demo"))
    if (e.value("step", "") == "faded") faded.push_back(e);
  ASSERT_EQ(faded.size(), 1u);
  EXPECT_NEAR(faded[0]["t"].get<double>() - taps[0]["t"].get<double>(), 0.5, 1e-6);
  EXPECT_GT(faded[0]["frame"].get<int>(), resume[0]["frame"].get<int>());
}

TEST(DriverScript, SameScriptAndSeedGiveTheSameLogByteForByte) {
  const std::string script =
      "frames 2\n"
      "tap Button\n"
      "wait 1.5\n"
      "swipe Lamp upleft\n"
      "tap Nobody\n"
      "dump\n";
  auto a = RunScript(script, "det_a", {"--seed", "7"});
  auto b = RunScript(script, "det_b", {"--seed", "7"});
  ASSERT_EQ(a.code, 0) << a.err;
  ASSERT_FALSE(a.events.empty());
  EXPECT_EQ(a.events, b.events);
  // The seed reaches the game: another one changes the log.
  auto c = RunScript(script, "det_c", {"--seed", "8"});
  EXPECT_NE(a.events, c.events);

  // And the real executable, with the log in a file, writes the same bytes.
  auto scriptFile = TempPath("det.txt");
  std::ofstream(scriptFile) << script;
  auto eventsFile = TempPath("det.log");
  std::string cmd = std::string("'") + HOTSPRING_EXE + "' --headless --scene Demo --seed 7 --save '" + TempPath("det_exe.save") +
                    "' --script '" + scriptFile + "' --events '" + eventsFile + "' 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  EXPECT_EQ(ReadFile(eventsFile), a.events);
}

// A play that saves (a stage clear, its end-of-run save): the save file is written off the frame,
// at whatever pace the disk keeps, and the log must not show it.
TEST(DriverScript, APlayThatSavesGivesTheSameLogByteForByte) {
  std::string script = ReadFile(std::string(HOTSPRING_ASSETS_DIR) + "/walkthroughs/stage1.txt");
  ASSERT_FALSE(script.empty());
  std::string logs[2];
  for (int i = 0; i < 2; ++i) {
    test_support::TempSave save("hs_det_save");
    auto r = RunDriver({"--headless", "--stage", "1", "--seed", "1", "--save", save.path(), "--script", "-"},
                       script + "pause\nresume\n");
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_FALSE(Of(r.events, "stage_clear").empty());
    EXPECT_NE(ReadFile(save.path()).find("User.Stage_Clear"), std::string::npos);
    logs[i] = r.events;
  }
  EXPECT_EQ(logs[0], logs[1]);
}

}  // namespace
