#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"
#include "foundation/app_manager.hpp"
#include "foundation/pp_manager.hpp"
#include "screens/screen_links.hpp"
#include "screens/screen_templates.hpp"

namespace screens_test {

// Sounds, music and stops in the order they came: "sound start", "music bgm_stageselect", "stop all".
inline std::vector<std::string> AudioOrder(engine::World& world) {
    std::vector<std::string> out;
    for (auto& e : world.events().entries()) {
      std::string ev = e["ev"];
      if (ev == "sound" || ev == "music") out.push_back(ev + " " + e["name"].get<std::string>());
      if (ev == "stop") out.push_back(e.value("all", false) ? "stop all" : "stop " + e["name"].get<std::string>());
    }
    return out;
}

// A headless world (preferences in memory) with the UI root, the kept AppManager and PPManager, the sounds and
// music the screens play, the screens' templates and two scenes to load (a UI root each).
class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() {
    for (const char* name : {"start", "button", "cancel", "clear", "bgm_stageselect"})
      world.audio().RegisterItem(name, 1.0);
    ui = engine::CreateUIRoot(world);
    auto* managers = world.CreateObject("AppManager");
    managers->tag = "AppManager";
    app = managers->AddComponent<game::AppManager>();
    managers->AddComponent<game::PPManager>();
    // Each loaded scene gets a UI root of its own.
    world.RegisterScene("SceneGame", [this](engine::World& w) { ui = engine::CreateUIRoot(w); });
    world.RegisterScene("SceneTitle", [this](engine::World& w) { ui = engine::CreateUIRoot(w); });
    game::RegisterScreenTemplates(world);
    game::ScreenServices::ctrlShowBanner = [this](int slot, bool show) {
      calls.push_back("banner " + std::to_string(slot) + (show ? " on" : " off"));
    };
    game::ScreenServices::call_SNS_Default = [this] { calls.push_back("share"); };
    world.RunFrames(1);
  }
  ~ScreensTest() override {
    game::ScreenServices::ctrlShowBanner = nullptr;
    game::ScreenServices::call_SNS_Default = nullptr;
  }

  // The view from its template under the UI root, started.
  engine::GameObject* Open(std::string_view path) {
    engine::GameObject* view = world.AddChild(ui, path);
    world.RunFrames(1);
    return view;
  }
  bool Tap(engine::GameObject* o) { return world.input().Tap(o); }

  std::vector<std::string> Audio() {
    return AudioOrder(world);
  }
  std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (auto& e : world.events().Of("sound")) out.push_back(e["name"]);
    return out;
  }
  // Steps until a scene loads or the time runs out; the game time of the frame that loaded it,
  // or -1.
  double TimeOfLoad(double within) {
    size_t before = world.events().Of("scene").size();
    double end = world.time() + within;
    while (world.time() < end) {
      world.Step();
      if (world.events().Of("scene").size() != before) return world.time();
    }
    return -1;
  }

  engine::World world;
  engine::GameObject* ui = nullptr;
  game::AppManager* app = nullptr;
  std::vector<std::string> calls;
};

}  // namespace screens_test
