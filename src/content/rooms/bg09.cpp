#include "content/rooms/bg09.hpp"

#include "content/rooms/rooms_outside.hpp"
#include "engine/world.hpp"
#include "foundation/app_manager.hpp"

namespace game {

void bg09::Awake() {
  const auto* app = AppManager::instance();
  if (app && app->iChallengeStgNum() > 1) ShowArrorGoToOnsen();
  if (auto* root = gameObject())
    AnchorToBottomView(root->Find("Go_Navigation"), FindSceneHolder(world(), "bg09"));
}

void bg09::ShowArrorGoToOnsen() {
  if (auto* way = o_Goto_Onsen.get()) way->SetActive(true);
}

void RegisterBg09(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg09", [](engine::GameObject& root) {
    RoomPicture(root, "bg09");
    GoButton(root, "Go_Navigation", "arrow_back", "Goto_Floor1_FromGarden", 0, -200);
    engine::GameObject* onsen = GoButton(root, "Go_Onsen", "arrow_up", "Goto_Onsen", 150, 180);
    onsen->SetActive(false);
    root.AddComponent<bg09>()->o_Goto_Onsen = onsen;
  });
}

}  // namespace game
