#include "content/rooms/bg15.hpp"

#include "content/rooms/room_common.hpp"
#include "content/rooms/rooms_outside.hpp"

namespace game {

void bg15::SetupKitan(bool on) { room::SetupCollectible(goKitan.get(), on); }

void RegisterBg15(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg15", [](engine::GameObject& root) {
    room::RoomRoot(root, "bg15");
    root.AddComponent<bg15>()->goKitan = AddCollectible(root, "Kitan", "kitan", 140, -160);
  });
}

}  // namespace game
