#include "content/content.hpp"

namespace game {

void RegisterContent(engine::World& world) {
  RegisterRoomsInside(world);
  RegisterRoomsOutside(world);
  RegisterStages(world);
}

std::vector<OpenedIndex> OpenedIndices() {
  std::vector<OpenedIndex> out;
  RoomsInsideOpened(out);
  RoomsOutsideOpened(out);
  StagesOpened(out);
  return out;
}

}  // namespace game
