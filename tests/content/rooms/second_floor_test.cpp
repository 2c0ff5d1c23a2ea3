/*
 * Drives the room scripts bg03 to bg06 through the shared RoomTest fixture: a test enters the
 * stage, shows a room for a stage number, hands counting callbacks to the script's set-ups, taps
 * parts and lets game time run. Results are read back from the parts' active state, the pictures
 * hung on an object, and the recorded sounds and notices. Enter comes before the first Show, and a
 * set-up before the tap it binds. Several timing checks look just before and just after the
 * expected moment, so a changed duration fails on one side.
 */
#include "content/rooms/bg03.hpp"
#include "content/rooms/bg04.hpp"
#include "content/rooms/bg05.hpp"
#include "content/rooms/bg06.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/controls.hpp"
#include "foundation/message_buttons.hpp"
#include "room_fixture.hpp"
#include "stage/stage_ui.hpp"

namespace room_test {
namespace {

using game::bg03;
using game::bg04;
using game::bg05;
using game::bg06;

// ---- bg03, the sliding door

TEST_F(RoomTest, Bg03DoorIsGoneFromStageFourWhateverTheStageSetsUp) {
  Enter();
  struct Case {
    int stage;
    bool doorShown, goShown;
  };
  // Stages 3 and 4 lie on either side of the change, so a limit off by one fails here. The arrow
  // is expected in all four rows, door or no door.
  for (const Case& c : {Case{1, true, true}, Case{3, true, true}, Case{4, false, true}, Case{7, false, true}}) {
    // ShowOnly leaves the room's start pending until the Step below, so the start has the last
    // word over what the set-up did to the door.
    GameObject* room = ShowOnly("bg03", c.stage);
    // The stage's room set-up runs between the creation and the start of the room.
    Script<bg03>(room)->SetupStage01_Scene02();
    world.Step();
    EXPECT_EQ(Active(Part(room, "oDoor")), c.doorShown) << c.stage;
    EXPECT_EQ(Active(Part(room, "Go_Navigation/oButtonGo")), c.goShown) << c.stage;
    EXPECT_EQ(Active(Part(room, "oTrigger_S1_Door")), c.doorShown) << c.stage;
  }
}

// The second close comes before any time has passed, so the two overlap and the later callback
// must replace the earlier one. The counter given to SetupDoorClicked stays at 0 as well, since
// nothing taps the door here.
TEST_F(RoomTest, Bg03ClosingTheDoorCallsOnlyTheLatestCallback) {
  Enter();
  GameObject* room = Show("bg03", 1);
  auto* script = Script<bg03>(room);
  int first = 0, second = 0;
  script->SetupDoorClicked(Counter(first));
  script->CloseDoorWithAnimation(Counter(first));
  script->CloseDoorWithAnimation(Counter(second));
  // The trigger is off as soon as a close begins, before the door has moved, so a tap cannot start
  // another close halfway.
  EXPECT_FALSE(Active(Part(room, "oTrigger_S1_Door")));
  RunFor(1.0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  GameObject* door = Part(room, "oDoor");
  EXPECT_NEAR(door->localPosition.x, 0, 1e-4);
  EXPECT_NEAR(door->localScale.x, 1, 1e-4);
  // The sound belongs to the call, not to the finished close: two calls give two sounds although
  // one callback survives.
  EXPECT_EQ(CountWhere("sound", "name", "fusuma"), 2);
}

TEST_F(RoomTest, Bg03TapOnTheDoorInStageOneClosesIt) {
  Enter();
  GameObject* room = Show("bg03", 1);
  Script<bg03>(room)->SetupStage01_Scene02();
  ASSERT_TRUE(Tap(Part(room, "oTrigger_S1_Door")));
  // The set-up alone binds this tap; the test passes no callback, and the arrow must still be up
  // once the door is shut.
  EXPECT_FALSE(Active(Part(room, "oTrigger_S1_Door")));
  RunFor(1.0);
  EXPECT_NEAR(Part(room, "oDoor")->localScale.x, 1, 1e-4);
  EXPECT_TRUE(Active(Part(room, "Go_Navigation/oButtonGo")));
}

TEST_F(RoomTest, Bg03DoorThatCannotOpenShakesForASecond) {
  Enter();
  GameObject* room = Show("bg03", 1);
  auto* script = Script<bg03>(room);
  // Puts the door at its closed place at once, x 0 and scale 1. The shake has to bring it back to
  // exactly these values, hence the exact comparisons at the end.
  script->CloseDoor();
  GameObject* door = Part(room, "oDoor");
  script->PlayAnimationDoorCannotOpen();
  // Half a second is inside the shake; the further 0.6 makes 1.1 seconds, past its end, when the
  // tween component must be gone from the door.
  RunFor(0.5);
  EXPECT_NE(door->GetComponent<engine::TweenPosition>(), nullptr);
  RunFor(0.6);
  EXPECT_EQ(door->GetComponent<engine::TweenPosition>(), nullptr);
  EXPECT_EQ(door->localPosition.x, 0);
  EXPECT_EQ(door->localScale.x, 1);
}

// ---- bg04, the window and the box

TEST_F(RoomTest, Bg04ClosedWindowOpensOnceAfterAQuarterSecond) {
  Enter();
  GameObject* room = Show("bg04", 1);
  int opened = 0;
  // False sets the window up as shut; the callback is what the tap should reach after the wait.
  Script<bg04>(room)->SetupStage01(false, Counter(opened));
  GameObject* window = Part(room, "oTrigger_WindowS1");
  int before = Notices("1");
  ASSERT_TRUE(Tap(window));
  EXPECT_EQ(CountWhere("sound", "name", "mado"), 1);
  // At 0.2 seconds the callback is still due and at 0.3 it has come, which brackets the quarter
  // second.
  RunFor(0.2);
  EXPECT_EQ(opened, 0);
  RunFor(0.1);
  EXPECT_EQ(opened, 1);
  // The result of this tap is left unchecked: whether or not the trigger still takes it, the
  // callback and the sound must both stay at one.
  Tap(window);
  RunFor(0.5);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(CountWhere("sound", "name", "mado"), 1);
  EXPECT_EQ(Notices("1"), before);  // the notice stays off while the window is shut
}

TEST_F(RoomTest, Bg04OpenWindowShowsItsNotice) {
  Enter();
  GameObject* room = Show("bg04", 1);
  int called = 0;
  // With true the window begins open, so the tap leads to the notice and the opening callback must
  // never run.
  Script<bg04>(room)->SetupStage01(true, Counter(called));
  EXPECT_FALSE(Active(Part(room, "oWindow02")));
  EXPECT_TRUE(Active(Part(room, "oWindow01")));
  ASSERT_TRUE(Tap(Part(room, "oTrigger_WindowS1")));
  RunFor(0.5);
  EXPECT_EQ(Notices("1"), 1);
  EXPECT_EQ(called, 0);
}

TEST_F(RoomTest, Bg04AllWindowsOpenTakesTheNoticeAway) {
  Enter();
  GameObject* room = Show("bg04", 3);
  int called = 0;
  Script<bg04>(room)->Setup_AllWindowOpen(Counter(called));
  GameObject* window = Part(room, "oTrigger_WindowS1");
  // A step passes before the look-up, so the check does not depend on the component vanishing
  // within the same frame.
  world.Step();
  EXPECT_EQ(window->GetComponent<game::ButtonShowNotify>(), nullptr);
  // Both window pictures are off here, unlike the single open window above, where oWindow01 stays
  // up.
  EXPECT_FALSE(Active(Part(room, "oWindow01")));
  EXPECT_FALSE(Active(Part(room, "oWindow02")));
  Tap(window);
  RunFor(0.5);
  // With the notice gone the same trigger now serves the callback alone.
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Notices("1"), 0);
}

TEST_F(RoomTest, Bg04BoxOpensThenIsTakenInStageThree) {
  Enter();
  GameObject* room = Show("bg04", 3);
  int taken = 0;
  Script<bg04>(room)->SetupStage03_01(Counter(taken));
  GameObject* box = Part(room, "oTrigger_Box");
  GameObject* sprite = Part(room, "oSprite_Box");
  // The first tap only swaps the sprite to bg04_item02 and leaves the box in sight; the callback
  // waits for the second tap, which also hides it.
  ASSERT_TRUE(Tap(box));
  EXPECT_EQ(sprite->GetComponent<engine::Sprite>()->spriteName, "bg04_item02");
  EXPECT_TRUE(Active(sprite));
  EXPECT_EQ(taken, 0);
  Tap(box);
  EXPECT_EQ(taken, 1);
  EXPECT_FALSE(Active(sprite));
  Tap(box);  // its handler went with the second tap
  EXPECT_EQ(taken, 1);
}

// No stage set-up is called, so the room's own handling applies: a single tap removes both the
// picture and its trigger, without the open step in between.
TEST_F(RoomTest, Bg04BoxOtherwiseJustGoesWhenTapped) {
  Enter();
  GameObject* room = Show("bg04", 1);
  ASSERT_TRUE(Tap(Part(room, "oTrigger_Box")));
  EXPECT_FALSE(Active(Part(room, "oSprite_Box")));
  EXPECT_FALSE(Active(Part(room, "oTrigger_Box")));
}

TEST_F(RoomTest, Bg04DinnerPictures) {
  Enter();
  GameObject* room = Show("bg04", 3);
  auto* script = Script<bg04>(room);
  GameObject* tmp = Part(room, "o_Tmp");
  int food = 0;
  script->Setup_Dinner(Counter(food));
  script->Stage3_DinnerImage();  // the dinner is made once
  EXPECT_EQ(Pictures(tmp), std::vector<std::string>{"BG/bg04_gozen1"});
  // The finished tray takes the place of the first picture instead of lying on top of it, so o_Tmp
  // still holds one picture.
  script->Setup_Dinner_Done(Counter(food));
  EXPECT_EQ(Pictures(tmp), std::vector<std::string>{"BG/bg04_gozen2"});
  // This is empty while o_Tmp holds a picture, so Pictures lists what hangs on the object itself
  // and not what lies deeper. The last part of the test relies on that to tell the two places
  // apart.
  EXPECT_TRUE(Pictures(room).empty());
  ASSERT_TRUE(Tap(Part(room, "oTrigger_FoodS3")));
  EXPECT_EQ(food, 2);  // both set-ups bound the tray
  script->RemoveAllTmpTexture();
  world.Step();
  EXPECT_TRUE(Pictures(tmp).empty());

  // Eaten before it was ever laid out: the finished tray goes on the room itself.
  GameObject* again = Show("bg04", 3);
  // An empty callback will do, as the tray is not tapped here.
  Script<bg04>(again)->Setup_Dinner_Done({});
  EXPECT_EQ(Pictures(again), std::vector<std::string>{"BG/bg04_gozen2"});
  EXPECT_TRUE(Pictures(Part(again, "o_Tmp")).empty());
}

TEST_F(RoomTest, Bg04SecondDinnerSetUpLeavesTheDinnerFieldAlone) {
  Enter();
  GameObject* room = Show("bg04", 3);
  auto* script = Script<bg04>(room);
  int food = 0;
  script->SetupStage03_02(Counter(food));
  EXPECT_EQ(Pictures(Part(room, "o_Tmp")), std::vector<std::string>{"BG/bg04_gozen1"});
  // The picture is the same as after Setup_Dinner, but mDinnerTexture stays empty, so code that
  // reads the field cannot tell that a dinner was laid this way.
  EXPECT_FALSE(script->mDinnerTexture);
  Tap(Part(room, "oTrigger_FoodS3"));
  EXPECT_EQ(food, 1);
  // After this set-up the box goes at the first tap, even in stage 3; the open step comes with
  // SetupStage03_01.
  Tap(Part(room, "oTrigger_Box"));
  EXPECT_FALSE(Active(Part(room, "oSprite_Box")));
}

// ---- waits and tweens that a room starts end with the room

TEST_F(RoomTest, RoomTimingDiesWithTheRoom) {
  Enter();
  struct Case {
    const char* what;
    // Starts one wait or tween in the given room and passes on the callback that must not run once
    // the room is gone.
    std::function<void(GameObject*, game::room::Callback)> start;
  };
  const Case cases[] = {
      {"bg04 window wait",
       [this](GameObject* room, game::room::Callback cb) {
         Script<bg04>(room)->SetupStage01(false, cb);
         Tap(Part(room, "oTrigger_WindowS1"));
       }},
      {"bg03 door tween", [](GameObject* room, game::room::Callback cb) { Script<bg03>(room)->CloseDoorWithAnimation(cb); }},
      {"bg05 alcove fade",
       [this](GameObject* room, game::room::Callback cb) {
         Script<bg05>(room)->SetupStage01_Scene03(cb);
         Tap(Part(room, "oTrigger_S1_Light"));
       }},
  };
  for (const auto& c : cases) {
    // The first four characters of the label are the room to show, so "bg04 window wait" gives
    // "bg04". A new row has to begin with its room's name.
    std::string name = std::string(c.what).substr(0, 4);
    GameObject* room = Show(name, 1);
    int called = 0;
    c.start(room, Counter(called));
    // Shorter than the quarter second of the window, the briefest of the three, so each is still
    // under way when the room is replaced.
    RunFor(0.1);
    Show("bg06", 1);  // the next room replaces it before the end
    // Longer than all three would have taken, so a callback that survived its room would have been
    // counted by now.
    RunFor(2.0);
    EXPECT_EQ(called, 0) << c.what;
  }
}

// ---- bg05, the futon room

TEST_F(RoomTest, Bg05FromStageFourIsChangedWithoutAnyStageCall) {
  Enter();
  struct Case {
    int stage;
    bool changed;
  };
  // No script method is called in this loop: the look must follow from the stage number alone,
  // with the change between 3 and 4.
  for (const Case& c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{6, true}}) {
    GameObject* room = Show("bg05", c.stage);
    EXPECT_EQ(Pictures(room), c.changed ? std::vector<std::string>{"BG/bg05_futon2"} : std::vector<std::string>{})
        << c.stage;
    EXPECT_EQ(Active(Part(room, "Texture01")), !c.changed) << c.stage;
    EXPECT_EQ(Active(Part(room, "03")), !c.changed) << c.stage;
    EXPECT_EQ(Active(Part(room, "oTrigger_Futon_S3")), c.changed) << c.stage;
    EXPECT_EQ(Active(Part(room, "Go_Navigation/oButton_Goto_TopRoof")), c.changed) << c.stage;
  }
}

TEST_F(RoomTest, Bg05ChangedFutonShowsItsNoticeAndTheWayUpSkipsTheRoomSetUp) {
  Enter();
  GameObject* room = Show("bg05", 4);
  ASSERT_TRUE(Tap(Part(room, "oTrigger_Futon_S3")));
  RunFor(0.5);
  EXPECT_EQ(Notices("6"), 1);
  // Both values are taken before the tap, so the checks below measure only what the way up itself
  // does.
  float gauge = Gauge();
  int floors = Count("floor");
  ASSERT_TRUE(Tap(Part(room, "Go_Navigation/oButton_Goto_TopRoof")));
  EXPECT_EQ(Count("floor"), floors + 1);
  EXPECT_EQ(stage()->nowBg(), "bg06");
  EXPECT_EQ(stage()->mCurrentFloor.Current(), "bg06");
  RunFor(0.5);
  // An unchanged gauge after half a second is the sign that the room set-up was skipped.
  EXPECT_EQ(Gauge(), gauge);
}

TEST_F(RoomTest, Bg05AlcoveLightFadesInTheCloseUp) {
  Enter();
  GameObject* room = Show("bg05", 1);
  int called = 0;
  Script<bg05>(room)->SetupStage01_Scene03(Counter(called));
  GameObject* light = Part(room, "oTrigger_S1_Light");
  ASSERT_TRUE(Tap(light));
  EXPECT_FALSE(Active(light));
  ASSERT_EQ(Pictures(room), std::vector<std::string>{"BG/bg01_zoom_tokonoma"});
  // The close-up was added last, so it is the room's last child. It starts fully transparent, and
  // the fade ends between 0.45 and 0.55 seconds, when the callback comes.
  GameObject* closeUp = room->children().back();
  EXPECT_EQ(game::ui::Alpha(closeUp), 0);
  RunFor(0.45);
  EXPECT_EQ(called, 0);
  RunFor(0.1);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(game::ui::Alpha(closeUp), 1);
  world.Step();
  EXPECT_EQ(closeUp->GetComponent<engine::TweenAlpha>(), nullptr);
}

TEST_F(RoomTest, Bg05CeilingViewTakesOverTheRoom) {
  Enter();
  GameObject* room = Show("bg05", 1);
  auto* script = Script<bg05>(room);
  int roofTapped = 0, slid = 0;
  script->SetupStage01_Scene03_ShowRoof(Counter(roofTapped));
  GameObject* roof = script->go_roof.get();
  ASSERT_NE(roof, nullptr);
  // The ceiling hangs beside the room and not inside it; as a child it would vanish when the room
  // is switched off below.
  EXPECT_EQ(roof->parent(), room->parent());
  RunFor(0.6);
  EXPECT_FALSE(room->activeSelf());
  EXPECT_EQ(game::ui::Alpha(roof), 1);
  ASSERT_TRUE(Tap(roof->Find("Trigger")));
  EXPECT_EQ(roofTapped, 1);

  // Needs the view from the call above. The callback comes between 2.3 and 2.5 seconds, with the
  // sliding piece at y 180.
  script->SetupStage01_Scene03_ShowRoofAnimation(Counter(slid));
  EXPECT_EQ(CountWhere("sound", "name", "tenjyo"), 1);
  RunFor(2.3);
  EXPECT_EQ(slid, 0);
  RunFor(0.2);
  EXPECT_EQ(slid, 1);
  EXPECT_EQ(roof->Find("Texture_Top")->localPosition.y, 180);
}

TEST_F(RoomTest, Bg05CeilingSlideWithoutTheViewNeverCallsBack) {
  Enter();
  GameObject* room = Show("bg05", 1);
  int slid = 0;
  Script<bg05>(room)->SetupStage01_Scene03_ShowRoofAnimation(Counter(slid));
  // Longer than the slide takes when the view exists, so a late callback would be seen. The sound
  // must be missing too: the call gives up before it starts anything.
  RunFor(3.0);
  EXPECT_EQ(slid, 0);
  EXPECT_EQ(CountWhere("sound", "name", "tenjyo"), 0);
}

TEST_F(RoomTest, Bg05ClosetAndFutonSetUps) {
  Enter();
  GameObject* room = Show("bg05", 3);
  auto* script = Script<bg05>(room);
  // Separate counters show that each tap reaches its own callback. The top one stays at 0, because
  // its panel is hidden after a set-up with false and is not tapped.
  int top = 0, bottomPanel = 0, futon = 0;
  script->SetupStage03_TopCloset(false, Counter(top));
  script->SetupStage03_BottomCloset(true, Counter(bottomPanel));
  script->SetupStage03_Futon(true, Counter(futon));
  EXPECT_FALSE(Active(Part(room, "oPanel01S3")));
  EXPECT_EQ(Pictures(room), (std::vector<std::string>{"BG/bg05_futon", "BG/bg05_futon2"}));
  Tap(Part(room, "oPanel02S3"));
  Tap(Part(room, "oTrigger_Futon_S3"));
  EXPECT_EQ(bottomPanel, 1);
  EXPECT_EQ(futon, 1);
  EXPECT_EQ(top, 0);
}

TEST_F(RoomTest, Bg05ClosedClosetDoorCallsTheStage) {
  Enter();
  for (bool isOpen : {false, true}) {
    GameObject* room = Show("bg05", 1);
    int called = 0;
    Script<bg05>(room)->SetupStage01(isOpen, Counter(called));
    Tap(Part(room, "oDoor/bg05_oshiire1"));
    // The stage is called for the shut door only; either way bg05_oshiire2 is in sight at the end.
    EXPECT_EQ(called, isOpen ? 0 : 1) << isOpen;
    EXPECT_TRUE(Active(Part(room, "oDoor/bg05_oshiire2"))) << isOpen;
  }
}

// ---- bg06, the stairs

TEST_F(RoomTest, Bg06WayDownOnlyOnceTheStageOpensItBeforeStageFour) {
  Enter();
  GameObject* room = Show("bg06", 3);
  GameObject* back = Part(room, "Go_Navigation/oButtonGoBack");
  EXPECT_FALSE(Active(back));
  EXPECT_NE(back->GetComponent<engine::Anchor>(), nullptr);
  EXPECT_FALSE(Active(bottom()->goNavigation.get()));
  int called = 0;
  // Before stage 4 the arrow does not move the player itself: it runs the stage's callback, and
  // the room shown stays bg06.
  Script<bg06>(room)->SetupGotoFloor2(Counter(called));
  ASSERT_TRUE(Tap(back));
  EXPECT_EQ(called, 1);
  EXPECT_EQ(stage()->nowBg(), "bg06");
}

TEST_F(RoomTest, Bg06FromStageFourGoesDownWithoutARoomSetUp) {
  Enter();
  GameObject* room = Show("bg06", 4);
  float gauge = Gauge();
  ASSERT_TRUE(Tap(Part(room, "Go_Navigation/oButtonGoBack")));
  EXPECT_EQ(stage()->nowBg(), "bg05");
  EXPECT_EQ(stage()->mCurrentFloor.CurrentIndex(), 2);
  // Gives the move time to finish, after which the bottom bar's arrows, hidden in bg06, must be
  // back and the gauge untouched.
  RunFor(1.5);
  EXPECT_TRUE(Active(bottom()->goNavigation.get()));
  EXPECT_EQ(Gauge(), gauge);
}

}  // namespace
}  // namespace room_test
