// The gallery's conversation player on a small table of its own, where it plays differently from
// the stage engine: first rows, following rows, the end rules, portraits, the skip, the start-up.
#include <filesystem>

#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_root.hpp"
#include "gallery_fixture.hpp"
#include "stage/views/character_stand_animation.hpp"

namespace gallery_test {
namespace {

std::string FixtureAssets() { return (std::filesystem::path(__FILE__).parent_path() / "assets").string(); }

class FixturePlayer : public game::GalleryConversatiobBase {
 public:
  std::vector<std::string> calls;
  // Started by the test, as a story starts its player.
  void Start() override { mCurrentStage = 500; }
  void Begin() { GalleryConversatiobBase::Start(); }
  void CustomFunc00() override { calls.push_back("CustomFunc00"); }
  void CustomFunc01() override { calls.push_back("CustomFunc01"); }
  void CustomFunc02() override { calls.push_back("CustomFunc02"); }
  void CustomFunc03() override { calls.push_back("CustomFunc03"); }
  void CustomFunc04() override {
    calls.push_back("CustomFunc04");
    ShowConversationAtIndex("4");
  }
  void CustomFunc14() override { calls.push_back("CustomFunc14"); }
  void CustomFunc15() override { calls.push_back("CustomFunc15"); }
  void EndAfterStory() override { calls.push_back("EndAfterStory"); }
};

class PlayerTest : public GalleryTest {
 public:
  PlayerTest() : GalleryTest(FixtureAssets()) {
    for (const char* music : {"bgm_onsen", "roten"}) world.audio().RegisterItem(music, 60);
    for (const char* sound : {"doki", "gishi", "katya", "cancel"}) world.audio().RegisterItem(sound, 0.2);
    world.RegisterTemplate("Test/Player", [](GameObject& root) {
      game::BuildStoryView(root);
      root.AddComponent<FixturePlayer>();
    });
    ui = engine::CreateUIRoot(world);
    GameObject* o = world.AddChild(ui, "Test/Player");
    world.Step();
    player = o->GetComponent<FixturePlayer>();
  }

  // The start-up, its start row's hook, and the conversation open with its first row on screen.
  void Open(const std::string& index) {
    player->Begin();
    world.Step();
    player->calls.clear();
    world.events().Clear();
    player->ShowConversationAtIndex(index);
    RunFor(1.5);
  }
  bool TapNext() {
    bool took = Tap(player->oButtonSkip.get());
    RunFor(1.0);
    return took;
  }

