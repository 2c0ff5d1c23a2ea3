#include "content/rooms/bg17.hpp"

#include "content/rooms/room_common.hpp"

namespace game {

namespace {

using enum room::Kind;

// The profile card is hidden, as the collectibles are in their templates.
constexpr room::Part kParts[] = {
    // name    kind    atlas           sprite    depth     x     y   w   h  taps  shown
    {"Kifuda", Sprite, "Atlas_GameUI", "kifuda",    21, -180, -120, 80, 80, true, false},
};

// The script's fields and the parts they hold.
const room::Field<bg17> kFields[] = {
    {"Kifuda", &bg17::goKifuda},
};

}  // namespace

const room::Layout& Bg17Layout() {
  static constexpr room::Layout layout{"bg17", {}, kParts};
  return layout;
}

void bg17::SetupKifuda(bool on) { room::SetupCollectible(goKifuda.get(), on); }

void RegisterBg17(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg17", [](engine::GameObject& root) {
    room::BuildLayout(root, Bg17Layout());
    room::BindFields(*root.AddComponent<bg17>(), root, kFields);
  });
}

}  // namespace game
