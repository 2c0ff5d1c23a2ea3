#include "content/rooms/bg19.hpp"

namespace game {

namespace {

using enum room::Kind;

// The ED item is hidden, as the collectibles are in their templates.
constexpr room::Part kParts[] = {
    // name     kind    atlas          sprite   depth     x     y   w   h  taps  shown
    {"goKitan", Sprite, "Atlas_Kitan", "kitan",    12, -160, -240, 80, 80, true, false},
};

// The script's fields and the parts they hold.
const room::Field<bg19> kFields[] = {
    {"goKitan", &bg19::goKitan},
};

}  // namespace

const room::Layout& Bg19Layout() {
  static constexpr room::Layout layout{"bg19", {}, kParts};
  return layout;
}

const engine::MethodTable& bg19::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->Component::Methods());
    t.Add("SetupKitan", &bg19::SetupKitan);
    return t;
  }();
  return table;
}

void RegisterBg19(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg19", [](engine::GameObject& root) {
    room::BuildLayout(root, Bg19Layout());
    room::BindFields(*root.AddComponent<bg19>(), root, kFields);
  });
}

}  // namespace game
