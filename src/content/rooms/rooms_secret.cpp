/*
 * Holds what the rooms of the secret floor share and lists those rooms for the game's set-up.
 * While a template is built, SecretWays picks the shared rows and BindWays points the script's
 * button fields at the parts made from them. In play, Ways hooks up those buttons, and
 * FindStageNow stores the stage that Notice, Conversation and Arrows then go through, so it has to
 * run before them.
 */
#include "content/rooms/rooms_secret.hpp"

#include "content/content.hpp"
#include "content/rooms/bg21.hpp"
#include "content/rooms/bg22.hpp"
#include "content/rooms/bg23.hpp"
#include "content/rooms/bg24.hpp"
#include "content/rooms/bg25.hpp"
#include "content/rooms/bg26.hpp"
#include "content/rooms/bg27.hpp"
#include "content/rooms/bg28.hpp"
#include "content/rooms/room_common.hpp"
#include "stage/stage_base.hpp"

namespace game {

using engine::GameObject;

namespace room {

namespace {

using enum Kind;

// The go-back button leads back, the go-ahead button on; which way each steps is the room's.
constexpr Part kWays[] = {
    // name                            kind    atlas           sprite        depth     x     y   w   h  taps   shown
    {"Go_Navigation",                  Holder, "",             "",               0,    0,    0,  0,  0, false, true},
    {"Go_Navigation/oButtonGoBack",    Sprite, "Atlas_GameUI", "arrow_back",    20, -240, -330, 96, 96, true,  true},
    {"Go_Navigation01",                Holder, "",             "",               0,    0,    0,  0,  0, false, true},
    {"Go_Navigation01/oButtonGoAhead", Sprite, "Atlas_GameUI", "arrow_go",      20,  240, -330, 96, 96, true,  true},
};
// SecretWays(false) cuts the table after these rows, so the go-back pair must stay first, its
// holder above its button.
constexpr size_t kWayBackRows = 2;  // the go-back button and its holder

// The names must equal those in kWays, since BindWays looks each one up in the layout's shared
// rows.
const Field<SecretRoom> kWayFields[] = {
    {"Go_Navigation/oButtonGoBack", &SecretRoom::oButtonGoBack},
    {"Go_Navigation01/oButtonGoAhead", &SecretRoom::oButtonGoAhead},
};

}  // namespace

void SetShown(GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

// Returns null both when no object has the tag and when that object carries no Stage4Flags, so a
// caller has to check before it reads a flag.
Stage4Flags* FindStage4(engine::World& world, std::string_view who) {
  GameObject* holder = world.FindWithTag("SceneManager");
  auto* flags = holder ? holder->GetComponent<Stage4Flags>() : nullptr;
  if (!flags) world.log().Warning(std::string(who) + ": the stage playing is not the fourth; nothing happens");
  return flags;
}

void SecretRoom::Start() { AnchorToBottomView(oButtonGoBack.get(), Who()); }

void SecretRoom::FindStageNow() { mStageBaseController = FindStage(world(), Who()); }

// Needs the button fields bound but not the stage found, because AddNavigation looks the stage up
// at the tap. That is why PassageRoom can call this in Awake and find its stage only in Start.
void SecretRoom::Ways(NavigationDirection back, std::optional<NavigationDirection> ahead) {
  AddNavigation(*this, oButtonGoBack.get(), back);
  if (ahead) {
    AddNavigation(*this, oButtonGoAhead.get(), *ahead);
  } else {
    AddEventListener(oButtonGoAhead.get(), "view", {});
  }
}

void SecretRoom::Notice(const std::string& index) {
  if (auto* stage = mStageBaseController.get()) {
    stage->ShowNoticeAtIndex(index);
  } else {
    world().log().Warning(Who() + ": no stage to show notice " + index);
  }
}

void SecretRoom::Conversation(const std::string& index) {
  if (auto* stage = mStageBaseController.get()) {
    stage->ShowConversationAtIndex(index);
  } else {
    world().log().Warning(Who() + ": no stage to open conversation " + index);
  }
}

// Without a stage this does nothing and, unlike Notice and Conversation, logs nothing.
void SecretRoom::Arrows(bool show) {
  if (auto* stage = mStageBaseController.get()) {
    stage->SetupVerticalArrow(0, show);
    stage->SetupVerticalArrow(1, show);
  }
}

// The tag is the room's name, set on the root when the layout is built; the fixed text stands in
// when there is no object or its tag is empty.
std::string SecretRoom::Who() const {
  GameObject* object = gameObject();
  return object && !object->tag.empty() ? object->tag : std::string("secret room");
}

void PassageRoom::Awake() { Ways(NavigationDirection::Left, NavigationDirection::Right); }

// This override replaces the base Start, so it has to call it, or the go-back button would lose
// its place against the bottom view.
void PassageRoom::Start() {
  FindStageNow();
  SecretRoom::Start();
}

// Gives all four rows with `ahead` and the first two without; the span views the constant table,
// so it stays valid after the call.
Parts SecretWays(bool ahead) { return ahead ? Parts(kWays) : Parts(kWays).first(kWayBackRows); }

void BindWays(SecretRoom& script, GameObject& root, const Layout& layout) {
  for (const auto& field : kWayFields)
    if (FindPart(layout.shared, field.part)) BindFields(script, root, std::span(&field, 1));
}

}  // namespace room

namespace {

// Both registration and the layout list read this table, so a room added here enters both.
constexpr room::Entry kRooms[] = {
    {RegisterBg21, Bg21Layout}, {RegisterBg22, Bg22Layout}, {RegisterBg23, Bg23Layout}, {RegisterBg24, Bg24Layout},
    {RegisterBg25, Bg25Layout}, {RegisterBg26, Bg26Layout}, {RegisterBg27, Bg27Layout}, {RegisterBg28, Bg28Layout},
};

}  // namespace

void RegisterRoomsSecret(engine::World& world) {
  for (const room::Entry& room : kRooms) room.registers(world);
}

void RoomsSecretLayouts(std::vector<room::Layout>& out) {
  for (const room::Entry& room : kRooms) out.push_back(room.layout());
}

// The notices the rooms show themselves and the conversations of the fourth stage's table that
// bg22 and bg25 open.
void RoomsSecretOpened(std::vector<OpenedIndex>& out) {
  for (const auto& [look, notice] : kBg21DoorNotices) out.push_back({"Common", notice, "bg21.OnDoorClickBase " + look});
  out.push_back({"Common", kMirrorNoticeStage4, "bg23 mirror in stage 4"});
  out.push_back({"Common", kMirrorNoticeLater, "bg23 mirror from stage 6"});
  out.push_back({"Common", kBg25DoorNotice, "bg25 door area, door shown"});
  out.push_back({"Common", kBg25OpenNotice, "bg25 door area, door gone"});
  for (const char* index : {kBoardTalk, kBoxFoundTalk, kBoxTakenTalk})
    out.push_back({"Stage4", index, "bg22 floorboard"});
  for (const char* index : {kZoomTalk, kOrnamentTalk, kKeyTalk, kDoorOpensTalk, kDoorOpenTalk})
    out.push_back({"Stage4", index, "bg25 door"});
}

}  // namespace game
