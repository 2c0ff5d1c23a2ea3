#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/audio.hpp"
#include "engine/random.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"
#include "foundation/app_manager.hpp"
#include "foundation/global_data.hpp"
#include "foundation/startup.hpp"
#include "stage/bars/timer_progress_bar_controller.hpp"
#include "scripted_video.hpp"
#include "stage/scene_game.hpp"
#include "stage/script_set.hpp"
#include "stage/test_stage.hpp"
#include "stage/views/bottom_view_controller.hpp"
#include "support/temp_save.hpp"

namespace stage_test {

using engine::GameObject;
using game::TestStage;

inline std::string FixtureAssets() {
  return (std::filesystem::path(__FILE__).parent_path() / "assets").string();
}

// A headless world on the fixture assets with the managers and the test stage registered. Each
// test has its own save file. Load() plays "SceneGame" as stage 1.
class StageTest : public ::testing::Test {
 public:
  StageTest() : world(Config(save.path())) {
    managers = game::BuildManagerObject(world);
    world.DontDestroyOnLoad(managers);
    game::RegisterTestStage(world);
    video = game::testkit::ScriptedRewardedVideo::Install(world);
  }
  ~StageTest() override { game::StageRegistry::Clear(); }

  static engine::WorldConfig Config(const std::string& savePath) {
    engine::WorldConfig c;
    c.assetsRoot = FixtureAssets();
    c.savePath = savePath;
    return c;
  }

  // Loads "SceneGame" for the stage number; the scene is there after this frame.
  void Load(int stage = TestStage::kStage) {
    game::AppManager::instance()->iChallengeStgNum(stage);
    world.LoadScene(game::kSceneGame);
    world.Step();
  }
  // Loads and lets the start title run out: the start hook has run, conversation "1" is open
  // and its first row is on screen.
  void LoadAndStart() {
    Load();
    RunFor(6.0);
  }
  // Loads, starts and plays conversation "1" out: the player stands in bg03, the bar shown.
  void PastTheFirstConversation() {
    LoadAndStart();
    for (int i = 0; i < 3; ++i) Advance();
  }

  engine::ScriptedRandom& Script() {
    auto r = std::make_unique<engine::ScriptedRandom>();
    auto* raw = r.get();
    world.SetRandom(std::move(r));
    return *raw;
  }

  TestStage* stage() const {
    auto* sm = world.FindWithTag("SceneManager");
    return sm ? sm->GetComponent<TestStage>() : nullptr;
  }
  game::SceneGameController* holder() const {
    auto* sm = world.FindWithTag("SceneManager");
    return sm ? sm->GetComponent<game::SceneGameController>() : nullptr;
  }
  game::BottomViewController* bottom() const { return holder()->goBottomView.get(); }
  game::TimerProgressBarController* gauge() const { return holder()->mProgressBar.get(); }
  bool input() { return world.input().enabled(); }

  // As the player waits: on the platform's clock, which runs on while an advert pauses the app.
  void RunFor(double seconds) {
    double end = world.realtime() + seconds;
    while (world.realtime() + 1e-9 < end) world.Step();
  }
  // Runs until t seconds after `from` on the game's clock, for times counted from a moment.
  void RunUntil(double from, double t) {
    while (world.time() + 1e-9 < from + t) world.Step();
  }
  // Taps as the player would: only while input is on and the object takes taps.
  bool Tap(GameObject* object) { return world.input().Tap(object); }
  bool Tap(const std::string& nameOrPath) { return world.input().Tap(world.Find(nameOrPath)); }
  bool TapNext() { return Tap(bottom()->oButtonSkip.get()); }
  bool TapSkip() { return Tap(bottom()->oButtonSkipConversation.get()); }
  // Taps the next button until the typing is done (one tap) and once more, waiting between.
  void Advance() {
    RunFor(1.5);
    TapNext();
    RunFor(0.1);
  }

  std::vector<std::string> Names(const std::string& ev, const std::string& key = "name") {
    std::vector<std::string> out;
    for (auto& e : world.events().Of(ev)) out.push_back(e.value(key, std::string()));
    return out;
  }
  int Count(const std::string& ev) { return static_cast<int>(world.events().Of(ev).size()); }
  std::vector<std::string> Sounds() { return Names("sound"); }
  std::vector<std::string> Music() { return Names("music"); }
  // The conversation index of every "row" event, in order.
  std::vector<std::string> Rows() { return Names("row", "index"); }
  std::vector<std::string> Calls() { return stage() ? stage()->calls : std::vector<std::string>{}; }
  bool Called(const std::string& hook) {
    auto c = Calls();
    return std::find(c.begin(), c.end(), hook) != c.end();
  }
  const std::string& Typing() { return holder()->lb_Typing->text; }

  test_support::TempSave save{"hs_stage"};  // outlives the world, which saves as it goes
  engine::World world;
  GameObject* managers = nullptr;
  game::testkit::ScriptedRewardedVideo* video = nullptr;
};

}  // namespace stage_test
