/*
 * Drives the stage on its shipped content and checks what the player would see and hear. A test
 * puts the stage into a phase and a room with Visit, taps parts or calls a story hook, and lets
 * simulated time pass. It then compares the active room parts, the flags and the recorded events
 * with what it expects. The event record is shared by everything that happens in a test, so it is
 * cleared just before the action under test; otherwise the counts would include earlier set-ups.
 */
#include <string>
#include <utility>
#include <vector>

#include "content/content.hpp"
#include "content/stages/stage1.hpp"
#include "content_fixture.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "foundation/message_buttons.hpp"

namespace content_test {
namespace {

using engine::GameObject;
using game::GlobalData;
using game::Stage1;

using Stage1Test = ShippedStageTest<Stage1>;

// The members default to false and are filled in order, so a row writes just the leading ones it
// needs: {} is an untouched stage, {true} an open window, {false, false, true} the ghost alone.
// Reordering the members would silently change the meaning of the rows.
struct Flags {
  bool window = false, panel = false, ghost = false, dinner = false;
};

struct CaseRow {
  const char* what;
  StageScene phase;
  Map map;
  int index;
  Flags flags;
  std::vector<std::pair<const char*, bool>> parts;  // room part -> active after the set-up
  std::vector<std::string> opened;                  // conversations the set-up opens
};

// The same room is visited in several phases and with several flag settings, so that a row fails
// if the set-up ignores either of them.
TEST_F(Stage1Test, EachPhaseSetsItsRoomsUpFromTheFlagsWithOneGaugeStep) {
  using S = StageScene;
  const Map f2 = &GlobalData::Map_Floor2, ground = &GlobalData::Map_Ground, garden = &GlobalData::Map_Garden;
  const std::vector<CaseRow> rows = {
      {"bg03 locked", S::Scene01, f2, 0, {}, {{"oTrigger_S1_Door", true}, {"Go_Navigation/oButtonGo", false}}, {}},
      {"bg03 half ready", S::Scene01, f2, 0, {true, false}, {{"oTrigger_S1_Door", true}}, {}},
      {"bg03 ready to go down", S::Scene01, f2, 0, {true, true}, {{"oTrigger_S1_Door", false}}, {"31"}},
      {"bg04 window shut", S::Scene01, f2, 1, {}, {{"oWindow01", true}, {"oWindow02", true}}, {}},
      {"bg04 window open", S::Scene01, f2, 1, {true}, {{"oWindow01", true}, {"oWindow02", false}}, {}},
      {"bg07 no case yet", S::Scene01, ground, 0, {}, {{"oTrigger_S1_DoorTap", false}, {"oButton_GoTo_Garden", true}}, {}},
      {"bg03 way out", S::Scene02, f2, 0, {}, {{"oTrigger_S1_Door", true}, {"Go_Navigation/oButtonGo", true}}, {}},
      {"bg04 one window", S::Scene02, f2, 1, {}, {{"oWindow01", true}, {"oWindow02", false}}, {}},
      {"bg07 ghost waits", S::Scene02, ground, 0, {}, {{"oTrigger_S1_DoorTap", true}, {"oButton_GoTo_Garden", false}}, {}},
      {"bg07 ghost seen", S::Scene02, ground, 0, {false, false, true},
       {{"oTrigger_S1_DoorTap", false}, {"oButton_GoTo_Garden", true}}, {}},
      {"bg09 way to the bath", S::Scene02, garden, 0, {}, {{"Go_Onsen", true}}, {}},
      {"bg09 no bath at first", S::Scene01, garden, 0, {}, {{"Go_Onsen", false}}, {}},
      {"bg03 shut for the night", S::Scene03, f2, 0, {}, {{"oTrigger_S1_Door", true}, {"Go_Navigation/oButtonGo", false}}, {}},
      {"bg04 night", S::Scene03, f2, 1, {}, {{"oWindow01", false}, {"oWindow02", false}, {"oTrigger_FoodS3", false}}, {}},
      {"bg04 night with dinner", S::Scene03, f2, 1, {false, false, false, true}, {{"oTrigger_FoodS3", true}}, {}},
      {"bg05 alcove", S::Scene03, f2, 2, {}, {{"oTrigger_S1_Light", true}}, {}},
      {"bg05 before night", S::Scene01, f2, 2, {}, {{"oTrigger_S1_Light", false}}, {}},
      {"bg09 no case at night", S::Scene03, garden, 0, {}, {{"Go_Onsen", false}}, {}},
  };
  for (const CaseRow& row : rows) {
    SCOPED_TRACE(row.what);
    Stage1* s = stage();
    // The rows share one stage, so all four flags are written each time, before the visit that
    // reads them. A flag left out here would carry over from the row before.
    s->isOpenWindow = row.flags.window;
    s->isOpenPanel = row.flags.panel;
    s->bg07_door_tapped = row.flags.ghost;
    s->isDinnerDone = row.flags.dinner;
    world.events().Clear();
    GameObject* room = Visit(row.phase, row.map, row.index);
    for (const auto& [part, active] : row.parts) EXPECT_EQ(Active(room, part), active) << part;
    EXPECT_EQ(Opened(), row.opened);
    // A set-up costs one gauge step whatever it shows or opens, and a count of 2 would mean that
    // the room was set up twice for one visit.
    EXPECT_EQ(Count("gauge"), 1);
  }
}

// The tap itself gives only the sound. The flag and the new look follow with a delayed second
// set-up, and the second half checks that this set-up is dropped when the room has been left.
TEST_F(Stage1Test, OpeningTheWindowSetsTheSameRoomUpAgainAQuarterSecondLater) {
  GameObject* room = Visit(StageScene::Scene01, &GlobalData::Map_Floor2, 1);
  world.events().Clear();
  ASSERT_TRUE(TapPart(room, "oTrigger_WindowS1"));
  EXPECT_TRUE(Played("mado"));
  // The two waits bracket the delay: 0.2 s is still short of 0.25 s, and 0.1 s more makes 0.3 s,
  // just past it.
  RunFor(0.2);
  EXPECT_FALSE(stage()->isOpenWindow);
  RunFor(0.1);
  EXPECT_TRUE(stage()->isOpenWindow);
  // The pointer is compared, not the name: the room is set up in place and not replaced by a new
  // object.
  EXPECT_EQ(ShownRoom(), room);
  EXPECT_FALSE(Active(room, "oWindow02"));
  auto* notice = Part(room, "oTrigger_WindowS1")->GetComponent<game::ButtonShowNotify>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->enabled());
  EXPECT_EQ(notice->oIndex, "1");
  EXPECT_EQ(Count("gauge"), 1);  // the second set-up's step

