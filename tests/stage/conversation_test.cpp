#include <functional>

#include "engine/tween/tweening.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/stage_ui.hpp"
#include "stage/views/ui_type_text.hpp"
#include "stage_fixture.hpp"

namespace stage_test {
namespace {

using game::TypeTextExtensions;

class ConversationTest : public StageTest {
 public:
  // Opens a conversation and taps through it until its end has run.
  void Play(const std::string& index) {
    stage()->ShowConversationAtIndex(index);
    for (int i = 0; i < 20 && stage()->conversationOpen(); ++i) Advance();
  }
  GameObject* front() { return holder()->goImageFront.get(); }
  std::vector<std::string> FrontPaths() {
    std::vector<std::string> out;
    for (auto* c : front()->children()) out.push_back(c->GetComponent<engine::Texture>()->texturePath());
    return out;
  }
  nlohmann::json LastEnd() { return world.events().Of("end").back(); }
  GameObject* topPanel() { return holder()->goTopPanel->gameObject(); }
};

TEST_F(ConversationTest, ThreeRowsWithMusicSoundPicturesPortraitsPlatesAndColours) {
  LoadAndStart();
  ASSERT_TRUE(input());
  // Row 1: its music and sound, then the text, plate, picture and portrait.
  EXPECT_EQ(Music(), (std::vector<std::string>{"bgm_main", "bgm_test"}));
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"se_door", "subtitle", "se_door"}));
  auto rows = world.events().Of("row");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["name"], "真澄");
  EXPECT_EQ(rows[0]["sentence"], "こんにちは。");
  EXPECT_EQ(holder()->lb_name->text, "真澄");
  EXPECT_EQ(holder()->lb_Typing->color(), TypeTextExtensions::WordsColor("1"));
  EXPECT_EQ(holder()->lb_Typing->effect, engine::LabelEffect::Outline);
  EXPECT_EQ(FrontPaths(), std::vector<std::string>{"Front/a"});
  auto portraits = world.events().Of("portrait");
  ASSERT_EQ(portraits.size(), 1u);
  EXPECT_EQ(portraits[0]["character"], "1");
  EXPECT_EQ(portraits[0]["pose"], "2");
  EXPECT_EQ(portraits[0]["face"], "1");
  // Played once per run: the row in the shared table has lost both cells.
  const game::Row& first = *stage()->conversations().Find("1")->front();
  EXPECT_EQ(first.Find("BGM"), "");
  EXPECT_EQ(first.Find("SoundEffect"), "");
  RunFor(1.0);
  EXPECT_EQ(Typing(), "こんにちは。");

  // Row 2: the kept picture shows at once, the new one fades in; a window portrait.
  Advance();
  EXPECT_EQ(Sounds().back(), "se_step");
  EXPECT_EQ(FrontPaths(), (std::vector<std::string>{"Front/a", "Front/b"}));
  EXPECT_FLOAT_EQ(game::ui::Alpha(front()->child(0)), 1.0f);
  EXPECT_LT(game::ui::Alpha(front()->child(1)), 0.5f);
  EXPECT_EQ(world.events().Of("portrait").back()["face"], "2");
  EXPECT_EQ(holder()->lb_name->text, "雅");
  EXPECT_EQ(holder()->lb_Typing->color(), TypeTextExtensions::WordsColor("6"));
  EXPECT_EQ(world.events().Of("row").back()["sentence"], "[ff0000]赤[-]い月。");
  RunFor(1.0);
  EXPECT_EQ(Typing(), "[ff0000]赤[-]い月。");
  GameObject* kept = front()->child(0);

  // Row 3: the same pictures and portrait cells: nothing rebuilt; the empty plate code is 栞.
  int portraitEvents = Count("portrait");
  Advance();
  EXPECT_EQ(front()->child(0), kept);
  EXPECT_EQ(Count("portrait"), portraitEvents);
  EXPECT_EQ(holder()->lb_name->text, "栞");
  EXPECT_EQ(holder()->lb_Typing->color(), TypeTextExtensions::WordsColor(""));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1", "1", "1"}));

  // The tap after the last row: the hook, "cancel", and the room's navigation bar.
  Advance();
  EXPECT_TRUE(Called("EndConversationOpt"));
  EXPECT_EQ(LastEnd()["call"], "ShowAndClose");
  EXPECT_EQ(Sounds().back(), "cancel");
  EXPECT_TRUE(bottom()->goNavigation->activeSelf());
  EXPECT_FALSE(bottom()->goConversation->activeSelf());
  EXPECT_FALSE(front()->activeSelf());
}

