/*
 * Plays single rooms and checks which parts are shown, what a tap sets off and when a stage's
 * callbacks run. A test usually calls Enter first, puts a room up with Show or ShowOnly under a
 * stage number, hands callbacks to the room's script, then taps parts and lets world time run.
 * Counters passed as callbacks tell how often each one ran. Stray puts a room up without the game
 * scene, to prove that rooms bear its absence.
 */
#include "content/rooms/bg04.hpp"
#include "content/rooms/bg07.hpp"
#include "content/rooms/bg11.hpp"
#include "content/rooms/bg14.hpp"
#include "content/rooms/bg18.hpp"
#include "content/rooms/bg19.hpp"
#include "content/rooms/bg20.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/input.hpp"
#include "foundation/message_buttons.hpp"
#include "room_fixture.hpp"
#include "stage/stage_ui.hpp"

namespace room_test {
namespace {

using game::bg07;
using game::bg11;
using game::bg18;

// ---- bg07, the garden door and its ghost

// Stages without a case for bg07 (stage 6 with its ED item at the hot spring) find the way out open.
TEST_F(RoomTest, Bg07WayOutIsOpenUntilAStageSetsItUp) {
  Enter();
  GameObject* room = Show("bg07", 6);
  EXPECT_TRUE(Active(Part(room, "oButton_GoTo_Garden")));
  EXPECT_FALSE(Active(Part(room, "oTrigger_S1_DoorTap")));
}

TEST_F(RoomTest, Bg07OpenedDoorIsJustTheWayOut) {
  Enter();
  GameObject* room = Show("bg07", 1);
  int tapped = 0, finished = 0;
  Script<bg07>(room)->SetupStage01_Scene02(true, Counter(tapped), Counter(finished));
  EXPECT_TRUE(Active(Part(room, "oButton_GoTo_Garden")));
  EXPECT_FALSE(Active(Part(room, "oTrigger_S1_DoorTap")));
  // Longer than the ghost's 4.5 seconds, so a crossing started by mistake would have finished by
  // now.
  RunFor(6.0);
  EXPECT_EQ(tapped + finished, 0);
}

TEST_F(RoomTest, Bg07GhostCrossesInFourAndAHalfSeconds) {
  Enter();
  GameObject* room = Show("bg07", 1);
  auto* script = Script<bg07>(room);
  int tapped = 0, finished = 0;
  double finishedAt = -1;
  script->SetupStage01_Scene02(false, Counter(tapped), [&] {
    ++finished;
    finishedAt = world.time();
  });
  GameObject* door = Part(room, "oTrigger_S1_DoorTap");
  EXPECT_FALSE(Active(Part(room, "oButton_GoTo_Garden")));
  ASSERT_TRUE(Tap(door));
  double tappedAt = world.time();
  EXPECT_EQ(tapped, 1);
  EXPECT_FALSE(Active(door));
  ASSERT_NE(script->mViewGhost.get(), nullptr);
  GameObject* ghost = script->mViewGhost->Find("Tex_Ghost");
  RunFor(2.4);  // the view is in, the ghost fading in
  EXPECT_EQ(game::ui::Alpha(script->mViewGhost.get()), 1);
  EXPECT_GT(game::ui::Alpha(ghost), 0);
  // 2.4 and 3.0 make 5.4 seconds, past the end at 4.5. The end is measured by the time noted in
  // the callback, so it does not depend on how long the test runs on.
  RunFor(3.0);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(finishedAt - tappedAt, 4.5, 1.0 / 60);  // to the frame
  EXPECT_EQ(ghost->localPosition.x, -800);
  EXPECT_EQ(game::ui::Alpha(ghost), 0);
  EXPECT_EQ(tapped, 1);

  script->RemoveGhostView();
  world.Step();
  EXPECT_FALSE(script->mViewGhost);
  EXPECT_TRUE(Active(Part(room, "oButton_GoTo_Garden")));
  script->RemoveGhostView();  // none left: nothing happens
}

TEST_F(RoomTest, Bg07GhostLeftBehindNeverFinishes) {
  Enter();
  GameObject* room = Show("bg07", 1);
  int finished = 0;
  Script<bg07>(room)->SetupStage01_Scene02(false, {}, Counter(finished));
  Tap(Part(room, "oTrigger_S1_DoorTap"));
  RunFor(2.0);
  // Another room takes over 2 seconds into the crossing. The 4 seconds that follow go past its end
  // at 4.5, so a callback still waiting would run and be counted.
  Show("bg14", 1);
  RunFor(4.0);
  EXPECT_EQ(finished, 0);
}

TEST_F(RoomTest, Bg07StageTwoShowsOrHidesTheWayOut) {
  Enter();
  for (bool show : {false, true}) {
    GameObject* room = Show("bg07", 2);
    Script<bg07>(room)->SetupStage02_Scene01(show);
    EXPECT_EQ(Active(Part(room, "oButton_GoTo_Garden")), show);
    EXPECT_FALSE(Active(Part(room, "oTrigger_S1_DoorTap")));
  }
}

// ---- bg11, the closet and the scroll

TEST_F(RoomTest, Bg11ClosetDoorTogglesAndOnlyTheOpenClosetCallsBack) {
  Enter();
  GameObject* room = Show("bg11", 6);
  int inside = 0;
  // The callback belongs to the area inside the closet, which is active only while the open door
  // is shown. A tap on an inactive part returns false and runs nothing, so the count stays at 2
  // once the closet is shut again.
  Script<bg11>(room)->SetupClosetTorriger(Counter(inside));
  GameObject* open = Part(room, "goDoorOpen");
  GameObject* closed = Part(room, "goDoorClose");
  GameObject* area = Part(room, "goClosetTorriger");
  EXPECT_FALSE(Tap(area));  // shut
  ASSERT_TRUE(Tap(closed));
  EXPECT_TRUE(Active(open));
  EXPECT_FALSE(Active(closed));
  EXPECT_TRUE(Active(area));
  Tap(area);
  Tap(area);
  EXPECT_EQ(inside, 2);
  ASSERT_TRUE(Tap(open));
  EXPECT_FALSE(Active(open));
  EXPECT_TRUE(Active(closed));
  EXPECT_FALSE(Active(area));
  EXPECT_FALSE(Tap(area));
  EXPECT_EQ(inside, 2);
  // The open door's handler joined its list; the closed door's list is that one handler.
  EXPECT_EQ(engine::UIEventListener::Get(closed)->onClick.size(), 1u);
}

TEST_F(RoomTest, Bg11ScrollTurnsOverOnce) {
  Enter();
  struct Case {
    bool tappedBefore;
    std::vector<int> firstThenLater;  // calls after the first tap and after the second
  };
  // A fresh scroll calls the first callback once and the later one from then on: 1, 0 and then 1,
  // 1. One tapped before calls the later callback each time: 0, 1 and then 0, 2.
  for (const Case& c : {Case{false, {1, 0, 1, 1}}, Case{true, {0, 1, 0, 2}}}) {
    GameObject* room = Show("bg11", 3);
    int first = 0, later = 0;
    Script<bg11>(room)->Setup_Stage03_Picture(c.tappedBefore, Counter(first), Counter(later));
    world.Step();
    GameObject* scroll = Part(room, "oPictureTrigger");
    EXPECT_EQ(scroll->GetComponent<game::ButtonShowNotify>(), nullptr);
    // A scroll tapped before hangs turned over from the start, hence one picture before any tap.
    EXPECT_EQ(Pictures(room).size(), c.tappedBefore ? 1u : 0u);
    Tap(scroll);
    EXPECT_EQ(first, c.firstThenLater[0]) << c.tappedBefore;
    EXPECT_EQ(later, c.firstThenLater[1]) << c.tappedBefore;
    Tap(scroll);
    EXPECT_EQ(first, c.firstThenLater[2]) << c.tappedBefore;
    EXPECT_EQ(later, c.firstThenLater[3]) << c.tappedBefore;
    EXPECT_EQ(Pictures(room), std::vector<std::string>{"BG/bg11_kakejiku"});
  }
  // Long enough for a notice to show, as the next test proves with a scroll that no stage has
  // taken.
  RunFor(0.5);
  EXPECT_EQ(Notices(game::kScrollNotice), 0);
}

TEST_F(RoomTest, Bg11ScrollShowsItsNoticeUntilAStageTakesIt) {
  Enter();
  GameObject* room = Show("bg11", 1);
  ASSERT_TRUE(Tap(Part(room, "oPictureTrigger")));
  RunFor(0.5);
  EXPECT_EQ(Notices(game::kScrollNotice), 1);
}

// ---- bg18, the door and the way ahead

TEST_F(RoomTest, Bg18LookFollowsTheStageNumber) {
  Enter();
  struct Case {
    int stage;
    const char* door;
    bool aheadShown;
  };
  // The look changes between stages 5 and 6, so both sides of that step are tried.
  for (const Case& c : {Case{3, "bg18_tpbira1", false}, Case{5, "bg18_tpbira1", false}, Case{6, "bg18_tpbira3", true},
                        Case{7, "bg18_tpbira3", true}}) {
    GameObject* room = ShowOnly("bg18", c.stage);
    EXPECT_EQ(Part(room, "oSpriteDoor")->GetComponent<engine::Sprite>()->spriteName, c.door) << c.stage;
    EXPECT_EQ(Active(Part(room, "Go_Ahead")), c.aheadShown) << c.stage;
    EXPECT_EQ(Active(Part(room, "oDoorPieceTrigger")), c.aheadShown) << c.stage;
  }
}

TEST_F(RoomTest, Bg18GoAheadCallbacksAddUp) {
  Enter();
  GameObject* room = ShowOnly("bg18", 6);
  auto* script = Script<bg18>(room);
  int a = 0, b = 0;
  script->SetupButtonGoAhead(Counter(a));
  world.Step();
  GameObject* button = Part(room, "Go_Ahead/oButtonGoAhead");
  ASSERT_TRUE(Tap(button));  // the room's own empty callback runs beside the stage's
  EXPECT_EQ(a, 1);
  EXPECT_EQ(engine::UIEventListener::Get(button)->onClick.size(), 2u);
  // A second setup adds its callback and does not replace the first, so the next tap raises a from
  // 1 to 2 and b from 0 to 1.
  script->SetupButtonGoAhead(Counter(b));
  Tap(button);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

TEST_F(RoomTest, Bg18DoorNoticeUntilTheStageTakesTheDoor) {
  Enter();
  GameObject* room = Show("bg18", 3);
  GameObject* door = Part(room, "oDoorTrigger");
  ASSERT_TRUE(Tap(door));
  RunFor(0.5);
  EXPECT_EQ(Notices(game::kDoorNotice), 1);
  int called = 0;
  // From here the stage's callback stands in for the notice: the second tap raises called to 1,
  // while the notice count stays at the 1 from the first tap.
  Script<bg18>(room)->OnDoorClick(Counter(called));
  world.Step();
  Tap(door);
  RunFor(0.5);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Notices(game::kDoorNotice), 1);
}

TEST_F(RoomTest, Bg18DoorOpens) {
  Enter();
  GameObject* room = Show("bg18", 4);
  Script<bg18>(room)->SetupNewway();
  EXPECT_EQ(Part(room, "oSpriteDoor")->GetComponent<engine::Sprite>()->spriteName, "bg18_tpbira2");

  room = Show("bg18", 3);
  int called = 0;
  // SetupNewway above swaps the picture at once; this one takes about a second, with the callback
  // due between 0.9 and 1.1. The open door has the lower depth and comes to view as the closed one
  // fades to alpha 0.
  Script<bg18>(room)->SetupNewwayWithAnimation(Counter(called));
  auto* closed = Part(room, "oSpriteDoor")->GetComponent<engine::Sprite>();
  auto* open = Part(room, "Sprite_DoorOpen")->GetComponent<engine::Sprite>();
  EXPECT_EQ(open->spriteName, "bg18_tpbira2");
  EXPECT_EQ(open->atlas, closed->atlas);
  EXPECT_LT(open->depth, closed->depth);
  EXPECT_EQ(CountWhere("sound", "name", "giii"), 1);
  RunFor(0.9);
  EXPECT_EQ(called, 0);
  RunFor(0.2);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(closed->alpha(), 0);
  EXPECT_EQ(open->width, closed->width);
  EXPECT_EQ(open->gameObject()->worldPosition().y, closed->gameObject()->worldPosition().y);
}

// ---- collectibles

TEST_F(RoomTest, CollectiblesAreHiddenInTheirTemplatesAndShowOnlyAfterTheNormalEnd) {
  Enter();
  struct Case {
    const char* room;
    const char* item;
    // Each room has its own script class, so the call is wrapped to fit one table.
    std::function<void(GameObject*, bool)> setup;
  };
  const Case cases[] = {
      {"bg04", "goKitan", [](GameObject* r, bool on) { Script<game::bg04>(r)->SetupKitan(on); }},
      {"bg11", "goKitan", [](GameObject* r, bool on) { Script<bg11>(r)->SetupKitan(on); }},
      {"bg14", "goKifuda", [](GameObject* r, bool on) { Script<game::bg14>(r)->SetupKifuda(on); }},
      {"bg19", "goKitan", [](GameObject* r, bool on) { Script<game::bg19>(r)->SetupKitan(on); }},
      {"bg20", "goKitan", [](GameObject* r, bool on) { Script<game::bg20>(r)->SetupKitan(on); }},
      {"bg20", "goKifuda", [](GameObject* r, bool on) { Script<game::bg20>(r)->SetupKifuda(on); }},
  };
  for (const auto& c : cases) {
    for (bool normalEnd : {false, true}) {
      // Set before the room goes up. The item is hidden at first under both values, and the setup
      // call, though asked to show it both times, does so only with the normal end reached.
      NormalEnd(normalEnd);
      GameObject* room = Show(c.room, 1);
      GameObject* item = Part(room, c.item);
      ASSERT_NE(item, nullptr) << c.room << c.item;
      EXPECT_FALSE(item->activeSelf()) << c.room << c.item;
      c.setup(room, true);
      EXPECT_EQ(item->activeSelf(), normalEnd) << c.room << c.item;
    }
  }
}

// ---- rooms outside the game scene, and rooms that find no stage

TEST_F(RoomTest, Bg14ShownWithoutAGameSceneIsNotAnchored) {
  GameObject* room = Stray("bg14");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(Part(room, "Go_Navigation")->GetComponent<engine::Anchor>(), nullptr);
  EXPECT_TRUE(world.log().Contains("bg14"));
  // The missing scene leaves a line in the log that names the room, but no line may be an error.
  for (const auto& line : world.log().lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;

  // The same room inside the game scene gets its anchor, so the lack of one above comes from the
  // missing scene.
  Enter();
  GameObject* shown = Show("bg14", 1);
  EXPECT_NE(Part(shown, "Go_Navigation")->GetComponent<engine::Anchor>(), nullptr);
}

TEST_F(RoomTest, RoomsThatCallTheStageDoNothingWithoutOne) {
  GameObject* futon = Stray("bg05", 4);
  GameObject* stairs = Stray("bg06", 4);
  ASSERT_NE(futon, nullptr);
  ASSERT_NE(stairs, nullptr);
  // The taps land, so the handlers do run; they find no stage, log that and change no floor.
  EXPECT_TRUE(Tap(Part(futon, "oTrigger_Futon_S3")));
  EXPECT_TRUE(Tap(Part(futon, "Go_Navigation/oButton_Goto_TopRoof")));
  EXPECT_TRUE(Tap(Part(stairs, "Go_Navigation/oButtonGoBack")));
  // Gives work put off to a later frame time to show itself before the floor events are counted.
  world.RunFrames(3);
  EXPECT_TRUE(world.log().Contains("bg05: no stage"));
  EXPECT_TRUE(world.log().Contains("bg06: no stage"));
  EXPECT_EQ(Count("floor"), 0);
}

}  // namespace
}  // namespace room_test
