#pragma once
#include "content/rooms/room_layout.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace engine {
class World;
}

namespace game {

// The roof outside the second floor, with the way back in and the way down to the ground floor.
// Both ways are the room's vertical arrows ("Go_Navigation", "Go_Navigation01").
class bg08 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> go_Navi_GotoRoom;    // back into the second floor
  engine::Ref<engine::GameObject> go_Navi_Goto1Floor;  // down to the ground floor

  // Keeps the way down against the bottom bar; outside the game scene there is none.
  void Start() override;

  void ShowArror();
  void HideArror();
};

// "Prefabs/BG/bg08": both ways shown.
void RegisterBg08(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg08Layout();

}  // namespace game
