#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "content/content.hpp"
#include "content/stages/stage_frame.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"
#include "foundation/app_manager.hpp"
#include "foundation/pp_manager.hpp"
#include "foundation/startup.hpp"
#include "stage/bars/timer_progress_bar_controller.hpp"
#include "stage/scene_game.hpp"
#include "stage/script_set.hpp"
#include "stage/views/bottom_view_controller.hpp"
#include "support/temp_save.hpp"

namespace content_test {

using engine::GameObject;
using game::StageScene;

// A room with both collectibles, shown only after the normal end as the room scripts do.
class ProbeRoom : public engine::Component {
 public:
  engine::Ref<GameObject> goKitan, goKifuda;
  void SetupKitan(bool show) { Show(goKitan, show); }
  void SetupKifuda(bool show) { Show(goKifuda, show); }

 private:
  static void Show(const engine::Ref<GameObject>& obj, bool show) {
    auto* pp = game::PPManager::instance();
    if (obj && pp && pp->isNormalEndGet()) obj->SetActive(show);
  }
};

// The frame of stage n with room cases that only record, and optionally offer the collectibles.
class ProbeStage : public game::StageFrame {
 public:
  int number = 1;
  bool offer = false;
  void Window(GameObject*) { ++windowRoom; }
  static inline int cleanUps = 0;
  engine::Ref<GameObject> placed;
  GameObject* Place() { return PlaceObject(placed, "Prefabs/GameScene/KitanGet", holder_top()); }
  void Unplace() { DelPlaced(placed); }
  std::vector<std::string> cases;  // "Scene01 bg04"
  int windowRoom = 0;              // the bg04 case of the case table

  int StageNumber() const override { return number; }
  GameObject* Shown(std::string_view tag) { return ShownRoom(tag, "Probe"); }
  void WoodenTag(int n) { ShowWoodenTag(n); }
  template <class Room>
  void OfferTo(Room* room) {
    OfferEDItem(room);
  }

 protected:
  void CleanUp() override {
    ++cleanUps;
    Unplace();
  }
  GameObject* holder_top() { return mSceneGameController ? mSceneGameController->goTopObj.get() : nullptr; }
  void RoomCase(StageScene phase, const std::string& room, GameObject* obj) override {
    cases.push_back("Scene0" + std::to_string(static_cast<int>(phase) + 1) + " " + room);
    RunCase<ProbeStage>(*this, {{"bg04", &ProbeStage::Window}}, room, obj);
    if (!offer) return;
    auto* r = obj->GetComponent<ProbeRoom>();
    OfferEDItem(r);
    OfferProfileCard(r);
  }
};

inline std::string FixtureAssets() {
  return (std::filesystem::path(__FILE__).parent_path() / "assets").string();
}

inline void RegisterProbeRooms(engine::World& world) {
  std::vector<std::string> rooms = {"bgBlack"};
  for (int n = 3; n <= 28; ++n) rooms.push_back((n < 10 ? "bg0" : "bg") + std::to_string(n));
  for (const auto& room : rooms)
    world.RegisterTemplate("Prefabs/BG/" + room, [room](GameObject& root) {
      root.tag = room;
      auto* probe = root.AddComponent<ProbeRoom>();
      for (const char* name : {"Kitan", "Kifuda"}) {
        GameObject* item = root.world().CreateObject(name, &root);
        auto* sprite = item->AddComponent<engine::Sprite>();
        sprite->depth = 20;
        sprite->width = sprite->height = 80;
        item->AddComponent<engine::BoxCollider>();
        item->SetActive(false);
        (std::string(name) == "Kitan" ? probe->goKitan : probe->goKifuda) = item;
      }
    });
}

// A headless world on the assets with the kept managers and the game scene; each test has its
// own save file, and no stage stays registered after it.
class ContentTest : public ::testing::Test {
 public:
  explicit ContentTest(std::string assets) : world(Config(std::move(assets), save.path())) {
    managers = game::BuildManagerObject(world);
    world.DontDestroyOnLoad(managers);
    game::RegisterFoundationTemplates(world);
    game::RegisterSceneGame(world);
  }
  ~ContentTest() override { game::StageRegistry::Clear(); }

  static engine::WorldConfig Config(std::string assets, const std::string& savePath) {
    engine::WorldConfig c;
    c.assetsRoot = std::move(assets);
    c.savePath = savePath;
    return c;
  }

