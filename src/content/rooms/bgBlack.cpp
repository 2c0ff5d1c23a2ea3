#include "content/rooms/bgBlack.hpp"

#include "content/rooms/room_common.hpp"

namespace game {

namespace {

using enum room::Kind;

// Its one way on; stage 3 hides it and leads it.
constexpr room::Part kParts[] = {
    // name               kind    atlas           sprite      depth  x     y   w   h  taps   shown
    {"Go_Navi",           Holder, "",             "",             0, 0,    0,  0,  0, false, true},
    {"Go_Navi/Button_Go", Sprite, "Atlas_GameUI", "arrow_go",    20, 0, -200, 96, 96, true,  true},
};

}  // namespace

const room::Layout& BgBlackLayout() {
  static constexpr room::Layout layout{"bgBlack", {}, kParts};
  return layout;
}

void RegisterBgBlack(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bgBlack",
                         [](engine::GameObject& root) { room::BuildLayout(root, BgBlackLayout()); });
}

}  // namespace game
