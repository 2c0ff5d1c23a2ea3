/*
 * Plays the stage's pop-ups, item zooms, stage-clear step and menu in simulated time and checks
 * what is on screen, whether input is on and what was logged. A test first calls Ready, then
 * starts its subject by ending a conversation, calling the stage directly or tapping the menu
 * button. Where a moment matters, the test notes world.time() as t0 and uses RunUntil to stop just
 * before and just after it, so 3.4 and 3.6 bracket an end at 3.5 seconds. Tests that loop over
 * cases reload the game scene after each round, because a round leaves its room, log entries and
 * saved data changed.
 */
#include <functional>

#include "engine/prefs.hpp"
#include "foundation/pp_manager.hpp"
#include "screens/menu_view_controller.hpp"
#include "stage/stage_ui.hpp"
#include "stage_fixture.hpp"

namespace stage_test {
namespace {

class PopupTest : public StageTest {
 public:
  // An empty scene is enough for a test that only checks the scene's name after leaving the stage.
  // The guard keeps a SceneTitle that is already registered.
  PopupTest() {
    if (!world.HasScene("SceneTitle")) world.RegisterScene("SceneTitle", [](engine::World&) {});
  }
  void Ready() { PastTheFirstConversation(); }
  // Searches the whole world by object name instead of reading the stage's goKitanGet, so a null
  // result means that no such object is left anywhere. The walk has no early exit; the test on
  // found keeps the first match.
  GameObject* kitanGet() {
    GameObject* found = nullptr;
    world.ForEachObject([&](GameObject& o) {
      if (!found && o.name == "KitanGet(Clone)") found = &o;
    });
    return found;
  }
  std::string Sprite(GameObject* o) { return o->GetComponent<engine::Sprite>()->spriteName; }
  // Counts the writes still in the event log, so callers compare with an earlier count instead of
  // expecting an absolute number. Entries with a null value are not counted, and an entry without
  // a key reads as an empty string and is passed over.
  int StageClearSaves() {
    int n = 0;
    for (auto& e : world.events().Of("pref"))
      if (e.value("key", std::string()) == "User.Stage_Clear" && !e["value"].is_null()) ++n;
    return n;
  }
};

TEST_F(PopupTest, AWoodenTagHoldsInputForThreeAndAHalfSeconds) {
  struct Case {
    const char* room;
    // Whether the navigation bar is up once the tag has gone: it returns in bg03 but stays hidden
    // in bg21.
    bool bar;
  };
  for (Case c : {Case{"bg03", true}, Case{"bg21", false}}) {
    SCOPED_TRACE(c.room);
    Ready();
    stage()->ShowRoom(c.room);
    bottom()->HideAll();
    double t0 = world.time();
    stage()->ShowConversationAtIndex("17");  // ends with the wooden-tag hook
    // Stops at the tap that runs the hook, since further taps would use up the pop-up's time. The
    // limit of five ends the loop even if the hook never runs, and the null check below then
    // fails.
    for (int i = 0; i < 5 && !Called("CustomFunc04"); ++i) Advance();
    t0 = world.time();
    GameObject* popup = kitanGet();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Sprite(popup), "message_6");
    EXPECT_EQ(Names("popup", "sprite").back(), "message_6");
    EXPECT_EQ(Sounds().back(), "message");
    EXPECT_FALSE(input());
    RunUntil(t0, 3.4);
    EXPECT_FALSE(input());
    EXPECT_NE(kitanGet(), nullptr);
    RunUntil(t0, 3.6);
    EXPECT_TRUE(input());
    EXPECT_EQ(kitanGet(), nullptr);
    EXPECT_EQ(bottom()->goNavigation->activeSelf(), c.bar);
    // Next round on a fresh world.
    world.LoadScene(game::kSceneGame);
    world.Step();
    // Entries left from this round could satisfy the next one's checks, such as the wait for
    // CustomFunc04.
    world.events().Clear();
    stage()->calls.clear();
    RunFor(6.0);
  }
}

// The zoom and the pop-up follow each other: SetupEDItem shows the zoom with notice "64", and the
// tap that ends the notice removes the zoom and raises the pop-up.
TEST_F(PopupTest, TheEndingItemPopUpGoesAtTwoAndAHalfSeconds) {
  Ready();
  stage()->SetupEDItem();
  GameObject* zoom = stage()->goEDItem.get();
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->parent(), holder()->goTopObj.get());
  EXPECT_EQ(Names("notice", "index").back(), "64");
  RunFor(1.5);
  TapNext();  // notice "64" ends with "GetEDItem"
  double t0 = world.time();
  EXPECT_FALSE(zoom->alive());
  EXPECT_EQ(stage()->currentData(), nullptr);  // the notice row is forgotten
  GameObject* popup = stage()->goKitanGet.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Sprite(popup), "message_3");  // the template's own
  RunUntil(t0, 2.4);
  EXPECT_TRUE(stage()->goKitanGet);
  RunUntil(t0, 2.6);
  EXPECT_FALSE(stage()->goKitanGet);
  EXPECT_TRUE(bottom()->goNavigation->activeSelf());
}

