#include "engine/prefs.hpp"
#include "screens/game_over_view_controller.hpp"
#include "screens/stage_clear_view_controller.hpp"
#include "stage_fixture.hpp"

namespace stage_test {
namespace {

// Whole plays of the test stage, by taps on the virtual clock, as the driver plays it.
class FlowTest : public StageTest {
 public:
  FlowTest() {
    if (!world.HasScene("SceneTitle")) world.RegisterScene("SceneTitle", [](engine::World&) {});
  }
  void Ready() {
    PastTheFirstConversation();
    bottom()->RemoveCharacterImage();  // no blinks drawing from the scripted source
    rng = &Script();
  }
  bool TapArrow(const char* name) { return Tap(bottom()->goNavigation->Find(name)); }
  float Gauge() { return gauge()->CurrentProgressBarValue(); }
  engine::ScriptedRandom* rng = nullptr;
};

TEST_F(FlowTest, ARoomChangeTakesItsGaugeStep) {
  Ready();
  ASSERT_TRUE(bottom()->goNavigation->activeSelf());
  rng->PushInt(2);
  rng->PushFloat(0.9f);
  ASSERT_TRUE(TapArrow("Sprite_Right"));
  EXPECT_EQ(Sounds().back(), "view");
  EXPECT_EQ(Names("room").back(), "bg04");
  EXPECT_EQ(holder()->sp_RoomName->spriteName, "bg03");
  EXPECT_FLOAT_EQ(Gauge(), 0.995f);
  EXPECT_EQ(Count("gauge"), 1);
  for (int i = 0; i < 2; ++i) {
    rng->PushInt(2);
    rng->PushFloat(0.9f);
  }
  ASSERT_TRUE(TapArrow("Sprite_Left"));
  EXPECT_EQ(Names("room").back(), "bg03");
  ASSERT_TRUE(TapArrow("Sprite_Left"));
  EXPECT_EQ(Names("room").back(), "bg05");  // the floor wraps
  EXPECT_EQ(Count("gauge"), 3);
}

TEST_F(FlowTest, AMonsterAGameOverAndARecoveryThroughTheStandIn) {
  Ready();
  gauge()->gameObject()->GetComponent<engine::ProgressBar>()->SetValue(0.3f);
  rng->PushInt(1);  // the monster comes
  TapArrow("Sprite_Right");
  EXPECT_TRUE(stage()->goObokosama);
  RunFor(2.6);
  EXPECT_FLOAT_EQ(Gauge(), 0.0f);
  EXPECT_EQ(Names("notice", "index"), std::vector<std::string>{"61"});
  Advance();  // the notice closes, the bar comes back
  ASSERT_TRUE(bottom()->goNavigation->activeSelf());
  EXPECT_FALSE(stage()->goGuageOver);

  TapArrow("Sprite_Right");  // the next room step finds the gauge empty
  EXPECT_TRUE(stage()->goGuageOver);
  RunFor(5.9);
  rng->PushFloat(0.8f);  // the draw of the panel: the video is offered
  RunFor(0.2);
  auto* panel = stage()->gameOverView()->GetComponent<game::GameOverViewController>();
  EXPECT_EQ(Names("game_over", "form"), std::vector<std::string>{"advert"});
  ASSERT_TRUE(Tap(panel->oViewAdsButton.get()));
  EXPECT_EQ(video->plays, 1);
  RunFor(video->delay + 0.1);
  EXPECT_FLOAT_EQ(Gauge(), 0.5f);
  EXPECT_EQ(Count("recover"), 1);
  RunFor(1.1);
  EXPECT_TRUE(bottom()->goNavigation->activeSelf());
  // Play goes on: another step from the new value.
  rng->PushInt(2);
  rng->PushFloat(0.9f);
  gauge()->Pause(false);
  ASSERT_TRUE(TapArrow("Sprite_Right"));
  EXPECT_FLOAT_EQ(Gauge(), 0.495f);
}

TEST_F(FlowTest, AStageClearRecordsTheStageAndNextLoadsTheFollowingOne) {
  Ready();
  stage()->ShowConversationAtIndex("3");
  Advance();
  RunFor(2.0);
  EXPECT_EQ(world.prefs().GetString("User.Stage_Clear", ""), "0:1:0:0:0:0:0:0");
  GameObject* view = nullptr;
  world.ForEachObject([&](GameObject& o) {
    if (!view && o.GetComponent<game::StageClearViewController>()) view = &o;
  });
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Tap(view->GetComponent<game::StageClearViewController>()->goNextButton.get()));
  RunFor(1.1);
  EXPECT_EQ(Names("scene").back(), "SceneGame");
  EXPECT_EQ(Count("scene"), 2);
  EXPECT_EQ(game::AppManager::instance()->iChallengeStgNum(), 2);
}

}  // namespace
}  // namespace stage_test

namespace stage_test {
namespace {

// What the headless driver does: a fresh world on the fixture assets, PlayTestStage, then taps
// and messages by object name.
TEST(DriverEntryTest, PlayTestStagePlaysTheConversationsByName) {
  test_support::TempSave save("hs_stage");
  engine::World world(StageTest::Config(save.path()));
  game::PlayTestStage(world);
  auto run = [&](double s) {
    double end = world.time() + s;
    while (world.time() + 1e-9 < end) world.Step();
  };
  run(6.0);
  ASSERT_EQ(world.sceneName(), "SceneGame");
  for (int i = 0; i < 3; ++i) {
    run(1.5);
    EXPECT_TRUE(world.input().Tap(world.Find("Button_Next"))) << i;
  }
  run(0.2);
  EXPECT_EQ(world.events().Of("row").size(), 3u);
  EXPECT_EQ(world.events().Of("end").size(), 1u);
  EXPECT_TRUE(world.input().Tap(world.Find("Sprite_Right")));
  EXPECT_EQ(world.events().Of("room").back()["name"], "bg04");
  EXPECT_TRUE(world.SendMessage(world.Find("SceneManager"), "ShowObokosama"));
  run(2.6);
  EXPECT_EQ(world.events().Of("notice").back()["index"], "61");
  game::StageRegistry::Clear();
}

}  // namespace
}  // namespace stage_test
