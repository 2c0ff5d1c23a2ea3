#include "content/rooms/bg15.hpp"

#include "content/rooms/room_common.hpp"

namespace game {

namespace {

using enum room::Kind;

// The ED item is hidden, as the collectibles are in their templates.
constexpr room::Part kParts[] = {
    // name   kind    atlas           sprite   depth    x     y   w   h  taps  shown
    {"Kitan", Sprite, "Atlas_GameUI", "kitan",    21, 140, -160, 80, 80, true, false},
};

// The script's fields and the parts they hold.
const room::Field<bg15> kFields[] = {
    {"Kitan", &bg15::goKitan},
};

}  // namespace

const room::Layout& Bg15Layout() {
  static constexpr room::Layout layout{"bg15", {}, kParts};
  return layout;
}

void bg15::SetupKitan(bool on) { room::SetupCollectible(goKitan.get(), on); }

void RegisterBg15(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg15", [](engine::GameObject& root) {
    room::BuildLayout(root, Bg15Layout());
    room::BindFields(*root.AddComponent<bg15>(), root, kFields);
  });
}

}  // namespace game
