#include <gtest/gtest.h>

#include "content/rooms/bg08.hpp"
#include "content/rooms/bg09.hpp"
#include "content/rooms/bg10.hpp"
#include "engine/ui/controls.hpp"
#include "foundation/global_data.hpp"
#include "room_fixture.hpp"

namespace game {
namespace {

// The rooms outside inside the game scene, with the stage engine's test stage behind them.
class OutsideSceneTest : public room_test::RoomTest {
 protected:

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
TEST_F(OutsideSceneTest, WayBackLeadsToTheGardenWithoutASetUp) {
  Enter();
  engine::GameObject* onsen = ShowOnsen();
  ASSERT_NE(onsen, nullptr);
  world.Step();
  EXPECT_FALSE(bottom()->goNavigation->activeSelf());
  const float gaugeBefore = gauge()->CurrentProgressBarValue();
  const auto callsBefore = Calls();
  const auto soundsBefore = Sounds().size();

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
  // One "view", from the floor change; the way back itself plays nothing.
  const auto sounds = Sounds();
  ASSERT_EQ(sounds.size(), soundsBefore + 1);
  EXPECT_EQ(sounds.back(), "view");
}

// Inside the game scene the ways that sit low in the room keep their place against the bottom
// view, and nothing is missed.
TEST_F(OutsideSceneTest, LowWaysAnchorToTheBottomView) {
  Enter();
  world.log().Clear();
  const engine::Widget* view = bottom()->gameObject()->GetComponent<engine::Widget>();
  struct Case {
    const char* room;
    const char* way;
  };
  const Case cases[] = {{"bg08", "Go_Navigation01"}, {"bg09", "Go_Navigation"}, {"bg10", "Button_GoBack"}};
  for (const auto& c : cases) {
    engine::GameObject* room = Show(c.room, 3);
    auto* anchor = room->Find(c.way)->GetComponent<engine::Anchor>();
    ASSERT_NE(anchor, nullptr) << c.room;
    EXPECT_EQ(anchor->target.get(), view) << c.room;
  }
  EXPECT_FALSE(Warned());
}

// The roof's two ways are its vertical arrows: the stage switches them by number (stage 7 starts
// on the roof with both off).
TEST_F(OutsideSceneTest, RoofWaysAreTheVerticalArrows) {
  Enter();
  engine::GameObject* roof = Show("bg08", 7);
  auto* script = roof->GetComponent<bg08>();
  ASSERT_NE(script, nullptr);
  stage()->SetupVerticalArrow(0, false);
  EXPECT_FALSE(script->go_Navi_GotoRoom->activeSelf());
  EXPECT_TRUE(script->go_Navi_Goto1Floor->activeSelf());
  stage()->SetupVerticalArrow(1, false);
  EXPECT_FALSE(script->go_Navi_Goto1Floor->activeSelf());
  script->ShowArror();
  EXPECT_TRUE(script->go_Navi_GotoRoom->activeSelf());
  EXPECT_TRUE(script->go_Navi_Goto1Floor->activeSelf());
}

}  // namespace
}  // namespace game