  GameObject* ui = nullptr;
  FixturePlayer* player = nullptr;
};

TEST_F(PlayerTest, StartRowShowsItsRoomAndCallsItsHookJustAfterTheStartUpWithNoSound) {
  player->Begin();
  EXPECT_TRUE(player->calls.empty()) << "called inside the start-up";
  world.Step();
  EXPECT_EQ(player->calls, std::vector<std::string>{"CustomFunc00"});
  EXPECT_EQ(Names("room"), std::vector<std::string>{"bg12"});
  EXPECT_TRUE(Audio().empty());
  ASSERT_NE(player->currentData(), nullptr);
  EXPECT_EQ(player->currentData()->Find("Index"), "0");

  // A second start (a late skip, say) loads and plays nothing again.
  player->Begin();
  world.Step();
  EXPECT_EQ(Names("room").size(), 1u);
  EXPECT_EQ(player->calls.size(), 1u);
}

TEST_F(PlayerTest, FirstRowIsSilentFollowingRowsPlayAndTheEndReplaysTheLastSound) {
  Open("1");
  EXPECT_EQ(Names("row", "sentence"), std::vector<std::string>{"一行目。"});
  EXPECT_TRUE(Audio().empty()) << "a first row plays neither its music nor its sound";

  ASSERT_TRUE(TapNext());
  // Its music before its text; the shake comes although the row names a call.
  EXPECT_EQ(Audio(), (std::vector<std::string>{"sound cancel", "stop all", "music roten", "sound gishi"}));
  EXPECT_EQ(world.events().Of("quake").size(), 1u);
  EXPECT_EQ(player->calls, std::vector<std::string>{"CustomFunc14"});
  ASSERT_NE(player->currentData(), nullptr);
  EXPECT_EQ(player->currentData()->Find("Sentence"), "二行目。");

  ASSERT_TRUE(TapNext());
  ASSERT_TRUE(TapNext());
  // Effect "3" ends with nothing called; no end sound of the stage's, no music step.
  EXPECT_EQ(Audio(), (std::vector<std::string>{"sound cancel", "stop all", "music roten", "sound gishi", "sound cancel",
                                               "sound katya", "sound cancel", "sound katya"}));
  EXPECT_EQ(player->calls, std::vector<std::string>{"CustomFunc14"});
}

TEST_F(PlayerTest, EndRules) {
  struct Case {
    const char* index;
    int taps;
    std::vector<std::string> calls;
    std::vector<std::string> rooms;
    bool navigation;
  };
  const Case cases[] = {
      // "EndAfterStory" goes to the story's own end.
      {"2", 2, {"CustomFunc14", "EndAfterStory"}, {}, false},
      // Effect "2": the fade, the row's room, then its call.
      {"3", 1, {"CustomFunc04"}, {"bg18"}, false},
      // "ShowAndClose" brings the navigation back and calls nothing.
      {"4", 1, {}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    player->calls.clear();
    if (!player->playerStarted()) {
      Open(c.index);
    } else {
      world.events().Clear();
      player->ShowConversationAtIndex(c.index);
      RunFor(2.5);
    }
    for (int i = 0; i < c.taps; ++i) TapNext();
    RunFor(1.5);
    EXPECT_EQ(player->calls, c.calls);
    EXPECT_EQ(Names("room"), c.rooms);
    EXPECT_EQ(player->goNavigation->activeSelf(), c.navigation);
  }
}

// As in the stage engine: a fade is cut to the longest a player sits through, and logged.
TEST_F(PlayerTest, AFadeIsPlayedNoLongerThanTheBound) {
  struct Case {
    const char* index;
    float seconds;
    bool logged;
  };
  for (const Case& k : {Case{"3", 0.5f, false}, Case{"6", 5.0f, true}}) {
    SCOPED_TRACE(k.index);
    player->calls.clear();
    world.log().Clear();
    if (!player->playerStarted()) {
      Open(k.index);
    } else {
      player->ShowConversationAtIndex(k.index);
      RunFor(2.5);
    }
    ASSERT_TRUE(Tap(player->oButtonSkip.get()));
    world.Step();
    auto* tween = player->mTextureFadeOut ? player->mTextureFadeOut->GetComponent<engine::TweenAlpha>() : nullptr;
    ASSERT_NE(tween, nullptr);
    EXPECT_FLOAT_EQ(tween->duration, k.seconds);
    EXPECT_EQ(world.log().Contains("Timer \"1e6\" of index \"6\" (line 13) is longer than the 5 s a fade may take"),
              k.logged);
    RunFor(k.seconds + 0.1);
    EXPECT_EQ(player->calls, std::vector<std::string>{"CustomFunc04"});
  }
}

TEST_F(PlayerTest, APortraitWithTheSameCellsStaysAfterAnEndMarker) {
  Open("2");
  GameObject* stand = player->mContainerStand.get();
  ASSERT_EQ(stand->children().size(), 1u);
  GameObject* first = stand->children().front();
  TapNext();
  ASSERT_EQ(stand->children().size(), 1u);
  EXPECT_EQ(stand->children().front(), first);
  EXPECT_EQ(world.events().Of("portrait").size(), 1u);
}

TEST_F(PlayerTest, SkipEndsOnTheLastRowWithoutTheSkippedRowsNextCells) {
  Open("5");
  ASSERT_TRUE(Tap(player->oButtonSkipConversation.get()));
  RunFor(1.0);
  EXPECT_EQ(player->calls, (std::vector<std::string>{"CustomFunc14", "CustomFunc03"}));
  EXPECT_EQ(world.events().Of("quake").size(), 1u);
}

TEST_F(PlayerTest, FadeBackClearsOnlyTheStorysOwnTopPanel) {
  // An object of the scene tagged "Top", as the title's own layers may be.
  GameObject* sceneTop = world.CreateObject("SceneTop", ui);
  sceneTop->tag = "Top";
  engine::Ref<GameObject> sceneChild = world.CreateObject("Keep", sceneTop);
  Open("3");
  auto* holder = player->holder();
  ASSERT_TRUE(holder && holder->goTopPanel);
  engine::Ref<GameObject> ownChild = world.CreateObject("Own", holder->goTopPanel->gameObject());
  // "3" fades out and swaps the room; its hook opens "4", which fades back and clears the top panel.
  TapNext();
  RunFor(2.0);
  EXPECT_EQ(player->calls, std::vector<std::string>{"CustomFunc04"});
  EXPECT_FALSE(ownChild);
  EXPECT_TRUE(sceneChild);

  // Without a top panel of its own the fade back clears nothing.
  holder->goTopPanel.reset();
  player->ShowConversationAtIndex("3");
  RunFor(1.5);
  TapNext();
  RunFor(2.0);
  EXPECT_EQ(player->calls, (std::vector<std::string>{"CustomFunc04", "CustomFunc04"}));
  EXPECT_TRUE(sceneChild);
  EXPECT_EQ(Conversations().back(), "4");
}

}  // namespace
}  // namespace gallery_test
