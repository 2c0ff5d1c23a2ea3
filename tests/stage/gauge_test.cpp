#include <functional>

#include "screens/game_over_view_controller.hpp"
#include "stage/stage_ui.hpp"
#include "stage_fixture.hpp"

namespace stage_test {
namespace {

class GaugeTest : public StageTest {
 public:
  GaugeTest() {
    if (!world.HasScene("SceneTitle")) world.RegisterScene("SceneTitle", [](engine::World&) {});
  }
  // The conversation of the start hook is over; the player stands in bg03 with the bar shown.
  void Ready() {
    PastTheFirstConversation();
    // The portraits' blinks draw from the same source; none are left to blink.
    bottom()->RemoveCharacterImage();
    rng = &Script();
  }
  void SetGauge(float v) { gauge()->gameObject()->GetComponent<engine::ProgressBar>()->SetValue(v); }
  float Gauge() { return gauge()->CurrentProgressBarValue(); }
  GameObject* adButton() { return holder()->goADButton.get(); }
  game::GameOverViewController* panel() {
    auto* view = stage()->gameOverView();
    return view ? view->GetComponent<game::GameOverViewController>() : nullptr;
  }
  int Kodou() {
    auto s = Sounds();
    return static_cast<int>(std::count(s.begin(), s.end(), "kodou"));
  }
  // Empties the gauge with a room step and lets the game-over panel come up, with this draw.
  void GameOver(float draw) {
    SetGauge(0.005f);
    stage()->AddDamagePercent();
    RunFor(5.9);
    rng->PushFloat(draw);
    RunFor(0.2);
  }

