/*
 * Gathers the four script groups behind single calls: registration passes the world to each, and
 * each list function lets the groups append to one vector, so results keep the group order.
 */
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

// An empty notice text means the part shows none; the pointer itself is dereferenced, so it must
// not be null.
std::vector<OpenedIndex> LayoutNotices(const std::vector<room::Layout>& layouts) {
  std::vector<OpenedIndex> out;
  for (const auto& layout : layouts)
    for (room::Parts parts : {layout.shared, layout.own})
      for (const auto& part : parts)
        if (*part.notice) out.push_back({"Common", part.notice, std::string("Prefabs/BG/") + layout.room + " " + part.name});
  return out;
}

}  // namespace game
