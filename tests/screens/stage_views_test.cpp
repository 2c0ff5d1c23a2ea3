/*
 * Drives the stage clear, game over and menu screens through taps in a headless world and checks
 * what each one leaves behind. Each fixture opens its view from a template, which also runs its
 * start. The tests then tap the controller's buttons and read the event log, the recorded banner
 * and share calls, the callbacks that ran and the state of input. The log and the call list keep
 * growing until cleared, so a test clears them just before the action it measures. Delays are
 * checked by stepping game time, to within about a frame.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tweens.hpp"
#include "screens/game_over_view_controller.hpp"
#include "screens/menu_view_controller.hpp"
#include "screens/stage_clear_view_controller.hpp"
#include "screens_fixture.hpp"

namespace screens_test {
namespace {

using engine::GameObject;

// ---- stage clear

class StageClearTest : public ScreensTest {
 protected:
  StageClearTest() {
    // The tagged object has to exist before the view opens, because the view's start looks it up
    // and keeps a reference to it.
    auto* scene = world.CreateObject("SceneManager");
    scene->tag = "SceneManager";
    // Cleared between the setup and the opening, so that the log holds only what the view's own
    // start writes.
    world.events().Clear();
    view = Open(game::kStageClearTemplate);
    clear = view->GetComponent<game::StageClearViewController>();
    clear->SetupNextButton([this] { ++nextCallbacks; });
  }
  GameObject* view = nullptr;
  game::StageClearViewController* clear = nullptr;
  int nextCallbacks = 0;
};

TEST_F(StageClearTest, StartSwapsTheBannersAndPlaysTheJingle) {
  EXPECT_EQ(calls, (std::vector<std::string>{"banner 1 off", "banner 2 on"}));
  EXPECT_EQ(Audio(), (std::vector<std::string>{"stop all", "sound clear"}));
  // The black overlay is active from the start but fully transparent; its alpha is still 0 until a
  // leaving tap starts the fade.
  EXPECT_TRUE(clear->goFadeBlack->activeSelf());
  EXPECT_EQ(clear->mStageBaseController.get(), world.FindWithTag("SceneManager"));
}

TEST_F(StageClearTest, NextAdvancesTheStageAndLoadsTheGameAtOneSecond) {
  // An ordinary step, the step onto the last stage, and the last stage itself, where the number
  // stays at 7 instead of going on to 8.
  for (auto [from, to] : {std::pair{0, 1}, {6, 7}, {7, 7}}) {
    SCOPED_TRACE(from);
    // The name is empty until the first load, so the first case uses the fixture's view. After a
    // load the scene's builder has pointed ui at a new root, and the view must be opened again
    // under that one.
    if (world.sceneName() != "") {
      // Each case on a fresh view in the newly loaded scene.
      view = Open(game::kStageClearTemplate);
      clear = view->GetComponent<game::StageClearViewController>();
      clear->SetupNextButton([this] { ++nextCallbacks; });
    }
    app->iChallengeStgNum(from);
    // Opening the view has already recorded its own banner swap, the opposite of the one expected
    // here, so it is dropped before the tap.
    calls.clear();
    world.events().Clear();
    double t0 = world.time();
    ASSERT_TRUE(Tap(clear->goNextButton.get()));
    EXPECT_EQ(app->iChallengeStgNum(), to);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"start"});
    EXPECT_EQ(calls, (std::vector<std::string>{"banner 1 on", "banner 2 off"}));
    auto* fade = clear->taFadeBlack.get();
    // The fade is twice as long as the wait before the load, so the scene changes when the screen
    // is about half dark.
    EXPECT_FLOAT_EQ(fade->duration, 2);
    EXPECT_EQ(fade->direction(), engine::Tweener::Direction::Reverse);
    EXPECT_TRUE(fade->enabled());
    double loaded = TimeOfLoad(3);
    // TimeOfLoad counts scene events rather than comparing names. That matters from the second
    // case on, when the scene is already called SceneGame before the tap. Without a load it
    // returns -1, which fails here.
    EXPECT_NEAR(loaded - t0, 1.0, 1.0 / 60 + 1e-6);
    EXPECT_EQ(world.sceneName(), "SceneGame");
  }
  EXPECT_EQ(nextCallbacks, 0);  // kept, never run by the view
}

TEST_F(StageClearTest, TheFadeGoesToBlackWhileLeaving) {
  auto* fadeWidget = clear->goFadeBlack->GetComponent<engine::Widget>();
  EXPECT_FLOAT_EQ(fadeWidget->alpha(), 0);
  Tap(clear->goGoHomeButton.get());
  world.RunFor(0.5);
  // 0.5 s of a 2 s fade gives 0.5 / 2 = 0.25. One frame of 1/60 s moves the alpha by about 0.008,
  // so the tolerance covers two frames.
  EXPECT_NEAR(fadeWidget->alpha(), 0.25, 0.02);
}

TEST_F(StageClearTest, HomeLoadsTheTitle) {
  app->iChallengeStgNum(3);
  world.events().Clear();
  calls.clear();
  double t0 = world.time();
  ASSERT_TRUE(Tap(clear->goGoHomeButton.get()));
  EXPECT_EQ(Sounds(), std::vector<std::string>{"button"});
  EXPECT_EQ(calls, (std::vector<std::string>{"banner 1 on", "banner 2 off"}));
  double loaded = TimeOfLoad(3);
  EXPECT_NEAR(loaded - t0, 1.0, 1.0 / 60 + 1e-6);
  EXPECT_EQ(world.sceneName(), "SceneTitle");
  // Going home leaves the stage number alone, where the next button would have made it 4.
  EXPECT_EQ(app->iChallengeStgNum(), 3);
}

// Next and home share one flag: the first of them wins, whatever comes after.
TEST_F(StageClearTest, OnlyTheFirstLeavingTapCounts) {
  struct Case {
    const char* name;
    std::vector<bool> home;  // each tap: home (true) or next (false)
    const char* scene;
  };
  const Case cases[] = {
      {"home then next", {true, false}, "SceneTitle"},
      {"next twice", {false, false}, "SceneGame"},
      {"next then home", {false, true}, "SceneGame"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag is spent by the first leaving tap, so each case needs a view of its own.
    view = Open(game::kStageClearTemplate);
    clear = view->GetComponent<game::StageClearViewController>();
    clear->SetupNextButton([] {});
    app->iChallengeStgNum(2);
    world.events().Clear();
    for (bool home : c.home) Tap(home ? clear->goGoHomeButton.get() : clear->goNextButton.get());
    // The losing tap is silent as well: a second sound would mean that it had got past the flag.
    EXPECT_EQ(Sounds().size(), 1u);
    // Starting from 2, one counted next tap gives 3 and a home tap leaves 2. Two counted next taps
    // would give 4.
    EXPECT_LE(app->iChallengeStgNum(), 3);
    TimeOfLoad(3);
    EXPECT_EQ(world.sceneName(), c.scene);
  }
}

TEST_F(StageClearTest, ShareWorksBeforeAndAfterLeaving) {
  calls.clear();
  Tap(clear->goSnsButtonLine.get());
  Tap(clear->goSnsButtonTW.get());
  Tap(clear->goNextButton.get());
  Tap(clear->goSnsButtonLine.get());
  Tap(clear->goSnsButtonTW.get());
  // Two share taps before leaving and two after. Only the "share" entries are counted, because the
  // next tap adds its banner calls to the same list.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "share"), 4);
}

// ---- game over

// The stage engine's holder as the panel finds it on "SceneManager".
class FakeHolder : public engine::Component, public game::GameSceneHolder {
 public:
  engine::Ref<GameObject> header;
  GameObject* HeaderFooter() const override { return header.get(); }
};

class GameOverTest : public ScreensTest {
 protected:
  GameOverTest() {
    auto* scene = world.CreateObject("SceneManager");
    scene->tag = "SceneManager";
    auto* holder = scene->AddComponent<FakeHolder>();
    GameObject* header = world.CreateObject("HeaderFotter", ui);
    GameObject* top = world.CreateObject("Sprite_Top", header);
    label = world.CreateObject("Label", top);
    // Set before the panel opens, since its start reaches the label through this holder, by way of
    // Sprite_Top below the header.
    holder->header = header;
    view = Open(game::kGameOverTemplate);
    panel = view->GetComponent<game::GameOverViewController>();
  }
  // Records the name rather than a number, so a test sees which callbacks ran and in what order.
  // The lambda keeps the bare pointer, so pass string literals, which live long enough.
  std::function<void()> Count(const char* name) {
    return [this, name] { pressed.push_back(name); };
  }
  float AlphaOf(const engine::Ref<GameObject>& form) { return form->GetComponent<engine::Widget>()->alpha(); }
  // The forms shown since the log was last cleared, in order, as "advert" or "plain".
  std::vector<std::string> Forms() {
    std::vector<std::string> out;
    for (auto& e : world.events().Of("game_over")) out.push_back(e["form"]);
    return out;
  }

  GameObject* label = nullptr;
  GameObject* view = nullptr;
  game::GameOverViewController* panel = nullptr;
  std::vector<std::string> pressed;
};

TEST_F(GameOverTest, StartHidesTheHeaderLabelAndShowsNoForm) {
  EXPECT_FALSE(label->activeSelf());
  EXPECT_FALSE(panel->oGameobjAds->activeSelf());
  EXPECT_FALSE(panel->oGameobjNoAds->activeSelf());
  EXPECT_TRUE(Forms().empty());
}

TEST_F(GameOverTest, StartWithoutAStageLogsAndGoesOn) {
  world.Destroy(world.Find("SceneManager"));
  // Lets a frame pass so that the stage object is gone before the second panel starts and looks
  // for it.
  world.RunFrames(1);
  GameObject* other = Open(game::kGameOverTemplate);
  EXPECT_TRUE(world.log().Contains("Sprite_Top/Label"));
  EXPECT_TRUE(other->alive());
}

TEST_F(GameOverTest, AdvertFormFadesInAndHidesThePlainOne) {
  panel->SetupAds(Count("watch"), Count("give up"));
  EXPECT_TRUE(panel->oGameobjAds->activeSelf());
  EXPECT_FALSE(panel->oGameobjNoAds->activeSelf());
  // Read before any frame has run: the setup call itself must zero the alpha, or the form would
  // show at full strength for a moment.
  EXPECT_FLOAT_EQ(AlphaOf(panel->oGameobjAds), 0);
  auto* fade = panel->oGameobjAds->GetComponent<engine::TweenAlpha>();
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->duration, 0.5f);
  world.RunFor(0.25);
  // Half of the 0.5 s fade. One frame moves the alpha by about 0.033, hence the wider tolerance.
  EXPECT_NEAR(AlphaOf(panel->oGameobjAds), 0.5, 0.05);
  world.RunFor(0.3);
  EXPECT_FLOAT_EQ(AlphaOf(panel->oGameobjAds), 1);
  EXPECT_EQ(Forms(), std::vector<std::string>{"advert"});
}

TEST_F(GameOverTest, PlainFormAfterTheAdvertFormFadesFromZeroAgain) {
  panel->SetupAds(Count("watch"), Count("give up"));
  // Long enough for the advert form's fade to finish, so the plain form's zero below comes from
  // its own setup.
  world.RunFor(1);
  panel->SetupNoAds(Count("main"), Count("second"));
  EXPECT_FALSE(panel->oGameobjAds->activeSelf());
  EXPECT_TRUE(panel->oGameobjNoAds->activeSelf());
  EXPECT_FLOAT_EQ(AlphaOf(panel->oGameobjNoAds), 0);
  world.RunFor(0.55);
  EXPECT_FLOAT_EQ(AlphaOf(panel->oGameobjNoAds), 1);
  EXPECT_EQ(Forms(), (std::vector<std::string>{"advert", "plain"}));
}

// Each button runs its own callback and no other, once: later taps on the form's buttons do
// nothing.
TEST_F(GameOverTest, ButtonTable) {
  struct Case {
    bool ads;
    const char* button;
    const char* runs;
  };
  const Case cases[] = {
      {true, "watch", "watch"},
      {true, "close", "give up"},
      {false, "main", "main"},
      {false, "second", "second"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    view = Open(game::kGameOverTemplate);
    panel = view->GetComponent<game::GameOverViewController>();
    world.input().SetEnabled(true);
    pressed.clear();
    world.events().Clear();
    if (c.ads)
      panel->SetupAds(Count("watch"), Count("give up"));
    else
      panel->SetupNoAds(Count("main"), Count("second"));
    std::string b = c.button;
    // The last branch stands for "second"; a new case with another name would fall into it too.
    GameObject* button = b == "watch"    ? panel->oViewAdsButton.get()
                         : b == "close"  ? panel->oCloseButton.get()
                         : b == "main"   ? panel->oMainGameButton.get()
                                         : panel->oViewAdsTestButton.get();
    // The other button of the same form, which must go dead together with the tapped one.
    GameObject* sibling = b == "watch"   ? panel->oCloseButton.get()
                          : b == "close" ? panel->oViewAdsButton.get()
                          : b == "main"  ? panel->oViewAdsTestButton.get()
                                         : panel->oMainGameButton.get();
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(pressed, std::vector<std::string>{c.runs});
    EXPECT_TRUE(Sounds().empty());
    // Later taps, on the same button or its sibling, whenever input lets them through.
    world.input().SetEnabled(true);
    Tap(button);
    Tap(sibling);
    EXPECT_EQ(pressed.size(), 1u);
    world.Destroy(view);
    world.RunFrames(1);
  }
}

TEST_F(GameOverTest, GivingUpShowsThePlainFormWithFreshButtons) {
  // Swaps the forms from inside the advert button's own callback. The spent state belongs to the
  // earlier setup, so the new form's buttons must answer, and input must still be on for the next
  // tap.
  panel->SetupAds(Count("watch"), [this] {
    pressed.push_back("give up");
    panel->SetupNoAds(Count("main"), Count("second"));
  });
  ASSERT_TRUE(Tap(panel->oCloseButton.get()));
  EXPECT_TRUE(panel->oGameobjNoAds->activeSelf());
  ASSERT_TRUE(Tap(panel->oMainGameButton.get()));
  EXPECT_EQ(pressed, (std::vector<std::string>{"give up", "main"}));
}

// The plain form's buttons both lead to the title: input goes off at the tap for the 2 s of the
// return, and the scene that the callback asks for loads.
TEST_F(GameOverTest, LeavingForTheTitleTurnsInputOffForTwoSeconds) {
  // The callbacks only set a flag and load nothing, so input coming back after 2 s is the panel's
  // own doing and not that of a new scene.
  bool leave = false;
  panel->SetupNoAds([&] { leave = true; }, [&] { leave = true; });
  double t0 = world.time();
  ASSERT_TRUE(Tap(panel->oMainGameButton.get()));
  EXPECT_TRUE(leave);
  EXPECT_FALSE(world.input().enabled());
  EXPECT_FALSE(Tap(panel->oViewAdsTestButton.get()));
  while (world.time() < t0 + 1.95) world.Step();
  // Looked at 0.05 s, or three frames, before and after the 2 s mark, so that frame rounding
  // cannot decide the result.
  EXPECT_FALSE(world.input().enabled());
  while (world.time() < t0 + 2.05) world.Step();
  EXPECT_TRUE(world.input().enabled());
}

TEST_F(GameOverTest, AReturnThatLoadsTheTitleLoadsItOnce) {
  int loads = 0;
  auto back = [this, &loads] {
    ++loads;
    // This lambda is a coroutine, so it captures nothing and takes the world as a parameter.
    // Captures would live in the temporary closure, which is gone once this statement ends, while
    // the routine still has 2 s to wait; parameters are kept in the coroutine's own frame.
    panel->StartRoutine([](engine::World& w) -> engine::Routine {
      co_await engine::WaitSeconds(2);
      w.LoadScene("SceneTitle");
    }(world));
  };
  panel->SetupNoAds(back, back);
  double t0 = world.time();
  Tap(panel->oMainGameButton.get());
  world.input().SetEnabled(true);  // even if something let taps through again
  Tap(panel->oViewAdsTestButton.get());
  double loaded = TimeOfLoad(3);
  // Counts how often the callback ran. A second run would start a second routine and ask for the
  // title twice.
  EXPECT_EQ(loads, 1);
  EXPECT_NEAR(loaded - t0, 2.0, 1.0 / 60 + 1e-6);
  EXPECT_EQ(world.sceneName(), "SceneTitle");
}

TEST_F(GameOverTest, TheAdvertFormLeavesInputAlone) {
  panel->SetupAds(Count("watch"), Count("give up"));
  Tap(panel->oViewAdsButton.get());
  // Only a bound button of the plain form turns input off; the advert form may be followed by the
  // plain one, which needs taps at once.
  EXPECT_TRUE(world.input().enabled());
}

TEST_F(GameOverTest, PlainFormWithoutCallbacks) {
  panel->SetupNoAds();
  EXPECT_TRUE(panel->oGameobjNoAds->activeSelf());
  EXPECT_TRUE(Tap(panel->oMainGameButton.get()));
  EXPECT_TRUE(pressed.empty());
  // Nothing is bound, so nothing leaves: input stays on.
  EXPECT_TRUE(world.input().enabled());
}

// The argument-free form binds nothing: the buttons keep what an earlier call gave them.
TEST_F(GameOverTest, PlainFormWithoutCallbacksKeepsEarlierBindings) {
  struct Case {
    const char* name;
    bool boundBefore;
    std::vector<std::string> runs;
    // Input right after the tap: off only where a bound button ran and began the return.
    bool inputAfter;
  };
  const Case cases[] = {
      {"fresh panel", false, {}, true},
      {"after a plain form with callbacks", true, {"main"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view = Open(game::kGameOverTemplate);
    panel = view->GetComponent<game::GameOverViewController>();
    world.input().SetEnabled(true);
    pressed.clear();
    if (c.boundBefore) panel->SetupNoAds(Count("main"), Count("second"));
    // Called on top of the earlier binding in the second case, so "main" still runs there, while
    // the fresh panel has nothing to run.
    panel->SetupNoAds();
    ASSERT_TRUE(Tap(panel->oMainGameButton.get()));
    EXPECT_EQ(pressed, c.runs);
    EXPECT_EQ(world.input().enabled(), c.inputAfter);
    world.Destroy(view);
    world.RunFrames(1);
  }
}

// ---- menu stand-in

class MenuTest : public ScreensTest {
 protected:
  MenuTest() {
    view = Open(game::kMenuViewTemplate);
    menu = view->GetComponent<game::MenuViewController>();
  }
  GameObject* view = nullptr;
  game::MenuViewController* menu = nullptr;
};

TEST_F(MenuTest, TitleAndCloseRaiseOnCloseAfterTheirSound) {
  std::vector<std::string> order;
  // Notes how many sounds were logged when the callback ran. If OnClose came before the sound, the
  // first entry would read "close after 0".
  menu->OnClose = [&] { order.push_back("close after " + std::to_string(Sounds().size())); };
  world.events().Clear();
  Tap(menu->oButtonTitle.get());
  Tap(menu->oButtonClose.get());
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"cancel", "cancel"}));
  EXPECT_EQ(order, (std::vector<std::string>{"close after 1", "close after 2"}));
}

// An unset OnClose is skipped, and the buttons still play their sound.
TEST_F(MenuTest, WithoutOnCloseOnlyTheSound) {
  world.events().Clear();
  Tap(menu->oButtonTitle.get());
  Tap(menu->oButtonClose.get());
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"cancel", "cancel"}));
}

TEST_F(MenuTest, OnCloseMayDestroyTheMenu) {
  // Taken beforehand, because the raw view pointer cannot tell that its object is gone, while the
  // Ref turns empty.
  engine::Ref<GameObject> ref = view;
  // The view goes away inside its own button's tap, so the controller must be done with its own
  // state before it raises OnClose.
  menu->OnClose = [&] { world.Destroy(view); };
  Tap(menu->oButtonClose.get());
  world.RunFrames(1);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace screens_test
