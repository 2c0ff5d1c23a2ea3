#include <algorithm>
#include <string>
#include <vector>

#include "content/rooms/bg21.hpp"
#include "content/rooms/bg23.hpp"
#include "content/stages/stage5.hpp"
#include "content_fixture.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/bars/item_controller.hpp"
#include "stage/stage_ui.hpp"

namespace content_test {
namespace {

using engine::GameObject;
using game::GlobalData;
using game::ItemKind;
using game::Stage5;

constexpr int kBg21 = 0, kBg22 = 1, kBg23 = 2, kBg24 = 3, kBg26 = 5, kBg27 = 6, kBg28 = 7;

// Stage 5 on the shipped tables and rooms, past its first conversation.
class Stage5Test : public ShippedStageTest<Stage5> {
 public:
  void SetUp() override {
    // The title as a plain scene: only its loads are counted.
    world.RegisterScene("SceneTitle", [](engine::World&) {});
    Restart();
  }

  GameObject* Secret(int index) {
    GameObject* room = Visit(StageScene::Scene01, &GlobalData::Map_FloorSecet, index);
    RunFor(1.0);
    return room;
  }
  game::ItemBarController* items() const { return stage()->goItemBarController.get(); }
  bool Holds(ItemKind kind) const {
    auto slots = items()->slots();
    return std::any_of(slots.begin(), slots.end(), [kind](auto* s) { return s->oCurrentItemEnum() == kind; });
  }
  // The item taken and chosen in the bar, as a player does.
  void Choose(ItemKind kind) {
    if (!Holds(kind)) items()->AddItem(kind);
    world.Step();
    for (auto* slot : items()->slots())
      if (slot->oCurrentItemEnum() == kind) {
        ASSERT_TRUE(world.input().Tap(slot->gameObject()));
      }
    ASSERT_EQ(items()->GetCurrentSeleted(), kind);
  }
  bool Tap(GameObject* object) { return object && world.input().Tap(object); }
  float gauge() const { return holder()->mProgressBar->CurrentProgressBarValue(); }
  int Loads(const std::string& scene) {
    auto names = Names("scene");
    return static_cast<int>(std::count(names.begin(), names.end(), scene));
  }

  // bg28's first visit and its conversation to its end: the three minutes run from then on.
  void StartTheThreeMinutes() {
    Secret(kBg28);
    EndTalks();
    ASSERT_TRUE(stage()->isGuageStart);
    world.events().Clear();
  }
  // bg21 on screen with the monster behind its door, as the door's conversation leaves it.
  void MonsterAtTheDoor() {
    Secret(kBg21);
    stage()->CustomFunc12();
    RunFor(1.0);
    ASSERT_NE(stage()->goObokosama.get(), nullptr);
  }
  GameObject* TopPanel() const { return holder()->goTopPanel->gameObject(); }

