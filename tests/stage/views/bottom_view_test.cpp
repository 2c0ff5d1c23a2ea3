/*
 * Drives the bottom view of the stage screen, with its conversation, navigation and item views,
 * against a mock stage that logs the calls it receives. Most tests set the mock's answers, call
 * the view or tap a control, then compare the log, the active flags and the objects left in the
 * containers. The log also holds calls made while a view opens, so tests that care about closing
 * clear it between opening and tapping. Fades are checked by running the world's clock to a point
 * before and a point after their end. BoardTest adds a fresh board puzzle on top of the same
 * fixture.
 */
#include <gtest/gtest.h>

#include "stage/views/board_game_controller.hpp"
#include "stage/views/character_stand_animation.hpp"
#include "stage/views/character_window_animation.hpp"
#include "stage/views/swipe_ray_caster.hpp"
#include "support/finger.hpp"
#include "views_fixture.hpp"

namespace views_test {
namespace {

using game::ItemKind;

struct Views {
  bool conversation, navigation, item;
};

// Reads each object's own active flag, so a hidden parent does not change the result.
Views Now(const game::BottomViewObjects& ui) {
  return {ui.conversation->activeSelf(), ui.navigation->activeSelf(), ui.itemView->activeSelf()};
}

// ---- view switches

TEST_F(ViewsTest, ViewSwitchesSetTheThreeViews) {
  // Off and On are fixed results; Kept means the operation must leave the flag as it was.
  enum Keep { Off, On, Kept };
  using Run = void (*)(game::BottomViewController&);
  struct Case {
    const char* op;
    Run run;
    Keep conversation, navigation, item;
  };
  const Case cases[] = {
      {"ShowConversationView", [](game::BottomViewController& v) { v.ShowConversationView(); }, On, Off, Off},
      {"ShowNavigationBar", [](game::BottomViewController& v) { v.ShowNavigationBar(); }, Off, On, Off},
      {"HideAll", [](game::BottomViewController& v) { v.HideAll(); }, Off, Off, Off},
      {"HideNavigationBar", [](game::BottomViewController& v) { v.HideNavigationBar(); }, Kept, Off, Kept},
      {"ShowItemView", [](game::BottomViewController& v) { v.ShowItemView(); }, Off, Off, On},
  };
  for (const auto& c : cases) {
    // Both starting states are needed, because from all off a Kept view looks the same as an Off
    // one. HideNavigationBar from all on must give on, off, on; from all off it gives off for all
    // three.
    for (bool before : {false, true}) {
      SCOPED_TRACE(std::string(c.op) + (before ? " from all on" : " from all off"));
      ui.conversation->SetActive(before);
      ui.navigation->SetActive(before);
      ui.itemView->SetActive(before);
      c.run(*view);
      auto expect = [before](Keep k) { return k == Kept ? before : k == On; };
      Views v = Now(ui);
      EXPECT_EQ(v.conversation, expect(c.conversation));
      EXPECT_EQ(v.navigation, expect(c.navigation));
      EXPECT_EQ(v.item, expect(c.item));
    }
  }
}

TEST_F(ViewsTest, EmptyItemViewClearsPicturesAndHidesTheTextFrame) {
  // The key's text is read under index "13". Without an entry the text would be empty and its
  // frame hidden, and the check of the shown frame below would fail before the real test begins.
  stage->sentences["13"] = "a key";
  view->ShowItemView(ItemKind::ItemKey);
  ASSERT_EQ(Container()->childCount(), 1);
  ASSERT_TRUE(ui.itemDetail->gameObject()->parent()->activeSelf());

  // Without a kind the item view still opens, but what the key left behind has to go: its picture,
  // its text and the frame around the text.
  view->ShowItemView();
  EXPECT_EQ(Container()->childCount(), 0);
  EXPECT_EQ(ui.itemDetail->text, "");
  EXPECT_FALSE(ui.itemDetail->gameObject()->parent()->activeSelf());
}

// ---- start-up and controls

TEST_F(ViewsTest, StartUpFindsContainersAndWiresTheControls) {
  EXPECT_EQ(view->mItemViewContainer.get(), Container());
  EXPECT_EQ(view->mContainerStand.get(), ui.conversation->Find("Container_Stand"));
  EXPECT_EQ(view->mContainerWindow.get(), ui.conversation->Find("Container_Window"));
  EXPECT_EQ(view->stage(), stage);
  EXPECT_FLOAT_EQ(engine::HierarchyAlpha(ui.conversation), 0);  // SetupView
  EXPECT_TRUE(ui.buttonSkipConversation->activeSelf());

  // Both views must be active for their buttons to take the taps below.
  ui.conversation->SetActive(true);
  ui.navigation->SetActive(true);
  EXPECT_TRUE(Tap(ui.navigation->Find("Sprite_Left")));
  EXPECT_TRUE(Tap(ui.navigation->Find("Sprite_Right")));
  EXPECT_TRUE(Tap(ui.buttonSkip));
  EXPECT_TRUE(Tap(ui.buttonSkipConversation));
  EXPECT_EQ(stage->calls, (std::vector<std::string>{"nav Left", "nav Right", "next", "skip"}));
  EXPECT_EQ(Sounds("view"), 2);
  EXPECT_EQ(Sounds("cancel"), 2);
}

// The mock's navigation flag stands for the room's answer: closing brings the navigation bar back
// only where the room has one.
TEST_F(ViewsTest, CloseButtonEmptiesTheItemViewAndPicksTheBarByRoom) {
  for (bool navigation : {true, false}) {
    SCOPED_TRACE(navigation ? "room with a bar" : "room without");
    stage->navigation = navigation;
    view->ShowItemView(ItemKind::ItemStone);
    ASSERT_EQ(Container()->childCount(), 1);
    ASSERT_TRUE(Tap(ui.buttonZoomout));
    EXPECT_EQ(Container()->childCount(), 0);
    Views v = Now(ui);
    EXPECT_FALSE(v.conversation);
    EXPECT_EQ(v.navigation, navigation);
    EXPECT_FALSE(v.item);
  }
  // The sound is counted over both rounds, one close in each.
  EXPECT_EQ(Sounds("cancel"), 2);
}

// ---- fade-in of the conversation view

TEST_F(ViewsTest, FadeInOfAShownViewCallsBackAtOnce) {
  // The view is already active, so there is nothing to fade: the callback runs before the call
  // returns and no tween is added.
  ui.conversation->SetActive(true);
  int called = 0;
  view->ShowConversationViewWithFadeIn([&] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_EQ(ui.conversation->GetComponent<engine::TweenAlpha>(), nullptr);
}

TEST_F(ViewsTest, FadeInOfAHiddenViewCallsBackWhenTheFadeEnds) {
  ui.navigation->SetActive(true);
  int called = 0;
  view->ShowConversationViewWithFadeIn([&] { ++called; });
  EXPECT_TRUE(ui.conversation->activeSelf());
  EXPECT_FALSE(ui.navigation->activeSelf());
  auto* widget = ui.conversation->GetComponent<engine::Widget>();
  EXPECT_FLOAT_EQ(widget->alpha(), 0);
  world.RunFor(0.25);
  // The fade takes half a second, so a quarter of a second in, alpha is about one half. The
  // tolerance leaves room for the clock moving in whole frames.
  EXPECT_NEAR(widget->alpha(), 0.5f, 0.05f);
  EXPECT_EQ(called, 0);
  world.RunFor(0.3);
  EXPECT_FLOAT_EQ(widget->alpha(), 1);
  EXPECT_EQ(called, 1);
  // The tween component is checked one frame after the fade has ended, not in the same frame as
  // the callback.
  world.Step();
  EXPECT_EQ(ui.conversation->GetComponent<engine::TweenAlpha>(), nullptr);
}

// ---- portraits

TEST_F(ViewsTest, PortraitsGoIntoTheirContainersAndEmitAnEvent) {
  auto* stand = ui.conversation->Find("Container_Stand");
  auto* window = ui.conversation->Find("Container_Window");
  // After the fade flag come character, pose and body, so "2", "3", "4" must show up in the event
  // as character 2, pose 3, body 4. All three differ, so a mix-up would show. The face is not
  // passed in: it is "1" for the stand image and "2" for the window image.
  view->SetupStandImage(false, "2", "3", "4");
  view->SetupWindowImage(false, "1", "5");
  ASSERT_EQ(stand->childCount(), 1);
  ASSERT_EQ(window->childCount(), 1);
  EXPECT_TRUE(stand->activeSelf());
  EXPECT_NE(stand->child(0)->GetComponent<game::CharacterStandAnimation>(), nullptr);
  EXPECT_NE(window->child(0)->GetComponent<game::CharacterWindowAnimation>(), nullptr);
  auto events = world.events().Of("portrait");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["character"], "2");
  EXPECT_EQ(events[0]["body"], "4");
  EXPECT_EQ(events[0]["pose"], "3");
  EXPECT_EQ(events[0]["face"], "1");
  EXPECT_EQ(events[1]["character"], "1");
  EXPECT_EQ(events[1]["pose"], "5");
  EXPECT_EQ(events[1]["face"], "2");
}

TEST_F(ViewsTest, PortraitFadeRunsHalfASecondThenItsTweenGoes) {
  auto* stand = ui.conversation->Find("Container_Stand");
  ui.conversation->SetActive(true);
  view->SetupStandImage(true, "1", "1", "1");
  auto* widget = stand->GetComponent<engine::Widget>();
  EXPECT_FLOAT_EQ(widget->alpha(), 0);
  // Just past the half second that the fade lasts.
  world.RunFor(0.51);
  EXPECT_FLOAT_EQ(widget->alpha(), 1);
  world.Step();
  EXPECT_EQ(stand->GetComponent<engine::TweenAlpha>(), nullptr);
}

TEST_F(ViewsTest, PortraitWithoutFadeIsFullyShownAfterACutFade) {
  auto* stand = ui.conversation->Find("Container_Stand");
  ui.conversation->SetActive(true);
  view->SetupStandImage(true, "1", "1", "1");
  // Stops the fade part of the way, so the container is left with an alpha below 1 that the next
  // call has to put right.
  world.RunFor(0.2);
  view->RemoveCharacterImage();  // cuts the fade short
  view->SetupStandImage(false, "1", "1", "1");
  EXPECT_FLOAT_EQ(stand->GetComponent<engine::Widget>()->alpha(), 1);
  // Looks again after the first fade would have ended: a tween left over from it could still
  // change the alpha after the direct call had set it to 1.
  world.RunFor(1);
  EXPECT_FLOAT_EQ(stand->GetComponent<engine::Widget>()->alpha(), 1);
}

TEST_F(ViewsTest, RemoveCharacterImageEmptiesOnlyActiveContainers) {
  auto* stand = ui.conversation->Find("Container_Stand");
  auto* window = ui.conversation->Find("Container_Window");
  view->SetupStandImage(false, "1", "1", "1");
  view->SetupWindowImage(false, "1", "1");
  // Only the window container is switched off, so the removal must empty the stand container and
  // leave the window's portrait in place.
  window->SetActive(false);  // an inactive container keeps what it holds

  view->RemoveCharacterImage();
  EXPECT_FALSE(stand->activeSelf());
  EXPECT_EQ(stand->childCount(), 0);
  EXPECT_FALSE(window->activeSelf());
  EXPECT_EQ(window->childCount(), 1);

  view->RemoveCharacterImage();  // both inactive: nothing changes
  EXPECT_EQ(window->childCount(), 1);
}

// What the player sees of the switch: a tap where the skip button stands skips only while the
// button is shown.
TEST_F(ViewsTest, SetButtonSkipDecidesWhetherATapThereSkips) {
  // The button sits inside the conversation view, which has to be active before a tap can reach
  // it.
  ui.conversation->SetActive(true);
  // Goes through hidden, shown and hidden again, so switching the button off after it was on is
  // covered too. The log is cleared in each round, which makes the count that of a single tap.
  for (bool shown : {false, true, false}) {
    SCOPED_TRACE(shown ? "shown" : "hidden");
    stage->calls.clear();
    view->SetButtonSkip(shown);
    test_support::FingerTap(world, *ui.buttonSkipConversation);
    EXPECT_EQ(stage->Count("skip"), shown ? 1 : 0);
  }
}

// ---- item view

TEST_F(ViewsTest, ItemTableGivesTextIndexPictureAndCloseHandler) {
  struct Case {
    ItemKind kind;
    const char* index;     // empty: no text read
    const char* picture;   // empty: no picture
    int closeHandlers;     // beyond the button's own listener
    bool box;
  };
  const Case cases[] = {
      {ItemKind::ItemTowel, "2", "Item/item02_tenugui_1", 0, false},
      {ItemKind::ItemTowelWithFood, "29", "Item/item02_tenugui_2", 0, false},
      {ItemKind::ItemBlanket, "7", "Item/item01_futon", 0, false},
      {ItemKind::ItemBox, "9", "", 1, true},
      {ItemKind::ItemKey, "13", "Item/item04_key", 0, false},
      {ItemKind::ItemStone, "6", "Item/item06_stone", 0, false},
      {ItemKind::ItemMirrorPiece, "7", "Item/item07_mirror", 0, false},
      {ItemKind::ItemBook, "2", "Item/item08_kitan", 0, false},
      {ItemKind::ItemLeg, "9", "Item/item09_leg", 1, false},
      {ItemKind::ItemRope, "4", "Item/item05_nawa", 0, false},
      {ItemKind::None, "", "", 0, false},
  };
  auto* closeList = engine::UIEventListener::Get(ui.buttonZoomout);
  // Counted before any item is shown, so that the table only has to state what a kind adds.
  const size_t ownListeners = closeList->onClick.size();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Opens a box that the next ShowItemView must close. That is why "resetBoxStep" stands first
    // in the expected calls of every row, even for None.
    view->SetupBox();  // any kind closes an open box
    ui.itemView->SetActive(false);
    stage->calls.clear();
    stage->sentences = {{c.index, std::string("text of ") + c.index}};

    view->ShowItemView(c.kind);
    EXPECT_TRUE(ui.itemView->activeSelf());
    std::vector<std::string> expected;
    if (*c.index) expected = {"value " + std::string(c.index) + " Sentence"};
    // The reset comes before the text is read: for the key the log is "resetBoxStep", then "value
    // 13 Sentence". For None, which has no text index, it is the reset alone.
    expected.insert(expected.begin(), "resetBoxStep");
    EXPECT_EQ(stage->calls, expected);
    EXPECT_EQ(view->goBox.alive(), c.box);
    // The box row also expects exactly one tagged object, which shows that the box opened above
    // was replaced and not joined by a second one.
    EXPECT_EQ(Tagged("KarakuriBox").size(), c.box ? 1u : 0u);
    auto pictures = Container()->children();
    if (*c.picture) {
      ASSERT_EQ(pictures.size(), 1u);
      auto* texture = pictures[0]->GetComponent<engine::Texture>();
      ASSERT_NE(texture, nullptr);
      EXPECT_EQ(texture->texturePath(), c.picture);
      EXPECT_EQ(texture->depth, 100);
    } else {
      EXPECT_TRUE(pictures.empty());
    }
    // The close button is not tapped between rows, so this also shows that an earlier handler is
    // gone: the rope row follows the leg row and must be back at the button's own listeners.
    EXPECT_EQ(closeList->onClick.size(), ownListeners + c.closeHandlers);
    bool hasText = *c.index != 0;
    EXPECT_EQ(ui.itemDetail->gameObject()->parent()->activeSelf(), hasText);
    EXPECT_EQ(ui.itemDetail->text, hasText ? std::string("text of ") + c.index : "");
  }
}

TEST_F(ViewsTest, MirrorPieceReadsSeventeenOnlyInStageSeven) {
  auto* app = world.CreateObject("AppManager")->AddComponent<game::AppManager>();
  // Only 7 switches the text index from 7 to 17; 5 and 0 stand for the other stages. No box is
  // open here, so the log holds the text read and nothing else.
  for (int n : {5, 7, 0}) {
    SCOPED_TRACE(n);
    app->iChallengeStgNum(n);
    stage->calls.clear();
    view->ShowItemView(ItemKind::ItemMirrorPiece);
    EXPECT_EQ(stage->calls, (std::vector<std::string>{n == 7 ? "value 17 Sentence" : "value 7 Sentence"}));
  }
}

TEST_F(ViewsTest, EmptyTextHidesTheFrameAndAMissingTextureLeavesAnEmptyPicture) {
  engine::World bare;  // no art listed at all
  game::RegisterViewTemplates(bare);
  engine::CreateUIRoot(bare);
  // The tagged manager with its mock is in place before the step below, so the view can find its
  // stage when it starts up.
  auto* manager = bare.CreateObject("SceneManager");
  manager->tag = "SceneManager";
  auto* mock = manager->AddComponent<MockStage>();
  auto objs = game::BuildBottomView(bare.CreateObject("Root"));
  bare.Step();
  objs.controller->ShowItemView(ItemKind::ItemRope);
  auto* container = objs.itemView->Find("Container");
  ASSERT_EQ(container->childCount(), 1);
  auto* texture = container->child(0)->GetComponent<engine::Texture>();
  ASSERT_NE(texture, nullptr);
  // The picture object and its Texture component exist all the same; only the image itself is
  // null.
  EXPECT_EQ(texture->mainTexture(), nullptr);
  EXPECT_FALSE(objs.itemDetail->gameObject()->parent()->activeSelf());
  // The text was asked for, so the frame is hidden because the answer was empty, not because the
  // read was skipped.
  EXPECT_EQ(mock->Count("value 4 Sentence"), 1);
}

TEST_F(ViewsTest, ItemZoomIsIgnoredWhileAConversationIsOpen) {
  view->ShowConversationViewWithFadeIn({});
  stage->open = true;
  // The guard depends on this flag and not on the conversation window being visible; the second
  // half of the test keeps the window up and clears only the flag.
  stage->calls.clear();
  view->ShowItemView(ItemKind::ItemLeg);
  EXPECT_TRUE(stage->calls.empty());  // the open conversation's queue is left alone
  EXPECT_TRUE(ui.conversation->activeSelf());
  EXPECT_FALSE(ui.itemView->activeSelf());
  // The ignored zoom must not leave the leg's close handler behind, or the button would later open
  // a conversation for a view that was never shown.
  EXPECT_EQ(engine::UIEventListener::Get(ui.buttonZoomout)->onClick.size(), 1u);

  // The conversation is over while its window is still up: the zoom goes ahead.
  stage->open = false;
  view->ShowItemView(ItemKind::ItemLeg);
  EXPECT_EQ(stage->calls, (std::vector<std::string>{"value 9 Sentence"}));
  EXPECT_TRUE(ui.itemView->activeSelf());
}

// ---- close handlers of the box and leg views

TEST_F(ViewsTest, LegViewCloseOpensTenAfterTheOwnListener) {
  // A room without a bar, so the close adds no navigation view to the picture.
  stage->navigation = false;
  view->ShowItemView(ItemKind::ItemLeg);
  stage->calls.clear();
  ASSERT_TRUE(Tap(ui.buttonZoomout));
  // The own listener ran first: the item view is already closed when "10" opens.
  EXPECT_FALSE(ui.itemView->activeSelf());
  EXPECT_EQ(stage->calls, (std::vector<std::string>{"conversation 10"}));
  EXPECT_EQ(engine::UIEventListener::Get(ui.buttonZoomout)->onClick.size(), 1u);
  // The first tap closed the item view, so it is switched on by hand to let the button take a
  // second tap. The log is not cleared in between: a handler still attached would raise the count
  // to 2.
  ui.itemView->SetActive(true);
  ASSERT_TRUE(Tap(ui.buttonZoomout));
  EXPECT_EQ(stage->Count("conversation 10"), 1);  // the handler removed itself
}

TEST_F(ViewsTest, BoxViewCloseResetsTheStepClosesTheBoxAndPicksTheBar) {
  for (bool navigation : {true, false}) {
    SCOPED_TRACE(navigation);
    stage->navigation = navigation;
    view->ShowItemView(ItemKind::ItemBox);
    // Drops what opening the box logged, such as the text read, so the list below holds only what
    // the close caused.
    stage->calls.clear();
    ASSERT_TRUE(Tap(ui.buttonZoomout));
    EXPECT_EQ(stage->calls, (std::vector<std::string>{"resetBoxStep"}));
    EXPECT_FALSE(view->goBox.alive());
    EXPECT_EQ(ui.navigation->activeSelf(), navigation);
    EXPECT_FALSE(ui.itemView->activeSelf());
  }
}

// Opening the same view twice, or another view, must leave exactly one live close handler:
// the one of the view on screen.
TEST_F(ViewsTest, CloseHandlersDoNotOutliveTheirView) {
  struct Case {
    const char* name;
    std::vector<ItemKind> opened;
    std::vector<std::string> onClose;
  };
  // Opening the leg after the box already closes the box and logs its reset. The log is cleared
  // after that, so the tap must give "conversation 10" alone. For the towel after the leg, the tap
  // must log nothing at all.
  const Case cases[] = {
      {"leg twice", {ItemKind::ItemLeg, ItemKind::ItemLeg}, {"conversation 10"}},
      {"box twice", {ItemKind::ItemBox, ItemKind::ItemBox}, {"resetBoxStep"}},
      {"leg then towel", {ItemKind::ItemLeg, ItemKind::ItemTowel}, {}},
      {"box then leg", {ItemKind::ItemBox, ItemKind::ItemLeg}, {"conversation 10"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view->HideAll();
    for (auto kind : c.opened) view->ShowItemView(kind);
    stage->calls.clear();
    ASSERT_TRUE(Tap(ui.buttonZoomout));
    EXPECT_EQ(stage->calls, c.onClose);
    // Whatever was opened, the button ends with its own listener and no other.
    EXPECT_EQ(engine::UIEventListener::Get(ui.buttonZoomout)->onClick.size(), 1u);
  }
}

TEST_F(ViewsTest, BoardOverTheItemViewDropsTheLegCloseHandler) {
  view->ShowItemView(ItemKind::ItemLeg);
  // The board is shown in the same item view with the same close button, so the leg's handler
  // would open conversation 10 on closing the board if it stayed attached.
  view->SetupBoardGame({});
  stage->calls.clear();
  ASSERT_TRUE(Tap(ui.buttonZoomout));
  EXPECT_EQ(stage->Count("conversation 10"), 0);
}

// ---- trick box

TEST_F(ViewsTest, BoxFromTheRoomHasAnOverlayAndTheSwipeCamera) {
  // SetupBox behaves differently when the item view is open, so this precondition is what makes it
  // the case of a box opened from the room.
  ASSERT_FALSE(ui.itemView->activeSelf());
  view->SetupBox();
  auto* box = view->goBox.get();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parent(), middle);
  EXPECT_EQ(box->tag, "KarakuriBox");
  // The collider on the box itself is off here, while in the item view it is on and blocks taps.
  EXPECT_FALSE(box->GetComponent<engine::BoxCollider>()->enabled());
  for (const char* path : game::kKarakuriBoxColliders) {
    SCOPED_TRACE(path);
    // A missing path gives null, so the assertion below reports it instead of the lookup failing
    // on a null object.
    auto* caster = box->Find(path) ? box->Find(path)->GetComponent<game::SwipeRayCaster>() : nullptr;
    ASSERT_NE(caster, nullptr);
    ASSERT_FALSE(caster->cameras.empty());
    EXPECT_EQ(caster->cameras[0].get(), camera);
  }
  auto* overlay = view->uitOverlay.get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->gameObject()->parent(), middle);
  EXPECT_EQ(overlay->depth, 0);
  EXPECT_EQ(overlay->texturePath(), "Item/overlay");
}

TEST_F(ViewsTest, BoxFromTheItemBarHasNoOverlayAndBlocksTaps) {
  view->ShowItemView(ItemKind::ItemBox);
  ASSERT_TRUE(view->goBox.alive());
  EXPECT_FALSE(view->uitOverlay.alive());
  EXPECT_TRUE(view->goBox->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(ViewsTest, SecondSetupBoxReplacesTheFirstAndDelBoxTwiceIsHarmless) {
  view->SetupBox();
  // Copies of the handles keep pointing at the first box and overlay after the view's own members
  // have moved on to the second pair, so their end can still be checked.
  auto first = view->goBox;
  auto firstOverlay = view->uitOverlay;
  view->SetupBox();
  EXPECT_FALSE(first.alive());
  EXPECT_FALSE(firstOverlay.alive());
  EXPECT_EQ(Tagged("KarakuriBox").size(), 1u);

  auto overlay = view->uitOverlay;
  view->DelBox();
  EXPECT_FALSE(view->goBox.alive());
  EXPECT_FALSE(overlay.alive());
  // No box is open by now; the call must simply do nothing.
  view->DelBox();
  world.Step();
  EXPECT_TRUE(Tagged("KarakuriBox").empty());
}

TEST_F(ViewsTest, ZoomOverAnOpenBoxResetsTheSwipeCount) {
  view->SetupBox();  // from the room, swipes counted by Stage4
  stage->calls.clear();
  view->ShowItemView(ItemKind::ItemTowel);
  EXPECT_EQ(stage->Count("resetBoxStep"), 1);
  EXPECT_FALSE(view->goBox.alive());
  stage->calls.clear();
  view->ShowItemView(ItemKind::ItemTowel);  // no box open: nothing to reset
  EXPECT_EQ(stage->Count("resetBoxStep"), 0);
}

// ---- board puzzle

class BoardTest : public ViewsTest {
 protected:
  // Each test starts with a board of its own, with no toggle flipped yet.
  void SetUp() override {
    ViewsTest::SetUp();
    NewBoard();
  }
  // Also called in the middle of a test to swap a used board for a fresh one, which is why the win
  // count goes back to zero here. The step has to come before any tap, as the board wires itself
  // up when it starts.
  void NewBoard() {
    wins = 0;
    view->SetupBoardGame([this] { ++wins; });
    world.Step();  // the board starts
    board = view->mBoardGameView.get();
    ASSERT_NE(board, nullptr);
  }
  // Taps the element of toggle i that shows now.
  void Flip(int i) {
    // i counts from 0 but the objects are named from "Go01", so Flip(2) taps inside "Go03".
    auto* toggle = board->Find("Go0" + std::to_string(i + 1));
    auto* button = toggle->GetComponent<game::MyButton>();
    // A toggle holds several elements and shows one at a time; the tap must go to the one that is
    // active now, so its index is read anew for each flip.
    ASSERT_TRUE(Tap(button->arrayObject[static_cast<size_t>(button->GetCurrentActive())].get()));
  }
  int wins = 0;
  engine::GameObject* board = nullptr;
};

TEST_F(BoardTest, OnlyTheSolutionRaisesTheWinOnEveryTapThatLeavesItSolved) {
  struct Case {
    const char* name;
    std::vector<int> flips;
    int wins;
  };
  // The board is solved when exactly 2, 5, 6 and 7 are flipped, in whatever order. In the last row
  // the fourth tap solves it, the fifth undoes 7 and the sixth solves it again, which makes 2
  // wins. Leaving the solution with toggle 1 raises no further win.
  const Case cases[] = {
      {"solution", {2, 5, 6, 7}, 1},
      {"other order", {7, 6, 5, 2}, 1},
      {"one short", {2, 5, 6}, 0},
      {"one too many", {0, 2, 5, 6, 7}, 0},
      {"leaving it", {2, 5, 6, 7, 1}, 1},
      {"untoggle and retoggle", {2, 5, 6, 7, 7, 7}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewBoard();
    // The sound count runs on across the rows, so each row measures from its own starting value:
    // one sound for each flip, solved or not.
    int before = Sounds("kakon1");
    for (int i : c.flips) Flip(i);
    EXPECT_EQ(wins, c.wins);
    EXPECT_EQ(Sounds("kakon1") - before, static_cast<int>(c.flips.size()));
  }
}

TEST_F(BoardTest, BoardFadesInInsideTheItemViewAndItsHitOpensTheHint) {
  EXPECT_TRUE(ui.itemView->activeSelf());
  EXPECT_EQ(board->parent(), Container());
  // Past the end of the fade-in, with frames to spare for the tween to be removed.
  world.RunFor(0.6);
  EXPECT_FLOAT_EQ(board->GetComponent<engine::Widget>()->alpha(), 1);
  EXPECT_EQ(board->GetComponent<engine::TweenAlpha>(), nullptr);
  ASSERT_TRUE(Tap(board->Find("Board")));
  // The whole log is compared, so setting up the board must not have called the stage either.
  EXPECT_EQ(stage->calls, (std::vector<std::string>{"detail 24"}));
}

TEST_F(BoardTest, RemoveBoardGameCallsBackThenDestroysTheBoard) {
  // A reference that can still be asked once the board is destroyed, unlike the plain pointer.
  auto boardRef = board->ref();
  bool aliveInCallback = false;
  int removed = 0;
  view->RemoveBoardGame([&] {
    ++removed;
    aliveInCallback = boardRef.alive();
  });
  // Halfway through the fade-out the callback must not have run yet; the next wait carries the
  // clock past the end. The callback sees the board still alive, and it is destroyed only
  // afterwards.
  world.RunFor(0.25);
  EXPECT_EQ(removed, 0);
  world.RunFor(0.3);
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(aliveInCallback);
  EXPECT_FALSE(boardRef.alive());

  view->RemoveBoardGame([&] { ++removed; });  // no board: no call back
  world.RunFor(1);
  EXPECT_EQ(removed, 1);
}

}  // namespace
}  // namespace views_test
