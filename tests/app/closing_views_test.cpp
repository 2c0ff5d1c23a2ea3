// A view on its way out takes no taps: every button of every view that closes with a fade (or
// goes at once), tapped while it closes, starts nothing of that view, and afterwards the screen
// takes taps again. Played on the whole game from the finished save, by the player's taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/driver.hpp"
#include "app/script.hpp"
#include "engine/ui/input.hpp"
#include "engine/world.hpp"
#include "run_driver.hpp"
#include "screens/gallery/gallery_conversation_base.hpp"
#include "screens/gallery/gallery_view_controller.hpp"
#include "screens/scene_title.hpp"
#include "stage/stage_base.hpp"
#include "support/temp_save.hpp"

namespace app_test {
namespace {

using engine::World;

constexpr const char* kTitle = "UI Root/MainView/Buttons/";
constexpr const char* kStageView = "UI Root/Middle/StageView(Clone)";
constexpr const char* kMenu = "UI Root/Middle/MenuView(Clone)";
constexpr const char* kGallery = "UI Root/Middle/GalleryView(Clone)";
constexpr const char* kProfile = "UI Root/Middle/GalleryView(Clone)/Texture/Button_Profile/ProfileDetail(Clone)";
constexpr const char* kStory = "UI Root/Middle/GalleryView(Clone)/ShortStory(Clone)";
constexpr const char* kDebug = "UI Root/Middle/DebugView(Clone)";
constexpr const char* kReview = "UI Root/Top/ReviewWindow(Clone)";
constexpr const char* kPolicy = "UI Root/Middle/MenuView(Clone)/Menu/PrivacyPolicy(Clone)";
constexpr const char* kClear = "UI Root/Top/StageClear(Clone)";
constexpr const char* kOver = "UI Root/Middle/GameOver(Clone)";
constexpr const char* kGameMenu = "UI Root/TopPanel/MenuView(Clone)";

// The game from the finished save (every stage cleared, both ends), headless, seed 1; with a
// stage number it starts as the stage select does.
class Game {
 public:
  explicit Game(int stage, const std::string& tag) : save_("hs_" + tag) {
    std::filesystem::copy_file(std::filesystem::path(HOTSPRING_ASSETS_DIR) / "walkthroughs/saves/finished.json",
                               save_.path(), std::filesystem::copy_options::overwrite_existing);
    app::Options options;
    options.headless = true;
    options.save = save_.path();
    options.assets = HOTSPRING_ASSETS_DIR;
    options.stage = stage;
    world = app::MakeWorld(options);
    world->Step();
  }

  void Play(const std::string& text) {
    app::Script script;
    app::ScriptError error;
    ASSERT_TRUE(app::ParseScript(text, script, error)) << error.message << ": " << text;
    app::Driver(*world).Run(script);
  }
  nlohmann::json LastTap() {
    auto taps = world->events().Of("tap");
    return taps.empty() ? nlohmann::json() : taps.back();
  }

 private:
  test_support::TempSave save_;  // outlives the world, which saves on its way out