  // The stage from its start again, as SetUp leaves it.
  void Restart() {
    ShippedStageTest<Stage5>::SetUp();
    EndTalks();
    world.events().Clear();
  }
  // A player's tap on the window's button, once the window lets it through.
  bool TapWindow(GameObject* button) {
    WaitForInput();
    return Tap(button);
  }
  // Reads the open conversation row by row: the text typed out, then the next row; at row
  // `skipAt` the skip instead. Returns when it has ended.
  void Read(int skipAt) {
    for (int row = 0; stage()->conversationOpen() && row < 20; ++row) {
      RunFor(3.0);
      if (row == skipAt) {
        ASSERT_TRUE(TapWindow(holder()->oButtonSkipConversation.get())) << "no skip at row " << row;
        break;
      }
      size_t ends = world.events().Of("end").size();
      ASSERT_TRUE(TapWindow(holder()->oButtonSkip.get()));
      if (world.events().Of("end").size() > ends) break;
    }
  }
};

// ---- the three minutes

TEST_F(Stage5Test, TheGaugeShowsTheTimeLeftAndItsEndEndsNothingButOpensFourInTheFarRoom) {
  StartTheThreeMinutes();
  EXPECT_FALSE(stage()->bExecGameOver);
  RunFor(60);
  const float elapsed = holder()->mProgressBar->fPassageTime;
  EXPECT_NEAR(elapsed, 61.5, 1.0);  // from the end of "3" on
  EXPECT_NEAR(gauge(), 1 - elapsed / 180, 1e-4);
  // Room steps still lower the gauge for a frame; the timer puts it back.
  Secret(kBg27);
  EXPECT_NEAR(gauge(), 1 - holder()->mProgressBar->fPassageTime / 180, 1e-4);

  RunFor(125);
  EXPECT_TRUE(stage()->isOver);
  EXPECT_TRUE(holder()->mProgressBar->Pause());
  EXPECT_LE(gauge(), 0.0f);
  // An empty gauge with game over off: room steps check nothing, no monster, no game over.
  Secret(kBg26);
  Secret(kBg27);
  RunFor(10);
  EXPECT_EQ(stage()->goGuageOver.get(), nullptr);
  EXPECT_EQ(stage()->gameOverView(), nullptr);
  EXPECT_EQ(Count("gameover"), 0);

  world.events().Clear();
  Secret(kBg28);
  EXPECT_EQ(Opened(), std::vector<std::string>{"4"});
  EXPECT_EQ(stage()->index, "4");
}

TEST_F(Stage5Test, TheGirlFreedInTimeStopsTheClockAndTurnsGameOverBackOn) {
  StartTheThreeMinutes();
  RunFor(30);
  GameObject* girl = stage()->goGirlBg28.get();
  ASSERT_NE(girl, nullptr);
  Choose(ItemKind::ItemMirrorPiece);
  ASSERT_TRUE(Tap(girl));
  EXPECT_EQ(Opened(), std::vector<std::string>{"8"});
  EXPECT_TRUE(holder()->mProgressBar->Pause());
  EXPECT_TRUE(stage()->bExecGameOver);
  EXPECT_TRUE(Holds(ItemKind::ItemMirrorPiece));  // showing her the shard keeps it
  const float left = gauge();
  RunFor(200);
  EXPECT_FLOAT_EQ(gauge(), left);
  EXPECT_FALSE(stage()->isOver);

  // From now on an empty gauge ends the game again.
  EndTalks();
  holder()->mProgressBar->DamagePercent(1.0f);
  stage()->ChkGuage();
  EXPECT_NE(stage()->goGuageOver.get(), nullptr);
}

// ---- the stone, the mirror, the shard, the girl and her rope

TEST_F(Stage5Test, TheStoneBreaksTheMirrorForItsShardAndOnlyTheShardCutsTheRope) {
  GameObject* room = Secret(kBg23);
  ASSERT_TRUE(TapPart(room, "goMirror"));
  EXPECT_EQ(Notices(), std::vector<std::string>{"52"});
  EndTalks();

  Secret(kBg27);
  GameObject* stone = stage()->goStoneBg27.get();
  ASSERT_NE(stone, nullptr);
  ASSERT_TRUE(Tap(stone));
  EXPECT_TRUE(Holds(ItemKind::ItemStone));
  EXPECT_EQ(stage()->goStoneBg27.get(), nullptr);
  EndTalks();
  Secret(kBg26);
  Secret(kBg27);
  EXPECT_EQ(stage()->goStoneBg27.get(), nullptr);  // taken for good

  room = Secret(kBg23);
  Choose(ItemKind::ItemStone);
  world.events().Clear();
  ASSERT_TRUE(Tap(Part(room, "goMirror")));
  EXPECT_TRUE(Played("parin"));
  EXPECT_EQ(Part(room, "goMirror")->GetComponent<engine::Sprite>()->spriteName, "bg23_mirror2");
  EXPECT_FALSE(Holds(ItemKind::ItemStone));
  EXPECT_TRUE(stage()->isUseStone);
  ASSERT_NE(stage()->goMirrorPiece.get(), nullptr);
  RunFor(1.0);
  ASSERT_TRUE(Tap(Part(room, "goMirror")));
  EXPECT_EQ(Notices(), std::vector<std::string>{"53"});
  EndTalks();
  // The shard lies there until taken; the neighbours take it off the screen.
  Secret(kBg24);
  EXPECT_EQ(stage()->goMirrorPiece.get(), nullptr);
  room = Secret(kBg23);
  EXPECT_EQ(Part(room, "goMirror")->GetComponent<engine::Sprite>()->spriteName, "bg23_mirror2");
  ASSERT_TRUE(Tap(stage()->goMirrorPiece.get()));
  EXPECT_TRUE(Holds(ItemKind::ItemMirrorPiece));
  EndTalks();
  Secret(kBg22);
  Secret(kBg23);
  EXPECT_EQ(stage()->goMirrorPiece.get(), nullptr);

  // Without the shard the girl only says so, and her rope takes no tap that does anything.
  StartTheThreeMinutes();
  items()->DeSelectAllItem();
  ASSERT_TRUE(Tap(stage()->goGirlBg28.get()));
  EXPECT_EQ(Opened(), std::vector<std::string>{"17"});
  EndTalks();
  stage()->CustomFunc06();
  GameObject* nawa = stage()->goGirlBg28->Find("Nawa");
  ASSERT_TRUE(nawa && nawa->activeSelf());
  world.events().Clear();
  RunFor(1.0);
  ASSERT_TRUE(Tap(nawa));
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(stage()->isNawaApper);
  Choose(ItemKind::ItemMirrorPiece);
  ASSERT_TRUE(Tap(nawa));
  EXPECT_EQ(Opened(), std::vector<std::string>{"10"});
  EXPECT_FALSE(Holds(ItemKind::ItemMirrorPiece));
  EXPECT_FALSE(stage()->isNawaApper);
}

// The rope's talk lets the girl go on one of its middle rows: wherever it is skipped she has gone
// once it has ended, as when it is read to its end.
TEST_F(Stage5Test, TheGirlHasGoneOnceTheRopesTalkHasEndedWhereverItWasSkipped) {
  for (int skipAt = -1; skipAt < 5; ++skipAt) {  // -1: read to the end
    SCOPED_TRACE("skip at row " + std::to_string(skipAt));
    if (skipAt >= 0) Restart();
    StartTheThreeMinutes();
    engine::Ref<GameObject> girl = stage()->goGirlBg28;
    ASSERT_TRUE(girl);
    Choose(ItemKind::ItemMirrorPiece);
    ASSERT_TRUE(Tap(girl.get()));
    EndTalks();  // "8": her rope shows
    GameObject* rope = girl->Find("Nawa");
    ASSERT_TRUE(rope && rope->activeInHierarchy());
    Choose(ItemKind::ItemMirrorPiece);
    RunFor(1.0);
    world.events().Clear();
    ASSERT_TRUE(Tap(rope));
    ASSERT_EQ(Opened(), std::vector<std::string>{"10"});
    Read(skipAt);
    RunFor(1.5);
    EXPECT_EQ(Opened().back(), "11");
    EXPECT_FALSE(girl) << "the girl stays on screen";
    EXPECT_EQ(stage()->goGirlBg28.get(), nullptr);
  }
}

// The time runs out while the player stands by the girl: a tap on her now, shard or not, gives
// what coming into the room would, the talk that leads to the bad end, and never a game over.
TEST_F(Stage5Test, TheTimeRunningOutBesideTheGirlLeadsToTheBadEndNotAGameOver) {
  for (bool shard : {true, false}) {
    SCOPED_TRACE(shard ? "with the shard" : "without it");
    Restart();
    StartTheThreeMinutes();
    if (shard) {
      Choose(ItemKind::ItemMirrorPiece);
    } else {
      items()->DeSelectAllItem();
    }
    RunFor(185);
    ASSERT_TRUE(stage()->isOver);
    ASSERT_TRUE(Tap(stage()->goGirlBg28.get()));
    EXPECT_EQ(Opened(), std::vector<std::string>{"4"});
    EXPECT_EQ(stage()->index, "4");
    EXPECT_FALSE(stage()->bExecGameOver);
    Read(-1);  // "4", then the girl goes and "5" opens
    RunFor(1.5);
    Read(-1);  // "5", then the bad end
    RunFor(3.0);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"4", "5"}));
    EXPECT_NE(stage()->goBadEndStill.get(), nullptr);
    // Nothing turns the empty gauge into a game over on the way.
    EXPECT_EQ(stage()->goGuageOver.get(), nullptr);
    EXPECT_EQ(Count("gameover"), 0);
  }
}

