#include "content/rooms/bg20.hpp"

namespace game {

namespace {

using enum room::Kind;

// The collectibles are hidden, as they are in their templates.
constexpr room::Part kParts[] = {
    // name      kind    atlas           sprite    depth     x     y   w   h  taps  shown
    {"goKifuda", Sprite, "Atlas_Kifuda", "kifuda",    12,  180, -220, 80, 80, true, false},
    {"goKitan",  Sprite, "Atlas_Kitan",  "kitan",     12, -180, -260, 80, 80, true, false},
};

// The script's fields and the parts they hold.
const room::Field<bg20> kFields[] = {
    {"goKifuda", &bg20::goKifuda},
    {"goKitan", &bg20::goKitan},
};

}  // namespace

const room::Layout& Bg20Layout() {
  static constexpr room::Layout layout{"bg20", {}, kParts};
  return layout;
}

const engine::MethodTable& bg20::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->Component::Methods());
    t.Add("SetupKitan", &bg20::SetupKitan).Add("SetupKifuda", &bg20::SetupKifuda);
    return t;
  }();
  return table;
}

void RegisterBg20(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg20", [](engine::GameObject& root) {
    room::BuildLayout(root, Bg20Layout());
    room::BindFields(*root.AddComponent<bg20>(), root, kFields);
  });
}

}  // namespace game