 public:
  std::unique_ptr<World> world;
};

game::StageBase* Stage(World& w) { return w.FindComponent<game::StageBase>(); }

struct ClosingView {
  const char* what;
  int stage;                                  // -1: the title
  std::string open;                           // the player's lines up to the view, open
  std::function<void(World&)> before;         // what play cannot reach in a test's time
  std::string close;                          // the line that starts the close ("" for `closing`)
  std::function<void(World&)> closing;        // a close from code (a story's own end)
  std::string view;                           // the path of the view on its way out
  std::vector<std::string> buttons;           // under the view
  std::vector<std::string> keep = {};         // those that go on working on the way out
};

std::vector<ClosingView> Views() {
  const std::string title = "wait 3\n";
  const std::string inGame = "wait 8\n";
  const std::vector<std::string> menuButtons = {"Menu/Button_Title",  "Menu/Button_HTP",    "Menu/Button_Review",
                                                "Menu/Button_TW",     "Menu/Button_Line",   "Menu/Button_Report",
                                                "Menu/Button_Maker",  "Menu/Button_Close",  "HowToPlay/Button_Close"};
  auto story = [](World& w) {
    auto* gallery = w.FindComponent<game::GalleryViewController>();
    auto* player = gallery ? gallery->story() : nullptr;
    ASSERT_TRUE(player && player->OnClose);
    auto close = player->OnClose;
    close();
  };
  auto stageClear = [](World& w) {
    ASSERT_TRUE(Stage(w));
    Stage(w)->SetupStageClear();
    w.RunFor(3.0);
  };
  const std::vector<std::string> clearButtons = {"Button_Next", "Button_Home", "Button_Line", "Button_TW"};
  const std::vector<std::string> shareButtons = {"Button_Line", "Button_TW"};
  auto gameOver = [](World& w) {
    game::StageBase* s = Stage(w);
    ASSERT_TRUE(s);
    s->BranchGameOver();
    w.RunFor(1.0);
    // Whichever form the draw gave: the plain one is where the way out is.
    if (auto* close = w.Find(std::string(kOver) + "/Ads/Button_Close")) w.input().Tap(close);
    w.RunFor(1.0);
  };
  return {
      {"stage select", -1, title + "tap " + kTitle + "Button_Stage\nwait 1\n", {},
       std::string("tap ") + kStageView + "/Button_Close", {}, kStageView,
       {"Button_Close", "Buttons/Stage0", "Buttons/Stage1", "Buttons/Stage2", "Buttons/Stage3", "Buttons/Stage4",
        "Buttons/Stage5", "Buttons/Stage6", "Buttons/Stage7"}},
      {"menu by its close", -1, title + "tap " + kTitle + "Button_Menu\nwait 1\n", {},
       std::string("tap ") + kMenu + "/Menu/Button_Close", {}, kMenu, menuButtons},
      {"menu by its title button", -1, title + "tap " + kTitle + "Button_Menu\nwait 1\n", {},
       std::string("tap ") + kMenu + "/Menu/Button_Title", {}, kMenu, menuButtons},
      {"how to play", -1,
       title + "tap " + kTitle + "Button_Menu\nwait 1\ntap " + kMenu + "/Menu/Button_HTP\nwait 1\n", {},
       std::string("tap ") + kMenu + "/HowToPlay/Button_Close", {}, std::string(kMenu) + "/HowToPlay",
       {"Button_Close"}},
      {"gallery", -1, title + "tap " + kTitle + "Button_Gallery\nwait 1\n", {},
       std::string("tap ") + kGallery + "/Button_Close", {}, kGallery,
       {"Button_Close", "Texture/Button_Onsen", "Texture/Button_TrueEnd", "Texture/Button_Profile/ProfileOn/Icon_1",
        "Texture/Button_Profile/ProfileOn/Icon_2", "Texture/Button_Profile/ProfileOn/Icon_3",
        "Texture/Button_Profile/ProfileOn/Icon_4"}},
      {"profile picture", -1,
       title + "tap " + kTitle + "Button_Gallery\nwait 1\ntap " + kGallery +
           "/Texture/Button_Profile/ProfileOn/Icon_1\nwait 1\n",
       {}, std::string("tap ") + kProfile + "/Button_Close", {}, kProfile, {"Button_Close", "Sprite"}},
      {"short story", -1,
       title + "tap " + kTitle + "Button_Gallery\nwait 1\ntap " + kGallery + "/Texture/Button_Onsen\nwait 6\n", {}, "",
       story, kStory, {"Logo", "Blocker"}},
      {"tester's panel", -1, title, [](World& w) {
         auto* title = w.FindComponent<game::SceneTitleController>();
         ASSERT_TRUE(title);
         title->SetupDebugView();
         ASSERT_TRUE(w.input().Tap(title->oButtonDebug.get()));
         w.RunFor(0.5);
       },
       std::string("tap ") + kDebug + "/Button_Close", {}, kDebug,
       {"Button_ResetAll", "Button_ResetStage", "Button_OpenStage", "Button_OpenTrueEnd", "Button_ResetTrueEnd",
        "Button_PlayGalleryBGM", "Button_Close"}},
      {"review window", -1, title, [](World& w) {
         auto* title = w.FindComponent<game::SceneTitleController>();
         ASSERT_TRUE(title);
         title->callReviewPopUp();
         w.RunFor(0.5);
       },
       std::string("tap ") + kReview + "/Button_Close", {}, kReview, {"Button_Review", "Button_Close"}},
      {"privacy policy", -1,
       title + "tap " + kTitle + "Button_Menu\nwait 1\ntap " + kMenu + "/Menu/Button_Report\nwait 1\n", {},
       std::string("tap ") + kPolicy + "/Button_Close", {}, kPolicy, {"Button_Close"}},
      {"stage clear by next", 1, inGame, stageClear, std::string("tap ") + kClear + "/Button_Next", {}, kClear,
       clearButtons, shareButtons},
      {"stage clear by home", 1, inGame, stageClear, std::string("tap ") + kClear + "/Button_Home", {}, kClear,
       clearButtons, shareButtons},
      {"game over", 1, inGame, gameOver, std::string("tap ") + kOver + "/NoAds/Button_Main", {}, kOver,
       {"NoAds/Button_Main", "NoAds/Button_Second", "Ads/Button_Watch", "Ads/Button_Close"}},
      {"in-game menu by its close", 1, inGame + "tap UI Root/HeaderFotter/Button_Menu\nwait 1\n", {},
       std::string("tap ") + kGameMenu + "/Menu/Button_Close", {}, kGameMenu, menuButtons},
      {"in-game menu by its title button", 1, inGame + "tap UI Root/HeaderFotter/Button_Menu\nwait 1\n", {},
       std::string("tap ") + kGameMenu + "/Menu/Button_Title", {}, kGameMenu, menuButtons},
  };
}

TEST(ClosingViews, TakeNoTapsOnTheirWayOutAndTheScreenTakesTapsAfterwards) {
  for (const ClosingView& v : Views()) {
    for (const std::string& button : v.buttons) {
      SCOPED_TRACE(std::string(v.what) + ", " + button);
      Game game(v.stage, "closing");
      World& w = *game.world;
      game.Play(v.open);
      if (v.before) v.before(w);
      const std::string path = v.view + "/" + button;
      ASSERT_TRUE(w.Find(v.view)) << "the view is not open";
      if (!v.close.empty()) {
        game.Play(v.close + "\n");
        ASSERT_TRUE(game.LastTap().contains("delivered")) << game.LastTap().dump();
      } else {
        v.closing(w);
      }
      size_t taps = w.events().Of("tap").size();
      game.Play("frames 6\ntap " + path + "\n");
      bool kept = std::find(v.keep.begin(), v.keep.end(), button) != v.keep.end();
      if (w.events().Of("tap").size() == taps) {
        // A view that goes at once leaves nothing there to tap.
        EXPECT_FALSE(kept);
        EXPECT_FALSE(w.events().Of("script").empty());
      } else {
        nlohmann::json tap = game.LastTap();
        std::string object = tap.value("object", std::string());
        bool tookIt = tap.contains("delivered") && object.rfind(v.view, 0) == 0;
        // Nothing of the view took it (it was refused, or fell through to what lies beneath),
        // but for the buttons that work on the way out.
        EXPECT_EQ(tookIt, kept) << tap.dump();
      }
      // Whatever the close leads to comes (another stage plays its opening with taps off for a
      // while), and then the screen takes taps.
      game.Play("wait 1\n");
      for (int i = 0; i < 60 && !w.input().enabled(); ++i) game.Play("wait 0.5\n");
      EXPECT_TRUE(w.input().enabled()) << "input off for good";
    }
  }
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

// Taps turned off while something is on its way come back even when the view that was waiting
// for it goes first: the stage's load is not the stage select's to lose, and a view's opening
// or its cross-fade gives the taps back with the view.
TEST(ClosingViews, TapsTurnedOffComeBackWhenTheViewThatWaitsGoes) {
  struct Case {
    const char* what;
    std::string lines;  // up to the moment taps are off
    const char* view;   // goes at once
    bool loadsGame;     // the stage select's choice still loads the stage
  };
  const std::vector<Case> cases = {
      {"stage chosen", "wait 3\ntap UI Root/MainView/Buttons/Button_Stage\nwait 1\n"
                       "tap UI Root/Middle/StageView(Clone)/Buttons/Stage1\nframes 2\n",
       kStageView, true},
      {"view opening", "wait 3\ntap UI Root/MainView/Buttons/Button_Menu\nframes 2\n", kMenu, false},
      {"story cross-fade", "wait 3\ntap UI Root/MainView/Buttons/Button_Gallery\nwait 1\n"
                           "tap UI Root/Middle/GalleryView(Clone)/Texture/Button_Onsen\nwait 0.5\n",
       kGallery, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game game(-1, "taps-back");
    World& w = *game.world;
    game.Play(c.lines);
    ASSERT_FALSE(w.input().enabled());
    engine::GameObject* view = w.Find(c.view);
    ASSERT_TRUE(view);
    w.Destroy(view);
    game.Play("wait 2\n");
    EXPECT_TRUE(w.input().enabled());
    EXPECT_EQ(w.sceneName(), c.loadsGame ? "SceneGame" : "SceneTitle");
  }
}

}  // namespace
}  // namespace app_test
