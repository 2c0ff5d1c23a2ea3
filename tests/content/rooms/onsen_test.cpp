#include <gtest/gtest.h>

#include "content/content.hpp"
#include "content/rooms/bg10.hpp"
#include "content/rooms/bg09.hpp"
#include "foundation/global_data.hpp"
#include "stage/stage_fixture.hpp"

namespace game {
namespace {

// The hot spring inside the game scene, with the stage engine's test stage behind it.
class OnsenTest : public stage_test::StageTest {
 protected:
  OnsenTest() { RegisterRoomsOutside(world); }

  engine::GameObject* ShowOnsen() {
    stage()->SetupFloor(GlobalData::Instance()->Map_Onsen, 0);
    return stage()->ShowRoom("bg10");
  }
  engine::GameObject* ShownRoom() {
    auto* bg = holder()->goTextureBG->gameObject();
    return bg->childCount() == 1 ? bg->child(0) : nullptr;
  }
};

// The way back shows the garden's first room with the navigation bar, and nothing else: no room
// set-up, so the gauge keeps its value.
TEST_F(OnsenTest, WayBackLeadsToTheGardenWithoutASetUp) {
  LoadAndStart();
  engine::GameObject* onsen = ShowOnsen();
  ASSERT_NE(onsen, nullptr);
  world.Step();
  EXPECT_FALSE(bottom()->goNavigation->activeSelf());
  const float gaugeBefore = gauge()->CurrentProgressBarValue();
  const auto callsBefore = Calls();

  ASSERT_TRUE(Tap(onsen->GetComponent<bg10>()->oButtonGoBack.get()));
  world.Step();

  EXPECT_EQ(stage()->nowBg(), "bg09");
  EXPECT_EQ(stage()->mCurrentFloor.Current(), "bg09");
  EXPECT_EQ(stage()->mCurrentFloor.size(), GlobalData::Instance()->Map_Garden.size());
  engine::GameObject* garden = ShownRoom();
  ASSERT_NE(garden, nullptr);
  EXPECT_EQ(garden->tag, "bg09");
  EXPECT_NE(garden->GetComponent<bg09>(), nullptr);
  EXPECT_TRUE(bottom()->goNavigation->activeSelf());
  EXPECT_FLOAT_EQ(gauge()->CurrentProgressBarValue(), gaugeBefore);
  EXPECT_EQ(Calls(), callsBefore);
}

// Inside the game scene the rooms find their holder and say nothing about missing one.
TEST_F(OnsenTest, RoomsFindTheGameScene) {
  LoadAndStart();
  world.log().Clear();
  for (const char* room : {"bg08", "bg09", "bg10"}) {
    stage()->ShowRoom(room);
    world.Step();
  }
  EXPECT_FALSE(world.log().Contains("no SceneManager holder"));
  EXPECT_FALSE(world.log().Contains("no stage here"));
}

}  // namespace
}  // namespace game
