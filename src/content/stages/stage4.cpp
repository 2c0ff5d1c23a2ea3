/*
 * Drives the fourth stage through flags on the stage object: RoomCase sends a shown room to its
 * setup function, which reads the flags, and hooks and taps move them on. The main chain runs from
 * rope to man to door to box to key. getItemRope adds the rope, tapPerson spends it and sets
 * isRelease, bg21 then offers its door, and the door's talk makes bg22 offer its own step. getKey
 * sets isKeyGet, which shows arrow 1 in bg24. Conversations hide arrows and stop random meetings,
 * and later hooks bring them back. c21 and c25 hold room scripts for those hooks.
 */
#include "content/stages/stage4.hpp"

#include "content/rooms/bg14.hpp"
#include "content/rooms/bg17.hpp"
#include "content/rooms/bg18.hpp"
#include "content/rooms/bg19.hpp"
#include "content/rooms/bg21.hpp"
#include "content/rooms/bg22.hpp"
#include "content/rooms/bg25.hpp"
#include "content/stages/box_swipe.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/world.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/script_set.hpp"
#include "stage/scene_game_controller.hpp"
#include "stage/views/bottom_view_controller.hpp"

namespace game {

using engine::GameObject;

namespace {

constexpr const char* kPersonTemplate = "Prefabs/Stage/PersonBg24";
constexpr const char* kRopeTemplate = "Prefabs/Stage/ItemStage4Bg14";
constexpr const char* kOverlayTemplate = "PrefabsCommon/Overlay";

}  // namespace

// ---- helpers

void Stage4::Arrows(bool first, bool second) {
  // Sets both arrows, so neither keeps its state from before. Code that must leave one alone calls
  // SetupVerticalArrow itself.
  SetupVerticalArrow(0, first);
  SetupVerticalArrow(1, second);
}

// Null comes back after the report, and callers then skip just the bottom view's step: flags and
// arrows still change.
BottomViewController* Stage4::Bottom(const char* hook) {
  BottomViewController* bottom = mSceneGameController ? mSceneGameController->goBottomView.get() : nullptr;
  if (!bottom) Missing(hook, "the bottom view");
  return bottom;
}

// c21 is filled by Scene01_bg21, so a hook that needs the door has to run after that room's setup.
bg21* Stage4::Room21(const char* hook) {
  if (!c21) Missing(hook, "bg21's script (the room was not set up yet)");
  return c21.get();
}

bg25* Stage4::Room25(const char* hook) {
  if (!c25) Missing(hook, "bg25's script (the room was not set up yet)");
  return c25.get();
}

// Returns true only if there was a person to fade, which CustomFunc06 uses to decide on isRelease.
// The object is destroyed at 0.6 s, after the 0.5 s fade has ended. goPerson is emptied at once,
// so a second call during the fade does nothing and returns false.
bool Stage4::FadePerson() {
  GameObject* person = goPerson.get();
  if (!person) return false;
  engine::TweenAlpha::Begin(person, 0.5f, 0);
  world().Destroy(person, 0.6);
  goPerson.reset();
  return true;
}

// ---- hooks

void Stage4::CustomFunc00() { ShowConversationAtIndex(index); }

void Stage4::CustomFunc01() {
  Arrows(false, false);
  // CustomFunc00 opens whatever index holds, so it shows "2" again after this hook and "6" after
  // CustomFunc07.
  index = "2";
  ShowConversationAtIndex("2");
}

void Stage4::CustomFunc03() {
  Arrows(true, false);
  if (auto* bottom = Bottom("CustomFunc03")) bottom->HideAll();
  // Turns random meetings back on after the first visit to bg23 or bg24 switched them off.
  bRandomMeet = true;
}

void Stage4::CustomFunc04() {
  if (auto* bottom = Bottom("CustomFunc04")) bottom->HideNavigationBar();
  // The move comes before Current() is read, so the room shown is the one the floor stands on
  // afterwards.
  MoveToBg22();
  if (!mCurrentFloor.empty()) ShowRoom(mCurrentFloor.Current());
}

void Stage4::CustomFunc05() { FadePerson(); }

void Stage4::CustomFunc06() {
  if (FadePerson()) isRelease = true;
  HideAllBar();
  Arrows(true, false);
}

void Stage4::CustomFunc07() {
  // The first tap opens "6" and sets isDoorCloseTalk; a second tap finds the flag set and goes
  // straight to the room's own door click.
  if (isDoorCloseTalk) {
    if (auto* room = Room21("CustomFunc07")) room->OnDoorClickBase();
    return;
  }
  Arrows(false, false);
  index = "6";
  ShowConversationAtIndex("6");
  isDoorCloseTalk = true;
}

void Stage4::CustomFunc08() {
  HideAllBar();
  // The door's talk took both ways off; both come back, the way down too.
  Arrows(true, true);
  // Set here as well, so that the talk is skipped next time even if this hook ran without
  // CustomFunc07 before it.
  isDoorCloseTalk = true;
  if (auto* room = Room21("CustomFunc08")) room->OnDoorClickBase();
}

void Stage4::CustomFunc09() {
  HideAllBar();
  Arrows(true, true);
}

void Stage4::CustomFunc10() {
  // Closing the box this way loses the progress: with the count at 7, it starts again from 0 and
  // must reach 12 before getKey hands out the key. CustomFunc11 also closes the box but leaves the
  // count alone.
  iBoxStep = 0;
  if (auto* bottom = Bottom("CustomFunc10")) bottom->DelBox();
  if (!isBoxTalk) {
    isBoxTalk = true;
    ShowConversationAtIndex("10");
  } else if (isNavigationShow()) {
    ShowNavigationBar();
  } else {
    HideAllBar();
  }
}

void Stage4::CustomFunc11() {
  if (auto* bottom = Bottom("CustomFunc11")) bottom->DelBox();
  HideAllBar();
  Arrows(true, true);
}

void Stage4::CustomFunc12() {
  if (auto* room = Room25("CustomFunc12")) room->DelZoomDoor();
  // The zoomed door is removed on both paths, but "15" opens once. Later calls give back arrow 0
  // at once, since no conversation follows to do it.
  if (isBg25Talk) {
    Arrows(true, false);
    HideAllBar();
    return;
  }
  isBg25Talk = true;
  ShowConversationAtIndex("15");
  Arrows(false, false);
}

void Stage4::CustomFunc13() {
  if (auto* room = Room25("CustomFunc13")) room->DelZoomDoor();
  HideAllBar();
  // Arrow 1 is left as it is; Scene01_bg25 hid it on entry.
  SetupVerticalArrow(0, true);
}

void Stage4::CustomFunc15() {
  Arrows(true, true);
  HideAllBar();
  bRandomMeet = true;
}

void Stage4::getKey() {
  // A count of 11 returns with nothing changed, while 12 or more gives the key.
  if (iBoxStep < 12) return;
  isKeyGet = true;
  ShowConversationAtIndex("12");
  if (auto* bar = goItemBarController.get()) {
    bar->AddItem(ItemKind::ItemKey);
    bar->RemoveItem(ItemKind::ItemBox);
  } else {
    Missing("getKey", "the item bar");
  }
  // The box goes with its key out: its count stays where it got to.
  if (GameObject* box = world().FindWithTag("KarakuriBox"))
    if (auto* puzzle = box->GetComponent<BoxSwipe>()) puzzle->keyTaken = true;
  // Comes after the search for the KarakuriBox tag, which needs the box still in the world.
  if (auto* bottom = Bottom("getKey")) bottom->DelBox();
  DelPlaced(goOverlay);
}

void Stage4::HideAllBottomUI() {
  Arrows(true, true);
  if (auto* bottom = Bottom("HideAllBottomUI")) bottom->HideAll();
}

// ---- placed objects

void Stage4::PlaceTappable(engine::Ref<GameObject>& field, const char* path, GameObject* layer,
                           void (Stage4::*tapped)()) {
  GameObject* placed = PlaceObject(field, path, layer);
  if (!placed) return Missing("placing", path);
  // The listener holds a Ref instead of a bare this, so a tap that arrives after the stage is gone
  // finds null and is ignored.
  engine::Ref<Stage4> self = this;
  AddEventListener(placed, "", [self, tapped] {
    if (auto* s = self.get()) (s->*tapped)();
  });
}

void Stage4::controlPerson(bool on) {
  if (!on) return DelPlaced(goPerson);
  // Scene01_bg24 asks for the person on every entry. The first test prevents a second copy;
  // isRelease keeps the man away for good, even after FadePerson has emptied goPerson.
  if (goPerson || isRelease) return;
  PlaceTappable(goPerson, kPersonTemplate, mSceneGameController ? mSceneGameController->goTopObj.get() : nullptr,
                &Stage4::tapPerson);
}

void Stage4::tapPerson() {
  ItemBarController* bar = goItemBarController.get();
  SetupVerticalArrow(0, false);
  // The rope has to be the selected item, not just owned. Any other selection, or a missing bar,
  // leads to "20".
  if (bar && bar->GetCurrentSeleted() == ItemKind::ItemRope) {
    bar->RemoveItem(ItemKind::ItemRope);
    ShowConversationAtIndex("5");
    isRelease = true;
    return;
  }
  ShowConversationAtIndex("20");
}

void Stage4::controlItemRope(bool on) {
  if (!on) return DelPlaced(goItemRope);
  // isRopeGot is what stops the rope from coming back on the next visit to bg14, once goItemRope
  // is empty again.
  if (goItemRope || isRopeGot) return;
  PlaceTappable(goItemRope, kRopeTemplate, mSceneGameController ? mSceneGameController->goMiddleObj.get() : nullptr,
                &Stage4::getItemRope);
}

void Stage4::getItemRope() {
  ShowConversationAtIndex("4");
  if (auto* bar = goItemBarController.get()) {
    bar->AddItem(ItemKind::ItemRope);
  } else {
    Missing("getItemRope", "the item bar");
  }
  isRopeGot = true;
  controlItemRope(false);
}

void Stage4::CallOverlay() {
  // A second opening must not leave the first overlay behind for good.
  DelPlaced(goOverlay);
  GameObject* layer = mSceneGameController ? mSceneGameController->goConversation.get() : nullptr;
  if (!PlaceObject(goOverlay, kOverlayTemplate, layer)) Missing("CallOverlay", kOverlayTemplate);
}

// ---- start and end

void Stage4::StartSteps() {
  if (auto* bottom = Bottom("StartSteps")) bottom->HideNavigationBar();
  Arrows(false, false);
}

// Leaves the overlay and the kept room scripts in place; CleanUp drops those too.
void Stage4::RemovePlacedObjects() {
  controlPerson(false);
  controlItemRope(false);
}

void Stage4::CleanUp() {
  controlPerson(false);
  controlItemRope(false);
  DelPlaced(goOverlay);
  c21.reset();
  c25.reset();
}

// ---- room cases

namespace {

// shared_from_this joins the ownership the script already has. A new shared_ptr built from the raw
// pointer would start a second count and delete the script twice. A null script gives an empty
// pointer.
template <class R>
std::shared_ptr<R> Kept(R* script) {
  return script ? std::static_pointer_cast<R>(script->shared_from_this()) : nullptr;
}

}  // namespace

void Stage4::RoomCase(StageScene phase, const std::string& room, GameObject* obj) {
  if (phase != StageScene::Scene01) return;
  RunCase<Stage4>(*this,
                  {{"bg14", &Stage4::Scene01_bg14},
                   {"bg17", &Stage4::Scene01_bg17},
                   {"bg18", &Stage4::Scene01_bg18},
                   {"bg19", &Stage4::Scene01_bg19},
                   {"bg21", &Stage4::Scene01_bg21},
                   {"bg22", &Stage4::Scene01_bg22},
                   {"bg23", &Stage4::Scene01_bg23},
                   {"bg24", &Stage4::Scene01_bg24},
                   {"bg25", &Stage4::Scene01_bg25}},
                  room, obj);
}

void Stage4::Scene01_bg14(GameObject*) { controlItemRope(true); }

void Stage4::Scene01_bg17(GameObject* obj) { OfferProfileCard(ScriptOf<bg17>(obj, "bg17 profile card")); }

void Stage4::Scene01_bg18(GameObject* obj) {
  auto* room = ScriptOf<bg18>(obj, "SetupRoomScene01 bg18");
  if (!room) return;
  room->SetupNewway();
  engine::Ref<Stage4> self = this;
  room->SetupButtonGoAhead([self] {
    if (self) self->CustomFunc04();
  });
}

void Stage4::Scene01_bg19(GameObject* obj) { OfferEDItem(ScriptOf<bg19>(obj, "bg19 ED item")); }

void Stage4::Scene01_bg21(GameObject* obj) {
  auto* room = ScriptOf<bg21>(obj, "SetupRoomScene01 bg21");
  // Stored before the null test, so a failed lookup also clears the script kept from an earlier
  // visit.
  c21 = Kept(room);
  if (!room) return;
  if (!isRelease) {
    room->OnDoorClickBase();
    return;
  }
  room->SetupSpriteDoor("bg21_tobira2");
  room->SetupDoorCollider();
  // The room's second arrow is its way down to the ground floor, where the profile card and the
  // ED item still wait: it stays once the man is free.
  if (!isDoorCloseTalk)
    if (auto* door = room->oSpriteDoor.get()) engine::UIEventListener::Get(door->gameObject())->onClick.Clear();
  // Until the door's talk has run, the click handlers already on the door sprite are cleared
  // above, so they don't answer the first tap alongside CustomFunc07.
  engine::Ref<Stage4> self = this;
  room->OnDoorClick([self] {
    if (self) self->CustomFunc07();
  });
}

void Stage4::Scene01_bg22(GameObject* obj) {
  auto* room = ScriptOf<bg22>(obj, "SetupRoomScene01 bg22");
  if (!room) return;
  // The order matters, because isDoorCloseTalk stays set after the box is taken: with both flags
  // true, only SetupYukaita(false) runs. Before the door's talk neither branch does anything.
  if (isBoxGet) {
    room->SetupYukaita(false);
  } else if (isDoorCloseTalk) {
    room->OnYukaitaClick();
    room->SetupYukaita(true);
  }
}

void Stage4::Scene01_bg23(GameObject*) {
  if (isBG23Gone) return;
  bRandomMeet = false;
  Arrows(false, false);
  ShowConversationAtIndex("2");
  isBG23Gone = true;
}

void Stage4::Scene01_bg24(GameObject*) {
  // Set on every entry, outside the first-visit block, because the key may be won between two
  // visits.
  SetupVerticalArrow(1, isKeyGet);
  if (!isBG24Gone) {
    bRandomMeet = false;
    SetupVerticalArrow(0, false);
    ShowConversationAtIndex("3");
    isBG24Gone = true;
  }
  controlPerson(true);
}

void Stage4::Scene01_bg25(GameObject* obj) {
  auto* room = ScriptOf<bg25>(obj, "SetupRoomScene01 bg25");
  c25 = Kept(room);
  SetupVerticalArrow(1, false);
  if (room) room->SetupDoor();
}

// ---- by name

const engine::MethodTable& Stage4::Methods() const {
  // Built once and shared by all Stage4 objects, which works because the entries are member
  // pointers tied to no instance. The base table is fetched with a qualified call: a plain
  // Methods() would come back into this function while its static is still being built.
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->StageFrame::Methods());
    t.Add("getKey", &Stage4::getKey)
        .Add("HideAllBottomUI", &Stage4::HideAllBottomUI)
        .Add("tapPerson", &Stage4::tapPerson)
        .Add("getItemRope", &Stage4::getItemRope)
        .Add("CallOverlay", &Stage4::CallOverlay)
        .Add("addBoxStep", &Stage4::addBoxStep)
        .Add("resetBoxStep", &Stage4::resetBoxStep);
    return t;
  }();
  return table;
}

