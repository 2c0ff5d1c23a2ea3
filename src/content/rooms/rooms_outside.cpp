#include "content/rooms/rooms_outside.hpp"

#include "content/content.hpp"
#include "content/rooms/bg08.hpp"
#include "content/rooms/bg09.hpp"
#include "content/rooms/bg10.hpp"
#include "content/rooms/bg12.hpp"
#include "content/rooms/bg13.hpp"
#include "content/rooms/bg15.hpp"
#include "content/rooms/bg16.hpp"
#include "content/rooms/bg17.hpp"
#include "content/rooms/room_common.hpp"
#include "engine/ui/ui.hpp"

namespace game {

using engine::GameObject;

GameObject* AddCollectible(GameObject& parent, const std::string& name, const std::string& sprite, float x,
                           float y) {
  return room::AddCollectible(parent, name, "Atlas_GameUI", sprite, 21, x, y);
}

void RegisterRoomsOutside(engine::World& world) {
  RegisterBg08(world);
  RegisterBg09(world);
  RegisterBg10(world);
  RegisterBg12(world);
  RegisterBg13(world);
  RegisterBg15(world);
  RegisterBg16(world);
  RegisterBg17(world);
}

void RoomsOutsideOpened(std::vector<OpenedIndex>&) {}

}  // namespace game