TEST_F(ConversationTest, TheNextButtonWhileTypingOnlyCompletesTheText) {
  LoadAndStart();
  // The window is up already, so the first row types at once.
  stage()->ShowConversationAtIndex("18");
  RunFor(0.02);
  ASSERT_TRUE(TypeTextExtensions::IsSkippable(holder()->lb_Typing.get()));
  TapNext();
  RunFor(0.2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1", "18"}));
  EXPECT_EQ(Typing(), "一。");
}

// Each end action, from a conversation of the fixture table.
struct EndCase {
  const char* name;
  const char* index;
  std::function<void(ConversationTest&)> before;
  std::function<void(ConversationTest&)> check;
};

class EndActionTest : public ConversationTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndActionTest, RunsItsAction) {
  PastTheFirstConversation();
  if (GetParam().before) GetParam().before(*this);
  Play(GetParam().index);
  GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EndActionTest,
    ::testing::Values(
        EndCase{"ShowAndCloseWithoutNavigationBar", "9",
                [](ConversationTest& t) { t.stage()->ShowRoom("bg21"); },
                [](ConversationTest& t) {
                  EXPECT_FALSE(t.bottom()->goNavigation->activeSelf());
                  EXPECT_FALSE(t.bottom()->goConversation->activeSelf());
                  EXPECT_NE(t.stage()->currentData(), nullptr);  // a stage row is kept
                }},
        EndCase{"ShowAndCloseDropsTheZoom", "9", [](ConversationTest& t) { t.stage()->SetupProfileItem(2); },
                [](ConversationTest& t) {
                  EXPECT_FALSE(t.stage()->goEDItem);
                  EXPECT_TRUE(t.bottom()->goNavigation->activeSelf());
                }},
        EndCase{"HideAll", "2", nullptr,
                [](ConversationTest& t) {
                  EXPECT_FALSE(t.bottom()->goNavigation->activeSelf());
                  EXPECT_FALSE(t.bottom()->goConversation->activeSelf());
                  EXPECT_FALSE(t.bottom()->goItemView->activeSelf());
                }},
        EndCase{"StageClear", "3", nullptr,
                [](ConversationTest& t) {
                  t.RunFor(2.0);
                  EXPECT_EQ(t.Count("stage_clear"), 1);
                  EXPECT_TRUE(t.world.log().Contains("StageClear"));
                }},
        EndCase{"GetEDItem", "4", nullptr,
                [](ConversationTest& t) {
                  EXPECT_TRUE(t.stage()->goKitanGet);
                  EXPECT_FALSE(t.bottom()->goConversation->activeSelf());
                }},
        EndCase{"ShowAllLast", "5", nullptr,
                [](ConversationTest& t) {
                  t.RunFor(0.1);
                  EXPECT_TRUE(t.Called("ShowAllLast"));
                  EXPECT_FALSE(t.bottom()->goConversation->activeSelf());
                  EXPECT_FALSE(t.bottom()->goNavigation->activeSelf());
                }},
        EndCase{"AHookRunsAfterTheEndReturned", "6", nullptr,
                [](ConversationTest& t) {
                  EXPECT_TRUE(t.Called("CustomFunc01"));
                  EXPECT_EQ(t.LastEnd()["call"], "CustomFunc01");
                  // The window stays up, and a further tap does not end it again.
                  EXPECT_TRUE(t.bottom()->goConversation->activeSelf());
                  int ends = t.Count("end");
                  t.Advance();
                  EXPECT_EQ(t.Count("end"), ends);
                }},
        EndCase{"AHookWithAParameterDoesNothing", "7", nullptr,
                [](ConversationTest& t) {
                  t.RunFor(0.5);
                  EXPECT_FALSE(t.Called("CustomFunc01"));
                }},
        EndCase{"ShowConversationAtIndexOpensTheParameterAtOnce", "8", nullptr,
                [](ConversationTest& t) {
                  auto conv = t.world.events().Of("conversation");
                  auto end = t.LastEnd();
                  // "9" opened in the frame of the end of "8", and was then played through.
                  auto it = std::find_if(conv.begin(), conv.end(), [](auto& e) { return e["index"] == "9"; });
                  ASSERT_NE(it, conv.end());
                  EXPECT_EQ(end["index"], "9");
                  EXPECT_FALSE(t.Called("ShowConversationAtIndex"));
                }}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(ConversationTest, ANoticeRowIsForgottenByShowAndClose) {
  LoadAndStart();
  stage()->ShowNoticeAtIndex("70");
  RunFor(0.6);
  Advance();
  EXPECT_EQ(Rows().back(), "70");
  Advance();
  EXPECT_EQ(LastEnd()["call"], "ShowAndClose");
  EXPECT_EQ(stage()->currentData(), nullptr);
}

TEST_F(ConversationTest, EffectOneShakesWithInputOffForHalfASecondThenCalls) {
  PastTheFirstConversation();
  stage()->ShowConversationAtIndex("10");
  RunFor(1.5);
  TapNext();
  EXPECT_FALSE(input());
  auto* cam = holder()->goCamera->gameObject();
  auto* driver = cam->GetComponent<engine::tweening::Driver>();
  ASSERT_NE(driver, nullptr);
  EXPECT_TRUE(driver->shaking());
  RunFor(0.45);
  EXPECT_FALSE(input());
  EXPECT_TRUE(Called("CustomFunc02"));
  RunFor(0.1);
  EXPECT_TRUE(input());
}

TEST_F(ConversationTest, EffectTwoFadesOverTimerChangesTheRoomThenCallsAndTheNextOpeningFadesBack) {
  PastTheFirstConversation();
  stage()->ShowConversationAtIndex("11");
  RunFor(1.5);
  TapNext();
  // Input off, bars hidden, a plain texture over the screen from transparent.
  EXPECT_FALSE(input());
  EXPECT_FALSE(bottom()->goConversation->activeSelf());
  GameObject* fade = stage()->mTextureFadeOut.get();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->parent(), topPanel());
  EXPECT_EQ(fade->name, "Texture(Clone)");
  RunFor(0.75);
  EXPECT_NEAR(game::ui::Alpha(fade), 0.5f, 0.05f);
  EXPECT_FALSE(Called("CustomFunc02"));
  RunFor(0.8);
  // At "Timer": the room from "Img_Background", its header name, then the call.
  EXPECT_EQ(stage()->nowBg(), "bg05");
  EXPECT_EQ(holder()->sp_RoomName->spriteName, "bg03");
  RunFor(0.05);
  EXPECT_TRUE(Called("CustomFunc02"));
  EXPECT_FALSE(input());
  EXPECT_FLOAT_EQ(game::ui::Alpha(fade), 1.0f);

  // The next opening fades the texture back over 1 s and sweeps the top panel first.
  stage()->ShowConversationAtIndex("9");
  RunFor(0.9);
  EXPECT_FALSE(input());
  EXPECT_EQ(Rows().back(), "11");
  RunFor(0.2);
  EXPECT_TRUE(input());
  EXPECT_FALSE(stage()->mTextureFadeOut);
  EXPECT_EQ(topPanel()->childCount(), 0);
  RunFor(0.6);
  EXPECT_EQ(Rows().back(), "9");
}

TEST_F(ConversationTest, EffectThreeFadesToWhiteThatSurvivesAndIsReused) {
  PastTheFirstConversation();
  stage()->ShowConversationAtIndex("12");
  RunFor(1.5);
  TapNext();
  EXPECT_TRUE(input());  // input and bars are left as they are
  GameObject* white = stage()->mTextureFadeOut.get();
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->name, "TextureWhite(Clone)");
  EXPECT_EQ(white->parent(), holder()->goTopObj.get());
  RunFor(0.55);
  EXPECT_TRUE(Called("CustomFunc02"));