TEST_F(PopupTest, WithEveryEndingItemTheAllCollectedMessageFollowsForFiveSeconds) {
  Ready();
  auto* pp = game::PPManager::instance();
  // Items 0 to 6 make the full set. They are saved before the conversation ends, because its end
  // decides whether the second message follows.
  for (int n = 0; n < 7; ++n) pp->SaveEDItemGet(n);
  stage()->ShowConversationAtIndex("4");
  RunFor(1.5);
  TapNext();
  double t0 = world.time();
  // The first pop-up is gone by now and goKitanGet holds its successor. Both later checks still
  // count from the tap, so they include the first pop-up's time.
  RunUntil(t0, 2.6);
  GameObject* popup = stage()->goKitanGet.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Sprite(popup), "message_4");
  RunUntil(t0, 7.9);
  EXPECT_TRUE(stage()->goKitanGet);
  RunUntil(t0, 8.1);
  EXPECT_FALSE(stage()->goKitanGet);
  auto sprites = Names("popup", "sprite");
  EXPECT_EQ(sprites.back(), "message_4");
}

// A talk that opens while a pop-up is up (a monster's notice comes by a timer, not by a tap) keeps
// its window when the pop-up goes: the pop-up's end brings the bar back only over a free room,
// and the talk's own end brings it after. Opened early in the pop-up and just before its end,
// while the window still fades in.
TEST_F(PopupTest, APopUpsEndLeavesATalkOpenedUnderItItsWindow) {
  struct Case {
    const char* what;
    // Saves all seven items first, which moves the end from 2.5 to 8.0 seconds. The case stands
    // last, so the others run before this loop has saved any item.
    bool allItems;
    std::function<void(game::StageBase&)> put;
    double ends;  // seconds from the pop-up to its end
  };
  const std::vector<Case> cases = {
      {"wooden tag", false, [](game::StageBase& s) { s.ShowWoodenTagAtIndex(6); }, 3.5},
      {"ending-item pop-up", false, [](game::StageBase& s) { s.GetEDItem(); }, 2.5},
      {"all-collected message", true, [](game::StageBase& s) { s.GetEDItem(); }, 8.0},
  };
  for (const Case& c : cases) {
    // For the wooden tag this gives 1.0 and 3.3 seconds. For the all-collected case, 1.0 falls
    // under the first message and 7.8 under the second.
    for (double opened : {1.0, c.ends - 0.2}) {
      SCOPED_TRACE(std::string(c.what) + ", the notice at " + std::to_string(opened) + " s");
      Ready();
      if (c.allItems)
        for (int n = 0; n < 7; ++n) game::PPManager::instance()->SaveEDItemGet(n);
      // Drops the opening conversation's "end", so the check below can only find one logged during
      // this round.
      world.events().Clear();
      double t0 = world.time();
      c.put(*stage());
      RunUntil(t0, opened);
      stage()->ShowNoticeAtIndex("70");
      // A notice opened 0.2 seconds before the end has had 0.9 seconds by now, enough for its
      // window and first row to appear.
      RunUntil(t0, c.ends + 0.7);
      ASSERT_EQ(kitanGet(), nullptr);
      EXPECT_TRUE(input());
      EXPECT_TRUE(bottom()->goConversation->activeSelf());
      EXPECT_FALSE(bottom()->goNavigation->activeSelf());
      EXPECT_EQ(Typing(), "お知らせ一。");
      // Notice "70" has two rows: the first tap brings the second row, the next one ends the
      // notice.
      for (int i = 0; i < 2; ++i) {
        RunFor(1.5);
        TapNext();
      }
      ASSERT_FALSE(world.events().Of("end").empty());
      EXPECT_EQ(world.events().Of("end").back()["index"], "70");
      RunFor(0.5);
      EXPECT_TRUE(bottom()->goNavigation->activeSelf());
      world.LoadScene(game::kSceneGame);
      world.Step();
    }
  }
}

