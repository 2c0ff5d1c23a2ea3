#include "content/content.hpp"

namespace game {

void RegisterRoomsInside(engine::World&) {}
void RoomsInsideOpened(std::vector<OpenedIndex>&) {}

}  // namespace game
