#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/stages/stage7_endings.hpp"
#include "content_fixture.hpp"
#include "engine/prefs.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "foundation/helpers.hpp"
#include "stage/stage_ui.hpp"

namespace content_test {
namespace {

using engine::GameObject;
using game::Stage7Endings;

// The endings on their own: stage 7's frame with no room cases of its own.
class EndingsStage : public Stage7Endings {
 public:
  // Has to agree with the number used in LoadScene, RegisterStageAudio and StageRegistry::Register
  // below.
  int StageNumber() const override { return 7; }
};

class Stage7EndingsTest : public ContentTest {
 public:
  // The rooms, hooks, sounds and scenes are registered before SetUp loads scene 7, which builds
  // its stage from this registration and so gets an EndingsStage.
  Stage7EndingsTest() : ContentTest(FixtureAssets()) {
    RegisterProbeRooms(world);
    game::RegisterStage7Endings(world);
    game::RegisterStageAudio(world, 7, game::Stage7EndingsAudio());
    world.RegisterScene("SceneTitle", [](engine::World&) {});
    game::StageRegistry::Register(7, [](GameObject& o) -> game::StageBase* { return o.AddComponent<EndingsStage>(); });
  }

  void SetUp() override {
    LoadScene(7);
    // Lets the stage's opening run out first. Its events, the scene load among them, are then
    // cleared, so TitleLoads() and Count("scene") start from 0.
    RunFor(6.0);
    ASSERT_NE(stage(), nullptr);
    stage()->bRandomMeet = false;
    world.events().Clear();
  }

  // The endings' own gaps are warnings; nothing in them is an error.
  void TearDown() override {
    for (const auto& line : world.log().lines())
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }

  // Looked up afresh on every call because the stage goes with its scene: once the title is loaded
  // this gives null, where a kept pointer would dangle.
  EndingsStage* stage() const {
    auto* sm = world.FindWithTag("SceneManager");
    return sm ? sm->GetComponent<EndingsStage>() : nullptr;
  }
  game::PPManager* pp() const { return game::PPManager::instance(); }
  // The value the save file on disk holds for the key (once the save writer is through); -1 when
  // it holds none.
  int Saved(const std::string& key) {
    // The flush comes first because the file may lag behind the values in memory. Parsing is told
    // not to throw, so a missing or broken file gives a discarded document and -1. A file holding
    // {"values": {"Normal_End": {"int": 1}}} gives 1 for "Normal_End".
    world.prefs().Flush();
    std::ifstream in(world.config().savePath);
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("values") || !doc["values"].contains(key)) return -1;
    return doc["values"][key].value("int", -1);
  }
  int TitleLoads() {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise, so the scenes "SceneTitle", "Other",
    // "SceneTitle" count as 2. Events before the last Clear() are not included.
    for (const auto& name : Names("scene")) n += name == "SceneTitle";
    return n;
  }
  int Heard(const std::string& sound) {
    int n = 0;
    for (const auto& name : Names("sound")) n += name == sound;
    return n;
  }
  std::vector<std::string> Opened() { return Names("conversation", "index"); }
  bool Tap(GameObject* obj) { return obj && world.input().Tap(obj); }
  // What a player's tap at the centre of the object's collider reaches.
  GameObject* TopmostAt(GameObject* obj) {
    auto* collider = obj ? obj->GetComponent<engine::BoxCollider>() : nullptr;
    if (!collider) return nullptr;
    // The centre is the corner plus half the size: a collider at x 100 with width 40 is probed at
    // x 120. An object without a collider gives null, as does a null object.
    engine::Rect r = collider->worldRect();
    return world.input().HitTest({r.x + r.w / 2, r.y + r.h / 2});
  }
  static GameObject* Part(const engine::Ref<GameObject>& view, const char* name) {
    return view ? view->Find(name) : nullptr;
  }
  // False covers a view that is gone and a part that does not exist as well as one that is hidden,
  // so a check for false does not prove that the part is there.
  static bool Active(const engine::Ref<GameObject>& view, const char* name) {
    GameObject* part = Part(view, name);
    return part && part->activeInHierarchy();
  }
  // None once the stage has gone with its scene.
  GameObject* normalView() const { return stage() ? stage()->goStage7_NormalEnd.get() : nullptr; }
  GameObject* trueView() const { return stage() ? stage()->goStage7_TrueEnd.get() : nullptr; }