TEST_F(PopupTest, ANewZoomReplacesTheOldOne) {
  Ready();
  stage()->SetupProfileItem(1);
  // A Ref turns false when its object is destroyed, so the old zoom can still be tested after the
  // second call has replaced it.
  engine::Ref<GameObject> first = stage()->goEDItem;
  EXPECT_EQ(Sprite(first.get()), "kifuda_zoom_1");
  stage()->SetupProfileItem(3);
  EXPECT_FALSE(first);
  EXPECT_EQ(Sprite(stage()->goEDItem.get()), "kifuda_zoom_3");
}

TEST_F(PopupTest, StageClearSavesOnceAtOneAndAHalfSeconds) {
  Ready();
  stage()->ShowConversationAtIndex("3");
  RunFor(1.5);
  int saves = StageClearSaves();  // the save data's own set-up wrote the key once
  TapNext();
  double t0 = world.time();
  EXPECT_FALSE(input());
  // Taken while the room is still up, to follow its fade to the end.
  GameObject* room = holder()->goTextureBG->gameObject()->child(0);
  RunUntil(t0, 1.45);
  EXPECT_EQ(StageClearSaves(), saves);
  EXPECT_TRUE(holder()->goHeaderFotter->activeSelf());
  RunUntil(t0, 1.55);
  EXPECT_EQ(StageClearSaves(), saves + 1);
  EXPECT_EQ(Count("stage_clear"), 1);
  EXPECT_FALSE(holder()->goHeaderFotter->activeSelf());
  EXPECT_NE(room->GetComponent<engine::TweenAlpha>(), nullptr);  // the room fades out
  RunUntil(t0, 1.7);
  EXPECT_FALSE(input());
  RunUntil(t0, 1.8);
  EXPECT_TRUE(input());
  // Runs well past the step's end, so a second save by a repeated timer would show in the count.
  RunUntil(t0, 4.0);
  EXPECT_EQ(StageClearSaves(), saves + 1);
  EXPECT_EQ(world.prefs().GetString("User.Stage_Clear", ""), "0:1:0:0:0:0:0:0");
  // The veil stays behind, transparent, under the top panel.
  auto veils = holder()->goTopPanel->gameObject()->children();
  ASSERT_EQ(veils.size(), 1u);
  EXPECT_FLOAT_EQ(game::ui::Alpha(veils[0]), 0.0f);
  EXPECT_FLOAT_EQ(game::ui::Alpha(room), 0.0f);
}

