#include "screens/start_animation_controller.hpp"
#include "stage_fixture.hpp"

namespace stage_test {
namespace {

using StartTest = StageTest;

GameObject* TitleView(engine::World& world) {
  GameObject* found = nullptr;
  world.ForEachObject([&](GameObject& o) {
    if (!found && o.GetComponent<game::StartAnimationController>()) found = &o;
  });
  return found;
}

TEST_F(StartTest, TitleAtOnceSubtitleAtTwoSecondsThenMusicAndTheStartHookAfterTheCallback) {
  Load();
  // At once: the start room, its header name, the start row's sound and the title view.
  EXPECT_EQ(stage()->nowBg(), "bg03");
  EXPECT_NE(world.Find("UI Root/Background/bg03(Clone)"), nullptr);
  EXPECT_EQ(holder()->sp_RoomName->spriteName, "bg03");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"se_door"});
  GameObject* title = TitleView(world);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Find("Sprite_StageNum")->GetComponent<engine::Sprite>()->spriteName, "stagetitle01");

  RunFor(1.9);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"se_door"});
  RunFor(0.2);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"se_door", "subtitle"}));
  EXPECT_TRUE(Music().empty());
  EXPECT_FALSE(Called("CustomFunc00"));

  // The title's background fade ends 3 s into the animation.
  RunFor(2.8);
  EXPECT_TRUE(Music().empty());
  RunFor(0.3);
  EXPECT_EQ(Music(), std::vector<std::string>{"bgm_main"});
  EXPECT_EQ(TitleView(world), nullptr);
  // The hook ran after the callback had returned: it found the view gone and opened "1".
  EXPECT_EQ(Calls().front(), "CustomFunc00");
  EXPECT_EQ(Names("conversation", "index"), std::vector<std::string>{"1"});
  EXPECT_EQ(Count("floor"), 1);
}

TEST_F(StartTest, TheSubtitleSoundPlaysEvenWhileOneIsStillSounding) {
  Load();
  RunFor(1.8);
  world.audio().PlaySound("subtitle");  // still sounding at 2 s
  RunFor(0.3);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"se_door", "subtitle", "subtitle"}));
}

TEST_F(StartTest, DebugSkipsTheTitleAnimationAndShowsTheTestersButtons) {
  Load();
  stage()->IsDebug = true;
  RunFor(2.1);
  // The callback ran inside StartAnimation: music at once, the hook on the next pass.
  EXPECT_EQ(Music(), std::vector<std::string>{"bgm_main"});
  RunFor(0.1);
  EXPECT_TRUE(Called("CustomFunc00"));
}

TEST_F(StartTest, DebugFromTheStartShowsTheTestersButtons) {
  // A stage script may set the flag before the start-up runs.
  game::StageRegistry::Register(1, [](GameObject& o) -> game::StageBase* {
    auto* s = o.AddComponent<TestStage>();
    s->IsDebug = true;
    return s;
  });
  Load();
  EXPECT_TRUE(holder()->goDebugBtns->activeSelf());
}

TEST_F(StartTest, SplitRunsOfOneIndexFormOneConversationAtTheFirstPlace) {
  Load();
  const auto& table = stage()->conversations();
  const game::RowList* rows = table.Find("14");
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0]->Find("Sentence"), "前半。");
  EXPECT_EQ((*rows)[1]->Find("Sentence"), "後半。");
  auto keys = table.keys();
  auto at = [&](const std::string& k) { return std::find(keys.begin(), keys.end(), k) - keys.begin(); };
  EXPECT_LT(at("14"), at("15"));
  EXPECT_EQ(stage()->mListCommon.keys(), (std::vector<std::string>{"61", "62", "64", "70"}));
}

TEST_F(StartTest, WithoutAHolderNothingStartsAndEveryFrameSaysSo) {
  // A scene object with a stage but no holder.
  game::AppManager::instance()->iChallengeStgNum(1);
  GameObject* sm = world.CreateObject("SceneManager");
  sm->tag = "SceneManager";
  sm->AddComponent<TestStage>();
  world.RunFrames(3);
  EXPECT_GE(world.log().Count("なし"), 2);
  EXPECT_TRUE(world.events().Of("conversation").empty());
}

}  // namespace
}  // namespace stage_test
