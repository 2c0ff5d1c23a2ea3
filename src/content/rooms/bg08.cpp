#include "content/rooms/bg08.hpp"

#include "content/rooms/room_common.hpp"

namespace game {

void bg08::Start() { room::AnchorToBottomView(go_Navi_Goto1Floor.get(), "bg08"); }

void bg08::ShowArror() {
  for (auto* way : {go_Navi_GotoRoom.get(), go_Navi_Goto1Floor.get()})
    if (way) way->SetActive(true);
}

void bg08::HideArror() {
  for (auto* way : {go_Navi_GotoRoom.get(), go_Navi_Goto1Floor.get()})
    if (way) way->SetActive(false);
}

void RegisterBg08(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg08", [](engine::GameObject& root) {
    room::RoomRoot(root, "bg08");
    auto* script = root.AddComponent<bg08>();
    script->go_Navi_GotoRoom =
        room::AddGoButton(root, "Go_Navigation", "arrow_up", GotoTarget::Goto_Floor2_Inside, -150, 200, true);
    script->go_Navi_Goto1Floor =
        room::AddGoButton(root, "Go_Navigation01", "arrow_down", GotoTarget::Goto_Floor1_FromF2, 0, -200, true);
  });
}

}  // namespace game