// After the run-out: the girl goes and "5" opens at once; only the top panel's clean-up waits,
// and it leaves a menu the player has open to the menu's own close.
TEST_F(Stage5Test, TheEndOfTheWaitClearsTheTopPanelASecondAfterTheGirlHasGone) {
  StartTheThreeMinutes();
  ASSERT_NE(stage()->goGirlBg28.get(), nullptr);
  engine::Ref<GameObject> left = stage()->AddChild(TopPanel(), holder()->TexturePrefabsRef.path);
  ASSERT_TRUE(Tap(holder()->OButtonMenu.get()));
  engine::Ref<GameObject> menu = stage()->menu();
  ASSERT_TRUE(menu);
  stage()->CustomFunc04();
  world.Step();
  EXPECT_EQ(stage()->goGirlBg28.get(), nullptr);
  EXPECT_EQ(Opened(), std::vector<std::string>{"5"});
  EXPECT_EQ(stage()->index, "5");
  RunFor(0.85);
  EXPECT_TRUE(left);
  RunFor(0.2);
  EXPECT_FALSE(left);
  EXPECT_TRUE(menu);
  EXPECT_EQ(stage()->menu(), menu.get());
}

// ---- the far room and the first door, by the flags

TEST_F(Stage5Test, TheFarRoomBringsTheGirlBackUntilTheMonsterThenTheMonsterEachTime) {
  Secret(kBg28);
  EndTalks();
  ASSERT_NE(stage()->goGirlBg28.get(), nullptr);
  Secret(kBg27);
  EXPECT_EQ(stage()->goGirlBg28.get(), nullptr);
  Secret(kBg28);
  ASSERT_NE(stage()->goGirlBg28.get(), nullptr);

  // The rope shown once stays shown on the girl placed again.
  stage()->CustomFunc06();
  Secret(kBg27);
  Secret(kBg28);
  GameObject* nawa = stage()->goGirlBg28->Find("Nawa");
  EXPECT_TRUE(nawa && nawa->activeSelf());

  stage()->isObokosamaApper = true;
  Secret(kBg27);
  for (int visit = 0; visit < 2; ++visit) {
    world.events().Clear();
    Secret(kBg28);
    EXPECT_EQ(stage()->goGirlBg28.get(), nullptr);
    EXPECT_EQ(Heard("monster_surprise"), 1) << visit;
    RunFor(3.0);
    Secret(kBg27);
  }
}

