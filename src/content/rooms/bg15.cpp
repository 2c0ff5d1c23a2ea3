#include "content/rooms/bg15.hpp"

#include "content/rooms/rooms_outside.hpp"
#include "engine/world.hpp"

namespace game {

void bg15::SetupKitan(bool on) { ShowCollectible(goKitan, on); }

void RegisterBg15(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg15", [](engine::GameObject& root) {
    RoomPicture(root, "bg15");
    root.AddComponent<bg15>()->goKitan = CollectibleObject(root, "Kitan", "kitan", 140, -160);
  });
}

}  // namespace game