  // Faded back: the tween goes, the texture stays (the sweep does not reach the top layer).
  stage()->ShowConversationAtIndex("9");
  RunFor(1.1);
  EXPECT_EQ(stage()->mTextureFadeOut.get(), white);
  EXPECT_EQ(white->GetComponent<engine::TweenAlpha>(), nullptr);
  EXPECT_FLOAT_EQ(game::ui::Alpha(white), 0.0f);
  RunFor(0.6);
  Advance();

  // Opened again while up without a tween: the first row shows at once; "3" reuses it.
  stage()->ShowConversationAtIndex("12");
  RunFor(0.55);
  EXPECT_EQ(Rows().back(), "12");
  RunFor(1.0);
  TapNext();
  EXPECT_EQ(stage()->mTextureFadeOut.get(), white);
  ASSERT_NE(white->GetComponent<engine::TweenAlpha>(), nullptr);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(game::ui::Alpha(white), 1.0f);
}

TEST_F(ConversationTest, SkipEndsWithTheLastRowWithoutTheSkippedNextCellsAndOnlyOnce) {
  PastTheFirstConversation();
  stage()->ShowConversationAtIndex("18");
  RunFor(1.5);
  ASSERT_TRUE(bottom()->oButtonSkipConversation->activeSelf());
  TapSkip();
  RunFor(0.1);
  EXPECT_EQ(LastEnd()["index"], "18");
  EXPECT_TRUE(Called("CustomFunc01"));
  EXPECT_FALSE(Called("OpenNext"));
  EXPECT_EQ(Rows().back(), "18");
  EXPECT_EQ(Count("row"), 4);
  // The skipped rows stay queued, but the end has run: more taps change nothing.
  EXPECT_EQ(stage()->queuedRows(), 2u);
  int ends = Count("end");
  TapNext();
  TapSkip();
  RunFor(0.5);
  EXPECT_EQ(Count("end"), ends);
  EXPECT_EQ(Count("row"), 4);
}