  // Left within the quarter second, the window stays shut for the stage.
  stage()->isOpenWindow = false;
  room = Visit(StageScene::Scene01, &GlobalData::Map_Floor2, 1);
  ASSERT_TRUE(TapPart(room, "oTrigger_WindowS1"));
  stage()->ShowRoom("bg05");
  // One second is far beyond the delay, so a set-up still pending would have opened the window by
  // now.
  RunFor(1.0);
  EXPECT_FALSE(stage()->isOpenWindow);
}

TEST_F(Stage1Test, TheDoorOfBg03AnswersByThePhaseAndByHowOftenItWasTried) {
  // Phase 1: locked, every time, until the window and the closet are done.
  GameObject* room = Visit(StageScene::Scene01, &GlobalData::Map_Floor2, 0);
  world.events().Clear();
  ASSERT_TRUE(TapPart(room, "oTrigger_S1_Door"));
  EXPECT_TRUE(Played("akanai"));
  EXPECT_EQ(Notices(), std::vector<std::string>{"7"});
  EXPECT_TRUE(Opened().empty());

  // The closet door in phase 1 is what bg03 waits for, with the window.
  room = Visit(StageScene::Scene01, &GlobalData::Map_Floor2, 2);
  RunFor(1.0);
  ASSERT_TRUE(world.input().Tap(Part(room, "oDoor/bg05_oshiire1")));
  EXPECT_TRUE(stage()->isOpenPanel);
  // The closet was opened by a real tap above; the window is set by hand. Conversation "31" needs
  // both flags, as the rows "bg03 half ready" and "bg03 ready to go down" show.
  stage()->isOpenWindow = true;
  world.events().Clear();
  Visit(StageScene::Scene01, &GlobalData::Map_Floor2, 0);
  RunFor(1.0);
  Visit(StageScene::Scene01, &GlobalData::Map_Floor2, 0);
  // One "31" for each of the two visits: the set-up opens it again as long as both flags hold, and
  // does not remember that it was told.
  EXPECT_EQ(Opened(), (std::vector<std::string>{"31", "31"}));

  // Phase 3: the first try tells one thing, every later try another.
  room = Visit(StageScene::Scene03, &GlobalData::Map_Floor2, 0);
  world.events().Clear();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapPart(room, "oTrigger_S1_Door")) << i;
  EXPECT_EQ(Opened(), (std::vector<std::string>{"15", "16", "16"}));
  int akanai = 0;
  // Adds one for each matching sound, because the test needs the number of times the door rattled,
  // and Played only tells whether it did.
  for (const auto& name : Names("sound")) akanai += name == "akanai";
  EXPECT_EQ(akanai, 3);
  // The flag outlives the room: a new visit goes on with the later answer.
  room = Visit(StageScene::Scene03, &GlobalData::Map_Floor2, 0);
  world.events().Clear();
  ASSERT_TRUE(TapPart(room, "oTrigger_S1_Door"));
  EXPECT_EQ(Opened(), std::vector<std::string>{"16"});
}

