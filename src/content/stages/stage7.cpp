/*
 * Runs the last stage by rooms and taps: RoomCase passes each set-up to a room's method, which
 * places objects and binds taps, and the taps open conversations, move items and set flags. Later
 * set-ups read those flags, so a room is rebuilt at the point it had reached. Taking the book in
 * bg25 swaps the conversation table; when Scene01_bg25 offers it, taking it also opens the
 * true-end route through the monster of bg26, the mirror piece of bg23, the stomach of bg28 and
 * the serpent of bg25. CustomFunc16 sets bg25 up for that route.
 */
#include "content/stages/stage7.hpp"

#include "content/rooms/bg04.hpp"
#include "content/rooms/bg18.hpp"
#include "content/rooms/bg23.hpp"
#include "content/rooms/bg25.hpp"
#include "content/rooms/bg26.hpp"
#include "content/stages/stage7_objects.hpp"
#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/stage_ui.hpp"
#include "stage/views/bottom_view_controller.hpp"

namespace game {

using engine::GameObject;
using namespace stage7;

// ---- helpers

void Stage7::Talk(const char* key) {
  // getItemPiece and getItemLeg go round this and open "17" and "9" directly, so index keeps its
  // earlier key.
  index = key;
  ShowConversationAtIndex(key);
}

void Stage7::Arrows(bool first, bool second) {
  SetupVerticalArrow(0, first);
  SetupVerticalArrow(1, second);
}

BottomViewController* Stage7::Bottom(const char* hook) {
  BottomViewController* bottom = mSceneGameController ? mSceneGameController->goBottomView.get() : nullptr;
  if (!bottom) Missing(hook, "the bottom view");
  return bottom;
}

GameObject* Stage7::Top() { return mSceneGameController ? mSceneGameController->goTopObj.get() : nullptr; }
GameObject* Stage7::Middle() { return MiddleLayer("placing over the rooms"); }

GameObject* Stage7::Room25(const char* hook) {
  bg25* room = c25.get();
  if (!room) Missing(hook, "bg25 (its room is not shown)");
  return room ? room->gameObject() : nullptr;
}

ItemKind Stage7::Selected() const {
  auto* bar = goItemBarController.get();
  return bar ? bar->GetCurrentSeleted() : ItemKind::None;
}

namespace {

void SetDepth(GameObject* object, int depth) {
  // A negative depth, the default of PlaceNew and ChildOf, keeps the template's own.
  if (depth < 0 || !object) return;
  if (auto* widget = object->GetComponent<engine::Widget>()) widget->depth = depth;
}

}  // namespace

GameObject* Stage7::PlaceNew(engine::Ref<GameObject>& field, const char* path, GameObject* layer, bool ownScale,
                             int depth) {
  GameObject* obj = MyLib::MyMethod::setInstantiate(path);
  if (!obj) {
    Missing("placing", path);
    return nullptr;
  }
  // Read before the move to the layer, so that ownScale can put it back after setParrent.
  engine::Vec3 scale = obj->localScale;
  if (layer) MyLib::MyMethod::setParrent(obj, layer);
  if (ownScale) obj->localScale = scale;
  SetDepth(obj, depth);
  // Assigned only on success: a failed placing leaves the field with what it held.
  field = obj;
  return obj;
}

GameObject* Stage7::ChildOf(engine::Ref<GameObject>& field, const char* path, GameObject* parent, int depth) {
  if (!parent) {
    Missing("placing", std::string(path) + " (no room to hold it)");
    return nullptr;
  }
  // At its own place in the room, so that it goes with the room.
  return PlaceNew(field, path, parent, false, depth);
}

void Stage7::OnTap(GameObject* object, void (Stage7::*tapped)()) {
  if (!object) return;
  engine::Ref<Stage7> self = this;
  AddEventListener(object, "", [self, tapped] {
    if (auto* s = self.get()) (s->*tapped)();
  });
}

void Stage7::FadeAndDrop(engine::Ref<GameObject>& field, float seconds) {
  GameObject* obj = field.get();
  if (!obj) return;
  engine::TweenAlpha::Begin(obj, seconds, 0);
  // The one that faded goes, not whatever the field holds by then.
  engine::Ref<GameObject> meant = obj;
  // Kept by address and read after the wait, so the field passed in has to be a member of the
  // stage, not a local.
  engine::Ref<GameObject>* slot = &field;
  Wait(seconds, [this, meant, slot] {
    if (slot->get() == meant.get()) slot->reset();
    if (GameObject* o = meant.get()) world().Destroy(o);
  });
}

// ---- start and end

void Stage7::StartSteps() { Arrows(false, false); }

void Stage7::RemovePlacedObjects() {
  DelDeadPerson();
  DelArrow();
  DelDoorBg25();
  DelObokosamaBg26();
  DelMirrorPiece();
  DelIbukuro();
  // On the route CustomFunc16 places both again at the next set-up of bg25; off it they are left
  // standing.
  if (isTrueEndRoute) {
    DelStage7_Masumi();
    DelPlaced(goStage7_Uwabami);
  }
}

void Stage7::CleanUp() {
  DelDeadPerson();
  DelArrow();
  DelStage7_Masumi();
  DelDoorBg25();
}

// ---- room cases

void Stage7::RoomCase(StageScene phase, const std::string& room, GameObject* obj) {
  if (phase != StageScene::Scene01) return;
  RunCase<Stage7>(*this,
                  {{"bg04", &Stage7::Scene01_bg04},
                   {"bg18", &Stage7::Scene01_bg18},
                   {"bg23", &Stage7::Scene01_bg23},
                   {"bg24", &Stage7::Scene01_bg24},
                   {"bg25", &Stage7::Scene01_bg25},
                   {"bg26", &Stage7::Scene01_bg26},
                   {"bg28", &Stage7::Scene01_bg28}},
                  room, obj);
}

void Stage7::Scene01_bg04(GameObject* obj) { OfferEDItem(ScriptOf<bg04>(obj, "bg04 ED item")); }

void Stage7::Scene01_bg18(GameObject* obj) {
  auto* room = ScriptOf<bg18>(obj, "SetupRoomScene01 bg18");
  if (!room) return;
  engine::Ref<Stage7> self = this;
  room->SetupButtonGoAhead([self] {
    Stage7* s = self.get();
    if (!s) return;
    if (auto* bottom = s->Bottom("bg18 way ahead")) bottom->HideNavigationBar();
    s->MoveToBg22();
    if (!s->mCurrentFloor.empty()) s->ShowRoom(s->mCurrentFloor.Current());
  });
}

void Stage7::Scene01_bg23(GameObject* obj) {
  auto* room = ScriptOf<bg23>(obj, "SetupRoomScene01 bg23");
  c23 = room;
  // Until the monster of bg26 has been tapped, bg23 gets neither the piece nor the changed mirror.
  // After that the mirror changes at every set-up, while the piece comes only until it is taken.
  if (!isBg26Talk) return;
  if (!isGetMirrorPiece) SetupMirrorPiece();
  if (room) room->ChangeMirrorSprite();
}

void Stage7::Scene01_bg24(GameObject* obj) {
  GameObject* person = ChildOf(goDeadPerson, kDeadPerson, obj);
  // The arrows are put off until the first tap on the person; that tap opens "2", later ones "30".
  if (!isBG24Gone) Arrows(false, false);
  OnTap(person, &Stage7::TapDeadPerson);
}

void Stage7::TapDeadPerson() {
  if (isBG24Gone) return Talk("30");
  isBG24Gone = true;
  Talk("2");
}

void Stage7::Scene01_bg25(GameObject* obj) {
  auto* room = ScriptOf<bg25>(obj, "SetupRoomScene01 bg25");
  // Set before anything else, because CustomFunc16 and OfferBook reach the room through c25.
  c25 = room;
  if (isTrueEndRoute) {
    CustomFunc16();
    return;
  }
  if (!isBg25Talk) {
    PlaceNew(goArrow, kArrow, Top());
    Arrows(false, false);
    if (GameObject* area = room ? room->goDoorTrigger.get() : nullptr) {
      engine::Ref<Stage7> self = this;
      AddEventListener(area, "", [self] {
        // Once the book is taken the "trueend" table is loaded, which has no door talk.
        if (!self || self->isBookTaken) return;
        self->isBg25Talk = true;
        self->Talk("3");
      });
    }
  } else {
    // Once "3" has been opened, the door is placed at each set-up instead of the arrow and the
    // trigger.
    OnTap(PlaceNew(goDoorBg25, kDoor, Middle()), &Stage7::CustomFunc06);
    SetupVerticalArrow(1, false);
  }
  auto* pp = PPManager::instance();
  if (pp && pp->isEDItemComp() && isBg25Talk) {
    SetupVerticalArrow(1, false);
    OfferBook(true);
  }
}

void Stage7::Scene01_bg26(GameObject* obj) {
  // No monster off the route, nor once it has been given the leg.
  if (!isTrueEndRoute || isFuckedObokosamaBG26) return;
  GameObject* monster = PlaceNew(goObokosamaBg26, kObokosamaBg26, Middle());
  if (auto* room = ScriptOf<bg26>(obj, "SetupRoomScene01 bg26")) SetDepth(room->oButtonGoBack.get(), 5);
  OnTap(monster, &Stage7::TapMonsterBg26);
}

void Stage7::Scene01_bg28(GameObject* obj) {
  if (!isBg26Talk) return;
  OnTap(ChildOf(goIbukuro, kIbukuro, obj), &Stage7::OnIbukuroClick);
  // Each set-up places a fresh copy of the stomach, so one already opened has to be opened again;
  // this must follow ChildOf, which fills goIbukuro.
  if (isUseMirrorPiece) CustomFunc17();
}

// ---- the true-end route

void Stage7::OfferBook(bool setsRoute) {
  auto* pp = PPManager::instance();
  bg25* room = c25.get();
  // Taken once in a play: an offer after that would add a second book and start the route over.
  if (!pp || !room || isBookTaken || isTrueEndRoute) return;
  if (!pp->isNormalEndGet()) {
    room->SetupKitan(false);
    return;
  }
  room->SetupKitan(true);
  engine::Ref<Stage7> self = this;
  if (GameObject* book = room->goKitan.get())
    AddEventListener(book, "", [self, setsRoute] {
      if (self) self->TakeBook(setsRoute);
    });
}

void Stage7::TakeBook(bool setsRoute) {
  if (isBookTaken) return;
  isBookTaken = true;
  if (auto* bar = goItemBarController.get()) bar->AddItem(ItemKind::ItemBook);
  if (bg25* room = c25.get()) room->SetupKitan(false);
  if (setsRoute) isTrueEndRoute = true;
  // Loaded before Talk, so "1" comes from the "trueend" table.
  SetupTrueEndCSV();
  Talk("1");
  if (setsRoute) SetupVerticalArrow(0, false);
}

void Stage7::CustomFunc16() {
  isTrueEndRoute = true;
  if (auto* bottom = Bottom("CustomFunc16")) bottom->HideAll();
  SetupVerticalArrow(0, true);
  // This runs at every set-up of bg25 on the route, so earlier copies go first; placing alone
  // would only overwrite the field and leave an old object where it is.
  DelStage7_Masumi();
  DelPlaced(goStage7_Uwabami);
  DelPlaced(goStage7_Gareki);
  DelPlaced(mTextureFadeOut);
  DelPlaced(goStage7_Miko);
  DelArrow();
  // Masumi has to be in place before OnTap below reads goStage7_Masumi.
  CustomFunc10();
  SetupNawa();
  ChangeNawa();
  GameObject* room = Room25("CustomFunc16");
  GameObject* serpent = ChildOf(goStage7_Uwabami, kUwabami, room);
  if (bg25* r = c25.get()) r->SetupButtonForTrueEnd();
  OnTap(goStage7_Masumi.get(), &Stage7::TapMasumi);
  OnTap(serpent, &Stage7::TapSerpent);
  auto& audio = world().audio();
  // Coming back to bg25 does not start the music over.
  if (!audio.IsPlaying("bgm_danger")) audio.PlayMusic("bgm_danger");
}

void Stage7::TapSerpent() {
  // The piece works only when the monster of bg26 has vanished and it is the selected item;
  // holding it out too early gives "16" and keeps it.
  if (isObokoDisApper && Selected() == ItemKind::ItemMirrorPiece) {
    Arrows(false, false);
    Talk("12");
    if (auto* bar = goItemBarController.get()) bar->RemoveItem(ItemKind::ItemMirrorPiece);
    if (bg25* room = c25.get()) room->HideButtonForTrueEnd();
    return;
  }
  Talk("16");
}

void Stage7::TapMonsterBg26() {
  // The first tap opens "5" whatever is selected. After it only the leg has an effect; with
  // anything else selected the tap does nothing.
  if (!isBg26Talk) {
    Arrows(false, false);
    isBg26Talk = true;
    Talk("5");
    return;
  }
  if (Selected() != ItemKind::ItemLeg) return;
  isFuckedObokosamaBG26 = true;
  Talk("11");
  if (auto* bar = goItemBarController.get()) {
    bar->RemoveItem(ItemKind::ItemLeg);
    bar->DeSelectAllItem();
  }
  Arrows(false, false);
}

void Stage7::SetupMirrorPiece() { OnTap(PlaceNew(goMirrorPiece, kMirrorPieceTemplate, Middle()), &Stage7::getItemPiece); }

void Stage7::getItemPiece() {
  ShowConversationAtIndex("17");
  if (auto* bar = goItemBarController.get()) bar->AddItem(ItemKind::ItemMirrorPiece);
  isGetMirrorPiece = true;
  DelMirrorPiece();
}

void Stage7::OnIbukuroClick() {
  if (isUseMirrorPiece) return;
  SetupVerticalArrow(0, false);
  if (Selected() == ItemKind::ItemMirrorPiece) {
    // The piece is not removed from the bar, as TapSerpent asks for it later.
    isUseMirrorPiece = true;
    Talk("7");
  } else {
    Talk("6");
  }
}

void Stage7::CustomFunc17() {
  if (GameObject* stomach = goIbukuro.get()) {
    room::SetShown(stomach->Find("Sprite1"), false);
    room::SetShown(stomach->Find("Sprite2"), true);
    // After getItemLeg a rebuilt stomach must open without the leg, or one already taken would
    // show again.
    if (isGetLeg) room::SetShown(stomach->Find("Sprite2/Leg"), false);
  } else {
    Missing("CustomFunc17", "the stomach");
  }
  if (auto* bar = goItemBarController.get()) bar->DeSelectAllItem();
  HideAllBar();
  SetupVerticalArrow(0, true);
}

void Stage7::getItemLeg() {
  SetupVerticalArrow(0, false);
  ShowConversationAtIndex("9");
  if (auto* bar = goItemBarController.get()) bar->AddItem(ItemKind::ItemLeg);
  // Set before the check below, so the leg counts as taken even if the stomach has gone.
  isGetLeg = true;
  GameObject* stomach = goIbukuro.get();
  if (!stomach) return Missing("getItemLeg", "the stomach");
  room::SetShown(stomach->Find("Sprite2/Leg"), false);
}

}  // namespace game
