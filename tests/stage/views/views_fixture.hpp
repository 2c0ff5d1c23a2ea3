/*
 * Gives view tests a small game scene in which the stage is replaced by a recorder. SetUp
 * registers sounds, templates and textures, builds the UI root, the manager object and the bottom
 * panel, and runs one frame so that components start. Requests made to the stage end up in the
 * mock as strings, which tests can compare or count, while sounds and tagged objects are read back
 * from the world. Tests steer the mock's answers through its public fields.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/world.hpp"
#include "foundation/app_manager.hpp"
#include "stage/scene_game_controller.hpp"
#include "stage/views/bottom_view_controller.hpp"
#include "stage/views/stage_base_link.hpp"
#include "stage/views/view_templates.hpp"

namespace views_test {

// Stands in for the stage engine: records what the window asks of it.
class MockStage : public engine::Component, public game::StageBaseLink, public game::TrickBoxStage {
 public:
  // One list for all kinds of request, so the order between different kinds can be checked too.
  std::vector<std::string> calls;
  bool navigation = true;
  bool open = false;  // a conversation or notice has not ended yet
  std::map<std::string, std::string> sentences;  // index -> first row's "Sentence"

  void ButtonNavigationClicked(game::NavigationDirection dir) override {
    calls.push_back(dir == game::NavigationDirection::Left ? "nav Left" : "nav Right");
  }
  void OnButtonNextClicked() override { calls.push_back("next"); }
  void OnButtonSkipClicked() override { calls.push_back("skip"); }
  // The two queries answer from the fields and leave no entry in the list, so asking them does not
  // disturb a comparison of calls.
  bool isNavigationShow() const override { return navigation; }
  bool conversationOpen() const override { return open; }
  void ShowConversationAtIndex(std::string index) override { calls.push_back("conversation " + index); }
  void ShowDetailOfItem(std::string index) override { calls.push_back("detail " + index); }
  // The column appears only in the record: index "2" with column "Sentence" logs "value 2
  // Sentence". The answer depends on the index alone and is empty for an index that is not in the
  // map.
  std::string GetItemValue(std::string index, std::string column) override {
    calls.push_back("value " + index + " " + column);
    auto it = sentences.find(index);
    return it == sentences.end() ? std::string() : it->second;
  }
  void resetBoxStep() override { calls.push_back("resetBoxStep"); }

  // Matches whole entries, arguments included, so counting "detail 1" does not pick up "detail
  // 12".
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

inline const char* kPlainTexture = "Test/PlainTexture";

// A game-scene-like world: UI root with the main camera, a "SceneManager" carrying the mock
// stage and the scene reference holder, a middle layer, and the bottom panel.
class ViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetDeltaTime(0.01);
    for (const char* sound : {"view", "cancel", "kakon1"}) world.audio().RegisterItem(sound, 0.3);
    game::RegisterViewTemplates(world);
    world.RegisterTemplate(kPlainTexture, [](engine::GameObject& root) { root.AddComponent<engine::Texture>(); });
    for (const char* path : {"Item/item02_tenugui_1", "Item/item02_tenugui_2", "Item/item01_futon", "Item/item04_key",
                             "Item/item06_stone", "Item/item07_mirror", "Item/item08_kitan", "Item/item09_leg",
                             "Item/item05_nawa", "Item/overlay"})
      world.resources().AddTexture(path, 512, 512);

    uiRoot = engine::CreateUIRoot(world);
    camera = uiRoot->Find("Camera");
    middle = world.CreateObject("Middle", uiRoot);
    auto* manager = world.CreateObject("SceneManager");
    // The tag, the mock stage and the holder's references are all in place before the panel is
    // built and the first frame runs, so anything looked up on start finds them.
    manager->tag = "SceneManager";
    stage = manager->AddComponent<MockStage>();
    holder = manager->AddComponent<game::SceneGameController>();
    holder->goMiddleObj = middle;
    holder->TexturePrefabsRef = {kPlainTexture};
    ui = game::BuildBottomView(uiRoot);
    view = ui.controller;
    world.Step();  // starts
  }

  bool Tap(engine::GameObject* o) { return world.input().Tap(o); }
  // Counts the sound events still in the log, so clearing the events also resets this count.
  int Sounds(const std::string& name) {
    int n = 0;
    for (auto& e : world.events().Of("sound"))
      if (e.value("name", "") == name) ++n;
    return n;
  }
  std::vector<engine::GameObject*> Tagged(const char* tag) const { return world.FindAllWithTag(tag); }
  engine::GameObject* Container() const { return ui.itemView->Find("Container"); }

  engine::World world;
  engine::GameObject* uiRoot = nullptr;
  engine::GameObject* camera = nullptr;
  engine::GameObject* middle = nullptr;
  MockStage* stage = nullptr;
  game::SceneGameController* holder = nullptr;
  game::BottomViewObjects ui;
  game::BottomViewController* view = nullptr;
};

}  // namespace views_test
