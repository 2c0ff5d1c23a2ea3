/*
 * Decides how the rooms behave in three phases, and moves between the phases from hooks. RoomCase
 * picks a method by phase and room name; that method gets the room's script and gives it the
 * stage's flags and callbacks. Taps come back through the callbacks, which set flags and open
 * conversations, so a room entered later is built again from what was done before. Hooks that
 * touch a room work on the one being shown, and skip that part when its script is not found.
 * Callbacks that run later hold the stage by Ref and test it, as it may have gone meanwhile.
 */
#include "content/stages/stage1.hpp"

#include "content/rooms/bg03.hpp"
#include "content/rooms/bg04.hpp"
#include "content/rooms/bg05.hpp"
#include "content/rooms/bg07.hpp"
#include "content/rooms/bg09.hpp"
#include "content/rooms/bg11.hpp"
#include "content/rooms/bg14.hpp"
#include "content/rooms/bg16.hpp"
#include "engine/world.hpp"
#include "stage/script_set.hpp"

namespace game {

using engine::GameObject;

namespace {
// The common notice of a door that will not open.
constexpr const char* kLockedNotice = "7";
}  // namespace

// ---- hooks

void Stage1::CustomFunc00() { ShowConversationAtIndex("1"); }

// The quake runs from a delayed callback, so the hook itself returns at once.
void Stage1::CustomFunc01() {
  engine::Ref<Stage1> self = this;
  Wait(0.3f, [self] {
    if (self) self->startQuake();
  });
}

void Stage1::CustomFunc02() {
  HideAllBar();
  engine::Ref<Stage1> self = this;
  // Half a second after the door has shut the story goes on, with or without the door.
  auto then = [self] {
    if (self) self->Wait(0.5f, self->Opens("5"));
  };
  // The same callback serves both ways: the door runs it when its animation ends, and without a
  // door it is called here. Conversation "5" therefore cannot be lost with the room's script.
  if (auto* door = ShownRoomScript<bg03>("bg03", "CustomFunc02")) {
    door->CloseDoorWithAnimation(then);
  } else {
    then();
  }
}

void Stage1::CustomFunc03() {
  // The window is shown open by the literal true, whatever isOpenWindow says, and the empty
  // callback means a tap on it has nothing to report to the stage.
  if (auto* room = ShownRoomScript<bg04>("bg04", "CustomFunc03")) room->SetupStage01(true, {});
  ShowConversationAtIndex("32");
  mCurrentFloor.CurrentIndex(1);
}

void Stage1::CustomFunc04() {
  // The room is already on screen, so its phase 1 set-up is asked for here by hand; this is what
  // attaches the window's tap callback.
  if (GameObject* room = ShownRoom("bg04", "CustomFunc04")) SetupRoomScene01(room);
  ShowNavigationBar();
}

void Stage1::CustomFunc05() {
  ShowNavigationBar();
  // Only the phase changes here. This hook sets up no room, so the one on screen keeps the
  // callbacks it has.
  mCurrentScene = StageScene::Scene02;
}

void Stage1::CustomFunc06() {
  ShowNavigationBar();
  if (auto* room = ShownRoomScript<bg07>("bg07", "CustomFunc06")) room->RemoveGhostView();
}

void Stage1::CustomFunc07() { ShowConversationAtIndex("9"); }

void Stage1::CustomFunc08() {
  // The floor has to be loaded before the cursor is moved, since the index counts within the
  // current floor, and the cursor before Current() is read. An empty floor gives a null room
  // instead of a read past its end.
  if (auto* data = Maps()) SetupFloor(data->Map_Floor2, 0);
  mCurrentFloor.CurrentIndex(1);
  GameObject* room = mCurrentFloor.empty() ? nullptr : ShowRoom(mCurrentFloor.Current());
  // The shown room gets its phase 2 form by a direct call, and only then does the phase become 3.
  // Later set-ups of bg04 in phase 3 go through Scene03_bg04 instead.
  SetupRoomScene02(room);
  mCurrentScene = StageScene::Scene03;
  ShowConversationAtIndex("10");
}

void Stage1::CustomFunc10() {
  if (auto* room = ShownRoomScript<bg04>("bg04", "CustomFunc10")) room->Setup_Dinner_Done(Opens("23"));
  ShowConversationAtIndex("13");
  // Scene03_bg04 reads this flag to lay the dinner out again whenever bg04 is set up anew.
  isDinnerDone = true;
}

void Stage1::CustomFunc11() {
  HideAllBar();
  engine::Ref<Stage1> self = this;
  Wait(1.0f, [self] {
    if (!self) return;
    // The room is looked up after the second has passed, not before, so the script found is that
    // of the room shown then. Without it "20" opens directly and the story still moves on.
    if (auto* room = self->ShownRoomScript<bg05>("bg05", "CustomFunc11")) {
      room->SetupStage01_Scene03_ShowRoofAnimation(self->Opens("20"));
    } else {
      self->ShowConversationAtIndex("20");
    }
  });
}

void Stage1::CustomFunc12() {
  // Conversation "14" opens now; "17" is only handed to the room as a callback for later.
  if (auto* room = ShownRoomScript<bg04>("bg04", "CustomFunc12")) room->Setup_AllWindowOpen(Opens("17"));
  ShowConversationAtIndex("14");
}

void Stage1::CustomFunc13() {
  HideAllBar();
  if (auto* room = ShownRoomScript<bg05>("bg05", "CustomFunc13")) room->SetupStage01_Scene03_ShowRoof(Opens("19"));
}

void Stage1::CustomFunc14() {
  ShowConversationAtIndex("22");
  if (auto* room = ShownRoomScript<bg04>("bg04", "CustomFunc14")) {
    // The windows get an empty callback here, while Scene03_bg04 passes one that opens "17". Only
    // the dinner can lead on from this state, to "23".
    room->Setup_AllWindowOpen({});
    room->Setup_Dinner_Done(Opens("23"));
  }
}

void Stage1::Break01() {
  if (auto* room = ShownRoomScript<bg03>("bg03", "Break01")) room->CloseDoor();
}

void Stage1::Break02() {
  if (auto* room = ShownRoomScript<bg03>("bg03", "Break02")) room->PlayAnimationDoorCannotOpen();
}

void Stage1::Break03() {
  if (auto* room = ShownRoomScript<bg04>("bg04", "Break03")) room->RemoveAllTmpTexture();
}

// ---- room cases

void Stage1::RoomCase(StageScene phase, const std::string& room, GameObject* obj) {
  // The phase selects the list, the room name the entry within it. bg11 and bg14 share one method
  // in phases 1 and 2 and have no entry in phase 3.
  switch (phase) {
    case StageScene::Scene01:
      RunCase<Stage1>(*this,
                      {{"bg03", &Stage1::Scene01_bg03},
                       {"bg04", &Stage1::Scene01_bg04},
                       {"bg05", &Stage1::Scene01_bg05},
                       {"bg11", &Stage1::Scene0102_bg11},
                       {"bg14", &Stage1::Scene0102_bg14}},
                      room, obj);
      break;
    case StageScene::Scene02:
      RunCase<Stage1>(*this,
                      {{"bg07", &Stage1::Scene02_bg07},
                       {"bg16", &Stage1::Scene02_bg16},
                       {"bg09", &Stage1::Scene02_bg09},
                       {"bg03", &Stage1::Scene02_bg03},
                       {"bg04", &Stage1::Scene02_bg04},
                       {"bg11", &Stage1::Scene0102_bg11},
                       {"bg14", &Stage1::Scene0102_bg14}},
                      room, obj);
      break;
    case StageScene::Scene03:
      RunCase<Stage1>(*this,
                      {{"bg05", &Stage1::Scene03_bg05},
                       {"bg04", &Stage1::Scene03_bg04},
                       {"bg03", &Stage1::Scene03_bg03}},
                      room, obj);
      break;
    default:
      break;
  }
}

void Stage1::Scene01_bg03(GameObject* obj) {
  // With both the window and the closet done, entering bg03 opens "31" and returns before the
  // locked-door handler is attached. With only one of them done, the door still answers with the
  // notice.
  if (isOpenPanel && isOpenWindow) {
    ShowConversationAtIndex("31");
    return;
  }
  auto* room = ScriptOf<bg03>(obj, "SetupRoomScene01 bg03");
  if (!room) return;
  engine::Ref<Stage1> self = this;
  room->SetupDoorClicked([self] {
    if (!self) return;
    self->PlaySE("akanai");
    self->ShowNoticeAtIndex(kLockedNotice);
  });
}

void Stage1::Scene01_bg04(GameObject* obj) {
  auto* room = ScriptOf<bg04>(obj, "SetupRoomScene01 bg04");
  if (!room) return;
  engine::Ref<Stage1> self = this;
  engine::Ref<GameObject> shown = obj;
  // Once open, the same room is set up again and shows the window open.
  room->SetupStage01(isOpenWindow, [self, shown] {
    if (!self) return;
    self->isOpenWindow = true;
    if (GameObject* o = shown.get()) self->SetupRoomScene01(o);
  });
}

void Stage1::Scene01_bg05(GameObject* obj) {
  auto* room = ScriptOf<bg05>(obj, "SetupRoomScene01 bg05");
  if (!room) return;
  engine::Ref<Stage1> self = this;
  // Unlike the window in bg04, the closet only records the tap; the room is not set up again from
  // here.
  room->SetupStage01(isOpenPanel, [self] {
    if (self) self->isOpenPanel = true;
  });
}

void Stage1::Scene0102_bg11(GameObject* obj) { OfferEDItem(ScriptOf<bg11>(obj, "bg11 ED item")); }

void Stage1::Scene0102_bg14(GameObject* obj) { OfferProfileCard(ScriptOf<bg14>(obj, "bg14 profile card")); }

void Stage1::Scene02_bg03(GameObject* obj) {
  if (auto* room = ScriptOf<bg03>(obj, "SetupRoomScene02 bg03")) room->SetupStage01_Scene02();
}

void Stage1::Scene02_bg04(GameObject* obj) {
  if (auto* room = ScriptOf<bg04>(obj, "SetupRoomScene02 bg04")) room->Setup_OneWindowOpen();
}

void Stage1::Scene02_bg07(GameObject* obj) {
  auto* room = ScriptOf<bg07>(obj, "SetupRoomScene02 bg07");
  if (!room) return;
  engine::Ref<Stage1> self = this;
  // The flag tells the room whether the ghost was already seen. The first callback plays the sound
  // and hides the bars, the second records the visit and opens "7"; a later set-up of bg07 then
  // gets true.
  room->SetupStage01_Scene02(
      bg07_door_tapped,
      [self] {
        if (!self) return;
        self->PlaySE("seni");
        self->HideAllBar();
      },
      [self] {
        if (!self) return;
        self->bg07_door_tapped = true;
        self->ShowConversationAtIndex("7");
      });
}

void Stage1::Scene02_bg09(GameObject* obj) {
  if (auto* room = ScriptOf<bg09>(obj, "SetupRoomScene02 bg09")) room->ShowArrorGoToOnsen();
}

void Stage1::Scene02_bg16(GameObject* obj) {
  if (auto* room = ScriptOf<bg16>(obj, "SetupRoomScene02 bg16")) room->SetupCar();
}

void Stage1::Scene03_bg03(GameObject* obj) {
  auto* room = ScriptOf<bg03>(obj, "SetupRoomScene03 bg03");
  if (!room) return;
  engine::Ref<Stage1> self = this;
  room->SetupDoorClicked([self] {
    if (!self) return;
    self->PlaySE("akanai");
    // The first tap sets the flag and opens "15"; each tap after that opens "16". The flag belongs
    // to the stage, so leaving the room and coming back does not bring "15" again.
    if (self->bg03_window_tapped) {
      self->ShowConversationAtIndex("16");
      return;
    }
    self->bg03_window_tapped = true;
    self->ShowConversationAtIndex("15");
  });
}

void Stage1::Scene03_bg04(GameObject* obj) {
  auto* room = ScriptOf<bg04>(obj, "SetupRoomScene03 bg04");
  if (!room) return;
  // The windows are set first and the dinner added on top, the same order as in CustomFunc14.
  room->Setup_AllWindowOpen(Opens("17"));
  if (isDinnerDone) room->Setup_Dinner_Done(Opens("23"));
}

void Stage1::Scene03_bg05(GameObject* obj) {
  if (auto* room = ScriptOf<bg05>(obj, "SetupRoomScene03 bg05")) room->SetupStage01_Scene03(Opens("18"));
}

// ---- registration

void Stage1Opened(std::vector<OpenedIndex>& out) {
  // Pairs each conversation index with the place that opens it. "17" and "23" stand twice because
  // a hook and the phase 3 set-up of bg04 both open them. A new ShowConversationAtIndex or Opens
  // call needs its row here.
  const std::vector<std::pair<const char*, const char*>> stage = {
      {"1", "Stage1.CustomFunc00"},          {"5", "Stage1.CustomFunc02"},
      {"32", "Stage1.CustomFunc03"},         {"9", "Stage1.CustomFunc07"},
      {"10", "Stage1.CustomFunc08"},         {"13", "Stage1.CustomFunc10"},
      {"23", "Stage1.CustomFunc10"},         {"20", "Stage1.CustomFunc11"},
      {"14", "Stage1.CustomFunc12"},         {"17", "Stage1.CustomFunc12"},
      {"19", "Stage1.CustomFunc13"},         {"22", "Stage1.CustomFunc14"},
      {"31", "Stage1.SetupRoomScene01 bg03"}, {"7", "Stage1.SetupRoomScene02 bg07"},
      {"15", "Stage1.SetupRoomScene03 bg03"}, {"16", "Stage1.SetupRoomScene03 bg03"},
      {"17", "Stage1.SetupRoomScene03 bg04"}, {"23", "Stage1.SetupRoomScene03 bg04"},
      {"18", "Stage1.SetupRoomScene03 bg05"},
  };
  for (const auto& [index, where] : stage) out.push_back({"Stage1", index, where});
  // The locked-door notice is listed under Common, not Stage1, and shares only its number with
  // conversation "7" above.
  out.push_back({"Common", kLockedNotice, "Stage1.SetupRoomScene01 bg03"});
}

// Its audio template comes with the frame's.
void RegisterStage1() {
  // The registry keeps a function that adds the component to a given object, so no Stage1 exists
  // until it is called.
  StageRegistry::Register(Stage1::kStage,
                          [](GameObject& object) -> StageBase* { return object.AddComponent<Stage1>(); });
}

}  // namespace game