  // "SceneGame" for the stage; the scene is there after this frame.
  void LoadScene(int stage) {
    game::AppManager::instance()->iChallengeStgNum(stage);
    world.LoadScene(game::kSceneGame);
    world.Step();
  }
  // As the player waits: on the platform's clock, which runs on while an advert pauses the app.
  void RunFor(double seconds) {
    double end = world.realtime() + seconds;
    while (world.realtime() + 1e-9 < end) world.Step();
  }
  game::SceneGameController* holder() const {
    return world.FindWithTag("SceneManager")->GetComponent<game::SceneGameController>();
  }
  // The room on screen: the last one put on the room layer.
  GameObject* ShownRoom() const {
    auto* bg = holder()->goTextureBG->gameObject();
    return bg->childCount() ? bg->child(bg->childCount() - 1) : nullptr;
  }
  // As a player waits for the window to let taps through again.
  void WaitForInput() {
    for (int i = 0; i < 300 && !world.input().enabled(); ++i) world.Step();
  }
  // Skips whatever conversations are open, and those their ends open, until the window is free.
  void EndTalks() {
    GameObject* sm = world.FindWithTag("SceneManager");
    auto* stage = sm ? sm->GetComponent<game::StageBase>() : nullptr;
    for (int i = 0; stage && i < 8; ++i) {
      RunFor(1.5);  // past the window's fade-in, and the end's hook
      if (!stage->conversationOpen()) break;
      stage->OnButtonSkipClicked();
    }
  }
  std::vector<std::string> Names(const std::string& ev, const std::string& key = "name") {
    std::vector<std::string> out;
    for (auto& e : world.events().Of(ev)) out.push_back(e.value(key, std::string()));
    return out;
  }
  int Count(const std::string& ev) { return static_cast<int>(world.events().Of(ev).size()); }
  bool Logged(const std::string& part) {
    for (const auto& line : world.log().lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }

  test_support::TempSave save{"hs_content"};  // outlives the world, which saves as it goes
  engine::World world;
  GameObject* managers = nullptr;
};

// The fixture tables with probe rooms and probe stages 1..7.
class FrameTest : public ContentTest {
 public:
  FrameTest() : ContentTest(FixtureAssets()) {
    RegisterProbeRooms(world);
    for (int n = 1; n <= 7; ++n)
      game::StageRegistry::Register(n, [n](GameObject& o) -> game::StageBase* {
        auto* probe = o.AddComponent<ProbeStage>();
        probe->number = n;
        return probe;
      });
  }

  // Plays the stage to the end of its start title; no random monsters.
  void Load(int stage) {
    LoadScene(stage);
    RunFor(6.0);
    stage_()->bRandomMeet = false;
  }

  ProbeStage* stage_() const {
    auto* sm = world.FindWithTag("SceneManager");
    return sm ? sm->GetComponent<ProbeStage>() : nullptr;
  }
  float gaugeValue() const { return holder()->mProgressBar->CurrentProgressBarValue(); }
  // Gauge steps since the value `before`.
  int StepsSince(float before) const {
    return static_cast<int>(std::lround((before - gaugeValue()) / game::GlobalData::fDamageViewChange));
  }
  std::string Header() const { return holder()->sp_RoomName->spriteName; }
};

using Map = std::vector<std::string> game::GlobalData::*;

// Stage S on the shipped tables and the real rooms, past its start title.
template <class S>
class ShippedStageTest : public ContentTest {
 public:
  ShippedStageTest() : ContentTest(HOTSPRING_ASSETS_DIR) { game::RegisterContent(world); }

  void SetUp() override {
    LoadScene(S::kStage);
    RunFor(6.0);
    ASSERT_NE(stage(), nullptr);
    stage()->bRandomMeet = false;
  }

  S* stage() const {
    auto* sm = world.FindWithTag("SceneManager");
    return sm ? sm->template GetComponent<S>() : nullptr;
  }
  // Puts the cursor on the room and shows it set up for the phase, as navigation does.
  GameObject* Visit(StageScene phase, Map map, int index) {
    S* s = stage();
    s->mCurrentScene = phase;
    s->SetupFloor(game::GlobalData::Instance()->*map, index);
    GameObject* room = s->ShowRoom(s->mCurrentFloor.Current());
    s->SetupRoom(phase, room);
    world.Step();
    return room;
  }
  static GameObject* Part(GameObject* room, const std::string& name) { return room ? room->Find(name) : nullptr; }
  static bool Active(GameObject* room, const std::string& name) {
    GameObject* part = Part(room, name);
    return part && part->activeSelf();
  }
  // The conversations and notices opened since the events were last cleared.
  std::vector<std::string> Opened() { return Names("conversation", "index"); }
  std::vector<std::string> Notices() { return Names("notice", "index"); }
  bool Played(const std::string& sound) { return Heard(sound) > 0; }
  int Heard(const std::string& sound) {
    int n = 0;
    for (const auto& name : Names("sound")) n += name == sound;
    return n;
  }
  // A player's tap on a room part, once the window has let input through again.
  bool TapPart(GameObject* room, const std::string& name) {
    RunFor(1.0);
    return world.input().Tap(Part(room, name));
  }
};

}  // namespace content_test
