#include "content/rooms/bg17.hpp"

#include "content/rooms/room_common.hpp"
#include "content/rooms/rooms_outside.hpp"

namespace game {

void bg17::SetupKifuda(bool on) { room::SetupCollectible(goKifuda.get(), on); }

void RegisterBg17(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg17", [](engine::GameObject& root) {
    room::RoomRoot(root, "bg17");
    root.AddComponent<bg17>()->goKifuda = AddCollectible(root, "Kifuda", "kifuda", -180, -120);
  });
}

}  // namespace game
