#include "content/rooms/bg16.hpp"

#include "engine/ui/ui.hpp"
#include "engine/world.hpp"
#include "foundation/app_manager.hpp"

namespace game {

using engine::GameObject;

void bg16::Awake() {
  const auto* app = AppManager::instance();
  if (app && app->iChallengeStgNum() > 1) {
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
  static const engine::MethodTable table = [] {
    engine::MethodTable t(&Component::Methods());
    t.Add("SetupCar", &bg16::SetupCar).Add("SetupCarDamages", &bg16::SetupCarDamages);
    return t;
  }();
  return table;
}

void RegisterBg16(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg16", [](GameObject& root) {
    root.tag = "bg16";
    auto* picture = root.AddComponent<engine::Texture>();
    picture->width = engine::kScreenWidth;
    picture->height = engine::kScreenHeight;
    picture->SetTexture("BG/bg16");
    auto& w = root.world();
    GameObject* car = w.CreateObject("Go_Car", &root);
    car->localPosition = {0, -120, 0};
    car->SetActive(false);
    auto* body = w.CreateObject("Texture", car)->AddComponent<engine::Sprite>();
    body->atlas = "Atlas_BG16";
    body->spriteName = "bg16_mini1";
    body->depth = 2;
    body->width = 420;
    body->height = 240;
    for (const char* look : {"Go_CarNormal", "Go_CarDamages"}) {
      GameObject* part = w.CreateObject(look, car);
      auto* sprite = part->AddComponent<engine::Sprite>();
      sprite->atlas = "Atlas_BG16";
      sprite->spriteName = look == std::string("Go_CarNormal") ? "bg16_light" : "bg16_glass";
      sprite->depth = 3;
      sprite->width = 420;
      sprite->height = 240;
      part->SetActive(false);
    }
    root.AddComponent<bg16>()->o_Go_Car = car;
  });
}

}  // namespace game
