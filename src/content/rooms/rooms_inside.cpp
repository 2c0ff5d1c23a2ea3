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
#include "content/rooms/go_roof.hpp"
#include "content/rooms/texture.hpp"

namespace game {

void RegisterRoomsInside(engine::World& world) {
  RegisterRoomTexture(world);
  RegisterGoRoof(world);
  for (auto* room : {RegisterBg03, RegisterBg04, RegisterBg05, RegisterBg06, RegisterBg07, RegisterBg11, RegisterBg14,
                     RegisterBg18, RegisterBg19, RegisterBg20})
    room(world);
}

// The notices the rooms open: those their triggers carry and the one bg05 asks the stage for.
void RoomsInsideOpened(std::vector<OpenedIndex>& out) {
  out.push_back({"Common", kWindowNotice, "bg04 window trigger"});
  out.push_back({"Common", kFutonNotice, "bg05.SetupStage03_Scene03"});
  out.push_back({"Common", kDoorNotice, "bg18 door trigger"});
  out.push_back({"Common", kScrollNotice, "bg11 scroll trigger"});
}

}  // namespace game
