#include "content/content.hpp"
#include "content/rooms/texture.hpp"

namespace game {

void RegisterRoomsInside(engine::World& world) { RegisterRoomTexture(world); }

void RoomsInsideOpened(std::vector<OpenedIndex>&) {}

}  // namespace game
