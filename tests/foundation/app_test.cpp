/*
 * Drives a World through startup, scene loads, messages and pauses, and checks that one manager
 * object carries the app's state along. The AppTest fixture registers the foundation scenes plus a
 * SceneGame that builds a further manager object, so loading it also creates a duplicate. Scene
 * loads are requested first and happen in a later Step, which is why the checks come after
 * stepping. Results are read from the event list, the log and the singletons' instance calls.
 * Tests that need another order of registration or a fresh start build their own World.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio.hpp"
#include "engine/resources.hpp"
#include "foundation/app_manager.hpp"
#include "foundation/cyclic_list.hpp"
#include "foundation/global_data.hpp"
#include "foundation/pp_manager.hpp"
#include "foundation/scene_base.hpp"
#include "foundation/startup.hpp"
#include "support.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;

class AppTest : public testkit::WorldTest {
 protected:
  AppTest() {
    RegisterFoundation(w());
    w().RegisterScene("SceneGame", [](engine::World& world) { BuildManagerObject(world); });
  }
  // Takes the names from the recorded "scene" events in load order. The list grows for as long as
  // the events are not cleared, so its size also tells whether a scene was loaded twice.
  std::vector<std::string> ScenesLoaded() {
    std::vector<std::string> names;
    for (auto& e : w().events().Of("scene")) names.push_back(e["name"]);
    return names;
  }
};

TEST_F(AppTest, StartupReachesTheTitleAfterHalfASecondOnce) {
  w().LoadScene(kStartupScene);
  w().Step();
  double loaded = w().time();
  ASSERT_EQ(ScenesLoaded(), (std::vector<std::string>{kStartupScene}));
  // The two runs straddle the half second: about 0.45 s in, only the startup scene is there; about
  // 0.55 s in, the title has followed.
  w().RunFor(0.45);
  EXPECT_EQ(ScenesLoaded().size(), 1u);
  w().RunFor(0.1);
  ASSERT_EQ(ScenesLoaded(), (std::vector<std::string>{kStartupScene, kTitleScene}));
  double reached = w().events().Of("scene").back()["t"];
  EXPECT_GE(reached - loaded, 0.5);
  // Whole frames can push the load past 0.5 s, so up to three frames of delay are accepted.
  EXPECT_LT(reached - loaded, 0.5 + 3 * w().config().deltaTime);
  // Two more seconds would expose a timer that fires again.
  w().RunFor(2);
  EXPECT_EQ(ScenesLoaded().size(), 2u);
  // The manager object came along; the loader did not.
  auto* managers = w().FindWithTag("AppManager");
  ASSERT_NE(managers, nullptr);
  EXPECT_NE(managers->GetComponent<AppManager>(), nullptr);
  EXPECT_NE(managers->GetComponent<GlobalData>(), nullptr);
  EXPECT_EQ(w().Find("InitScene"), nullptr);
  EXPECT_NE(w().Find("TitlePlaceholder"), nullptr);
}

TEST_F(AppTest, RealTitleSceneIsNotReplaced) {
  testkit::TempDir otherDir;
  // A second World is needed because the fixture's constructor has already registered the
  // foundation scenes in w(). Here the real title has to be registered before RegisterFoundation,
  // which must then leave it alone.
  engine::World other(testkit::ScratchConfig(otherDir));
  other.RegisterScene(kTitleScene, [](engine::World& world) { world.CreateObject("RealTitle"); });
  RegisterFoundation(other);
  other.LoadScene(kTitleScene);
  other.Step();
  EXPECT_NE(other.Find("RealTitle"), nullptr);
}

TEST_F(AppTest, SecondManagerObjectDestroysItselfAndStateSurvives) {
  w().LoadScene(kStartupScene);
  w().Step();
  Ref<GameObject> first = w().FindWithTag("AppManager");
  Ref<AppManager> app = AppManager::instance();
  Ref<GlobalData> data = GlobalData::Instance();
  Ref<PPManager> pp = PPManager::instance();
  ASSERT_TRUE(app && data && pp);
  // 3 differs from the starting value of -1, so a manager that had been rebuilt would show up in
  // the last check.
  app->iChallengeStgNum(3);
  w().LoadScene("SceneGame");
  w().Step();
  auto managers = w().FindAllWithTag("AppManager");
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_TRUE(first.same(managers[0]));
  EXPECT_EQ(AppManager::instance(), app.get());
  EXPECT_EQ(GlobalData::Instance(), data.get());
  EXPECT_EQ(PPManager::instance(), pp.get());
  EXPECT_EQ(AppManager::instance()->iChallengeStgNum(), 3);
}

TEST_F(AppTest, StageNumberStartsUnchosen) {
  auto* app = BuildManagerObject(w())->GetComponent<AppManager>();
  EXPECT_EQ(app->iChallengeStgNum(), -1);
  EXPECT_EQ(app->AppLanguage, AppLanguageType::Japanese);
}

TEST_F(AppTest, SetMoveSceneByMessage) {
  auto* managers = BuildManagerObject(w());
  // The message takes one name or a list of names. From a list only the first is loaded: SceneGame
  // and the title give just SceneGame. An empty list loads nothing and logs a line instead.
  struct Case {
    engine::Arg arg;
    std::vector<std::string> loaded;
  };
  const std::vector<Case> cases = {
      {std::string("SceneGame"), {"SceneGame"}},
      {std::vector<std::string>{"SceneGame", kTitleScene}, {"SceneGame"}},
      {std::vector<std::string>{}, {}},
  };
  for (const auto& c : cases) {
    // The cases share one World, so without clearing, an earlier case's scenes and log lines would
    // count for the next one.
    w().events().Clear();
    w().log().Clear();
    EXPECT_TRUE(w().SendMessage(managers, "setMoveScene", c.arg));
    w().Step();
    EXPECT_EQ(ScenesLoaded(), c.loaded);
    if (c.loaded.empty()) {
      EXPECT_TRUE(w().log().Contains("setMoveScene: no scene name given"));
    } else {
      EXPECT_TRUE(w().log().Contains("setMoveScene => SceneGame"));
    }
  }
  EXPECT_TRUE(w().SendMessage(managers, "InitPlayerPrefsData"));
  EXPECT_TRUE(w().SendMessage(managers, "closePopUpObj"));
}

TEST_F(AppTest, PauseAndResumeAreLogged) {
  BuildManagerObject(w());
  w().Pause(true);
  w().Pause(false);
  EXPECT_TRUE(w().log().Contains("applicationWillResignActive or onPause"));
  EXPECT_TRUE(w().log().Contains("applicationDidBecomeActive or onResume"));
}

TEST_F(AppTest, PerLanguageGridFolder) {
  testkit::TempAssets assets;
  assets.Write("CsvJP/t.csv", "jp,1");
  assets.Write("CsvEng/t.csv", "en,2");
  assets.Write("CsvCT/t.csv", "ct,3");
  // The four files share a name and differ in their first cell, so that cell tells which folder
  // was read.
  assets.Write("Csv/t.csv", "xx,4");
  w().resources().SetRoot(assets.root());
  auto* app = BuildManagerObject(w())->GetComponent<AppManager>();
  struct Case {
    AppLanguageType language;
    const char* first;
  };
  // The value 0 is none of the three languages above and falls back to the plain Csv folder,
  // giving "xx".
  for (auto c : {Case{AppLanguageType::Japanese, "jp"}, Case{AppLanguageType::English, "en"},
                 Case{AppLanguageType::ChineseTraditional, "ct"}, Case{static_cast<AppLanguageType>(0), "xx"}}) {
    app->AppLanguage = c.language;
    auto grid = app->LoadCSV("t");
    ASSERT_EQ(grid.size(), 1u);
    EXPECT_EQ(grid[0][0], c.first);
  }
}

TEST(GlobalDataConstants, FloorMapsAndValues) {
  testkit::TempDir dir;
  engine::World w(testkit::ScratchConfig(dir));
  auto* data = w.CreateObject("g")->AddComponent<GlobalData>();
  EXPECT_EQ(data->Map_FloorSecet.size(), 8u);
  EXPECT_EQ(data->Map_Onsen, (std::vector<std::string>{"bg10"}));
  EXPECT_EQ(data->Map_Ground, (std::vector<std::string>{"bg07", "bg14", "bg11", "bg18", "bg19", "bg20"}));
  EXPECT_EQ(GlobalData::fDamageViewChange, 0.005f);
  EXPECT_EQ(GlobalData::fScreenRecoverBtn, 0.05f);
  // With a single entry, the step forward and the step back both have to land on that entry.
  CyclicList<std::string> cursor(data->Map_Onsen.begin(), data->Map_Onsen.end());
  cursor.MoveNext();
  cursor.MovePrevious();
  EXPECT_EQ(cursor.Current(), "bg10");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(AppManagerVolume, GlobalVolumeComesFromTheSceneValueAtStart) {
  testkit::TempDir dir;
  engine::World w(testkit::ScratchConfig(dir));
  auto* app = BuildManagerObject(w)->GetComponent<AppManager>();
  // Set before the first Step, as a scene value would be. The audio volume stays at 1 until that
  // Step applies it.
  app->fBGMVolme = 0.4f;
  EXPECT_FLOAT_EQ(w.audio().volume(), 1.f);
  w.Step();
  EXPECT_FLOAT_EQ(w.audio().volume(), 0.4f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Whichever manager of a later copy wakes first, the whole copy goes and the kept one stays.
TEST(ManagerCopies, WakeOrderDoesNotMatter) {
  // Has to start sorted: next_permutation returns false once it wraps round to the sorted order,
  // so the loop covers all 3! = 6 orders, this one included.
  std::vector<int> order = {0, 1, 2};
  do {
    testkit::TempDir dir;
    engine::World w(testkit::ScratchConfig(dir));
    auto build = [order](engine::World& world) {
      auto* copy = world.CreateObject("AppManager");
      copy->tag = "AppManager";
      for (int i : order) {
        if (i == 0) copy->AddComponent<AppManager>();
        if (i == 1) copy->AddComponent<GlobalData>();
        if (i == 2) copy->AddComponent<PPManager>();
      }
    };
    w.RegisterScene("A", build);
    w.RegisterScene("B", build);
    w.LoadScene("A");
    w.Step();
    Ref<GameObject> kept = w.FindWithTag("AppManager");
    w.LoadScene("B");
    w.Step();
    auto all = w.FindAllWithTag("AppManager");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(kept.same(all[0]));
    // The three instances must sit on the same kept object; a copy that was only partly removed
    // would leave one of them elsewhere.
    EXPECT_EQ(AppManager::instance()->gameObject(), all[0]);
    EXPECT_EQ(GlobalData::Instance()->gameObject(), all[0]);
    EXPECT_EQ(PPManager::instance()->gameObject(), all[0]);
  } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
}  // namespace game
