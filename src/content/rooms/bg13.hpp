#pragma once
#include "content/rooms/room_layout.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace engine {
class World;
}

namespace game {

// A storeroom outside the second floor. Its closets and doors are only pictures: the fields keep
// them for the template, and no stage sets the room up.
class bg13 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> mClosetL;
  engine::Ref<engine::GameObject> mClosetR;
  engine::Ref<engine::GameObject> mDoorL;
  engine::Ref<engine::GameObject> mDoorR;
};

// "Prefabs/BG/bg13": the room with its two closets and two doors.
void RegisterBg13(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg13Layout();

}  // namespace game