  engine::ScriptedRandom* rng = nullptr;
};

// The gauge check after one room step, by the value the step leaves.
struct CheckCase {
  const char* name;
  float before;
  bool gameOver;
  bool warning;
  long long intDraws;    // the monster draw
  long long floatDraws;  // the recovery-button draw
};

class ChkGuageTest : public GaugeTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ChkGuageTest, DecidesByTheValueAfterTheStep) {
  Ready();
  const auto& c = GetParam();
  SetGauge(c.before);
  rng->PushInt(2);
  rng->PushFloat(0.5f);
  stage()->AddDamagePercent();
  EXPECT_EQ(stage()->goGuageOver.alive(), c.gameOver);
  EXPECT_EQ(stage()->bDamageAttention, c.warning);
  EXPECT_EQ(rng->intDraws(), c.intDraws);
  EXPECT_EQ(rng->floatDraws(), c.floatDraws);
  EXPECT_EQ(Names("notice", "index") == std::vector<std::string>{"62"}, c.warning);
}

INSTANTIATE_TEST_SUITE_P(Values, ChkGuageTest,
                         ::testing::Values(CheckCase{"EmptyEndsTheGame", 0.005f, true, false, 0, 0},
                                           CheckCase{"AtTheThresholdWarns", 0.055f, false, true, 0, 1},
                                           CheckCase{"AboveItDrawsAMonster", 0.065f, false, false, 1, 1}),
                         [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(GaugeTest, DamageOffNeitherLowersNorChecksGameOverOffLowersOnly) {
  Ready();
  SetGauge(0.5f);
  stage()->bAddDamage = false;
  stage()->AddDamagePercent();
  EXPECT_FLOAT_EQ(Gauge(), 0.5f);
  EXPECT_EQ(rng->intDraws() + rng->floatDraws(), 0);

  stage()->bAddDamage = true;
  stage()->bExecGameOver = false;
  SetGauge(0.005f);
  stage()->AddDamagePercent();
  EXPECT_FLOAT_EQ(Gauge(), 0.0f);
  EXPECT_FALSE(stage()->goGuageOver);
  EXPECT_EQ(rng->intDraws() + rng->floatDraws(), 0);
}

TEST_F(GaugeTest, TheMonsterNumberIsDrawnEvenWithRandomMeetingsOff) {
  Ready();
  SetGauge(0.5f);
  stage()->bRandomMeet = false;
  rng->PushInt(1);
  rng->PushFloat(0.9f);
  stage()->AddDamagePercent();
  EXPECT_EQ(rng->intDraws(), 1);
  EXPECT_FALSE(stage()->goObokosama);
  EXPECT_EQ(rng->floatDraws(), 1);  // no monster, so the button's draw follows
  EXPECT_FALSE(adButton()->activeSelf());
  // On demand the flag does not matter.
  stage()->ShowObokosama();
  EXPECT_TRUE(stage()->goObokosama);
}

TEST_F(GaugeTest, TheRecoveryButtonShowsOnALowDrawWhenNotShownAlready) {
  Ready();
  SetGauge(0.5f);
  rng->PushInt(5);
  rng->PushFloat(0.04f);
  stage()->AddDamagePercent();
  EXPECT_TRUE(adButton()->activeSelf());
  // Drawn first even when the button is up.
  rng->PushInt(5);
  stage()->AddDamagePercent();
  EXPECT_EQ(rng->floatDraws(), 2);
}

TEST_F(GaugeTest, TheWarningComesOnceWithNotice62AndAHeartbeatUntilCancelled) {
  Ready();
  SetGauge(0.04f);
  stage()->ChkGuage();
  EXPECT_TRUE(stage()->bDamageAttention);
  EXPECT_EQ(Names("notice", "index"), std::vector<std::string>{"62"});
  ASSERT_NE(stage()->effectRed(), nullptr);
  EXPECT_EQ(stage()->effectRed()->gameObject()->parent(), holder()->goBottomObj.get());
  EXPECT_EQ(stage()->effectRed()->textureName(), "effect_led");
  EXPECT_EQ(stage()->effectRed()->depth, 103);
  EXPECT_FLOAT_EQ(gauge()->tsIcon->duration, 0.2f);
  EXPECT_EQ(Kodou(), 1);
  RunFor(1.05);
  EXPECT_EQ(Kodou(), 3);  // every 0.5 s
  stage()->ChkGuage();
  EXPECT_EQ(Names("notice", "index").size(), 1u);
  stage()->CheckKodouAndEffectRed();
  EXPECT_EQ(stage()->effectRed(), nullptr);
  RunFor(1.0);
  EXPECT_EQ(Kodou(), 3);
}

TEST_F(GaugeTest, AnEncounterFadesBitesAndEndsWithNotice61) {
  Ready();
  SetGauge(0.5f);
  rng->PushInt(1);
  double t0 = world.time();
  stage()->AddDamagePercent();
  EXPECT_EQ(Sounds().back(), "monster_surprise");
  EXPECT_FALSE(bottom()->goNavigation->activeSelf());
  GameObject* monster = stage()->goObokosama.get();
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->parent(), holder()->goTopObj.get());
  EXPECT_EQ(monster->localPosition, engine::Vec3{});
  ASSERT_NE(stage()->effectRed(), nullptr);
  EXPECT_EQ(stage()->effectRed()->gameObject()->parent(), holder()->goTopPanel->gameObject());
  RunFor(0.35);
  EXPECT_FALSE(stage()->goDamageLogo);
  RunFor(0.1);
  // The bite: 30 percent of the gauge, the flash, "jyousyou".
  EXPECT_TRUE(stage()->goDamageLogo);
  EXPECT_NEAR(Gauge(), 0.495f - 0.3f, 1e-5);
  EXPECT_EQ(Sounds().back(), "jyousyou");
  EXPECT_FALSE(world.log().Contains("no routine named"));  // the bar's flash started by name
  while (world.time() < t0 + 2.45) world.Step();
  EXPECT_TRUE(Names("notice", "index").empty());
  rng->PushFloat(0.9f);
  RunFor(0.1);
  EXPECT_EQ(Names("notice", "index"), std::vector<std::string>{"61"});
  EXPECT_FALSE(stage()->goObokosama);
  EXPECT_FALSE(stage()->goDamageLogo);
  EXPECT_EQ(stage()->effectRed(), nullptr);  // swept with the top panel
  using Draw = engine::ScriptedRandom::Draw;
  EXPECT_EQ(rng->drawn(), (std::vector<Draw>{{true, 1, 71}, {false, 0, 1}}));  // 1 to 70, then the button
}

// An encounter's end clears the top panel (the red pulse goes with it). A fade that is still
// under way there when it ends finishes all the same: what waits for its end (input back on, the
// next row, a hook, a room) still comes. Each fade is begun so that the encounter ends in it.
TEST_F(GaugeTest, AnEncountersEndLeavesAFadeUnderWayToFinish) {
  using Step = std::function<void(GaugeTest&)>;
  struct Fade {
    const char* what;
    Step prepare;  // before the encounter
    double at;     // seconds after the encounter began
    Step begin;
    Step check;  // a while after the fade's end
  };
  const Step nothing = [](GaugeTest&) {};
  const Step outIn = [](GaugeTest& t) {
    t.stage()->FadeOutInScreenAnimation([&t] { t.stage()->calls.push_back("out"); },
                                        [&t] { t.stage()->calls.push_back("in"); });
  };
  const Step outAndIn = [](GaugeTest& t) {
    EXPECT_TRUE(t.input());
    EXPECT_TRUE(t.Called("out"));
    EXPECT_TRUE(t.Called("in"));
  };
  const std::vector<Fade> fades = {
      {"a conversation's fade-back", nothing, 2.0, [](GaugeTest& t) { t.stage()->ShowConversationAtIndex("9"); },
       [](GaugeTest& t) {
         EXPECT_TRUE(t.input());
         EXPECT_EQ(t.Rows(), std::vector<std::string>{"9"});
         EXPECT_EQ(t.Typing(), "九番。");
       }},
      {"a stage script's fade-back", nothing, 2.0,
       [](GaugeTest& t) { t.stage()->FadeInScreenAnimation([&t] { t.stage()->calls.push_back("faded in"); }); },
       [](GaugeTest& t) {
         EXPECT_TRUE(t.input());
         EXPECT_TRUE(t.Called("faded in"));
       }},
      {"an effect's fade to black",
       [](GaugeTest& t) {
         t.stage()->ShowConversationAtIndex("11");
         t.RunFor(1.6);
       },
       2.0, [](GaugeTest& t) { t.stage()->OnButtonNextClicked(); },
       [](GaugeTest& t) {
         EXPECT_TRUE(t.Called("CustomFunc02"));
         EXPECT_EQ(t.stage()->nowBg(), "bg05");
       }},
      {"a fade out and in, going out", nothing, 2.3, outIn, outAndIn},
      {"a fade out and in, coming back", nothing, 1.8, outIn, outAndIn},
  };
  for (const Fade& fade : fades) {
    SCOPED_TRACE(fade.what);
    Ready();
    // A fade texture left up by a fade to black, for the fade-backs to take down.
    stage()->ShowConversationAtIndex("11");
    RunFor(1.6);
    stage()->OnButtonNextClicked();
    RunFor(1.6);
    ASSERT_TRUE(stage()->mTextureFadeOut);
    fade.prepare(*this);
    stage()->calls.clear();
    world.events().Clear();
    SetGauge(0.9f);
    for (int i = 0; i < 4; ++i) rng->PushFloat(0.9f);
    double t0 = world.time();
    stage()->ShowObokosama();
    RunUntil(t0, fade.at);
    fade.begin(*this);
    RunFor(3.0);
    EXPECT_FALSE(stage()->goObokosama);  // the encounter is over
    fade.check(*this);
  }
}

// A second encounter while the first is on screen: the first one's monster and logo go at once,
// and the first one's timer takes nothing of the second.
TEST_F(GaugeTest, ASecondEncounterFirstClearsWhatThePreviousLeft) {
  Ready();
  SetGauge(0.9f);
  auto onTop = [&](const std::string& name) {
    int n = 0;
    for (auto* c : holder()->goTopObj->children()) n += c->name == name;
    return n;
  };
  rng->PushInt(1);
  double t0 = world.time();
  stage()->AddDamagePercent();
  RunFor(1.0);
  engine::Ref<GameObject> firstMonster = stage()->goObokosama.get();
  engine::Ref<GameObject> firstLogo = stage()->goDamageLogo.get();
  ASSERT_TRUE(firstLogo);
  rng->PushInt(1);
  stage()->AddDamagePercent();
  EXPECT_FALSE(firstMonster);
  EXPECT_FALSE(firstLogo);
  RunFor(0.5);
  engine::Ref<GameObject> secondLogo = stage()->goDamageLogo.get();
  ASSERT_TRUE(secondLogo);
  while (world.time() < t0 + 2.7) world.Step();  // past the first one's end
  EXPECT_TRUE(secondLogo);
  EXPECT_TRUE(Names("notice", "index").empty());
  rng->PushFloat(0.9f);
  while (world.time() < t0 + 3.6) world.Step();  // past the second one's end
  EXPECT_EQ(Names("notice", "index"), std::vector<std::string>{"61"});
  EXPECT_FALSE(secondLogo);
  EXPECT_EQ(onTop("RandomObokosama(Clone)") + onTop("DamageLogo(Clone)"), 0);
  EXPECT_NEAR(Gauge(), 0.9f - 0.005f - 0.3f - 0.005f - 0.3f, 1e-5);
}

TEST_F(GaugeTest, ABiteToEmptyEndsNothingUntilTheNextRoomStep) {
  Ready();
  SetGauge(0.2f);
  rng->PushInt(1);
  stage()->AddDamagePercent();
  RunFor(2.6);
  EXPECT_FLOAT_EQ(Gauge(), 0.0f);
  EXPECT_FALSE(stage()->goGuageOver);
  EXPECT_EQ(rng->floatDraws(), 0);
  stage()->AddDamagePercent();
  EXPECT_TRUE(stage()->goGuageOver);
}

TEST_F(GaugeTest, GameOverTimelineWithTheAdvertForm) {
  Ready();
  SetGauge(0.005f);
  stage()->AddDamagePercent();
  EXPECT_EQ(Sounds().back(), "doki");
  EXPECT_TRUE(gauge()->Pause());
  GameObject* overlay = stage()->goGuageOver.get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->parent(), holder()->goTopObj.get());
  RunFor(5.9);
  EXPECT_EQ(stage()->gameOverView(), nullptr);
  rng->PushFloat(0.7f);
  RunFor(0.2);
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(stage()->gameOverView()->parent(), holder()->goMiddleObj.get());
  EXPECT_EQ(holder()->goTopPanel->depth, 99);
  EXPECT_EQ(Names("game_over", "form"), std::vector<std::string>{"advert"});
  // Give up: the plain form, "gameover", overlays gone.
  Tap(panel()->oCloseButton.get());
  EXPECT_EQ(Names("game_over", "form"), (std::vector<std::string>{"advert", "plain"}));
  EXPECT_EQ(Sounds().back(), "gameover");
  EXPECT_FALSE(stage()->goGuageOver);
}

TEST_F(GaugeTest, GameOverPlainFormLeavesForTheTitleOnceWithFogsAndMenuGone) {
  Ready();
  stage()->SetupMenu();
  GameOver(0.3f);
  EXPECT_EQ(Names("game_over", "form"), std::vector<std::string>{"plain"});
  GameObject* fogs = holder()->goFogs.get();
  ASSERT_NE(fogs, nullptr);
  Tap(panel()->oMainGameButton.get());
  EXPECT_FALSE(input());
  GameObject* fade = stage()->mTextureFadeOut.get();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->GetComponent<engine::Widget>()->depth, 500);
  // A second leaving request is ignored.
  stage()->StartRoutine("MoveToTitleSceneTitle");
  RunFor(1.9);
  EXPECT_EQ(world.sceneName(), "SceneGame");
  EXPECT_FALSE(input());
  RunFor(0.15);
  EXPECT_EQ(world.sceneName(), "SceneTitle");
  EXPECT_EQ(Count("scene"), 2);
}

