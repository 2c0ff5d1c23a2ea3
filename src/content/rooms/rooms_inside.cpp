#include "content/content.hpp"
#include "content/rooms/bg03.hpp"
#include "content/rooms/bg04.hpp"
#include "content/rooms/bg05.hpp"
#include "content/rooms/bg06.hpp"
#include "content/rooms/bg07.hpp"
#include "content/rooms/bg11.hpp"
#include "content/rooms/bg14.hpp"
#include "content/rooms/bg18.hpp"
#include "content/rooms/bg19.hpp"
#include "content/rooms/bg20.hpp"
#include "content/rooms/bgBlack.hpp"
#include "content/rooms/go_roof.hpp"
#include "content/rooms/texture.hpp"

namespace game {

namespace {

constexpr room::Entry kRooms[] = {
    {RegisterBg03, Bg03Layout}, {RegisterBg04, Bg04Layout}, {RegisterBg05, Bg05Layout}, {RegisterBg06, Bg06Layout},
    {RegisterBg07, Bg07Layout}, {RegisterBg11, Bg11Layout}, {RegisterBg14, Bg14Layout}, {RegisterBg18, Bg18Layout},
    {RegisterBg19, Bg19Layout}, {RegisterBg20, Bg20Layout},
};

}  // namespace

void RegisterRoomsInside(engine::World& world) {
  RegisterRoomTexture(world);
  RegisterGoRoof(world);
  for (const room::Entry& room : kRooms) room.registers(world);
}

void RoomsInsideLayouts(std::vector<room::Layout>& out) {
  for (const room::Entry& room : kRooms) out.push_back(room.layout());
  // Stage 3 registers it, as the one stage that shows it.
  out.push_back(BgBlackLayout());
}

// The notice bg05 asks the stage for; those the triggers carry are in the rooms' layouts.
void RoomsInsideOpened(std::vector<OpenedIndex>& out) {
  out.push_back({"Common", kFutonNotice, "bg05.SetupStage03_Scene03"});
}

}  // namespace game
