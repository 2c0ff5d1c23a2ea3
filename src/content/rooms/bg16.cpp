#include "content/rooms/bg16.hpp"

#include "content/rooms/room_common.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"

namespace game {

using engine::GameObject;

namespace {

using enum room::Kind;

// The car and its two looks, which lie over its body, are hidden until the room sets itself up.
constexpr room::Part kParts[] = {
    // name                  kind    atlas         sprite        depth  x     y    w    h  taps   shown
    {"Go_Car",               Holder, "",           "",               0, 0, -120,   0,   0, false, false},
    {"Go_Car/Texture",       Sprite, "Atlas_BG16", "bg16_mini1",     2, 0,    0, 420, 240, false, true},
    {"Go_Car/Go_CarNormal",  Sprite, "Atlas_BG16", "bg16_light",     3, 0,    0, 420, 240, false, false},
    {"Go_Car/Go_CarDamages", Sprite, "Atlas_BG16", "bg16_glass",     3, 0,    0, 420, 240, false, false},
};

// The script's fields and the parts they hold.
const room::Field<bg16> kFields[] = {
    {"Go_Car", &bg16::o_Go_Car},
};

}  // namespace

const room::Layout& Bg16Layout() {
  static constexpr room::Layout layout{"bg16", {}, kParts};
  return layout;
}

void bg16::Awake() {
  if (room::StageNumber() > 1) {
    SetupCarDamages();
  } else {
    SetupCar();
  }
}

void bg16::SetupCar() {
  GameObject* car = o_Go_Car.get();
  if (!car) return;
  car->SetActive(true);
  if (auto* normal = car->Find("Go_CarNormal")) normal->SetActive(true);
}

void bg16::SetupCarDamages() {
  GameObject* car = o_Go_Car.get();
  if (!car) return;
  car->SetActive(true);
  if (auto* texture = car->Find("Texture"))
    if (auto* sprite = texture->GetComponent<engine::Sprite>()) sprite->spriteName = "bg16_mini2";
  if (auto* damages = car->Find("Go_CarDamages")) damages->SetActive(true);
}

const engine::MethodTable& bg16::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("SetupCar", &bg16::SetupCar).Add("SetupCarDamages", &bg16::SetupCarDamages);
    return t;
  }();
  return table;
}

void RegisterBg16(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg16", [](GameObject& root) {
    room::BuildLayout(root, Bg16Layout());
    room::BindFields(*root.AddComponent<bg16>(), root, kFields);
  });
}

}  // namespace game