// ---- templates and registration

void RegisterStage4(engine::World& world) {
  StageRegistry::Register(Stage4::kStage, [](GameObject& object) -> StageBase* { return object.AddComponent<Stage4>(); });
  RegisterStageAudio(world, Stage4::kStage,
                     {{"gishi", 1.0}, {"katya", 1.0}, {"kaijyou", 1.0}, {"karakuri", 0.5}, {"akanai", 1.0}, {"giii", 1.0}});
  // Registered under the same constants that PlaceObject is given, so this must run before a room
  // places anything.
  world.RegisterTemplate(kPersonTemplate,
                         [](GameObject& root) { PlacedSprite(root, "Atlas_Stage4", "bg24_person", 0, -40, 320, 560, 15); });
  world.RegisterTemplate(kRopeTemplate,
                         [](GameObject& root) { PlacedSprite(root, "Atlas_Stage4", "bg14_nawa", 150, -230, 160, 120, 15); });
  // Dims the room behind the opened box; it takes no taps, so the talk over it goes on.
  world.RegisterTemplate(kOverlayTemplate, [](GameObject& root) {
    auto* texture = root.AddComponent<engine::Texture>();
    texture->width = engine::kScreenWidth;
    texture->height = engine::kScreenHeight;
    texture->depth = 1;
    texture->SetTexture("Item/overlay");
  });
  RegisterKarakuriBox(world);
}

void Stage4Opened(std::vector<OpenedIndex>& out) {
  const std::vector<std::pair<const char*, const char*>> stage = {
      {"1", "Stage4.CustomFunc00"},          {"2", "Stage4.CustomFunc01"},
      {"6", "Stage4.CustomFunc00 after CustomFunc07"},
      {"2", "Stage4.SetupRoomScene01 bg23"}, {"3", "Stage4.SetupRoomScene01 bg24"},
      {"4", "Stage4.getItemRope"},           {"5", "Stage4.tapPerson with the rope"},
      {"20", "Stage4.tapPerson"},            {"6", "Stage4.CustomFunc07"},
      {"10", "Stage4.CustomFunc10"},         {"11", "BoxSwipe.playEndSound"},
      {"12", "Stage4.getKey"},               {"15", "Stage4.CustomFunc12"},
      {"4", "item view of the rope"},        {"9", "item view of the box"},
      {"13", "item view of the key"},
  };
  // Appends to out without clearing it. An index can appear more than once, as "4" does, since the
  // rows list places that open a conversation, not distinct conversations.
  for (const auto& [index, where] : stage) out.push_back({"Stage4", index, where});
}

}  // namespace game