TEST_F(Stage5Test, TheFirstDoorShowsItsNoticeUntilTheMonsterThenOpensThirteen) {
  struct Case {
    bool after;
    const char* notice;
    const char* talk;
  };
  for (const Case c : {Case{false, "47", nullptr}, Case{true, nullptr, "13"}}) {
    SCOPED_TRACE(c.after ? "after the monster" : "before");
    stage()->isObokosamaApper = c.after;
    GameObject* room = Secret(kBg21);
    EXPECT_EQ(Part(room, "oSpriteDoor")->GetComponent<engine::Sprite>()->spriteName, "bg21_tobira2");
    world.events().Clear();
    ASSERT_TRUE(TapPart(room, "oSpriteDoor"));
    EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    EXPECT_EQ(Opened(), c.talk ? std::vector<std::string>{c.talk} : std::vector<std::string>{});
    EndTalks();
  }
}

// ---- the thing behind the door

TEST_F(Stage5Test, TheMonsterComesCloserAndTheScreenGoesBlackHalfwayThroughItsGrowth) {
  Secret(kBg21);
  world.events().Clear();
  stage()->CustomFunc12();
  RunFor(0.9);
  EXPECT_EQ(stage()->goObokosama.get(), nullptr);
  EXPECT_TRUE(Opened().empty());
  RunFor(0.2);
  GameObject* monster = stage()->goObokosama.get();
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(Opened(), std::vector<std::string>{"14"});
  EXPECT_EQ(monster->parent(), holder()->goMiddleObj.get());
  EXPECT_FLOAT_EQ(monster->localPosition.x, 15);
  auto* grow = monster->GetComponent<engine::TweenScale>();
  ASSERT_NE(grow, nullptr);
  EXPECT_FALSE(grow->enabled());

  world.events().Clear();
  stage()->CustomFunc14();
  EXPECT_FLOAT_EQ(monster->localScale.x, 0.14f);
  EXPECT_TRUE(grow->enabled());
  ASSERT_NE(stage()->goObokosamaEffect.get(), nullptr);
  EXPECT_EQ(stage()->goObokosamaEffect->parent(), holder()->goMiddleObj.get());
  const float half = grow->duration / 2;
  RunFor(half - 0.05);
  EXPECT_EQ(stage()->goBlack.get(), nullptr);
  RunFor(0.1);
  GameObject* black = stage()->goBlack.get();
  ASSERT_NE(black, nullptr);
  EXPECT_EQ(black->parent(), holder()->goTopObj.get());
  auto* widget = black->GetComponent<engine::Widget>();
  EXPECT_FLOAT_EQ(widget->width, 700);
  EXPECT_FLOAT_EQ(widget->height, 1300);
  EXPECT_LT(game::ui::Alpha(black), 0.2f);
  // The monster's cry at 1.5 s.
  RunFor(1.5 - half - 0.1);
  EXPECT_EQ(Heard("monster_surprise"), 0);
  RunFor(0.1);
  EXPECT_EQ(Heard("monster_surprise"), 1);

  // Black at once, and it stays until taken away.
  stage()->ChangeBlackAlpha();
  EXPECT_FLOAT_EQ(game::ui::Alpha(black), 1);
  RunFor(2.0);
  ASSERT_TRUE(stage()->goBlack);
  EXPECT_FLOAT_EQ(game::ui::Alpha(black), 1);
  EXPECT_EQ(black->GetComponent<engine::TweenAlpha>(), nullptr);
  stage()->CustomFunc17();
  world.Step();
  EXPECT_FALSE(stage()->goBlack);
}

