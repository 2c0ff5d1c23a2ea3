#include "content/rooms/bg14.hpp"

#include "engine/ui/sprite.hpp"

namespace game {

using engine::GameObject;

namespace {

using enum room::Kind;
using enum GotoTarget;

// The stairs up to the second floor, and the first profile card.
constexpr room::Part kParts[] = {
    // name                            kind    atlas           sprite      depth    x     y   w   h  taps   shown   go
    {"Go_Navigation",                  Holder, "",             "",             0,   0,    0,  0,  0, false, true},
    {"Go_Navigation/Button_Go_Floor2", Sprite, "Atlas_GameUI", "arrow_up",    20,   0,  420, 96, 96, true,  true,   Goto_Floor2_Inside},
    {"goKifuda",                       Sprite, "Atlas_Kifuda", "kifuda",      12, 200, -260, 80, 80, true,  false},
};

// The script's fields and the parts they hold.
const room::Field<bg14> kFields[] = {
    {"goKifuda", &bg14::goKifuda},
};

}  // namespace

const room::Layout& Bg14Layout() {
  static constexpr room::Layout layout{"bg14", {}, kParts};
  return layout;
}

const engine::MethodTable& bg14::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->Component::Methods());
    t.Add("SetupKifuda", &bg14::SetupKifuda);
    return t;
  }();
  return table;
}

void RegisterBg14(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg14", [](GameObject& root) {
    room::BuildLayout(root, Bg14Layout());
    room::BindFields(*root.AddComponent<bg14>(), root, kFields);
  });
}

}  // namespace game
