/*
 * Drives a live stage through floor, room and item changes and checks what the player would see
 * and hear. Each test loads the scene through the fixture, calls the stage directly, then reads
 * the widgets, the sound and music lists and the event log. Those lists keep growing during a
 * test, so checks compare sizes or tail entries. Anything timed moves only when the virtual clock
 * is run, so the order of calls and waits matters.
 */
#include "stage/stage_ui.hpp"
#include "stage_fixture.hpp"

namespace stage_test {
namespace {

class FloorTest : public StageTest {
 public:
  // Returns a reference, so a map passed to SetupFloor is the singleton's own list. A copy here
  // would defeat the identity test below.
  game::GlobalData& data() { return *game::GlobalData::Instance(); }
};

TEST_F(FloorTest, FloorMapsAreToldByIdentityAndOnlyTheFirstChangeIsSilent) {
  Load();  // the start hook has not run yet: no floor so far
  int views = 0;
  auto countViews = [&] {
    // One local list supplies both begin and end.
    auto s = Sounds();
    return static_cast<int>(std::count(s.begin(), s.end(), "view"));
  };
  // Opened first so that the check below proves the silent first change still closes the
  // conversation view.
  bottom()->ShowConversationView();
  stage()->SetupFloor(data().Map_Onsen, 0);
  EXPECT_EQ(countViews(), views);
  EXPECT_FALSE(bottom()->goConversation->activeSelf());
  EXPECT_EQ(stage()->mCurrentFloor, std::vector<std::string>{"bg10"});

  stage()->SetupFloor(data().Map_Ground, 1);
  EXPECT_EQ(countViews(), ++views);
  EXPECT_TRUE(bottom()->goNavigation->activeSelf());
  EXPECT_EQ(stage()->mCurrentFloor.Current(), "bg14");
  EXPECT_EQ(holder()->sp_RoomName->spriteName, "bg14");  // the cursor names the room

  // The same rooms in another list are not that floor: the bottom view stays as it is.
  bottom()->HideAll();
  // Equal contents at a different address: the sound still plays and the cursor still moves to
  // "bg07", but the navigation bar stays hidden.
  std::vector<std::string> copy = data().Map_Ground;
  stage()->SetupFloor(copy, 0);
  EXPECT_EQ(countViews(), ++views);
  EXPECT_FALSE(bottom()->goNavigation->activeSelf());
  EXPECT_EQ(stage()->mCurrentFloor.Current(), "bg07");
}

TEST_F(FloorTest, TheHeaderFollowsTheCursorWithItsAliases) {
  Load();
  struct Case {
    const char* room;
    const char* header;
  };
  for (Case c : {Case{"bg04", "bg03"}, Case{"bg05", "bg03"}, Case{"bg23", "bg22"}, Case{"bg27", "bg27"}}) {
    stage()->SetupRoomName(c.room);
    EXPECT_EQ(holder()->sp_RoomName->spriteName, c.header) << c.room;
  }
  stage()->SetupRoomName("");
  EXPECT_EQ(holder()->sp_RoomName->spriteName, "bg27");
  // Moving the cursor reports the new room.
  stage()->SetupFloor(data().Map_Floor2, 0);
  // Stepping back from index 0 wraps to the last room, "bg05", whose header is the alias "bg03".
  stage()->mCurrentFloor.MovePrevious();
  EXPECT_EQ(holder()->sp_RoomName->spriteName, "bg03");  // bg05
  EXPECT_EQ(stage()->mCurrentFloor.Current(), "bg05");
}

TEST_F(FloorTest, RoomMusic) {
  Load();
  RunFor(5.1);  // "bgm_main" plays
  ASSERT_EQ(Music(), std::vector<std::string>{"bgm_main"});
  struct Step {
    const char* room;
    std::vector<std::string> music;  // what starts
  };
  // Each step depends on the one before: "bg26" starts nothing after "bg27", while showing "bg10"
  // twice starts "roten" twice.
  std::vector<Step> steps = {{"bg27", {"bgm_shiniki"}}, {"bg26", {}},       {"bg21", {"bgm_main"}},
                             {"bg10", {"roten"}},       {"bg10", {"roten"}}, {"bg03", {"bgm_main"}}};
  for (const auto& s : steps) {
    // Music() holds all starts so far; cutting the list at this size leaves just what this room
    // started.
    size_t before = Music().size();
    stage()->ShowRoom(s.room);
    auto music = Music();
    EXPECT_EQ(std::vector<std::string>(music.begin() + static_cast<long>(before), music.end()), s.music) << s.room;
  }
  // With the flag off, even rooms that started a track above start none.
  stage()->bBGMChangeFlg = false;
  size_t before = Music().size();
  for (const char* room : {"bg27", "bg10", "bg21"}) stage()->ShowRoom(room);
  EXPECT_EQ(Music().size(), before);
}

TEST_F(FloorTest, NavigationBarRooms) {
  Load();
  struct Case {
    const char* room;
    bool bar;
  };
  // "bg20" comes last to show that the bar is allowed again after six rooms without one.
  for (Case c : {Case{"bg03", true}, Case{"bg14", true}, Case{"bg06", false}, Case{"bg10", false},
                 Case{"bg21", false}, Case{"bg25", false}, Case{"bg28", false}, Case{"bgBlack", false},
                 Case{"bg20", true}}) {
    stage()->ShowRoom(c.room);
    EXPECT_EQ(stage()->isNavigationShow(), c.bar) << c.room;
    // The by-name form reads the room off "Background", also in the frame of the change.
    EXPECT_EQ(stage()->isNavigationShowH(), c.bar) << c.room;
  }
}

TEST_F(FloorTest, VerticalArrows) {
  Load();
  auto arrow = [&](const std::string& room, const char* name) {
    return world.Find("UI Root/Background/" + room + "(Clone)/" + name);
  };
  struct Case {
    const char* room;
    int number;
    bool handled;
  };
  // Hiding works per room and number: "bg14" obeys 0 but ignores 1, so its second arrow must still
  // be found.
  for (Case c : {Case{"bg03", 0, true}, Case{"bg03", 1, true}, Case{"bg14", 0, true}, Case{"bg14", 1, false},
                 Case{"bg07", 0, false}, Case{"bg18", 1, false}, Case{"bg21", 1, true}}) {
    stage()->ShowRoom(c.room);
    const char* name = c.number == 0 ? "Go_Navigation" : "Go_Navigation01";
    stage()->SetupVerticalArrow(c.number, false);
    // world.Find skips inactive objects: a hidden arrow is not found.
    EXPECT_EQ(arrow(c.room, name) == nullptr, c.handled) << c.room << " " << c.number;
  }
  // The same room twice in one frame: the live copy is switched, not the dying one.
  stage()->ShowRoom("bg03");
  stage()->ShowRoom("bg03");
  stage()->SetupVerticalArrow(0, false);
  auto* bg = holder()->goTextureBG->gameObject();
  // The replaced copy has already left the child list, so child(0) is the live room.
  ASSERT_EQ(bg->childCount(), 1);
  // Looked up from the parent because this Find also returns inactive objects, which world.Find
  // would skip.
  EXPECT_FALSE(bg->child(0)->Find("Go_Navigation")->activeSelf());
}

TEST_F(FloorTest, TheNavigationBarWaitsForTheFadeBackButTheFrontLayerGoesAtOnce) {
  PastTheFirstConversation();
  stage()->ShowConversationAtIndex("11");  // ends with effect "2"
  RunFor(1.5);
  TapNext();
  RunFor(1.6);
  ASSERT_TRUE(stage()->mTextureFadeOut);
  // Switched on by hand so that its hiding can be seen before any time passes.
  holder()->goImageFront->SetActive(true);
  stage()->ShowNavigationBar();
  EXPECT_FALSE(holder()->goImageFront->activeSelf());
  // The fade-back takes about a second: at 0.9 s the bar and input are still off, at 1.1 s both
  // are on and the fade texture is gone.
  RunFor(0.9);
  EXPECT_FALSE(bottom()->goNavigation->activeSelf());
  EXPECT_FALSE(input());
  RunFor(0.2);
  EXPECT_TRUE(bottom()->goNavigation->activeSelf());
  EXPECT_TRUE(input());
  EXPECT_FALSE(stage()->mTextureFadeOut);
}

TEST_F(FloorTest, ItemDetailTypesTheFirstRowWithoutTouchingInputOrMusic) {
  PastTheFirstConversation();
  bottom()->HideAll();
  // Input starts off, so a call that switched it on would show up below.
  world.input().SetEnabled(false);
  size_t music = Music().size();
  stage()->ShowDetailOfItem("18");
  EXPECT_FALSE(input());
  EXPECT_EQ(Music().size(), music);
  EXPECT_TRUE(bottom()->goConversation->activeSelf());
  EXPECT_FALSE(bottom()->goNavigation->activeSelf());
  EXPECT_FALSE(holder()->lb_name->gameObject()->parent()->activeSelf());
  EXPECT_TRUE(bottom()->oButtonSkip->activeSelf());
  EXPECT_TRUE(bottom()->oButtonSkipConversation->activeSelf());
  EXPECT_EQ(stage()->queuedRows(), 2u);
  RunFor(0.5);
  EXPECT_EQ(Typing(), "一。");
  // Its other rows play through the next button (this one's "Next" then opens "9").
  world.input().SetEnabled(true);
  Advance();
  auto rows = world.events().Of("row");
  // The last row belongs to the conversation that "Next" opened, so the item's second row is one
  // before it.
  EXPECT_EQ(rows[rows.size() - 2]["sentence"], "二。");
  EXPECT_TRUE(Called("OpenNext"));
}

}  // namespace
}  // namespace stage_test