// The hook changes phase, floor and room in one go, but the windows stay as phase 2 has them: the
// first active, the second not. A set-up in phase 3 would have switched both off.
TEST_F(Stage1Test, BackUpstairsForTheNightBg04KeepsItsEveningLookUntilItIsSetUpAgain) {
  Visit(StageScene::Scene02, &GlobalData::Map_Garden, 0);
  world.events().Clear();
  stage()->CustomFunc08();
  world.Step();
  EXPECT_EQ(stage()->mCurrentFloor.Current(), "bg04");
  EXPECT_EQ(stage()->mCurrentScene, StageScene::Scene03);
  EXPECT_EQ(Opened(), std::vector<std::string>{"10"});
  EXPECT_EQ(Count("gauge"), 1);
  GameObject* room = ShownRoom();
  EXPECT_TRUE(Active(room, "oWindow01"));
  EXPECT_FALSE(Active(room, "oWindow02"));

  // The night's look comes with the next set-up.
  stage()->ButtonNavigationClicked(game::NavigationDirection::Right);
  stage()->ButtonNavigationClicked(game::NavigationDirection::Left);
  world.Step();
  EXPECT_FALSE(Active(ShownRoom(), "oWindow01"));
  EXPECT_FALSE(Active(ShownRoom(), "oWindow02"));
}

TEST_F(Stage1Test, BackInTheRoomTheCursorMovesToBg04WithoutShowingItAgain) {
  // After the door slid shut the table's fade puts bg04 up while the cursor is still on bg03.
  Visit(StageScene::Scene01, &GlobalData::Map_Floor2, 0);
  stage()->ShowRoom("bg04");
  world.Step();
  GameObject* room = ShownRoom();
  world.events().Clear();
  stage()->CustomFunc03();
  world.Step();
  // No room event means that the picture already on screen was kept, so the player sees no second
  // change of room.
  EXPECT_EQ(Count("room"), 0);
  EXPECT_EQ(ShownRoom(), room);
  EXPECT_EQ(stage()->mCurrentFloor.Current(), "bg04");
  // The window flag was not set in this test, so this is not the look a phase 1 set-up gives with
  // the window shut, where oWindow02 is active.
  EXPECT_FALSE(Active(room, "oWindow02"));
  EXPECT_EQ(Opened(), std::vector<std::string>{"32"});
  EXPECT_EQ(Count("gauge"), 0);
}

TEST_F(Stage1Test, AtNightAGoToShowsTheRoomWithoutSettingItUp) {
  Visit(StageScene::Scene03, &GlobalData::Map_Floor2, 1);
  world.events().Clear();
  stage()->Button_Go_Clicked("Goto_Floor2_Inside");
  world.Step();
  EXPECT_EQ(Names("room"), std::vector<std::string>{"bg03"});
  // A phase 3 set-up of bg03 makes this trigger active, so finding it inactive shows that the
  // set-up did not run. The missing gauge step below says the same.
  EXPECT_FALSE(Active(ShownRoom(), "oTrigger_S1_Door"));
  EXPECT_EQ(Count("gauge"), 0);
}

struct CollectibleRow {
  StageScene phase;
  Map map;
  int index;
  const char* item;
  bool normalEnd, taken, offered;
};