TEST_F(ConversationTest, ANextHookThatOpensAConversationLeavesInputOffUntilItsFirstRow) {
  PastTheFirstConversation();
  // The window is down after "1": "13" fades it in, then its first row runs "Next".
  stage()->ShowConversationAtIndex("13");
  EXPECT_FALSE(input());
  while (Rows().back() != "13") world.Step();
  EXPECT_FALSE(Called("CustomFunc03"));  // not inside the row's own steps
  world.Step();
  // The hook ran after the row was done and opened "9", whose first row is up, input on.
  EXPECT_TRUE(Called("CustomFunc03"));
  EXPECT_EQ(Names("conversation", "index").back(), "9");
  EXPECT_EQ(Rows().back(), "9");
  EXPECT_TRUE(input());
  auto rows = Rows();
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "13"), 1);
}

TEST_F(ConversationTest, ANoticeShowsItsTextOnlyAndMarksItsRows) {
  PastTheFirstConversation();
  auto* bar = holder()->goItemBar->GetComponent<game::ItemBarController>();
  bar->AddItem(game::ItemKind::ItemKey);
  bar->slots().front()->gameObject()->GetComponent<engine::Toggle>()->SetValue(true);
  ASSERT_EQ(bar->GetCurrentSeleted(), game::ItemKind::ItemKey);
  int music = Count("music"), portraits = Count("portrait"), fronts = Count("front");
  stage()->ShowNoticeAtIndex("61");
  size_t sounds = Sounds().size();  // the item bar's own sound for the cleared selection is before
  EXPECT_EQ(bar->GetCurrentSeleted(), game::ItemKind::None);
  EXPECT_FALSE(input());
  EXPECT_NE(stage()->currentData(), nullptr);
  EXPECT_EQ(stage()->currentData()->Find("isCommom"), "1");
  RunFor(0.6);
  EXPECT_TRUE(input());
  EXPECT_EQ(Names("notice", "index"), std::vector<std::string>{"61"});
  EXPECT_EQ(Rows().back(), "61");
  EXPECT_EQ(Count("music"), music);
  EXPECT_EQ(Sounds().size(), sounds);
  EXPECT_EQ(Count("portrait"), portraits);
  EXPECT_EQ(Count("front"), fronts);
  EXPECT_FALSE(Called("CustomFunc01"));
  EXPECT_FALSE(bottom()->oButtonSkipConversation->activeSelf());
  EXPECT_TRUE(bottom()->oButtonSkip->activeSelf());
  // The table's row keeps the mark.
  EXPECT_EQ(stage()->mListCommon.Find("61")->front()->Find("isCommom"), "1");
}