  void FirstNormalEnd(bool viewBefore, double leaveAt);
  // The true end up to its logo, from the true-end table.
  void ToTrueEndLogo() {
    // The true-end table is set up first because the talks "15" and "16" that follow come from it.
    // The 11.2 s end just after the title's logo is complete at 11 s, from when a tap counts.
    stage()->SetupTrueEndCSV();
    ASSERT_TRUE(stage()->Call("ShowLogo"));
    RunFor(11.2);
  }
  // A fade texture at full alpha, as a row's effect leaves it over the screen.
  void DarkScreen() {
    GameObject* texture = game::MyLib::MyMethod::setInstantiate(holder()->TexturePrefabsRef);
    game::MyLib::MyMethod::setParrent(texture, holder()->goTopPanel->gameObject());
    stage()->mTextureFadeOut = texture;
  }
  // The true end's last picture, ready for its tap.
  void ToLastPicture() {
    // The waits follow the route: 4.1 s cover the white coming in over 2 s and the 2 s before
    // "15", and the later ones let the pictures' fades finish. A failed ASSERT in here leaves this
    // helper but not the test that called it.
    ToTrueEndLogo();
    ASSERT_TRUE(Tap(trueView()));
    RunFor(4.1);
    ASSERT_TRUE(stage()->Call("ShowTrueEndMasumi"));
    RunFor(2.1);
    DarkScreen();
    // Input is switched off as it would be during a fade, so a tap that works afterwards proves
    // that ShowAllLast turned it on again.
    stage()->goCamera->SetEnabled(false);
    ASSERT_TRUE(stage()->Call("ShowAllLast"));
    RunFor(4.1);
  }
};

// ---- the normal end

// The first normal end: recorded and saved at once; the logo in, then out with the message at
// `leaveAt`, and only then does the view take the tap to the title.
void Stage7EndingsTest::FirstNormalEnd(bool viewBefore, double leaveAt) {
  // With viewBefore the view exists and is fully faded in before the ending starts; otherwise
  // SetupNormalEnd has to make it, which is what puts off `leaveAt`.
  if (viewBefore) {
    stage()->SetupNormalBG();
    RunFor(0.6);
    ASSERT_NE(normalView(), nullptr);
    EXPECT_FLOAT_EQ(game::ui::Alpha(normalView()), 1.0f);
  }
  stage()->SetupNormalEnd();
  EXPECT_TRUE(pp()->isNormalEndGet());
  // Checked before the clock moves: a player who quits during the logo must already have the
  // ending in the file.
  EXPECT_EQ(Saved("Normal_End"), 1);

  // Stops 0.3 s short of `leaveAt`, and the next run ends 0.1 s past it. For 7.0 that is 6.7 s and
  // 7.1 s, for 13.0 it is 12.7 s and 13.1 s.
  RunFor(leaveAt - 0.3);
  ASSERT_NE(normalView(), nullptr);
  EXPECT_FALSE(Tap(normalView())) << "a tap before the logo goes";
  EXPECT_EQ(Heard("message"), 0);
  EXPECT_FALSE(Active(stage()->goStage7_NormalEnd, "TrueEndMsg"));
  EXPECT_FLOAT_EQ(game::ui::Alpha(Part(stage()->goStage7_NormalEnd, "NormalEndLogo")), 1.0f);

  RunFor(0.4);
  EXPECT_EQ(Heard("message"), 1);
  EXPECT_TRUE(Active(stage()->goStage7_NormalEnd, "TrueEndMsg"));
  // Brings the clock to 2.2 s past `leaveAt`, when the logo has faded out and the view has begun
  // to accept the tap.
  RunFor(2.1);
  EXPECT_FLOAT_EQ(game::ui::Alpha(Part(stage()->goStage7_NormalEnd, "NormalEndLogo")), 0.0f);
  EXPECT_TRUE(Tap(normalView()));
  RunFor(2.5);
  EXPECT_EQ(TitleLoads(), 1);
}

TEST_F(Stage7EndingsTest, TheFirstNormalEndWithItsViewMadeBeforehandLetsThePlayerLeaveAfterSevenSeconds) {
  FirstNormalEnd(true, 7.0);
}

TEST_F(Stage7EndingsTest, TheFirstNormalEndWithItsViewMadeHereLetsThePlayerLeaveAfterThirteenSeconds) {
  // Six seconds more than with the view ready; darkening the screen and lifting it again take the
  // first four of them.
  FirstNormalEnd(false, 13.0);
}

TEST_F(Stage7EndingsTest, WithTheViewMadeHereTheScreenDarkensAndLiftsBeforeTheLogo) {
  stage()->SetupNormalEnd();
  GameObject* fade = stage()->mTextureFadeOut.get();
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(game::ui::Alpha(fade), 0.0f);
  // The checks fall at 1.9 s, nearly dark and no view yet; 2.1 s, the view made; 4.1 s, the screen
  // clear but the logo not begun; and 8.2 s, the logo complete.
  RunFor(1.9);
  EXPECT_EQ(normalView(), nullptr);
  EXPECT_GT(game::ui::Alpha(fade), 0.9f);
  RunFor(0.2);
  EXPECT_NE(normalView(), nullptr) << "the view comes up under the darkness";
  RunFor(2.0);
  EXPECT_FLOAT_EQ(game::ui::Alpha(fade), 0.0f);
  EXPECT_FLOAT_EQ(game::ui::Alpha(Part(stage()->goStage7_NormalEnd, "NormalEndLogo")), 0.0f);
  RunFor(4.1);
  EXPECT_FLOAT_EQ(game::ui::Alpha(Part(stage()->goStage7_NormalEnd, "NormalEndLogo")), 1.0f);
}

TEST_F(Stage7EndingsTest, ALaterNormalEndShowsNoMessage) {
  // Recorded before the ending starts, which makes this a later one. The sound still plays once;
  // what is left out is the message itself.
  pp()->SetInt("Normal_End", 1, 1);
  stage()->SetupNormalBG();
  stage()->SetupNormalEnd();
  RunFor(9.5);
  EXPECT_EQ(Heard("message"), 1);
  EXPECT_FALSE(Active(stage()->goStage7_NormalEnd, "TrueEndMsg"));
  EXPECT_TRUE(Tap(normalView()));
  RunFor(2.5);
  EXPECT_EQ(TitleLoads(), 1);
}

TEST_F(Stage7EndingsTest, TheMessagesCloseButtonFadesItAwayAndDoesNotLeave) {
  stage()->SetupNormalBG();
  stage()->SetupNormalEnd();
  RunFor(7.6);
  GameObject* msg = Part(stage()->goStage7_NormalEnd, "TrueEndMsg");
  ASSERT_TRUE(msg && msg->activeInHierarchy());
  GameObject* close = Part(stage()->goStage7_NormalEnd, "TrueEndMsg/Button_Close");
  // Tap() is given its target, so these two lines ask separately what a finger would really hit:
  // the button at its own centre, but the view in the middle of the screen.
  EXPECT_EQ(TopmostAt(close), close);
  EXPECT_EQ(TopmostAt(normalView()), normalView()) << "the message leaves the view's middle to the view";
  EXPECT_FLOAT_EQ(game::ui::Alpha(msg), 1.0f);
  EXPECT_TRUE(Tap(Part(stage()->goStage7_NormalEnd, "TrueEndMsg/Button_Close")));
  RunFor(1.0);
  EXPECT_FLOAT_EQ(game::ui::Alpha(msg), 0.0f);
  // A tap on the view brings the title about 2 s later, so 4 s without a load show that the
  // button's tap was not passed on to the view.
  RunFor(3.0);
  EXPECT_EQ(TitleLoads(), 0);
  EXPECT_NE(normalView(), nullptr);
  EXPECT_TRUE(Tap(normalView()));
  RunFor(2.5);
  EXPECT_EQ(TitleLoads(), 1);
}

TEST_F(Stage7EndingsTest, ManyTapsOnTheNormalEndLoadTheTitleOnceAndTheViewsGo) {
  stage()->SetupNormalBG();
  stage()->SetupNormalEnd();
  RunFor(9.5);
  // A reference is kept because it turns empty when the view is destroyed. Six taps 0.3 s apart
  // make 1.8 s, and 0.4 s more pass the 2 s mark.
  engine::Ref<GameObject> view = normalView();
  for (int i = 0; i < 6; ++i) {
    Tap(view.get());
    RunFor(0.3);
  }
  RunFor(0.4);
  EXPECT_FALSE(view) << "gone 2 s after the first tap";
  // Leaves time for the later taps to bring loads of their own, if they were able to.
  RunFor(3.0);
  EXPECT_EQ(TitleLoads(), 1);
}

// ---- the true end

TEST_F(Stage7EndingsTest, TheTrueEndTakesNoTapForElevenSecondsThenOpensTheLastTalkOnce) {
  stage()->SetupTrueEndCSV();
  ASSERT_TRUE(stage()->Call("ShowLogo"));
  EXPECT_FALSE(holder()->goConversation->activeSelf());
  EXPECT_EQ(Names("music").size(), 1u);
  ASSERT_NE(trueView(), nullptr);
  GameObject* maker = stage()->goMakerLogo.get();
  GameObject* logo = stage()->goTrueEndLogo.get();
  ASSERT_TRUE(maker && logo);
  EXPECT_EQ(maker, trueView()->Find("MakerLogo"));

  // The maker's logo: in from 4 s to 5.5 s, held 2 s, out by 9 s; the title's logo in by 11 s.
  RunFor(5.6);
  EXPECT_FLOAT_EQ(game::ui::Alpha(maker), 1.0f);
  RunFor(1.8);
  EXPECT_FLOAT_EQ(game::ui::Alpha(maker), 1.0f);
  RunFor(1.7);
  EXPECT_FLOAT_EQ(game::ui::Alpha(maker), 0.0f);
  EXPECT_FLOAT_EQ(game::ui::Alpha(logo), 0.0f);
  RunFor(1.7);  // 10.8 s
  // Unlike the normal end's view before its time, this one accepts the tap and simply does nothing
  // with it, so the missing white is the thing to check.
  EXPECT_TRUE(Tap(trueView()));
  EXPECT_EQ(stage()->goWhite.get(), nullptr) << "a tap before the logo is complete does nothing";
  RunFor(0.3);  // 11.1 s
  EXPECT_FLOAT_EQ(game::ui::Alpha(logo), 1.0f);

  ASSERT_TRUE(Tap(trueView()));
  GameObject* white = stage()->goWhite.get();
  ASSERT_NE(white, nullptr);
  RunFor(0.5);
  EXPECT_TRUE(Tap(trueView()));
  EXPECT_EQ(stage()->goWhite.get(), white) << "one white";
  // Counted from the tap, the checks fall at 2.1 s with the white complete, at 3.9 s with no talk
  // yet and at 4.2 s with "15" open.
  RunFor(1.6);  // the white is in
  EXPECT_FLOAT_EQ(game::ui::Alpha(white), 1.0f);
  EXPECT_TRUE(Opened().empty());
  RunFor(1.8);
  EXPECT_TRUE(Opened().empty()) << "\"15\" comes 2 s after the white";
  RunFor(0.3);
  EXPECT_EQ(Opened(), std::vector<std::string>{"15"});
  RunFor(1.0);
  EXPECT_TRUE(holder()->goConversation->activeSelf()) << "the last talk is on screen";
  GameObject* next = holder()->goConversation->Find("Button_Next");
  EXPECT_EQ(TopmostAt(next), next) << "the talk goes on over the white and the view";
  EXPECT_TRUE(stage()->isEDLastStart);
  EXPECT_FALSE(logo->activeSelf());

  // A replay of the white's fade, another StartEDLast, more taps: nothing more.
  auto* fade = white->GetComponent<engine::TweenAlpha>();
  // Playing the tween again can bring its end round a second time, and with it the step that opens
  // the talk. Opened() must still hold a single "15" after that.
  fade->ResetToBeginning();
  fade->PlayForward();
  stage()->StartEDLast();
  Tap(trueView());
  RunFor(5.0);
  EXPECT_EQ(Opened(), std::vector<std::string>{"15"});
}

TEST_F(Stage7EndingsTest, ShowLogoRunsOnce) {
  stage()->SetupTrueEndCSV();
  stage()->ShowLogo();
  GameObject* view = trueView();
  RunFor(2.0);
  stage()->ShowLogo();
  EXPECT_EQ(trueView(), view);
  int views = 0;
  for (GameObject* child : holder()->goMiddleObj->children()) views += child->name.find("TrueEnd") != std::string::npos;
  EXPECT_EQ(views, 1);
  // Makes 11.3 s from the first ShowLogo. Had the second call at 2 s started the timing again, the
  // logo would not be complete before 13 s and this tap would do nothing.
  RunFor(9.3);
  ASSERT_TRUE(Tap(trueView()));
  RunFor(4.2);
  EXPECT_EQ(Opened(), std::vector<std::string>{"15"});
}

TEST_F(Stage7EndingsTest, TheFirstTrueEndRecordsOnTheLastPicturesFirstTapAndLeavesOnTheSecond) {
  ToLastPicture();
  EXPECT_EQ(stage()->goWhite.get(), nullptr);
  EXPECT_FALSE(holder()->goFogs->activeSelf());
  EXPECT_FALSE(Active(stage()->goStage7_TrueEnd, "Masumi1"));
  EXPECT_TRUE(Active(stage()->goStage7_TrueEnd, "Masumi2"));
  EXPECT_FALSE(pp()->isTrueEndGet()) << "showing the true end records nothing";
  world.events().Clear();

  ASSERT_TRUE(Tap(trueView())) << "the fade's end turns input back on";
  // The view also carried the logo's tap, which makes a white. On the last picture that must no
  // longer happen, or the talk would start over.
  EXPECT_EQ(stage()->goWhite.get(), nullptr) << "the logo's listener stays inert";
  EXPECT_TRUE(pp()->isTrueEndGet());
  EXPECT_EQ(Saved("True_End"), 1);
  EXPECT_TRUE(Active(stage()->goStage7_TrueEnd, "TrueEndMsg"));
  EXPECT_EQ(Heard("message"), 1);
  // The message goes by itself after 3 s, as the checks at 2.9 s and 3.1 s show, and its going
  // does not lead to the title.
  RunFor(2.9);
  EXPECT_TRUE(Active(stage()->goStage7_TrueEnd, "TrueEndMsg"));
  RunFor(0.2);
  EXPECT_FALSE(Active(stage()->goStage7_TrueEnd, "TrueEndMsg"));
  EXPECT_EQ(TitleLoads(), 0);

  EXPECT_TRUE(Tap(trueView()));
  for (int i = 0; i < 4; ++i) {
    RunFor(0.2);
    Tap(trueView());
  }
  RunFor(3.0);
  EXPECT_EQ(TitleLoads(), 1);
  EXPECT_EQ(trueView(), nullptr);
}

// The true end as its table plays it: "15" brings the first picture up as it shows and opens
// "16"; "16" darkens the screen and ends on the last picture, which the player taps twice.
TEST_F(Stage7EndingsTest, TheTrueEndPlaysFromItsTableToTheTitle) {
  ToTrueEndLogo();
  ASSERT_TRUE(Tap(trueView()));
  GameObject* next = holder()->goConversation->Find("Button_Next");
  // Taps twice a second until a scene loads, for at most 60 x 0.5 = 30 s, so a route that gets
  // stuck ends in failed checks and not in an endless loop.
  for (int i = 0; i < 60 && Count("scene") == 0; ++i) {
    RunFor(0.5);
    // The scene can change during the run above, and the stage is then gone; the lines below would
    // reach through a null pointer.
    if (!stage()) break;
    if (Active(stage()->goStage7_TrueEnd, "Masumi2")) {
      Tap(trueView());
    } else {
      Tap(next);
    }
  }
  EXPECT_EQ(Opened(), (std::vector<std::string>{"15", "16"}));
  EXPECT_FALSE(Logged("is not there")) << "every part and the row's fade texture were there";
  EXPECT_TRUE(pp()->isTrueEndGet());
  EXPECT_EQ(TitleLoads(), 1);
}

TEST_F(Stage7EndingsTest, ALaterTrueEndLeavesOnTheFirstTap) {
  // With the ending already on record there is no message to show first, so the tap that otherwise
  // records it leads straight to the title.
  pp()->SetInt("True_End", 1, 1);
  ToLastPicture();
  world.events().Clear();
  ASSERT_TRUE(Tap(trueView()));
  EXPECT_FALSE(Active(stage()->goStage7_TrueEnd, "TrueEndMsg"));
  EXPECT_EQ(Heard("message"), 0);
  RunFor(2.5);
  EXPECT_EQ(TitleLoads(), 1);
}

TEST_F(Stage7EndingsTest, TheLastPictureWithoutAFadeTextureStillComesAndTakesItsTap) {
  ToTrueEndLogo();
  // Takes away the texture that ShowAllLast would fade. The picture must come up and input must
  // return without it, with the gap noted in the log.
  stage()->mTextureFadeOut.reset();
  stage()->goCamera->SetEnabled(false);
  stage()->ShowAllLast();
  RunFor(1.1);
  EXPECT_TRUE(Active(stage()->goStage7_TrueEnd, "Masumi2"));
  EXPECT_TRUE(Logged("the fade texture"));
  RunFor(3.1);
  ASSERT_TRUE(Tap(trueView()));
  EXPECT_TRUE(pp()->isTrueEndGet());
}

TEST_F(Stage7EndingsTest, ShowTrueEndMsgOnceRecordedRemovesTheViewsAndLeaves) {
  ToTrueEndLogo();
  pp()->SetInt("True_End", 1, 1);
  // With the ending recorded, this call clears the view away at once; the title is then loaded
  // through ReurnTitle.
  stage()->ShowTrueEndMsg();
  EXPECT_EQ(trueView(), nullptr);
  stage()->ReurnTitle();
  RunFor(2.5);
  EXPECT_EQ(TitleLoads(), 1);
}

// ---- the tester's way in

TEST_F(Stage7EndingsTest, DebugTrueEndStartsTheRouteAtThirteenWithoutTheNormalEnd) {
  ASSERT_FALSE(pp()->isNormalEndGet());
  ASSERT_TRUE(stage()->Call("DebugTrueEnd"));
  EXPECT_TRUE(stage()->isTrueEndRoute);
  EXPECT_EQ(stage()->index, "13");
  auto opened = world.events().Of("conversation");
  ASSERT_EQ(opened.size(), 1u);
  // The empty default makes a missing field fail the comparison instead of throwing.
  EXPECT_EQ(opened[0].value("table", std::string()), "trueend");
  EXPECT_EQ(opened[0].value("index", std::string()), "13");
}

}  // namespace
}  // namespace content_test