TEST_F(GaugeTest, WithoutAReadyVideoTheAdvertFormIsNotOffered) {
  Ready();
  video->ready = false;
  GameOver(0.9f);
  EXPECT_EQ(Names("game_over", "form"), std::vector<std::string>{"plain"});
  // And the hidden button does nothing but say so.
  adButton()->SetActive(true);
  size_t sounds = Sounds().size();
  Tap(adButton());
  EXPECT_EQ(Sounds().size(), sounds);
  EXPECT_TRUE(world.log().Contains("no video is ready"));
  EXPECT_FALSE(stage()->goDlPleasePopUp);
}

// The bridge's report after the watch button, by state.
struct ReportCase {
  const char* state;
  bool recovers;
};
// Keeps test listings readable (the default prints the bytes, pointer included).
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.state; }

class RecoveryTest : public GaugeTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(RecoveryTest, FromTheGameOverPanel) {
  Ready();
  video->state = GetParam().state;
  GameOver(0.9f);
  ASSERT_NE(panel(), nullptr);
  Tap(panel()->oViewAdsButton.get());
  // The panel and the overlays go at once; the video plays.
  EXPECT_EQ(video->plays, 1);
  EXPECT_EQ(stage()->gameOverView(), nullptr);
  EXPECT_FALSE(stage()->goGuageOver);
  RunFor(video->delay + 0.1);
  if (!GetParam().recovers) {
    EXPECT_FLOAT_EQ(Gauge(), 0.0f);
    EXPECT_EQ(Count("recover"), 0);
    return;
  }
  EXPECT_FLOAT_EQ(Gauge(), 0.5f);
  EXPECT_EQ(Count("recover"), 1);
  EXPECT_EQ(Sounds().back(), "kaifuku");
  GameObject* popup = world.Find("Recover(Clone)");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->parent(), world.Find("TopPanel"));
  EXPECT_FLOAT_EQ(gauge()->tsIcon->duration, 0.5f);
  EXPECT_FALSE(stage()->bDamageAttention);
  RunFor(1.1);  // bg03 has a bar: it comes back after the fade-back
  EXPECT_TRUE(bottom()->goNavigation->activeSelf());
  RunFor(1.0);
  EXPECT_EQ(world.Find("Recover(Clone)"), nullptr);  // the pop-up fades and goes by itself
}

