#include "content/rooms/bg09.hpp"

#include "content/rooms/room_common.hpp"

namespace game {

void bg09::Awake() {
  if (room::StageNumber() > 1) ShowArrorGoToOnsen();
  room::AnchorToBottomView(gameObject()->Find("Go_Navigation"), "bg09");
}

void bg09::ShowArrorGoToOnsen() {
  if (auto* way = o_Goto_Onsen.get()) way->SetActive(true);
}

void RegisterBg09(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg09", [](engine::GameObject& root) {
    room::RoomRoot(root, "bg09");
    room::AddGoButton(root, "Go_Navigation", "arrow_back", GotoTarget::Goto_Floor1_FromGarden, 0, -200, true);
    root.AddComponent<bg09>()->o_Goto_Onsen =
        room::AddGoButton(root, "Go_Onsen", "arrow_up", GotoTarget::Goto_Onsen, 150, 180);
  });
}

}  // namespace game
