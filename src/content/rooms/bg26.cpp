#include "content/rooms/bg26.hpp"

namespace game {

namespace {

using enum room::Kind;

// The ED item is hidden, as the collectibles are in their templates.
constexpr room::Part kParts[] = {
    // name     kind    atlas          sprite   depth    x     y   w   h  taps  shown
    {"goKitan", Sprite, "Atlas_Kitan", "kitan",    12, 180, -120, 80, 80, true, false},
};

// The script's fields and the parts they hold.
const room::Field<bg26> kFields[] = {
    {"goKitan", &bg26::goKitan},
};

}  // namespace

const room::Layout& Bg26Layout() {
  static const room::Layout layout{"bg26", room::SecretWays(true), kParts};
  return layout;
}

const engine::MethodTable& bg26::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->ExtendedBehavior::Methods());
    t.Add<bg26, bool>("SetupKitan", &bg26::SetupKitan);
    return t;
  }();
  return table;
}

void RegisterBg26(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg26", [](engine::GameObject& root) {
    room::BindFields(*room::BuildSecretRoom<bg26>(root, Bg26Layout()), root, kFields);
  });
}

}  // namespace game
