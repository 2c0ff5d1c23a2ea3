#include "content/rooms/bg13.hpp"

#include "content/rooms/room_common.hpp"

namespace game {

namespace {

using enum room::Kind;

// The doors lie over the closets.
constexpr room::Part kParts[] = {
    // name           kind    atlas         sprite           depth     x    y    w    h  taps   shown
    {"bg13_closet_l", Sprite, "Atlas_BG13", "bg13_closet_l",     2, -170, -40, 220, 420, false, true},
    {"bg13_closet_r", Sprite, "Atlas_BG13", "bg13_closet_r",     2,  170, -40, 220, 420, false, true},
    {"bg13_door_l",   Sprite, "Atlas_BG13", "bg13_door_l",       3, -225, -40, 110, 420, false, true},
    {"bg13_door_r",   Sprite, "Atlas_BG13", "bg13_door_r",       3,  225, -40, 110, 420, false, true},
};

// The script's fields and the parts they hold.
const room::Field<bg13> kFields[] = {
    {"bg13_closet_l", &bg13::mClosetL},
    {"bg13_closet_r", &bg13::mClosetR},
    {"bg13_door_l", &bg13::mDoorL},
    {"bg13_door_r", &bg13::mDoorR},
};

}  // namespace

const room::Layout& Bg13Layout() {
  static constexpr room::Layout layout{"bg13", {}, kParts};
  return layout;
}

void RegisterBg13(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg13", [](engine::GameObject& root) {
    room::BuildLayout(root, Bg13Layout());
    room::BindFields(*root.AddComponent<bg13>(), root, kFields);
  });
}

}  // namespace game
