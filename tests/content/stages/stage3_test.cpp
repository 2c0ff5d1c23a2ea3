/*
 * Plays through the stage's puzzles and its timed chase on the shipped content: wrapping the food
 * in bg04, the countdown, the damage effect, the recovery, the board behind the door of bg18 and
 * the hooks run without their room. The tests prepare flags, items or the gauge, visit a room, tap
 * as a player would and let simulated time pass, then read the event record, the item bar and the
 * pictures on the top panel. Delays are checked from both sides where their length matters.
 * Several tests depend on the record being cleared after the visit, because the visit adds a gauge
 * step of its own.
 */
#include <functional>
#include <string>
#include <vector>

#include "content/stages/stage3.hpp"
#include "content_fixture.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "screens/menu_view_controller.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "support/finger.hpp"

namespace content_test {
namespace {

using engine::GameObject;
using game::GlobalData;
using game::ItemKind;
using game::Stage3;
using S = StageScene;

class Stage3Test : public ShippedStageTest<Stage3> {
 public:
  game::ItemBarController* items() const { return stage()->goItemBarController.get(); }
  // Returns a separate list in slot order. An empty bar gives an empty list, which the tables
  // below rely on when they expect {}.
  std::vector<ItemKind> Carried() const {
    std::vector<ItemKind> out;
    for (auto* slot : items()->slots()) out.push_back(slot->oCurrentItemEnum());
    return out;
  }
  // The player's tap on the slot of the item.
  void Select(ItemKind kind) {
    for (auto* slot : items()->slots())
      if (slot->oCurrentItemEnum() == kind) {
        ASSERT_TRUE(world.input().Tap(slot->gameObject()));
      }
    // Also catches an item that is not in the bar, since the loop then taps nothing. A failed
    // ASSERT leaves this method only; the calling test goes on.
    ASSERT_EQ(items()->GetCurrentSeleted(), kind);
  }
  game::TimerProgressBarController* bar() const { return holder()->mProgressBar.get(); }
  float gauge() const { return bar()->CurrentProgressBarValue(); }
  // The bar is changed by a difference and not set directly. From 1.0 to 0.3 the damage is 0.7;
  // from 0.0 to 0.5 it is -0.5, which raises the gauge.
  void SetGauge(float value) { bar()->DamagePercent(gauge() - value); }
  // The stage blocks input by disabling the camera component, so that state stands for whether
  // taps get through.
  bool InputOn() const { return holder()->goCamera->enabled(); }
  // The pictures under the top panel, by texture name, with their depth.
  std::vector<std::pair<std::string, int>> TopPictures() const {
    std::vector<std::pair<std::string, int>> out;
    // Children without a Texture component of their own are passed over, so an empty result does
    // not mean that the panel has no children.
    for (GameObject* child : holder()->goTopPanel->gameObject()->children())
      if (auto* t = child->GetComponent<engine::Texture>()) out.emplace_back(t->textureName(), t->depth);
    return out;
  }
  GameObject* TopPicture(const std::string& name) const {
    for (GameObject* child : holder()->goTopPanel->gameObject()->children())
      if (auto* t = child->GetComponent<engine::Texture>(); t && t->textureName() == name) return child;
    return nullptr;
  }
  // The chase as the table starts it: bg08 on the roof in phase 4, then the hook at the end of "17".
  void StartChase() {
    // Set before the visit, so that the set-up of bg08 already finds conversation 17 marked as
    // shown. The hook then moves the stage on to phase 5 and starts the countdown.
    stage()->isShowConversation17 = true;
    Visit(S::Scene04, &GlobalData::Map_Floor2_Outsite, 0);
    stage()->CustomFunc09();
    world.Step();
  }
};

// ---- bg04 in phase 1

struct Bg04Row {
  // The flags and items come in pairs, before and after the taps. An item can be carried without
  // being selected, and setUpAgain tells whether the taps lead to a delayed second set-up of the
  // room.
  const char* what;
  bool towel, food;
  ItemKind carried, selected;
  std::vector<const char*> taps;
  std::vector<std::string> opened;
  std::vector<ItemKind> after;
  bool towelAfter, foodAfter, setUpAgain;
};

// The food is wrapped only with the towel selected: merely carrying it, or selecting the blanket,
// gives the same answer "1" as having nothing.
TEST_F(Stage3Test, Bg04AnswersTheBoxAndTheFoodFromTheFlagsAndTheSelectedItem) {
  using I = ItemKind;
  const std::vector<Bg04Row> rows = {
      {"food, nothing yet", false, false, I::None, I::None, {"oTrigger_FoodS3"}, {"1"}, {}, false, false, false},
      {"box opened", false, false, I::None, I::None, {"oTrigger_Box"}, {}, {}, false, false, false},
      {"box emptied", false, false, I::None, I::None, {"oTrigger_Box", "oTrigger_Box"}, {"2"}, {I::ItemTowel},
       true, false, true},
      {"food, towel not selected", true, false, I::ItemTowel, I::None, {"oTrigger_FoodS3"}, {"1"}, {I::ItemTowel},
       true, false, false},
      {"food, another item", true, false, I::ItemBlanket, I::ItemBlanket, {"oTrigger_FoodS3"}, {"1"},
       {I::ItemBlanket}, true, false, false},
      {"food wrapped", true, false, I::ItemTowel, I::ItemTowel, {"oTrigger_FoodS3"}, {"3"},
       {I::ItemTowelWithFood}, true, true, true},
      {"plates empty", true, true, I::None, I::None, {"oTrigger_FoodS3"}, {"27"}, {}, true, true, false},
  };
  for (const Bg04Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Empties the bar of what the row before left. Carried returns its own list, so removing items
    // does not disturb the loop over it.
    for (ItemKind k : Carried()) items()->RemoveItem(k);
    Stage3* s = stage();
    s->isTenuguiGot = row.towel;
    s->isFoodGotten = row.food;
    if (row.carried != I::None) items()->AddItem(row.carried);
    GameObject* room = Visit(S::Scene01, &GlobalData::Map_Floor2, 1);
    RunFor(1.0);
    if (row.selected != I::None) Select(row.selected);
    // Drops the gauge step of the visit, so the count further down sees just the second set-up.
    world.events().Clear();
    for (const char* part : row.taps) {
      ASSERT_TRUE(world.input().Tap(Part(room, part))) << part;
      world.Step();
    }
    EXPECT_EQ(Opened(), row.opened);
    EXPECT_EQ(Carried(), row.after);
    EXPECT_EQ(s->isTenuguiGot, row.towelAfter);
    EXPECT_EQ(s->isFoodGotten, row.foodAfter);
    // The wrapped meal replaces the towel in the bar, and the selection must not pass on to the
    // new item.
    if (row.after == std::vector<ItemKind>{I::ItemTowelWithFood}) {
      EXPECT_EQ(items()->GetCurrentSeleted(), I::None);
    }
    // Just past the quarter second after which the room is set up again.
    RunFor(0.3);
    EXPECT_EQ(Count("gauge"), row.setUpAgain ? 1 : 0);
    // After a single tap the box stands open with the towel still inside. The comparison goes
    // through std::string because the row holds a plain char pointer, and == on two of those would
    // compare addresses.
    if (row.taps.size() == 1 && row.taps[0] == std::string("oTrigger_Box")) {
      EXPECT_EQ(Part(room, "oSprite_Box")->GetComponent<engine::Sprite>()->spriteName, "bg04_item02");
    }
  }
}

TEST_F(Stage3Test, Bg04ShowsTheTowelsStateAQuarterSecondLaterOnlyWhileItIsShown) {
  GameObject* room = Visit(S::Scene01, &GlobalData::Map_Floor2, 1);
  RunFor(1.0);
  ASSERT_TRUE(world.input().Tap(Part(room, "oTrigger_Box")));
  world.Step();
  ASSERT_TRUE(world.input().Tap(Part(room, "oTrigger_Box")));
  RunFor(0.3);
  // The food now waits for the towel: without it, "1"; with it, the meal is wrapped.
  RunFor(3.0);
  stage()->OnButtonSkipClicked();
  RunFor(1.0);
  world.events().Clear();
  ASSERT_TRUE(world.input().Tap(Part(room, "oTrigger_FoodS3")));
  EXPECT_EQ(Opened(), std::vector<std::string>{"1"});
  RunFor(3.0);
  stage()->OnButtonSkipClicked();
  RunFor(1.0);
  // The towel was already in the bar at the tap before; selecting it is the one thing that turns
  // answer "1" into "3".
  Select(ItemKind::ItemTowel);
  world.events().Clear();
  ASSERT_TRUE(world.input().Tap(Part(room, "oTrigger_FoodS3")));
  EXPECT_EQ(Opened(), std::vector<std::string>{"3"});

  // Left within the quarter second: the old room is not set up again.
  stage()->isTenuguiGot = false;
  stage()->isFoodGotten = false;
  room = Visit(S::Scene01, &GlobalData::Map_Floor2, 1);
  RunFor(1.0);
  ASSERT_TRUE(world.input().Tap(Part(room, "oTrigger_Box")));
  world.Step();
  ASSERT_TRUE(world.input().Tap(Part(room, "oTrigger_Box")));
  stage()->ShowRoom("bg05");
  world.events().Clear();
  RunFor(1.0);
  EXPECT_EQ(Count("gauge"), 0);
  // Leaving the room cancels the second set-up but not the find: the towel stays taken, unlike the
  // window of stage 1, which stays shut.
  EXPECT_TRUE(stage()->isTenuguiGot);
}

// ---- the chase

TEST_F(Stage3Test, ChangingRoomsWithinFourSecondsNeverRunsOutStayingRunsOutOnce) {
  StartChase();
  EXPECT_EQ(stage()->mCurrentScene, S::Scene05);
  world.events().Clear();
  // Six stays of 3.8 s add up to 22.8 s, far more than one countdown of 4 s, so silence proves
  // that each change of room starts the count afresh.
  for (int i = 0; i < 6; ++i) {
    RunFor(3.8);
    stage()->ButtonNavigationClicked(game::NavigationDirection::Right);
  }
  EXPECT_EQ(Heard("dotadota"), 0);
  const std::string shown = holder()->lb_TestTimer->text;
  EXPECT_LE(shown.size(), 4u);
  EXPECT_FALSE(shown.empty());
  // Time enough for three countdowns, yet the sound comes once, because the bar pauses itself when
  // it runs out.
  RunFor(12.0);
  EXPECT_EQ(Heard("dotadota"), 1);
  EXPECT_TRUE(bar()->Pause());

  // Started a second time (the hook run again), one timeout still brings one damage effect.
  stage()->CustomFunc09();
  // Running the hook again must not add a second handler, or a single timeout would start the
  // damage effect twice.
  EXPECT_EQ(bar()->CurrentTimerDelegate.count(), 1);
  stage()->ResetMiniGame();
  world.events().Clear();
  RunFor(12.0);
  EXPECT_EQ(Heard("dotadota"), 1);
}

// The first tap only moves the scroll and sets isPictureTapped; the second finds that flag, opens
// the talk and takes the countdown off the screen.
TEST_F(Stage3Test, TheScrollOfBg11EndsTheChaseOnItsSecondTap) {
  StartChase();
  GameObject* room = Visit(S::Scene05, &GlobalData::Map_Ground, 2);
  world.events().Clear();
  ASSERT_TRUE(world.input().Tap(Part(room, "oPictureTrigger")));
  EXPECT_TRUE(stage()->isPictureTapped);
  EXPECT_TRUE(Played("kakejiku"));
  EXPECT_TRUE(Opened().empty());
  ASSERT_TRUE(world.input().Tap(Part(room, "oPictureTrigger")));
  EXPECT_EQ(Opened(), std::vector<std::string>{"19"});
  EXPECT_FALSE(holder()->lb_TestTimer->gameObject()->activeSelf());
  EXPECT_TRUE(stage()->bRandomMeet);
  EXPECT_TRUE(stage()->bBGMChangeFlg);
  // Longer than the 4 s countdown, so a count still running behind the hidden label would be
  // heard.
  RunFor(10.0);
  EXPECT_EQ(Heard("dotadota"), 0);
}

TEST_F(Stage3Test, AfterTheChaseBg05StaysUnlessTheCountdownStillRuns) {
  // Normal play: the chase ended with the countdown paused; bg05 is set up where it is.
  bar()->Pause(true);
  GameObject* room = Visit(S::Scene05, &GlobalData::Map_Floor2, 2);
  EXPECT_EQ(ShownRoom(), room);
  EXPECT_EQ(stage()->mCurrentFloor.Current(), "bg05");

  // With a live countdown and no chase, bg05 is only the way up: the stairs at once, whose way
  // down sets bg05 up again through phase 5.
  bar()->Pause(false);
  // The same call as above with the same phase and room; the pause state of the bar alone decides
  // between staying in bg05 and being sent on to bg06.
  Visit(S::Scene05, &GlobalData::Map_Floor2, 2);
  EXPECT_EQ(stage()->mCurrentFloor.Current(), "bg06");
  GameObject* stairs = ShownRoom();
  ASSERT_EQ(stairs->tag, "bg06");
  // Paused before the way down, because with the countdown live bg05 would send the player
  // straight back up the stairs.
  bar()->Pause(true);
  RunFor(1.0);
  world.events().Clear();
  ASSERT_TRUE(world.input().Tap(Part(stairs, "Go_Navigation/oButtonGoBack")));
  world.Step();
  EXPECT_EQ(Names("room"), std::vector<std::string>{"bg05"});
  EXPECT_EQ(Count("gauge"), 1);
}

struct CountdownRow {
  float seconds;
  const char* text;
};

// The text is cut and not rounded: 2.0166667 gives "2.01", where rounding would give "2.02". Whole
// and short values get no padding, so 4.0 is "4" and 0.5 is "0.5".
TEST(Stage3Countdown, TheLabelShowsTheShortestFormCutToFourCharacters) {
  const std::vector<CountdownRow> rows = {
      {3.983333f, "3.98"}, {0.5f, "0.5"}, {4.0f, "4"}, {1.25f, "1.25"}, {2.0166667f, "2.01"}, {0.0166667f, "0.01"},
  };
  for (const CountdownRow& row : rows) EXPECT_EQ(game::CountdownText(row.seconds), row.text) << row.seconds;
}

// ---- the damage effect

struct DamageRow {
  float gauge;
  float after;
  bool gameOver;
};

// The effect takes 0.4 off the gauge: 0.5 leaves 0.1 and the story goes on, while 0.3 would fall
// below zero, is held at 0.0 and ends the game. The waits add up along one timeline, with checks
// at 2.65, 2.75, 4.25, 5.25, 7.15 and 7.35 s.
TEST_F(Stage3Test, TheDamageEffectTakesFortyPercentThenEndsInGameOverOrInConversation18) {
  const std::vector<DamageRow> rows = {{0.3f, 0.0f, true}, {0.5f, 0.1f, false}};
  for (const DamageRow& row : rows) {
    SCOPED_TRACE("gauge " + std::to_string(row.gauge));
    SetGauge(row.gauge);
    world.events().Clear();
    stage()->ShowEffectDamages();
    EXPECT_FALSE(InputOn());
    EXPECT_TRUE(Played("dotadota"));
    RunFor(2.65);
    EXPECT_TRUE(TopPictures().empty());
    RunFor(0.1);
    EXPECT_EQ(TopPictures(), (std::vector<std::pair<std::string, int>>{{"chara3_effect", 102}, {"effect_speed", 103}}));
    EXPECT_TRUE(Played("karakra"));
    EXPECT_FALSE(InputOn());
    RunFor(1.5);
    EXPECT_EQ(TopPictures().size(), 4u);
    GameObject* blood = TopPicture("effect_blood");
    ASSERT_NE(blood, nullptr);
    // The collider makes the picture catch taps, and its depth of 104 puts it above the other
    // three, so it is what the hit test finds later.
    EXPECT_NE(blood->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(blood->GetComponent<engine::Texture>()->depth, 104);
    EXPECT_EQ(TopPicture("effect_led")->GetComponent<engine::Texture>()->depth, 103);
    EXPECT_NEAR(gauge(), row.after, 1e-4);
    EXPECT_TRUE(Played("busya"));
    EXPECT_EQ(Opened(), std::vector<std::string>{});
    // The blood keeps taps off the room even once the quake has let input through again.
    RunFor(1.0);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(world.input().HitTest({0, 0}), blood);
    RunFor(1.9);
    EXPECT_EQ(stage()->gameOverView(), nullptr);
    RunFor(0.2);  // +7.25 s
    if (row.gameOver) {
      EXPECT_NE(stage()->gameOverView(), nullptr);
      RunFor(1.5);
      // Every effect picture is gone with its fade: no blocker stays for after a recovery.
      EXPECT_TRUE(TopPictures().empty());
      // The rows share one stage, so the view has to go before the next row, which expects none.
      world.Destroy(stage()->gameOverView());
      world.Step();
    } else {
      EXPECT_EQ(stage()->gameOverView(), nullptr);
      EXPECT_TRUE(Opened().empty());
      // Brings the time to 7.95 s: the talk follows the point where the game over would have come,
      // and does not open together with it.
      RunFor(0.6);
      EXPECT_EQ(Opened(), std::vector<std::string>{"18"});
      EXPECT_TRUE(TopPictures().empty());
    }
  }
}

TEST_F(Stage3Test, TheRecoveryByNameFillsTheGaugeNoFurtherThanFull) {
  SetGauge(0.7f);
  world.events().Clear();
  stage()->CallFunctionFromString("ViewAdsCallback", "");
  world.Step();
  EXPECT_FLOAT_EQ(gauge(), 1.0f);
  EXPECT_EQ(holder()->goTopPanel->depth, 200);
  EXPECT_EQ(Opened(), std::vector<std::string>{"18"});
}

// The menu opened by the player just before a clean-up of the top panel: the damage effect's end
// (the countdown run out) and the recovery by name take their pictures and leave the menu to its
// own close, which brings the header's menu button back.
TEST_F(Stage3Test, TheTopPanelsCleanUpsLeaveAnOpenMenuToItsOwnClose) {
  struct Case {
    const char* what;
    std::function<void()> start;
    double seconds;  // until the clean-up has run
  };
  // The second wait is the sum of its stages: 4.0 s for the countdown, 7.2 s for the effect and
  // 1.5 s for the pictures to fade, 12.7 s in all.
  const std::vector<Case> cases = {
      {"recovery by name", [this] { stage()->CallFunctionFromString("ViewAdsCallback", ""); }, 1.0},
      {"countdown run out", [this] { StartChase(); }, 4.0 + 7.2 + 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunFor(1.0);
    ASSERT_TRUE(test_support::FingerTap(world, *holder()->OButtonMenu));
    GameObject* menu = stage()->menu();
    ASSERT_NE(menu, nullptr);
    c.start();
    RunFor(c.seconds);
    // The same object must still be open. Had a clean-up destroyed it, its close would not run and
    // the header's menu button would stay hidden.
    EXPECT_EQ(stage()->menu(), menu);
    EXPECT_TRUE(TopPictures().empty());
    EXPECT_FALSE(holder()->OButtonMenu->activeSelf());
    ASSERT_TRUE(stage()->menu());
    ASSERT_TRUE(test_support::FingerTap(world, *menu->GetComponent<game::MenuViewController>()->oButtonClose));
    EXPECT_EQ(stage()->menu(), nullptr);
    EXPECT_TRUE(holder()->OButtonMenu->activeSelf());
  }
}

// ---- bg18 and the board

TEST_F(Stage3Test, Bg18sDoorTellsThenOpensTheBoardWhichOnceSolvedOpensTheNewWay) {
  GameObject* room = Visit(S::Scene05, &GlobalData::Map_Ground, 3);
  world.events().Clear();
  ASSERT_TRUE(TapPart(room, "oDoorTrigger"));
  EXPECT_EQ(Opened(), std::vector<std::string>{"23"});
  RunFor(3.0);
  stage()->OnButtonSkipClicked();
  RunFor(1.0);
  ASSERT_TRUE(TapPart(room, "oDoorTrigger"));
  RunFor(1.5);
  auto* board = holder()->goBottomView->mBoardGameView.get();
  ASSERT_NE(board, nullptr);
  world.events().Clear();
  for (const char* toggle : {"Go03", "Go06", "Go07", "Go08"}) {
    ASSERT_TRUE(world.input().Tap(board->Find(std::string(toggle) + "/Element0"))) << toggle;
    world.Step();
  }
  // The fourth toggle solves the board, but the sound waits a moment: it is not there after a
  // single step, and has come 0.11 s later. The talk follows later still.
  EXPECT_FALSE(Played("kaijyou"));
  RunFor(0.11);
  EXPECT_TRUE(Played("kaijyou"));
  EXPECT_TRUE(Opened().empty());
  RunFor(0.5);
  EXPECT_EQ(Opened(), std::vector<std::string>{"25"});
  RunFor(3.0);
  stage()->OnButtonSkipClicked();
  world.Step();
  EXPECT_TRUE(stage()->isReslovedMinigame);
  world.events().Clear();
  ASSERT_TRUE(TapPart(room, "oDoorTrigger")) << world.input().WhyNot(Part(room, "oDoorTrigger"));
  EXPECT_TRUE(Played("giii"));
  RunFor(1.1);
  EXPECT_EQ(Opened(), std::vector<std::string>{"26"});
}

// ---- hooks without their room

TEST_F(Stage3Test, HooksWithoutTheirRoomSkipOnlyTheRoomsPart) {
  struct Row {
    const char* hook;
    void (Stage3::*call)();
    // Empty for the hooks that open no talk here; CustomFunc07 alone still opens "20", since its
    // conversation does not depend on the room.
    std::vector<std::string> opened;
  };
  const std::vector<Row> rows = {
      {"CustomFunc02", &Stage3::CustomFunc02, {}}, {"CustomFunc04", &Stage3::CustomFunc04, {}},
      {"CustomFunc07", &Stage3::CustomFunc07, {"20"}}, {"CustomFunc08", &Stage3::CustomFunc08, {}},
      {"CustomFunc13", &Stage3::CustomFunc13, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.hook);
    Visit(S::Scene03, &GlobalData::Map_Garden, 0);  // bg09: none of their rooms
    world.events().Clear();
    world.log().Clear();
    (stage()->*row.call)();
    RunFor(0.1);
    EXPECT_EQ(Opened(), row.opened);
    EXPECT_TRUE(Logged("is not there"));
  }
}

}  // namespace
}  // namespace content_test