INSTANTIATE_TEST_SUITE_P(States, RecoveryTest,
                         ::testing::Values(ReportCase{"AdClose", true}, ReportCase{"FailedPlaying", true},
                                           ReportCase{"SomethingNew", false}, ReportCase{"FinishedPlaying", false},
                                           ReportCase{"PrepareSuccess", false}, ReportCase{"StartPlaying", false}),
                         [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.state); });

TEST_F(GaugeTest, AVideoGoneBetweenTheOfferAndTheTapFallsBackToThePlainForm) {
  Ready();
  GameOver(0.9f);
  ASSERT_NE(panel(), nullptr);
  video->ready = false;
  Tap(panel()->oViewAdsButton.get());
  EXPECT_EQ(video->plays, 0);
  ASSERT_NE(stage()->gameOverView(), nullptr);
  EXPECT_EQ(Names("game_over", "form"), (std::vector<std::string>{"advert", "plain"}));
  // Its buttons lead back to the title.
  RunFor(0.6);
  ASSERT_TRUE(Tap(panel()->oMainGameButton.get()));
  RunFor(2.1);
  EXPECT_EQ(world.sceneName(), "SceneTitle");
}

TEST_F(GaugeTest, RecoveryDuringTheWarningFromTheHiddenButtonRearmsTheWarning) {
  Ready();
  SetGauge(0.04f);
  stage()->ChkGuage();
  RunFor(0.6);
  Advance();  // notice "62" closed
  adButton()->SetActive(true);
  Tap(adButton());
  EXPECT_FALSE(adButton()->activeSelf());  // one tap, one video
  EXPECT_EQ(Sounds().back(), "cancel");
  ASSERT_TRUE(stage()->goDlPleasePopUp);
  // Shown again by the gauge loop during the please-wait: a tap then asks for nothing more.
  engine::Ref<GameObject> pleaseWait = stage()->goDlPleasePopUp;
  RunFor(1.0);
  adButton()->SetActive(true);
  Tap(adButton());
  EXPECT_EQ(stage()->goDlPleasePopUp.get(), pleaseWait.get());
  RunFor(2.05);
  // The please-wait is over: the heartbeat and its pulse stop, the video plays.
  EXPECT_FALSE(stage()->goDlPleasePopUp);
  EXPECT_EQ(world.Find("DlPleasePopUp(Clone)"), nullptr);  // none left behind
  EXPECT_EQ(video->plays, 1);
  EXPECT_FALSE(stage()->IsInvoking("PlayKodou"));
  RunFor(video->delay + 0.1);
  EXPECT_NEAR(Gauge(), 0.54f, 1e-5);
  EXPECT_FALSE(stage()->bDamageAttention);
  EXPECT_EQ(stage()->effectRed(), nullptr);
  // Low again later: the warning comes again.
  SetGauge(0.03f);
  rng->PushFloat(0.9f);
  stage()->ChkGuage();
  EXPECT_EQ(Names("notice", "index"), (std::vector<std::string>{"62", "62"}));
}

