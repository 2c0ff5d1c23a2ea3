#include "content/content.hpp"

namespace game {

void RegisterContent(engine::World& world) {
  RegisterRoomsInside(world);
  RegisterRoomsOutside(world);
  RegisterRoomsSecret(world);
  RegisterStages(world);
}

std::vector<OpenedIndex> OpenedIndices() {
  std::vector<OpenedIndex> out;
  RoomsInsideOpened(out);
  RoomsOutsideOpened(out);
  RoomsSecretOpened(out);
  StagesOpened(out);
  return out;
}

std::vector<room::Layout> RoomLayouts() {
  std::vector<room::Layout> out;
  RoomsInsideLayouts(out);
  RoomsOutsideLayouts(out);
  RoomsSecretLayouts(out);
  return out;
}

}  // namespace game
