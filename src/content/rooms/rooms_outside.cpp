#include "content/content.hpp"
#include "content/rooms/bg16.hpp"

namespace game {

void RegisterRoomsOutside(engine::World& world) { RegisterBg16(world); }

void RoomsOutsideOpened(std::vector<OpenedIndex>&) {}

}  // namespace game
