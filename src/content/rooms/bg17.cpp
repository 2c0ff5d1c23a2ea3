#include "content/rooms/bg17.hpp"

#include "content/rooms/rooms_outside.hpp"
#include "engine/world.hpp"

namespace game {

void bg17::SetupKifuda(bool on) { ShowCollectible(goKifuda, on); }

void RegisterBg17(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg17", [](engine::GameObject& root) {
    RoomPicture(root, "bg17");
    root.AddComponent<bg17>()->goKifuda = CollectibleObject(root, "Kifuda", "kifuda", -180, -120);
  });
}

}  // namespace game
