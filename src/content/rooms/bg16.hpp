#pragma once
#include "content/rooms/room_layout.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace engine {
class World;
}

namespace game {

// The garden's car: whole in the prologue and stage 1, wrecked from stage 2 on.
class bg16 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> o_Go_Car;  // children "Go_CarNormal", "Go_CarDamages", sprite "Texture"

  void Awake() override;

  void SetupCar();
  // Shows the wreck over the car; neither set-up hides what the other shows.
  void SetupCarDamages();

  const engine::MethodTable& Methods() const override;
};

// "Prefabs/BG/bg16": the car and its two looks hidden until the room sets itself up.
void RegisterBg16(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg16Layout();

}  // namespace game
