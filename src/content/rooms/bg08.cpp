#include "content/rooms/bg08.hpp"

#include "content/rooms/room_common.hpp"

namespace game {

namespace {

using enum room::Kind;
using enum GotoTarget;

// Both ways are the room's vertical arrows.
constexpr room::Part kParts[] = {
    // name             kind    atlas           sprite        depth     x     y   w   h  taps  shown go
    {"Go_Navigation",   Sprite, "Atlas_GameUI", "arrow_up",      20, -150,  200, 96, 96, true, true, Goto_Floor2_Inside},
    {"Go_Navigation01", Sprite, "Atlas_GameUI", "arrow_down",    20,    0, -200, 96, 96, true, true, Goto_Floor1_FromF2},
};

// The script's fields and the parts they hold.
const room::Field<bg08> kFields[] = {
    {"Go_Navigation", &bg08::go_Navi_GotoRoom},
    {"Go_Navigation01", &bg08::go_Navi_Goto1Floor},
};

}  // namespace

const room::Layout& Bg08Layout() {
  static constexpr room::Layout layout{"bg08", {}, kParts};
  return layout;
}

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
    room::BuildLayout(root, Bg08Layout());
    room::BindFields(*root.AddComponent<bg08>(), root, kFields);
  });
}

}  // namespace game
