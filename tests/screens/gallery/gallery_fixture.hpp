#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "engine/audio.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"
#include "foundation/pp_manager.hpp"
#include "foundation/startup.hpp"
#include "screens/gallery/gallery_conversation_base.hpp"
#include "screens/gallery/gallery_templates.hpp"
#include "screens/gallery/gallery_view_controller.hpp"
#include "screens/scene_title.hpp"
#include "screens/screens_fixture.hpp"
#include "stage/scene_game.hpp"
#include "stage/script_set.hpp"
#include "support/finger.hpp"

namespace gallery_test {

using engine::GameObject;

// A headless world registered as the app is (managers, the title, the game scene's templates, the
// house's rooms, the gallery), save data in memory. By default on the shipped assets.
class GalleryTest : public ::testing::Test {
 public:
  explicit GalleryTest(std::string assets = HOTSPRING_ASSETS_DIR) : world(Config(assets)) {
    managers = game::BuildManagerObject(world);
    world.DontDestroyOnLoad(managers);
    game::RegisterTitleScene(world);
    game::RegisterSceneGame(world);
    game::RegisterContent(world);
    game::RegisterGallery(world);
    world.Step();
  }
  ~GalleryTest() override { game::StageRegistry::Clear(); }

  static engine::WorldConfig Config(const std::string& assets) {
    engine::WorldConfig c;
    c.assetsRoot = assets;
    c.headless = true;
    return c;
  }

  game::PPManager& pp() { return *game::PPManager::instance(); }

  // The title, past its fade-in, then the gallery from its button, faded in; its view.
  game::GalleryViewController* OpenGallery() {
    world.LoadScene(game::kTitleScene);
    world.Step();
    RunFor(2.7);
    auto* title = world.FindComponent<game::SceneTitleController>();
    if (!title || !Tap(title->OButtonGallery.get())) return nullptr;
    RunFor(0.6);
    auto* view = world.Find("GalleryView(Clone)");
    return view ? view->GetComponent<game::GalleryViewController>() : nullptr;
  }
  // The story from its template under the gallery over the title, as the gallery's button creates
  // it; the events are those from its creation on.
  template <class S>
  S* Create(std::string_view path) {
    auto* gallery = OpenGallery();
    world.events().Clear();
    GameObject* o = world.AddChild(gallery ? gallery->gameObject() : nullptr, path);
    return o ? o->template GetComponent<S>() : nullptr;
  }

  void RunFor(double seconds) {
    double end = world.time() + seconds;
    while (world.time() + 1e-9 < end) world.Step();
  }
  bool Tap(GameObject* o) { return world.input().Tap(o); }
  bool Tap(const std::string& path) { return world.input().Tap(world.Find(path)); }
  // Whether a finger at the object's tap point would reach it now; such a finger's tap.
  bool Reaches(GameObject* o) { return test_support::Reaches(world, o); }
  void PlayerTap(GameObject* o) { test_support::FingerTap(world, *o); }

  std::vector<std::string> Names(const std::string& ev, const std::string& key = "name") {
    std::vector<std::string> out;
    for (auto& e : world.events().Of(ev)) out.push_back(e.value(key, std::string()));
    return out;
  }
  // Sounds, music and stops in order: "sound button", "music bgm_gallery", "stop all".
  std::vector<std::string> Audio() {
    return screens_test::AudioOrder(world);
  }
  // The first time (game seconds) an event with that key and value came, or -1.
  double When(const std::string& ev, const std::string& key = {}, const std::string& value = {}) {
    for (auto& e : world.events().Of(ev))
      if (key.empty() || e.value(key, std::string()) == value) return e.value("t", -1.0);
    return -1;
  }
  std::vector<std::string> Conversations() { return Names("conversation", "index"); }
  bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }

  engine::World world;
  GameObject* managers = nullptr;
};

}  // namespace gallery_test
