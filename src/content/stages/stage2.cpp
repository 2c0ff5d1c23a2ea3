/*
 * Sets up rooms as they are entered and opens a talk on certain first visits, in an order kept as
 * a table. RoomCase prepares the room from the flags, then FirstVisit looks the room up, checks
 * the rooms required before it, marks it as visited and opens its talk. The flags made there also
 * decide how bg07 is set up, so the same progress drives both the talks and the garden door. There
 * are no phases; RoomCase ignores that argument.
 */
#include "content/stages/stage2.hpp"

#include <vector>

#include "content/rooms/bg03.hpp"
#include "content/rooms/bg07.hpp"
#include "content/rooms/bg15.hpp"
#include "content/rooms/bg16.hpp"
#include "engine/audio.hpp"
#include "engine/world.hpp"
#include "stage/script_set.hpp"

namespace game {

using engine::GameObject;

namespace {

constexpr const char* kMusic = "bgm_main";

// The order of first visits: a room opens its talk once, and only after the rooms before it.
struct Visit {
  const char* room;
  bool Stage2::*gone;
  // Flags that must all be true before this room's talk may open; an empty list means no
  // condition.
  std::vector<bool Stage2::*> after;
  const char* talk;
};

const std::vector<Visit>& Visits() {
  static const std::vector<Visit> visits = {
      {"bg19", &Stage2::isBG19Gone, {}, "2"},
      {"bg17", &Stage2::isBG17Gone, {&Stage2::isBG19Gone}, "3"},
      {"bg18", &Stage2::isBG18Gone, {&Stage2::isBG17Gone, &Stage2::isBG19Gone}, "4"},
      {"bg16", &Stage2::isBG16Gone, {}, "5"},
      {"bg20", &Stage2::isBG20Gone, {&Stage2::isBG16Gone}, "6"},
  };
  return visits;
}

}  // namespace

void Stage2::CustomFunc00() { ShowConversationAtIndex("1"); }

void Stage2::CustomFunc01() {
  auto& audio = world().audio();
  // Starting the track only when it is not playing keeps it from beginning again each time the
  // hook runs.
  if (!audio.IsPlaying(kMusic)) audio.PlayMusic(kMusic, 1.0f, 0, true);
  ShowNavigationBar();
}

void Stage2::RoomCase(StageScene, const std::string& room, GameObject* obj) {
  RunCase<Stage2>(*this,
                  {{"bg03", &Stage2::SetupDoorRoom},
                   {"bg07", &Stage2::SetupGardenDoor},
                   {"bg16", &Stage2::SetupCar},
                   {"bg15", &Stage2::SetupGarden}},
                  room, obj);
  // The visit comes after the set-up, so the talk opens over a finished room, and bg07 reads flags
  // from earlier visits.
  FirstVisit(room);
}

void Stage2::FirstVisit(const std::string& room) {
  for (const Visit& v : Visits()) {
    if (room != v.room || this->*v.gone) continue;
    // A visit out of turn leaves the room's own flag false, so it is not used up. Entering bg18
    // with isBG17Gone false does nothing; entering it again after bg19 and bg17 opens "4".
    for (bool Stage2::*before : v.after)
      if (!(this->*before)) return;
    this->*v.gone = true;
    ShowConversationAtIndex(v.talk);
    return;
  }
}

template <class R>
R* Stage2::RoomScript(GameObject* obj, std::string_view room) {
  R* script = obj ? obj->GetComponent<R>() : nullptr;
  if (!script) Missing("SetupRoomScene01", std::string(room) + "'s script");
  return script;
}

void Stage2::SetupDoorRoom(GameObject* obj) {
  if (auto* r = RoomScript<bg03>(obj, "bg03")) r->SetupStage01_Scene02();
}

void Stage2::SetupGardenDoor(GameObject* obj) {
  // The flags are read once per set-up, so the door changes when bg07 is next set up after the
  // last of the three talks.
  if (auto* r = RoomScript<bg07>(obj, "bg07")) r->SetupStage02_Scene01(isBG19Gone && isBG17Gone && isBG18Gone);
}

void Stage2::SetupCar(GameObject* obj) {
  if (auto* r = RoomScript<bg16>(obj, "bg16")) r->SetupCarDamages();
}

void Stage2::SetupGarden(GameObject* obj) {
  if (auto* r = RoomScript<bg15>(obj, "bg15")) OfferEDItem(r);
}

void Stage2Opened(std::vector<OpenedIndex>& out) {
  out.push_back({"Stage2", "1", "Stage2.CustomFunc00"});
  // The rows come from the same table that FirstVisit uses, so a new visit is listed without a
  // change here.
  for (const Visit& v : Visits()) out.push_back({"Stage2", v.talk, std::string("Stage2 first visit of ") + v.room});
}

void RegisterStage2() {
  StageRegistry::Register(Stage2::kStage,
                          [](GameObject& object) -> StageBase* { return object.AddComponent<Stage2>(); });
}

}  // namespace game
