#include "content/rooms/bg09.hpp"

#include "content/rooms/room_common.hpp"

namespace game {

namespace {

using enum room::Kind;
using enum GotoTarget;

// The way to the hot spring is hidden until the room opens it (stage 2 on).
constexpr room::Part kParts[] = {
    // name           kind    atlas           sprite        depth    x     y   w   h  taps  shown  go
    {"Go_Navigation", Sprite, "Atlas_GameUI", "arrow_back",    20,   0, -200, 96, 96, true, true,  Goto_Floor1_FromGarden},
    {"Go_Onsen",      Sprite, "Atlas_GameUI", "arrow_up",      20, 150,  180, 96, 96, true, false, Goto_Onsen},
};

// The script's fields and the parts they hold.
const room::Field<bg09> kFields[] = {
    {"Go_Onsen", &bg09::o_Goto_Onsen},
};

}  // namespace

const room::Layout& Bg09Layout() {
  static constexpr room::Layout layout{"bg09", {}, kParts};
  return layout;
}

void bg09::Awake() {
  if (room::StageNumber() > 1) ShowArrorGoToOnsen();
  room::AnchorToBottomView(gameObject()->Find("Go_Navigation"), "bg09");
}

void bg09::ShowArrorGoToOnsen() {
  if (auto* way = o_Goto_Onsen.get()) way->SetActive(true);
}

void RegisterBg09(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg09", [](engine::GameObject& root) {
    room::BuildLayout(root, Bg09Layout());
    room::BindFields(*root.AddComponent<bg09>(), root, kFields);
  });
}

}  // namespace game