TEST_F(ConversationTest, AnIndexTheTableLacksChangesNothing) {
  PastTheFirstConversation();
  ASSERT_TRUE(input());
  bool navigation = bottom()->goNavigation->activeSelf();
  int conversations = Count("conversation"), notices = Count("notice");
  stage()->ShowConversationAtIndex("999");
  stage()->ShowNoticeAtIndex("999");
  EXPECT_TRUE(input());
  EXPECT_EQ(bottom()->goNavigation->activeSelf(), navigation);
  EXPECT_EQ(Count("conversation"), conversations);
  EXPECT_EQ(Count("notice"), notices);
  EXPECT_TRUE(world.log().Contains("no conversation \"999\""));
  EXPECT_TRUE(world.log().Contains("no notice \"999\""));
  EXPECT_EQ(stage()->GetItemValue("999", "Sentence"), "");
}

TEST_F(ConversationTest, ATimerThatIsNoNumberCountsAsZero) {
  PastTheFirstConversation();
  stage()->ShowConversationAtIndex("16");
  RunFor(1.5);
  TapNext();
  EXPECT_TRUE(world.log().Contains("Timer \"abc\" is not a decimal number"));
  RunFor(0.1);
  EXPECT_TRUE(Called("CustomFunc02"));
}

// A fade is played as long as its "Timer" says, up to the longest a player sits through; a longer
// one is cut to that and logged, where it would leave input off for as long.
TEST_F(ConversationTest, AFadeIsPlayedNoLongerThanTheBound) {
  struct Case {
    const char* index;
    float seconds;
    bool logged;
  };
  for (const Case& k : {Case{"11", 1.5f, false}, Case{"24", 5.0f, false}, Case{"23", 5.0f, true}}) {
    SCOPED_TRACE(k.index);
    world.log().Clear();
    PastTheFirstConversation();
    stage()->ShowConversationAtIndex(k.index);
    RunFor(1.5);
    TapNext();
    GameObject* fade = stage()->mTextureFadeOut.get();
    ASSERT_NE(fade, nullptr);
    auto* tween = fade->GetComponent<engine::TweenAlpha>();
    ASSERT_NE(tween, nullptr);
    EXPECT_FLOAT_EQ(tween->duration, k.seconds);
    EXPECT_EQ(world.log().Contains("Timer \"1e6\" of index \"23\" (line 32) is longer than the 5 s a fade may take"),
              k.logged);
    RunFor(k.seconds + 0.1);
    EXPECT_TRUE(Called("CustomFunc02"));
  }
}

TEST_F(ConversationTest, TheItemZoomWaitsWhileAConversationIsOpen) {
  LoadAndStart();
  auto* bar = holder()->goItemBar->GetComponent<game::ItemBarController>();
  bar->OnDoubleClick(game::ItemKind::ItemKey);
  EXPECT_FALSE(bottom()->goItemView->activeSelf());
  EXPECT_EQ(stage()->queuedRows(), 2u);  // the conversation's rows are still there
  Advance();
  Advance();
  Advance();
  bar->OnDoubleClick(game::ItemKind::ItemKey);
  EXPECT_TRUE(bottom()->goItemView->activeSelf());
}

