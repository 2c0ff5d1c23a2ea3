#pragma once
#include "content/rooms/room_layout.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace engine {
class World;
}

namespace game {

// The garden's first room: the way back into the house ("Go_Navigation") and, from stage 2 on,
// the way to the hot spring.
class bg09 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> o_Goto_Onsen;

  void Awake() override;

  void ShowArrorGoToOnsen();
};

// "Prefabs/BG/bg09": the way to the hot spring hidden.
void RegisterBg09(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg09Layout();

}  // namespace game
