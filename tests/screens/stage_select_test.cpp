#include <string>
#include <vector>

#include "engine/prefs.hpp"
#include "engine/tween/tweens.hpp"
#include "screens/scene_change.hpp"
#include "screens/stage_view_controller.hpp"
#include "screens/start_animation_controller.hpp"
#include "screens_fixture.hpp"

namespace screens_test {
namespace {

using engine::GameObject;
using game::StageViewController;

class StageSelectTest : public ScreensTest {
 protected:
  GameObject* OpenWith(const std::string& cleared) {
    world.prefs().SetString("User.Stage_Clear", cleared);
    view = Open(game::kStageViewTemplate);
    controller = view->GetComponent<StageViewController>();
    return view;
  }
  GameObject* Button(int i) { return controller->oButtons->Find("Stage" + std::to_string(i)); }
  std::vector<int> Shown() {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i)
      if (Button(i)->activeSelf()) out.push_back(i);
    return out;
  }
  GameObject* view = nullptr;
  StageViewController* controller = nullptr;
};

// The buttons of every cleared stage plus the one after the highest cleared. Normal play cannot
// leave a gap below the highest cleared stage; the rule still skips one.
TEST(StageSelectRule, EnabledStagesTable) {
  struct Case {
    std::vector<int32_t> cleared;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0}, {0}},
      {{1, 1, 0, 1, 0, 0, 0, 0}, {0, 1, 3, 4}},
      {{1, 1, 1, 1, 1, 1, 1, 0}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {{1, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {{1, 0, 0, 0, 0, 0, 0, 0}, {0, 1}},
      {{0, 0, 0, 0, 0, 0, 0, 1}, {7}},
      {{1, 2, 0, 0, 0, 0, 0, 0}, {0, 1}},          // only 1 counts as cleared
      {{1, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 3, 4, 5, 6}},  // a shorter list shows fewer buttons
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(StageViewController::EnabledStages(c.cleared), c.shown);
}

// The view applies the rule to the save data and shows those buttons, leaving the rest hidden.
TEST_F(StageSelectTest, TheViewShowsTheButtonsOfTheSaveData) {
  struct Case {
    const char* saved;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {"0:0:0:0:0:0:0:0", {0}},
      {"1:1:0:1:0:0:0:0", {0, 1, 3, 4}},
      {"1:1:1:1:1:1:1:1", {0, 1, 2, 3, 4, 5, 6, 7}},
      {"1:x:1:0:0:0:0:0", {0, 2, 3}},  // not a number: not cleared
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    OpenWith(c.saved);
    EXPECT_EQ(Shown(), c.shown);
    world.Destroy(view);
    world.RunFrames(1);
  }
}

TEST_F(StageSelectTest, AFreshSaveOffersTheFirstStage) {
  view = Open(game::kStageViewTemplate);
  controller = view->GetComponent<StageViewController>();
  EXPECT_EQ(Shown(), std::vector<int>{0});
}

TEST_F(StageSelectTest, StartPlaysTheMusic) {
  world.events().Clear();
  OpenWith("1:0:0:0:0:0:0:0");
  EXPECT_EQ(Audio(), std::vector<std::string>{"music bgm_stageselect"});
}

// The first stage tap wins: "start", the stage number at once, "SceneGame" 0.5 s later. Taps
// are off from the choice on, so neither another stage nor the close button gets through.
TEST_F(StageSelectTest, TwoQuickTapsStartOnlyTheFirstStage) {
  OpenWith("1:1:1:0:0:0:0:0");
  bool closed = false;
  controller->OnClose = [&closed] { closed = true; };
  world.events().Clear();
  double t0 = world.time();
  ASSERT_TRUE(Tap(Button(2)));
  EXPECT_FALSE(Tap(Button(1)));
  EXPECT_EQ(app->iChallengeStgNum(), 2);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"start"});
  EXPECT_TRUE(controller->goFadeBlack->activeSelf());
  world.RunFrames(1);
  EXPECT_FALSE(Tap(Button(3)));
  EXPECT_FALSE(Tap(controller->oButtonClose.get()));
  EXPECT_FALSE(closed);
  // A stray tap that still reached the button would not start a second choice either.
  world.input().SetEnabled(true);
  EXPECT_TRUE(Tap(Button(3)));
  double loaded = TimeOfLoad(2);
  EXPECT_NEAR(loaded - t0, 0.5, 1.0 / 60 + 1e-6);
  EXPECT_GE(loaded - t0, 0.5 - 1e-6);
  EXPECT_EQ(world.sceneName(), "SceneGame");
  EXPECT_EQ(app->iChallengeStgNum(), 2);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"start"});
}