TEST_F(Stage5Test, ASkipBeforeTheBlackFallsDueKeepsItAwayAndLeavesTheDoorOpenOnSixteen) {
  MonsterAtTheDoor();
  stage()->CustomFunc14();
  RunFor(0.5);
  stage()->goCamera->SetEnabled(false);  // as the conversation's fades leave it
  stage()->CustomFunc13();
  EXPECT_TRUE(stage()->isSkip);
  EXPECT_TRUE(stage()->goCamera->enabled());
  EXPECT_EQ(stage()->mCurrentFloor.Current(), "bg21");
  RunFor(3.0);
  EXPECT_FALSE(stage()->goBlack);
  EXPECT_FALSE(stage()->goObokosama);
  EXPECT_FALSE(stage()->goObokosamaEffect);
  // Later approaches bring no black either.
  MonsterAtTheDoor();
  stage()->CustomFunc14();
  RunFor(3.0);
  EXPECT_FALSE(stage()->goBlack);

  EndTalks();
  stage()->CustomFunc13();
  GameObject* room = ShownRoom();
  EXPECT_EQ(Part(room, "oSpriteDoor")->GetComponent<engine::Sprite>()->spriteName, "bg21_tobira3");
  world.events().Clear();
  ASSERT_TRUE(TapPart(room, "oSpriteDoor"));
  EXPECT_EQ(Opened(), std::vector<std::string>{"16"});
}

// The same through the table: the player skips "14" just after the thing starts to come closer.
TEST_F(Stage5Test, SkippingTheDoorsTalkMidwayEndsTheSceneWithoutTheBlack) {
  MonsterAtTheDoor();
  RunFor(3.0);  // the window up and the first row typed
  ASSERT_TRUE(stage()->conversationOpen());
  stage()->OnButtonNextClicked();
  world.Step();  // the row's hook runs on the next frame
  EXPECT_TRUE(stage()->goObokosamaEffect);  // the second row brings it closer
  RunFor(0.5);
  stage()->OnButtonSkipClicked();
  world.Step();
  EXPECT_TRUE(stage()->isSkip);
  EXPECT_FALSE(stage()->goObokosama);
  RunFor(3.0);
  EXPECT_FALSE(stage()->goBlack);
  EXPECT_EQ(Part(ShownRoom(), "oSpriteDoor")->GetComponent<engine::Sprite>()->spriteName, "bg21_tobira3");
}