TEST_F(PopupTest, TheMenuOpensAndClosesAndTheButtonComesBack) {
  Ready();
  Tap(holder()->OButtonMenu.get());
  GameObject* menu = stage()->menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->parent(), holder()->goTopPanel->gameObject());
  EXPECT_FALSE(holder()->OButtonMenu->activeSelf());
  EXPECT_EQ(Sounds().back(), "button");
  RunFor(0.6);
  EXPECT_FLOAT_EQ(game::ui::Alpha(menu), 1.0f);
  // The tween is removed when its fade is over, so its absence together with full alpha shows that
  // the menu has finished appearing.
  EXPECT_EQ(menu->GetComponent<engine::TweenAlpha>(), nullptr);
  Tap(menu->GetComponent<game::MenuViewController>()->oButtonClose.get());
  EXPECT_EQ(stage()->menu(), nullptr);
  EXPECT_TRUE(holder()->OButtonMenu->activeSelf());
  Tap(holder()->OButtonMenu.get());
  EXPECT_NE(stage()->menu(), nullptr);
}

TEST_F(PopupTest, TheMenusTitleButtonLeavesOnceAfterTwoSeconds) {
  Ready();
  Tap(holder()->OButtonMenu.get());
  RunFor(0.6);
  auto* controller = stage()->menu()->GetComponent<game::MenuViewController>();
  // The sound log also holds earlier sounds, so the size before the tap marks where this tap's own
  // begin.
  size_t before = Sounds().size();
  Tap(controller->oButtonTitle.get());
  auto sounds = Sounds();
  EXPECT_EQ(std::vector<std::string>(sounds.begin() + static_cast<long>(before), sounds.end()),
            (std::vector<std::string>{"cancel", "cancel"}));
  EXPECT_EQ(stage()->menu(), nullptr);  // closed through OnClose
  EXPECT_TRUE(holder()->OButtonMenu->activeSelf());
  EXPECT_FALSE(input());
  // The menu button is not reachable while input is off; the way out runs once.
  EXPECT_FALSE(Tap(holder()->OButtonMenu.get()));
  RunFor(1.9);
  EXPECT_EQ(world.sceneName(), "SceneGame");
  RunFor(0.2);
  EXPECT_EQ(world.sceneName(), "SceneTitle");
}

// The way out turns input off for its fade; the title scene, which has no camera of its own
// here, must still take taps.
TEST_F(PopupTest, TheTitleReachedThroughTheMenuTakesTaps) {
  // Takes the place of the constructor's empty scene, giving the final tap an object with a
  // collider to hit.
  world.RegisterScene("SceneTitle", [](engine::World& w) {
    w.CreateObject("Start")->AddComponent<engine::BoxCollider>()->SetSize({100, 100});
  });
  Ready();
  Tap(holder()->OButtonMenu.get());
  RunFor(0.6);
  Tap(stage()->menu()->GetComponent<game::MenuViewController>()->oButtonTitle.get());
  // Without this check, input being on in the title scene would not show that it had been turned
  // back on.
  ASSERT_FALSE(input());
  RunFor(2.1);
  ASSERT_EQ(world.sceneName(), "SceneTitle");
  EXPECT_TRUE(input());
  EXPECT_TRUE(Tap("Start"));
}

// The menu hangs under the same top panel that the fade back sweeps, so the sweep must spare it. A
// child count of one at the end means that only the menu is left.
TEST_F(PopupTest, AFadeBackSparesTheOpenMenu) {
  Ready();
  stage()->ShowConversationAtIndex("11");  // effect "2"
  RunFor(1.5);
  TapNext();
  RunFor(1.6);
  stage()->SetupMenu();
  engine::Ref<GameObject> menu = stage()->menu();
  stage()->ShowNavigationBar();  // fades back and sweeps the top panel
  RunFor(1.1);
  EXPECT_TRUE(menu);
  EXPECT_FALSE(stage()->mTextureFadeOut);
  EXPECT_EQ(holder()->goTopPanel->gameObject()->childCount(), 1);
}

}  // namespace
}  // namespace stage_test