// An item is offered when the normal end has been reached, the item is not taken yet and the phase
// is 1 or 2. The rows break one of these conditions at a time.
TEST_F(Stage1Test, TheEdItemAndTheProfileCardAreOfferedInTheEveningOnlyUntilTaken) {
  using S = StageScene;
  const Map ground = &GlobalData::Map_Ground;
  const std::vector<CollectibleRow> rows = {
      {S::Scene01, ground, 2, "goKitan", true, false, true},  {S::Scene02, ground, 2, "goKitan", true, false, true},
      {S::Scene03, ground, 2, "goKitan", true, false, false}, {S::Scene02, ground, 2, "goKitan", false, false, false},
      {S::Scene02, ground, 2, "goKitan", true, true, false},  {S::Scene01, ground, 1, "goKifuda", true, false, true},
      {S::Scene02, ground, 1, "goKifuda", true, false, true}, {S::Scene03, ground, 1, "goKifuda", true, false, false},
      {S::Scene02, ground, 1, "goKifuda", false, false, false}, {S::Scene02, ground, 1, "goKifuda", true, true, false},
  };
  auto* pp = game::PPManager::instance();
  for (const CollectibleRow& row : rows) {
    SCOPED_TRACE(std::string(row.item) + " phase " + std::to_string(static_cast<int>(row.phase) + 1) +
                 (row.normalEnd ? " after the normal end" : "") + (row.taken ? " taken" : ""));
    pp->SetInt("Normal_End", row.normalEnd ? 1 : 0, 1);
    // Written in both directions for each row, so the profile card's state does not leak into the
    // next one. The saved ED item has no such reset, which is why the rows after its taken case
    // all ask for goKifuda.
    pp->SetInt("Gallery.Profile_1", row.taken ? 1 : 0, 1);
    if (row.taken && std::string(row.item) == "goKitan") pp->SaveEDItemGet(0);  // for good: the last ED row
    GameObject* room = Visit(row.phase, row.map, row.index);
    EXPECT_EQ(Active(room, row.item), row.offered);
  }
}

TEST_F(Stage1Test, TheProfileCardTellsItsStoryAndEndsOnWoodenTagFive) {
  game::PPManager::instance()->SetInt("Normal_End", 1, 1);
  GameObject* room = Visit(StageScene::Scene02, &GlobalData::Map_Ground, 1);
  world.events().Clear();
  ASSERT_TRUE(TapPart(room, "goKifuda"));
  EXPECT_EQ(Opened(), std::vector<std::string>{"24"});
  EXPECT_TRUE(game::PPManager::instance()->isProfileGet(1));
  EXPECT_FALSE(Active(room, "goKifuda"));
  // The stage holds the enlarged card here while the story is read, and must have let go of it
  // once the closing message is up.
  ASSERT_NE(stage()->goEDItem.get(), nullptr);
  RunFor(3.0);
  stage()->OnButtonSkipClicked();
  RunFor(1.0);
  EXPECT_EQ(Names("popup", "sprite"), (std::vector<std::string>{"kifuda_zoom_1", "message_5"}));
  EXPECT_EQ(stage()->goEDItem.get(), nullptr);

  // The ED item of the closet room: its notice, and saved.
  room = Visit(StageScene::Scene02, &GlobalData::Map_Ground, 2);
  RunFor(4.0);
  world.events().Clear();
  ASSERT_TRUE(TapPart(room, "goKitan"));
  EXPECT_EQ(Notices(), std::vector<std::string>{"64"});
  EXPECT_TRUE(game::PPManager::instance()->isEDItemGet(0));
}

// A hook run while its room is not shown skips the room's part, logs it, and the story goes on.
TEST_F(Stage1Test, HooksWithoutTheirRoomSkipOnlyTheRoomsPart) {
  struct Row {
    const char* hook;
    void (Stage1::*call)();
    // Differs by hook because some of them wait before they open their conversation: 1.1 s covers
    // CustomFunc11, while 0.1 s is enough for CustomFunc03.
    double after;  // seconds until the next conversation
    std::string next;
  };
  const std::vector<Row> rows = {
      {"CustomFunc02", &Stage1::CustomFunc02, 0.6, "5"},   {"CustomFunc03", &Stage1::CustomFunc03, 0.1, "32"},
      {"CustomFunc10", &Stage1::CustomFunc10, 0.1, "13"},  {"CustomFunc11", &Stage1::CustomFunc11, 1.1, "20"},
      {"CustomFunc12", &Stage1::CustomFunc12, 0.1, "14"},  {"CustomFunc14", &Stage1::CustomFunc14, 0.1, "22"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.hook);
    Visit(StageScene::Scene02, &GlobalData::Map_Garden, 0);  // bg09, no room these hooks need
    world.events().Clear();
    world.log().Clear();
    (stage()->*row.call)();
    RunFor(row.after);
    // The log line names the hook, for example "Stage1.CustomFunc02: the room", so a message from
    // another hook cannot satisfy the check.
    EXPECT_TRUE(Logged(std::string("Stage1.") + row.hook + ": the room"));
    EXPECT_EQ(Opened(), std::vector<std::string>{row.next});
  }
  // The dinner is served for the stage even so: bg04 shows it on the next visit.
  EXPECT_TRUE(stage()->isDinnerDone);
  GameObject* room = Visit(StageScene::Scene03, &GlobalData::Map_Floor2, 1);
  EXPECT_TRUE(Active(room, "oTrigger_FoodS3"));
}

}  // namespace
}  // namespace content_test