TEST_F(Stage5Test, TheSkipFadesAndDestroysTheFadeTextureItFoundNotALaterOne) {
  MonsterAtTheDoor();
  auto texture = [this] {
    GameObject* t = stage()->AddChild(TopPanel(), holder()->TexturePrefabsRef.path);
    game::ui::SetAlpha(t, 1);
    return t;
  };
  engine::Ref<GameObject> found = texture();
  stage()->mTextureFadeOut = found;
  stage()->CustomFunc13();
  RunFor(0.5);
  EXPECT_LT(game::ui::Alpha(found.get()), 0.9f);
  engine::Ref<GameObject> later = texture();
  stage()->mTextureFadeOut = later;
  RunFor(0.6);
  EXPECT_FALSE(found);
  EXPECT_TRUE(later);
  EXPECT_EQ(stage()->mTextureFadeOut.get(), later.get());
}

TEST_F(Stage5Test, TheSkipAwayFromTheFirstRoomSaysSoAndStillLetsTapsThrough) {
  Secret(kBg28);
  EndTalks();
  stage()->CustomFunc12();
  RunFor(1.1);
  stage()->CustomFunc14();
  stage()->goCamera->SetEnabled(false);
  stage()->CustomFunc13();
  EXPECT_TRUE(Logged("bg21(Clone)"));
  EXPECT_TRUE(stage()->goCamera->enabled());
  EXPECT_FALSE(stage()->goObokosama);
  EXPECT_EQ(stage()->mCurrentFloor.Current(), "bg21");
  RunFor(3.0);
  EXPECT_FALSE(stage()->goBlack);
}

// ---- the bad end

TEST_F(Stage5Test, TheBadEndPutsUpItsPictureAndLogoAndManyTapsLeaveForTheTitleOnce) {
  GameObject* front = stage()->goImageFront.get();
  ASSERT_FALSE(front->activeSelf());
  world.events().Clear();
  stage()->CustomFunc05();
  ASSERT_TRUE(front->activeSelf());
  ASSERT_EQ(front->childCount(), 1u);
  GameObject* picture = front->child(0);
  EXPECT_EQ(picture->GetComponent<engine::Texture>()->texturePath(), "BG/event_badend");
  EXPECT_FLOAT_EQ(game::ui::Alpha(picture), 0);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(game::ui::Alpha(picture), 1);
  EXPECT_EQ(picture->GetComponent<engine::TweenAlpha>(), nullptr);

  GameObject* logo = stage()->goBadEndStill.get();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->parent(), holder()->goMiddleObj.get());
  // Before its fade ends the logo takes no tap that leads anywhere.
  ASSERT_TRUE(Tap(logo));
  RunFor(5.0);
  EXPECT_EQ(Loads("SceneTitle"), 0);
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(Tap(logo));
    RunFor(0.2);
  }
  // The logo goes a second after the first of them.
  RunFor(0.15);
  EXPECT_NE(stage()->goBadEndStill.get(), nullptr);
  RunFor(0.1);
  EXPECT_EQ(stage()->goBadEndStill.get(), nullptr);
  RunFor(3.0);
  EXPECT_EQ(Loads("SceneTitle"), 1);
  RunFor(3.0);
  EXPECT_EQ(Loads("SceneTitle"), 1);
  EXPECT_EQ(Count("pref"), 0);  // nothing is saved for it
  EXPECT_EQ(Count("stage_clear"), 0);
}


TEST_F(Stage5Test, TheBadEndOverAPictureAlreadyUpLeavesItAndStillLeavesForTheTitle) {
  GameObject* front = stage()->goImageFront.get();
  front->SetActive(true);
  GameObject* shown = stage()->AddChild(front, holder()->TexturePrefabsRef.path);
  world.events().Clear();
  stage()->CustomFunc05();
  ASSERT_EQ(front->childCount(), 1u);
  EXPECT_EQ(front->child(0), shown);
  EXPECT_NE(shown->GetComponent<engine::Texture>()->texturePath(), "BG/event_badend");
  RunFor(3.0);
  ASSERT_TRUE(Tap(stage()->goBadEndStill.get()));
  RunFor(4.0);
  EXPECT_EQ(Loads("SceneTitle"), 1);
}

}  // namespace
}  // namespace content_test
