/*
 * Drives one table of eight rooms through two passes, one that registers their templates with the
 * world and one that collects their layouts, so both cover the same rooms in the same order.
 */
#include "content/content.hpp"
#include "content/rooms/bg08.hpp"
#include "content/rooms/bg09.hpp"
#include "content/rooms/bg10.hpp"
#include "content/rooms/bg12.hpp"
#include "content/rooms/bg13.hpp"
#include "content/rooms/bg15.hpp"
#include "content/rooms/bg16.hpp"
#include "content/rooms/bg17.hpp"

namespace game {

namespace {

constexpr room::Entry kRooms[] = {
    {RegisterBg08, Bg08Layout}, {RegisterBg09, Bg09Layout}, {RegisterBg10, Bg10Layout}, {RegisterBg12, Bg12Layout},
    {RegisterBg13, Bg13Layout}, {RegisterBg15, Bg15Layout}, {RegisterBg16, Bg16Layout}, {RegisterBg17, Bg17Layout},
};

}  // namespace

void RegisterRoomsOutside(engine::World& world) {
  for (const room::Entry& room : kRooms) room.registers(world);
}

void RoomsOutsideLayouts(std::vector<room::Layout>& out) {
  for (const room::Entry& room : kRooms) out.push_back(room.layout());
}

// Leaves the list as it is; this group has no rows to add.
void RoomsOutsideOpened(std::vector<OpenedIndex>&) {}

}  // namespace game