// A notice opened while the please-wait runs, then the video: the recovery does not swap the
// window for the navigation bar under the open notice, which would leave input off for good.
TEST_F(GaugeTest, ARecoveryEndingUnderAnOpenNoticeLeavesItToItsOwnEnd) {
  Ready();
  world.events().Clear();
  adButton()->SetActive(true);
  Tap(adButton());
  RunFor(2.95);
  stage()->ShowNoticeAtIndex("70");
  RunFor(0.1);
  ASSERT_EQ(video->plays, 1);
  RunFor(video->delay + 0.1);
  ASSERT_EQ(Count("recover"), 1);
  EXPECT_TRUE(bottom()->goConversation->activeSelf());
  EXPECT_FALSE(bottom()->goNavigation->activeSelf());
  Advance();
  Advance();
  EXPECT_EQ(Names("end", "call"), std::vector<std::string>{"ShowAndClose"});
  RunFor(1.5);
  EXPECT_TRUE(world.input().enabled());
  EXPECT_TRUE(bottom()->goNavigation->activeSelf());
}

// The hidden button tapped just before a room step empties the gauge: the video comes while the
// gauge-over overlay is up. The recovery ends the game over there and then: the overlay goes, no
// panel follows, and play goes on in the room, with the talk that the room step opened (and the
// game over took the window from) back on screen to be read to its own end.
TEST_F(GaugeTest, ARecoveryArrivingWhileTheGameOverIsUnderWayEndsIt) {
  for (bool talk : {false, true}) {
    SCOPED_TRACE(talk ? "a talk open" : "no talk open");
    Ready();
    world.events().Clear();
    adButton()->SetActive(true);
    ASSERT_TRUE(Tap(adButton()));
    RunFor(1.0);
    SetGauge(0.005f);
    if (talk) stage()->ShowConversationAtIndex("14");
    stage()->AddDamagePercent();
    ASSERT_TRUE(stage()->goGuageOver);
    RunFor(2.0 + video->delay + 0.2);  // the please-wait's end, then the video
    ASSERT_EQ(Count("recover"), 1);
    EXPECT_FLOAT_EQ(Gauge(), 0.5f);
    EXPECT_FALSE(stage()->goGuageOver);
    EXPECT_EQ(world.Find("GuageOver(Clone)"), nullptr);
    EXPECT_FALSE(stage()->IsInvoking("BranchGameOver"));
    RunFor(6.5);
    EXPECT_EQ(Count("game_over"), 0);
    EXPECT_EQ(stage()->gameOverView(), nullptr);
    EXPECT_TRUE(input());
    if (talk) {
      EXPECT_TRUE(bottom()->goConversation->activeSelf());
      EXPECT_EQ(Typing(), "前半。");
      Advance();
      Advance();
      ASSERT_FALSE(world.events().Of("end").empty());
      EXPECT_EQ(world.events().Of("end").back()["index"], "14");
      RunFor(0.5);
    }
    EXPECT_TRUE(bottom()->goNavigation->activeSelf());
    // The game over can come again: the next empty gauge brings its overlay.
    SetGauge(0.005f);
    stage()->AddDamagePercent();
    EXPECT_TRUE(stage()->goGuageOver);
  }
}