// The zoom is refused only while rows are still to come or a notice is up, whatever the window.
TEST_F(ConversationTest, TheItemZoomIsRefusedOnlyWhileAConversationOrNoticeIsOpen) {
  PastTheFirstConversation();
  auto* bar = holder()->goItemBar->GetComponent<game::ItemBarController>();
  auto zoomed = [&] {
    bar->OnDoubleClick(game::ItemKind::ItemKey);
    bool shown = bottom()->goItemView->activeSelf();
    bottom()->HideAll();
    return shown;
  };
  stage()->ShowNoticeAtIndex("70");
  RunFor(0.6);
  EXPECT_FALSE(zoomed()) << "notice open";
  Play("6");  // ends in a hook, so the window stays up
  ASSERT_TRUE(Called("CustomFunc01"));
  ASSERT_TRUE(bottom()->goConversation->activeSelf());
  EXPECT_TRUE(zoomed()) << "ended with the window still up";
  stage()->ShowConversationAtIndex("6");
  RunFor(1.5);
  EXPECT_FALSE(zoomed()) << "conversation open";
}

// A "Next" or "CallFunc" cell naming no method is one error line naming its cell; the "End"
// marker and a plain row are none.
TEST_F(ConversationTest, ACellNamingNoMethodLogsItsCell) {
  PastTheFirstConversation();
  Play("19");
  EXPECT_EQ(world.log().Count("no method of that name"), 0);
  Play("21");
  EXPECT_EQ(world.log().Count("Stage1 \"21\" Next \"NoSuchStep\": the stage has no method of that name"), 1);
  EXPECT_EQ(world.log().Count("Stage1 \"21\" CallFunc \"NoSuchHook\": the stage has no method of that name"), 1);
  EXPECT_EQ(world.log().Count("no method of that name"), 2);
  EXPECT_EQ(LastEnd()["index"], "21");
}

// Messages reach the argument-free operations too: the next button's own method, by name.
TEST_F(ConversationTest, AMessageNamingAnOperationReachesIt) {
  LoadAndStart();
  RunFor(1.5);
  GameObject* sm = world.FindWithTag("SceneManager");
  EXPECT_TRUE(world.SendMessage(sm, "OnButtonNextClicked"));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1", "1"}));
  EXPECT_FALSE(world.log().Contains("has no receiver"));
}

TEST_F(ConversationTest, FadeOutInRunsOutWhenOpaqueAndInWhenClear) {
  PastTheFirstConversation();
  std::vector<std::string> steps;
  stage()->FadeOutInScreenAnimation([&] { steps.push_back("out"); }, [&] { steps.push_back("in"); });
  EXPECT_FALSE(input());
  RunFor(0.55);
  EXPECT_EQ(steps, std::vector<std::string>{"out"});
  EXPECT_FALSE(input());
  RunFor(0.55);
  EXPECT_EQ(steps, (std::vector<std::string>{"out", "in"}));
  EXPECT_TRUE(input());
  // With no fade texture up, a fade-in has nothing to do and never calls back.
  bool called = false;
  stage()->FadeInScreenAnimation([&] { called = true; });
  RunFor(1.5);
  EXPECT_FALSE(called);
}

// ---- the picture rules, against the row on screen ("Front/a,Front/b" after conversation "1")

struct FrontCase {
  const char* name;
  const char* list;
  std::vector<std::string> paths;  // empty: the layer is hidden
  bool rebuilt;
  std::vector<bool> fading;
};

