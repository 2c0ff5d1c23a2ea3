#include "content/rooms/bg16.hpp"

#include <string_view>

#include "content/rooms/room_common.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"

namespace game {

using engine::GameObject;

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
    room::RoomRoot(root, "bg16");
    GameObject* car = root.world().CreateObject("Go_Car", &root);
    car->localPosition = {0, -120, 0};
    car->SetActive(false);
    engine::AddSpriteChild(*car, "Texture", "Atlas_BG16", "bg16_mini1", 2, 420, 240);
    // The two looks lie over the car's body.
    for (const char* look : {"Go_CarNormal", "Go_CarDamages"}) {
      const char* sprite = look == std::string_view("Go_CarNormal") ? "bg16_light" : "bg16_glass";
      engine::AddSpriteChild(*car, look, "Atlas_BG16", sprite, 3, 420, 240)->gameObject()->SetActive(false);
    }
    root.AddComponent<bg16>()->o_Go_Car = car;
  });
}

}  // namespace game
