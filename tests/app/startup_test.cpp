#include <gtest/gtest.h>

#include "app/run_driver.hpp"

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

}  // namespace