// The load after a wait comes from an object of its own, whoever asked for it, and the taps come
// back with the next scene; a scene that is not there gives them back at once.
TEST_F(StageSelectTest, TheLoadAfterAWaitOutlivesItsAskerOrGivesTheTapsBack) {
  struct Case {
    const char* scene;
    const char* loaded;  // the scene after the wait
  };
  const Case cases[] = {{"SceneGame", "SceneGame"}, {"NoSuchScene", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    std::string before = world.sceneName();
    GameObject* asker = world.CreateObject("Asker", ui);
    world.input().SetEnabled(false);
    game::LoadSceneAfter(world, c.scene, 0.5);
    world.Destroy(asker);
    world.RunFor(0.45);
    EXPECT_EQ(world.sceneName(), before);
    world.RunFor(0.1);
    EXPECT_EQ(world.sceneName(), *c.loaded ? std::string(c.loaded) : before);
    // The next scene's camera, or the loader itself.
    EXPECT_TRUE(world.input().enabled());
  }
}

TEST_F(StageSelectTest, CloseRaisesOnCloseEveryTimeWithoutASound) {
  OpenWith("0:0:0:0:0:0:0:0");
  int closes = 0;
  controller->OnClose = [&] { ++closes; };
  world.events().Clear();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap(controller->oButtonClose.get()));
  EXPECT_EQ(closes, 3);
  EXPECT_TRUE(Sounds().empty());
  // With no OnClose set a tap does nothing.
  controller->OnClose = nullptr;
  EXPECT_TRUE(Tap(controller->oButtonClose.get()));
}

// ---- stage-start title

class StartTitleTest : public ScreensTest {
 protected:
  StartTitleTest() {
    view = Open(game::kStartAnimationTemplate);
    title = view->GetComponent<game::StartAnimationController>();
  }
  GameObject* view = nullptr;
  game::StartAnimationController* title = nullptr;
};

TEST_F(StartTitleTest, StageNumberSprite) {
  for (auto [stage, sprite] : {std::pair{0, "stagetitle00"}, {3, "stagetitle03"}, {7, "stagetitle07"}}) {
    title->SetupCurrentStage(stage);
    EXPECT_EQ(title->go_StageNum->GetComponent<engine::Sprite>()->spriteName, sprite);
  }
}

TEST_F(StartTitleTest, TheChildrenCarryTheirTemplateNames) {
  EXPECT_EQ(title->go_BG.get(), view->Find("Sprite_Background"));
  EXPECT_EQ(title->go_line.get(), view->Find("Sprite_Line"));
  EXPECT_EQ(title->go_StageNum.get(), view->Find("Sprite_StageNum"));
}

TEST_F(StartTitleTest, SkipCallsBackInsideTheCallAndPlaysNothing) {
  int calls = 0;
  title->StartAnimation(true, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(title->go_BG->GetComponent<engine::TweenAlpha>()->enabled());
  EXPECT_FALSE(title->go_line->GetComponent<engine::TweenPosition>()->enabled());
}

// All five tweens play; the callback runs once, when the background's fade ends and not when the
// others end.
TEST_F(StartTitleTest, TheCallbackComesOnceAtTheEndOfTheBackgroundFade) {
  auto* bgFade = title->go_BG->GetComponent<engine::TweenAlpha>();
  std::vector<engine::Tweener*> others = {
      title->go_line->GetComponent<engine::TweenPosition>(), title->go_line->GetComponent<engine::TweenAlpha>(),
      title->go_StageNum->GetComponent<engine::TweenPosition>(),
      title->go_StageNum->GetComponent<engine::TweenAlpha>()};
  std::vector<double> done;
  double t0 = world.time();
  title->StartAnimation(false, [&] { done.push_back(world.time()); });
  EXPECT_TRUE(bgFade->enabled());
  for (auto* t : others) EXPECT_TRUE(t->enabled());
  double bgEnd = bgFade->delay + bgFade->duration;
  double othersEnd = 0;
  for (auto* t : others) othersEnd = std::max(othersEnd, static_cast<double>(t->delay + t->duration));
  ASSERT_LT(othersEnd + 0.1, bgEnd);
  while (world.time() < t0 + othersEnd + 0.05) world.Step();
  for (auto* t : others) EXPECT_FALSE(t->enabled());
  EXPECT_TRUE(done.empty());
  while (world.time() < t0 + bgEnd + 0.5) world.Step();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_NEAR(done[0] - t0, bgEnd, 2.0 / 60);
  // Played again, the earlier callback does not run a second time.
  bgFade->ResetToBeginning();
  bgFade->PlayForward();
  world.RunFor(bgEnd + 0.5);
  EXPECT_EQ(done.size(), 1u);
}

TEST_F(StartTitleTest, TheFinishedCallbackMayDestroyTheView) {
  engine::Ref<GameObject> ref = view;
  title->StartAnimation(false, [&] { world.Destroy(view); });
  world.RunFor(5);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace screens_test
