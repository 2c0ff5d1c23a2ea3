#include "content/content.hpp"

namespace game {

void RegisterRoomsOutside(engine::World&) {}
void RoomsOutsideOpened(std::vector<OpenedIndex>&) {}

}  // namespace game
