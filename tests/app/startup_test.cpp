#include <gtest/gtest.h>

#include "app/run_driver.hpp"
#include "engine/world.hpp"
#include "foundation/app_manager.hpp"

namespace {

using namespace app_test;

// The executable starts in the real start-up scene, which moves on to the title after 0.5 s.
TEST(StartUp, ReachesTheTitleHalfASecondAfterLaunch) {
  auto r = RunDriver({"--headless", "--save", TempPath("startup.save"), "--script", "-"}, "wait 1\n");
  ASSERT_EQ(r.code, 0) << r.err;
  auto scenes = Of(r.events, "scene");
  ASSERT_EQ(scenes.size(), 2u) << r.events;
  EXPECT_EQ(scenes[0]["name"], "SceneInit");
  EXPECT_EQ(scenes[1]["name"], "SceneTitle");
  double launch = scenes[0]["t"], title = scenes[1]["t"];
  EXPECT_NEAR(title - launch, 0.5, 1.0 / 60 + 1e-9);
}

// As the stage select does: the managers come up, then the game scene loads on that stage.
TEST(StartUp, StageOptionGoesFromTheStartUpSceneToTheGameOnThatStage) {
  for (int stage : {0, 5, 7}) {
    app::Options options;
    options.headless = true;
    options.stage = stage;
    auto world = app::MakeWorld(options);
    world->RunFor(0.4);
    EXPECT_EQ(world->sceneName(), "SceneInit");
    world->RunFor(0.2);
    EXPECT_EQ(world->sceneName(), "SceneGame");
    ASSERT_NE(game::AppManager::instance(), nullptr);
    EXPECT_EQ(game::AppManager::instance()->iChallengeStgNum(), stage);
  }
}

}  // namespace

namespace {

std::string SourceDir() { return std::string(HOTSPRING_ASSETS_DIR) + "/.."; }

// The test stage through the executable's own driver: the start title, conversation "1" row by
// row, a room change with its gauge step, and a monster encounter.
TEST(TestStageScript, PlaysConversationRoomChangeAndEncounter) {
  auto r = RunDriver({"--headless", "--test-stage", "--assets", SourceDir() + "/tests/stage/assets", "--script",
                      std::string(HOTSPRING_ASSETS_DIR) + "/scripts/test_stage.txt"});
  ASSERT_EQ(r.code, 0) << r.err;
  auto rows = Of(r.events, "row");
  ASSERT_GE(rows.size(), 3u) << r.events;
  EXPECT_EQ(rows[0]["name"], "真澄");
  EXPECT_EQ(Of(r.events, "end").at(0)["call"], "ShowAndClose");
  auto rooms = Of(r.events, "room");
  ASSERT_FALSE(rooms.empty());
  EXPECT_EQ(rooms.back()["name"], "bg04");
  auto gauge = Of(r.events, "gauge");
  ASSERT_GE(gauge.size(), 2u);
  EXPECT_DOUBLE_EQ(gauge[0]["value"].get<double>(), 0.995);  // the room step
  EXPECT_LT(gauge[1]["value"].get<double>(), 0.995);           // the monster's bite
  EXPECT_EQ(Of(r.events, "notice").at(0)["index"], "61");
}

TEST(TestStageScript, ExcludesAnotherStartScene) {
  auto r = RunDriver({"--headless", "--test-stage", "--scene", "Demo"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("exclude each other"), std::string::npos);
}

}  // namespace

namespace {

using namespace app_test;

// The review flag is written without a save; however the run ends, it must be in the file that
// the next launch reads.
TEST(RunEnd, WhatIsUnsavedReachesTheSaveFile) {
  struct Case {
    const char* name;
    std::string script;  // empty: the window front end
  };
  const Case cases[] = {
      {"end of the script", "frames 2\nsend AppManager SetIsReviewed\nframes 2\n"},
      {"quit line", "send AppManager SetIsReviewed\nquit\nframes 2\n"},
      {"window closed", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string save = TempPath("run_end.save");
    std::istringstream in(c.script);
    std::ostringstream out, err;
    int code = 0;
    if (c.script.empty()) {
      code = app::RunApp({"--save", save}, in, out, err, [](engine::World& world) {
        world.Step();
        world.SendMessage(world.Find("AppManager"), "SetIsReviewed");
        world.Step();
        return 0;  // the player closed the window
      });
    } else {
      code = app::RunApp({"--headless", "--save", save, "--script", "-"}, in, out, err);
    }
    ASSERT_EQ(code, 0) << err.str();
    // The next launch's view of the file.
    auto file = json::parse(ReadFile(save), nullptr, false);
    ASSERT_TRUE(file.is_object()) << ReadFile(save);
    EXPECT_EQ(file["values"]["User.Review"], (json{{"int", 1}}));
    fs::remove(save);
    fs::remove(save + ".bak");
  }
}

}  // namespace
