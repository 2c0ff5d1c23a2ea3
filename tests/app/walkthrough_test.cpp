#include <gtest/gtest.h>

#include "app/run_driver.hpp"
#include "app/walkthrough.hpp"

namespace {

using namespace app_test;

std::string Fixture() { return std::string(HOTSPRING_ASSETS_DIR) + "/../tests/app/walkthrough_fixture"; }

TEST(WalkthroughHeader, FirstLineGivesSeedAndSave) {
  struct Case {
    std::string text;
    bool ok;
    uint64_t seed;
    std::string save;
  };
  const std::vector<Case> cases = {
      {"# seed 7\nwait 1\n", true, 7, ""},
      {"# seed 7 save saves/after-stage-6.json\n", true, 7, "saves/after-stage-6.json"},
      {"\xEF\xBB\xBF#  seed 0\r\n", true, 0, ""},
      {"wait 1\n# seed 7\n", false, 0, ""},
      {"# seed\n", false, 0, ""},
      {"# seed x7\n", false, 0, ""},
      {"# seed 7 save\n", false, 0, ""},
      {"# seed 7 load saves/a.json\n", false, 0, ""},
  };
  for (const auto& c : cases) {
    app::WalkthroughHeader h;
    std::string error;
    EXPECT_EQ(app::ParseWalkthroughHeader(c.text, h, error), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(h.seed, c.seed) << c.text;
    EXPECT_EQ(h.save, c.save) << c.text;
  }
  EXPECT_EQ(app::WalkthroughStage("assets/walkthroughs/stage2.txt"), 2);
  EXPECT_EQ(app::WalkthroughStage("stage8.txt"), -1);
  EXPECT_EQ(app::WalkthroughStage("stage1.json"), -1);
  EXPECT_EQ(app::WalkthroughStage("stage12.txt"), -1);
  EXPECT_EQ(app::WalkthroughStage("walkthroughs/stage5-badend.txt"), 5);
  EXPECT_EQ(app::WalkthroughStage("stage5-.txt"), -1);
  EXPECT_EQ(app::WalkthroughStage("stage5x.txt"), -1);
  EXPECT_EQ(app::WalkthroughStage("game.txt"), -1);
}

// The checks a first line may add, each of which may repeat.
TEST(WalkthroughHeader, ChecksNameScenesSavedValuesAndClears) {
  app::WalkthroughHeader h;
  std::string error;
  ASSERT_TRUE(app::ParseWalkthroughHeader(
      "# seed 2 end scene loads SceneTitle=2 saved Normal_End=1 saved User.Stage_Clear=1:1:0 clears 0,1,7\n", h,
      error))
      << error;
  EXPECT_EQ(h.end, "scene");
  ASSERT_EQ(h.loads.size(), 1u);
  EXPECT_EQ(h.loads[0], (std::pair<std::string, int>{"SceneTitle", 2}));
  ASSERT_EQ(h.saved.size(), 2u);
  EXPECT_EQ(h.saved[1], (std::pair<std::string, std::string>{"User.Stage_Clear", "1:1:0"}));
  EXPECT_EQ(h.clears, (std::vector<int>{0, 1, 7}));
  EXPECT_TRUE(h.Checks());

  for (const char* bad : {"# seed 2 loads SceneTitle\n", "# seed 2 loads SceneTitle=x\n", "# seed 2 loads =1\n",
                          "# seed 2 saved =1\n", "# seed 2 clears 0,,1\n", "# seed 2 clears 1,-2\n",
                          "# seed 2 loads\n"}) {
    EXPECT_FALSE(app::ParseWalkthroughHeader(bad, h, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(WalkthroughCheck, ExpectationsCountLoadsReadTheSaveAndFindClears) {
  const std::string events = R"({"ev":"scene","name":"SceneGame","frame":1,"t":0})" "\n"
                             R"({"ev":"stage_clear","frame":9,"stage":5,"t":1})" "\n"
                             R"({"ev":"scene","name":"SceneTitle","frame":20,"t":3})" "\n";
  const std::string save = R"({"version":1,"values":{"Normal_End":{"int":1},"User.Name":{"string":"a b"}}})";
  struct Case {
    std::string header;
    std::string failure;  // empty: passes
  };
  const std::vector<Case> cases = {
      {"# seed 1 loads SceneTitle=1 saved Normal_End=1 saved User.Name=a clears 5", "User.Name = \"a b\""},
      {"# seed 1 loads SceneTitle=1 saved Normal_End=1 clears 5", ""},
      {"# seed 1 loads SceneTitle=2", "SceneTitle loaded 1 times, not 2"},
      {"# seed 1 loads SceneGallery=0 saved True_End=1", "True_End = \"\""},
      {"# seed 1 clears 5,6", "no stage_clear event for stage 6"},
  };
  for (const auto& c : cases) {
    app::WalkthroughHeader h;
    std::string error;
    ASSERT_TRUE(app::ParseWalkthroughHeader(c.header, h, error)) << c.header << ": " << error;
    auto failures = app::CheckWalkthroughExpectations(h, events, save);
    if (c.failure.empty()) {
      EXPECT_TRUE(failures.empty()) << failures.at(0);
      continue;
    }
    ASSERT_EQ(failures.size(), 1u) << c.header;
    EXPECT_NE(failures[0].find(c.failure), std::string::npos) << failures[0];
  }
}

TEST(WalkthroughHeader, ARunThatClearsNoStageNamesItsEndEvent) {
  struct Case {
    std::string text;
    bool ok;
    std::string save, end;
  };
  const std::vector<Case> cases = {
      {"# seed 1 save saves/f.json end review_request\n", true, "saves/f.json", "review_request"},
      {"# seed 1 end story_close\n", true, "", "story_close"},
      // Every run starts as the game does; no scene is opened past the title.
      {"# seed 1 open SceneGallery end review_request\n", false, "", ""},
      {"# seed 1 end a end b\n", false, "", ""},
      {"# seed 1 end\n", false, "", ""},
  };
  for (const auto& c : cases) {
    app::WalkthroughHeader h;
    std::string error;
    EXPECT_EQ(app::ParseWalkthroughHeader(c.text, h, error), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(h.save, c.save) << c.text;
    EXPECT_EQ(h.end, c.end) << c.text;
  }

  const std::string ended = R"({"ev":"review_request","frame":9,"t":1})" "\n";
  struct Run {
    std::string events, log;
    std::string failure;  // empty: passes
  };
  const std::vector<Run> runs = {
      {ended, "[warning] slow\n", ""},
      {R"({"ev":"story_close","frame":9,"t":1})" "\n", "", "no review_request event"},
      {ended + R"({"ev":"script","error":"no object named Icon_9","frame":3,"line":4,"t":0})" "\n", "",
       "script line 4: no object named Icon_9"},
      {ended, "[error] no story player\n", "debug log: [error] no story player"},
      // A hook that went on without its room played a part of the story short.
      {ended, "[warning] Stage7.SetupRoomEnd: the room bg29 is not there; that part is skipped\n",
       "debug log: [warning] Stage7.SetupRoomEnd: the room bg29 is not there; that part is skipped"},
      {ended, "[info] that part is skipped\n", ""},
  };
  for (const auto& r : runs) {
    auto failures = app::CheckWalkthroughEnd("review_request", r.events, r.log);
    if (r.failure.empty()) {
      EXPECT_TRUE(failures.empty()) << failures.at(0);
      continue;
    }
    ASSERT_EQ(failures.size(), 1u) << r.failure;
    EXPECT_NE(failures[0].find(r.failure), std::string::npos) << failures[0];
  }
}

TEST(WalkthroughCheck, EachMissingProofIsOneFailure) {
  const std::string clear = R"({"ev":"stage_clear","frame":9,"stage":2,"t":1})" "\n";
  const std::string saved = R"({"version":1,"values":{"User.Stage_Clear":{"string":"1:1:1:0:0:0:0:0"}}})";
  struct Case {
    int stage;
    std::string events, log, save;
    std::string failure;  // empty: passes
  };
  const std::vector<Case> cases = {
      {2, clear, "[info] fine\n", saved, ""},
      {2, R"({"ev":"stage_clear","frame":9,"stage":1,"t":1})" "\n", "", saved, "no stage_clear event for stage 2"},
      {2, clear + R"({"ev":"script","error":"no object named Kettle","frame":3,"line":4,"t":0})" "\n", "", saved,
       "script line 4: no object named Kettle"},
      {2, clear, "[warning] slow\n[error] no room tagged bg05\n", saved, "debug log: [error] no room tagged bg05"},
      {2, clear, "[warning] Stage2.SetupRoomNight: the room bg05 is not there; that part is skipped\n", saved,
       "that part is skipped"},
      {3, R"({"ev":"stage_clear","frame":9,"stage":3,"t":1})" "\n", "", saved, "does not record stage 3"},
      {2, clear, "", "", "does not record stage 2"},
      // The last stage opens nothing after it, so its save stays as it was.
      {7, R"({"ev":"stage_clear","frame":9,"stage":7,"t":1})" "\n", "", "", ""},
  };
  for (const auto& c : cases) {
    auto failures = app::CheckWalkthroughRun(c.stage, c.events, c.log, c.save);
    if (c.failure.empty()) {
      EXPECT_TRUE(failures.empty()) << failures.at(0);
      continue;
    }
    ASSERT_EQ(failures.size(), 1u) << c.failure;
    EXPECT_NE(failures[0].find(c.failure), std::string::npos) << failures[0];
  }
}

// The runner end to end, on the test stage with tables whose first conversation clears it.
TEST(WalkthroughRun, PlaysFromACopyOfItsSaveToTheClear) {
  std::string save = Fixture() + "/saves/after-stage-0.json";
  std::string before = ReadFile(save);
  auto r = RunDriver({"--walkthrough", Fixture() + "/stage1.txt", "--test-stage", "--assets", Fixture()});
  EXPECT_EQ(r.code, 0) << r.events << r.err;
  EXPECT_NE(r.events.find("stage1.txt: stage 1 cleared"), std::string::npos) << r.events;
  EXPECT_EQ(ReadFile(save), before);  // the shipped save is only read
}

// Files in the temp folder that this process's walkthrough runs left there.
std::vector<std::string> LeftInTemp() {
  std::vector<std::string> left;
  std::string prefix = "hotspring_walkthrough_" + std::to_string(::getpid()) + "_";
  for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
    if (e.path().filename().string().rfind(prefix, 0) == 0) left.push_back(e.path().filename().string());
  return left;
}

// Each run starts from its own first line's save, however many runs came before it in the
// process (a benchmark repeats them) and whatever an earlier, killed run left behind.
TEST(WalkthroughRun, EveryRunStartsFreshAndLeavesNothingBehind) {
  const std::vector<std::string> args = {"--walkthrough", Fixture() + "/fresh/stage1.txt", "--test-stage", "--assets",
                                         Fixture()};
  // Files under this process's id from before it started are an older process's, which had the
  // same id: none of them is what these runs leave.
  for (const auto& name : LeftInTemp()) fs::remove(fs::temp_directory_path() / name);
  for (int run = 0; run < 3; ++run) {
    auto r = RunDriver(args);
    EXPECT_EQ(r.code, 0) << "run " << run << ": " << r.events << r.err;
    EXPECT_EQ(LeftInTemp(), std::vector<std::string>{}) << "run " << run;
  }
  // The store falls back on its previous file when the file itself is missing.
  fs::path stale = fs::temp_directory_path() / ("hotspring_walkthrough_" + std::to_string(::getpid()) + "_stage1.json.bak");
  {
    std::ofstream out(stale);
    out << R"({"version": 1, "values": {"User.Stage_Clear": {"string": "1:1:1:1:1:1:1:0"}}})";
  }
  auto r = RunDriver(args);
  EXPECT_EQ(r.code, 0) << r.events << r.err;
  EXPECT_EQ(LeftInTemp(), std::vector<std::string>{});
  fs::remove(stale);
}

// --seed plays the walkthrough under another seed than its first line's, and says so: forty room
// changes on the test stage meet a monster under seeds 1 and 7, none under seed 2.
TEST(WalkthroughRun, ASeedOnTheCommandLineReplacesTheFirstLines) {
  const std::string file = Fixture() + "/monster/stage1.txt";
  const std::string assets = std::string(HOTSPRING_ASSETS_DIR) + "/../tests/stage/assets";
  struct Case {
    std::vector<std::string> seed;  // none: the first line's
    int code;
    std::string line;
  };
  const std::vector<Case> cases = {
      {{}, 0, "stage1.txt: ended on notice"},
      {{"--seed", "2"}, 1, "stage1.txt with seed 2: no notice event"},
      {{"--seed", "7"}, 0, "stage1.txt with seed 7: ended on notice"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--walkthrough", file, "--test-stage", "--assets", assets};
    args.insert(args.end(), c.seed.begin(), c.seed.end());
    auto r = RunDriver(args);
    EXPECT_EQ(r.code, c.code) << c.line << ": " << r.events << r.err;
    EXPECT_NE(r.events.find(c.line), std::string::npos) << r.events;
  }
  EXPECT_EQ(RunDriver({"--walkthrough", file, "--seed", "-1"}).code, 2);
}

TEST(WalkthroughRun, ARunThatDoesNotClearFailsWithOneLineEach) {
  auto r = RunDriver({"--walkthrough", Fixture() + "/stuck/stage1.txt", "--test-stage", "--assets", Fixture()});
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.events.find("script line 3: no object named Nobody"), std::string::npos) << r.events;
  EXPECT_NE(r.events.find("no stage_clear event for stage 1"), std::string::npos) << r.events;
  EXPECT_NE(r.events.find("does not record stage 1"), std::string::npos) << r.events;

  auto bad = RunDriver({"--walkthrough", Fixture() + "/saves/after-stage-0.json"});
  EXPECT_EQ(bad.code, 2);
}

// A labelled walkthrough plays its stage too; its first line's checks are read against the run.
TEST(WalkthroughRun, ALabelledRunPlaysItsStageAndHoldsItsChecks) {
  auto r = RunDriver({"--walkthrough", Fixture() + "/stage1-checks.txt", "--test-stage", "--assets", Fixture()});
  EXPECT_EQ(r.code, 1) << r.events << r.err;
  EXPECT_NE(r.events.find("stage1-checks.txt: the save data holds User.Stage_Clear = \"1:1:0:0:0:0:0:0\", not \"0\""),
            std::string::npos)
      << r.events;
  EXPECT_EQ(r.events.find("SceneTitle loaded"), std::string::npos) << r.events;
  EXPECT_EQ(r.events.find("no stage_clear"), std::string::npos) << r.events;
}

// The shipped gallery walkthrough goes through the title both ways: every tap lands, the review
// request comes, and its last tap, on the gallery's close button, leaves the title on screen with
// its own music and its gallery button ready again.
TEST(WalkthroughRun, TheGalleryIsPlayedOverTheTitleAndClosedBackToIt) {
  const std::string walkthroughs = std::string(HOTSPRING_ASSETS_DIR) + "/walkthroughs";
  std::string save = TempPath("gallery_walkthrough.json");
  fs::copy_file(walkthroughs + "/saves/finished.json", save);
  auto r = RunDriver({"--headless", "--seed", "1", "--save", save, "--script", "-"},
                     ReadFile(walkthroughs + "/gallery.txt") + "dump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  auto taps = Of(r.events, "tap");
  ASSERT_FALSE(taps.empty());
  EXPECT_EQ(taps.front()["object"], "UI Root/MainView/Buttons/Button_Gallery");
  for (auto& tap : taps) EXPECT_TRUE(tap["delivered"].get<bool>()) << tap.dump();
  EXPECT_EQ(taps.back()["object"], "UI Root/Middle/GalleryView(Clone)/Button_Close");
  EXPECT_EQ(Of(r.events, "review_request").size(), 1u);
  auto music = Of(r.events, "music");
  ASSERT_FALSE(music.empty());
  EXPECT_EQ(music.back()["name"], "bgm_true1");
  auto screens = Of(r.events, "screen");
  ASSERT_EQ(screens.size(), 1u);
  bool galleryButton = false;
  for (auto& w : screens[0]["widgets"]) {
    std::string path = w["path"];
    EXPECT_EQ(path.find("GalleryView"), std::string::npos) << path;
    if (path == "UI Root/MainView/Buttons/Button_Gallery") galleryButton = w["tapHere"].get<bool>();
  }
  EXPECT_TRUE(galleryButton);
  fs::remove(save);
}

TEST(ContentCheckCommand, ExitsOneWithALinePerFindingAndZeroWhenClean) {
  auto clean = RunDriver({"--check-content"});
  EXPECT_EQ(clean.code, 0) << clean.events;
  // The fixture has none of the house's tables, so what the prologue opens dangles.
  auto r = RunDriver({"--check-content", "--assets", std::string(HOTSPRING_ASSETS_DIR) + "/../tests/content/checker_fixture"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.events.find("Stage0.CustomFunc00 opens Stage0 \"1\": no table Stage0.csv\n"), std::string::npos)
      << r.events;
}

}  // namespace