TEST_F(GaugeTest, TheReportReachesTheStageThatIsLiveWhenItArrives) {
  Ready();
  engine::Ref<TestStage> first = stage();
  video->delay = 2.0f;
  video->Play();
  // The scene is loaded again before the report: the new stage gets it.
  Load();
  ASSERT_FALSE(first);
  ASSERT_NE(stage(), nullptr);
  SetGauge(0.2f);
  RunFor(2.0);
  EXPECT_EQ(Count("recover"), 1);
  EXPECT_FLOAT_EQ(Gauge(), 0.7f);
  // With no stage at all, a report does nothing.
  world.LoadScene("SceneTitle");
  world.Step();
  game::RewardedVideo::Recover(world);
  EXPECT_EQ(Count("recover"), 1);
  EXPECT_TRUE(world.log().Contains("video report without a live stage"));
}

TEST_F(GaugeTest, AScriptedAppearanceCarriesThePlayerToBg27) {
  Ready();
  double t0 = world.time();
  stage()->ObokosamaApper(std::string("9"));
  GameObject* monster = stage()->goObokosama.get();
  ASSERT_NE(monster, nullptr);
  EXPECT_TRUE(monster->GetComponent<engine::TweenAlpha>()->enabled());
  EXPECT_TRUE(stage()->goObokosamaEffect);
  while (world.time() < t0 + 1.45) world.Step();
  size_t sounds = Sounds().size();
  RunFor(0.1);
  EXPECT_EQ(Sounds().size(), sounds + 1);
  EXPECT_EQ(Sounds().back(), "monster_surprise");
  EXPECT_TRUE(stage()->mTextureFadeOut);  // half of the scale tween: the screen darkens
  RunFor(0.5);
  // The alpha tween's end: the secret floor at bg27, both arrows off, "9" fading back.
  EXPECT_FALSE(stage()->goObokosama);
  EXPECT_EQ(stage()->nowBg(), "bg27");
  EXPECT_EQ(world.Find("UI Root/Background/bg27(Clone)/Go_Navigation"), nullptr);
  EXPECT_EQ(world.Find("UI Root/Background/bg27(Clone)/Go_Navigation01"), nullptr);
  EXPECT_EQ(Names("conversation", "index").back(), "9");
  RunFor(1.1);
  EXPECT_EQ(Rows().back(), "9");
}

TEST_F(GaugeTest, AScriptedAppearanceWithoutANextConversationOpensNone) {
  Ready();
  int conversations = Count("conversation");
  stage()->ObokosamaApper(std::nullopt);
  RunFor(2.2);
  EXPECT_EQ(stage()->nowBg(), "bg27");
  EXPECT_EQ(Count("conversation"), conversations);
}

TEST_F(GaugeTest, ANewRedPulseReplacesTheOldOne) {
  Ready();
  stage()->CallEffectRed(true);
  engine::Ref<engine::Texture> first = stage()->effectRed();
  stage()->CallEffectRed(false);
  EXPECT_FALSE(first);
  EXPECT_NE(stage()->effectRed(), nullptr);
}

TEST_F(GaugeTest, TheTestersButtonTogglesDebugAndSaysSo) {
  Ready();
  holder()->goDebugBtns->SetActive(true);
  GameObject* button = world.Find("Button_DebugGameOver");
  ASSERT_NE(button, nullptr);
  Tap(button);
  EXPECT_TRUE(stage()->IsDebug);
  EXPECT_EQ(button->Find("Label_Oboko")->GetComponent<engine::Label>()->text, "Debug\nTrue");
}

}  // namespace
}  // namespace stage_test