class FrontImageTest : public ConversationTest, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(FrontImageTest, FollowsThePreviousRow) {
  LoadAndStart();
  Advance();
  Advance();  // row 3 of "1" is on screen
  RunFor(1.0);
  GameObject* before = front()->child(0);
  const auto& c = GetParam();
  stage()->ShowFrontImage(c.list);
  if (c.paths.empty()) {
    EXPECT_FALSE(front()->activeSelf());
    RunFor(0.1);
    EXPECT_EQ(front()->childCount(), 0);
    return;
  }
  EXPECT_EQ(FrontPaths(), c.paths);
  EXPECT_EQ(front()->child(0) != before, c.rebuilt);
  for (size_t i = 0; i < c.fading.size(); ++i)
    EXPECT_EQ(game::ui::Alpha(front()->child(static_cast<int>(i))) < 1.0f, c.fading[i]) << i;
  RunFor(0.6);
  for (auto* child : front()->children()) {
    EXPECT_FLOAT_EQ(game::ui::Alpha(child), 1.0f);
    EXPECT_EQ(child->GetComponent<engine::TweenAlpha>(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FrontImageTest,
    ::testing::Values(FrontCase{"SameTextUntouched", "Front/a,Front/b", {"Front/a", "Front/b"}, false, {false, false}},
                      FrontCase{"ReorderedRebuiltWithoutFade", "Front/b,Front/a", {"Front/b", "Front/a"}, true,
                                {false, false}},
                      FrontCase{"ANewPathFades", "Front/a,Front/c", {"Front/a", "Front/c"}, true, {false, true}},
                      FrontCase{"EmptyHides", "", {}, true, {}}),
    [](const ::testing::TestParamInfo<FrontCase>& info) { return std::string(info.param.name); });

TEST_F(ConversationTest, AfterHideAllTheSameFrontTextKeepsTheLayerHidden) {
  LoadAndStart();
  Advance();
  Advance();
  stage()->ShowFrontImage("");  // as "HideAll" does
  ASSERT_FALSE(front()->activeSelf());
  stage()->ShowFrontImage("Front/a,Front/b");
  EXPECT_FALSE(front()->activeSelf());
}

struct PortraitCase {
  const char* name;
  const char* previous;  // the conversation whose row is current: "1" (row 3), "19" (Next "End"),
                         // "20" (lacks columns), "" (no row)
  const char* character;
  const char* body;
  const char* pose;
  const char* face;
  const char* drawn;     // "": none; "1" stand; "2" window
  bool fadesIn;          // drawn as a new character
};

class PortraitTest : public ConversationTest, public ::testing::WithParamInterface<PortraitCase> {};

TEST_P(PortraitTest, FollowsThePreviousRow) {
  LoadAndStart();
  Advance();
  Advance();  // row 3 of "1": character 2, pose 3, window face
  RunFor(1.0);
  const auto& c = GetParam();
  std::string prev = c.previous;
  if (prev.empty()) {
    stage()->ClearData();
  } else if (prev != "1") {
    Play(prev);
    ASSERT_EQ(stage()->currentData()->Find("Index"), prev);
  }
  int events = Count("portrait");
  stage()->ShowCharacterImage(c.character, c.body, c.pose, c.face);
  std::string drawn = Count("portrait") > events ? world.events().Of("portrait").back()["face"] : "";
  EXPECT_EQ(drawn, c.drawn);
  if (drawn.empty()) return;
  GameObject* container = drawn == "1" ? bottom()->mContainerStand.get() : bottom()->mContainerWindow.get();
  EXPECT_EQ(game::ui::Alpha(container) < 1.0f, c.fadesIn);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PortraitTest,
    ::testing::Values(PortraitCase{"EqualCellsKeepThePortrait", "1", "2", "", "3", "2", "", false},
                      PortraitCase{"EqualCellsAfterEndDrawAgain", "19", "2", "", "3", "2", "2", false},
                      PortraitCase{"APoseChangeRedrawsAtOnce", "1", "2", "", "4", "2", "2", false},
                      PortraitCase{"ANewCharacterFadesIn", "1", "3", "1", "1", "1", "1", true},
                      PortraitCase{"NoPreviousRowFadesIn", "", "2", "", "3", "2", "2", true},
                      PortraitCase{"AnotherFaceCodeShowsNone", "1", "3", "1", "1", "9", "", false},
                      PortraitCase{"APreviousRowLackingColumnsChangesNothing", "20", "3", "1", "1", "1", "", false}),
    [](const ::testing::TestParamInfo<PortraitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stage_test
