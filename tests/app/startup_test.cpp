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
