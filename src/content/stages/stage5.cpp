/*
 * Runs stage 5's rooms, pick-ups and three-minute countdown. RoomCase sends a room's set-up to its
 * Scene01 method, which places tappable objects, opens first-visit conversations and replays what
 * earlier steps changed. Taps and the numbered hooks set flags and open the next conversation, so
 * progress lives in the flags, while the placed objects come and go with the rooms. The countdown
 * itself only records that time is up; the bad end starts in bg28. Listeners and waits hold an
 * engine::Ref to the stage and test it before calling back.
 */
#include "content/stages/stage5.hpp"

#include "content/rooms/bg21.hpp"
#include "content/rooms/bg22.hpp"
#include "content/rooms/bg23.hpp"
#include "content/rooms/bg26.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/world.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/bars/timer_progress_bar_controller.hpp"
#include "stage/scene_game_controller.hpp"
#include "stage/views/bottom_view_controller.hpp"

namespace game {

using engine::GameObject;

// ---- helpers

void Stage5::Arrows(bool first, bool second) {
  SetupVerticalArrow(0, first);
  SetupVerticalArrow(1, second);
}

// Null covers both a missing controller and a missing view. Either is reported under the hook's
// name, so callers need only test the pointer.
BottomViewController* Stage5::Bottom(const char* hook) {
  BottomViewController* bottom = mSceneGameController ? mSceneGameController->goBottomView.get() : nullptr;
  if (!bottom) Missing(hook, "the bottom view");
  return bottom;
}

void Stage5::HideBottom(const char* hook) {
  if (auto* bottom = Bottom(hook)) bottom->HideAll();
}

TimerProgressBarController* Stage5::Bar(const char* hook) {
  auto* bar = mSceneGameController ? mSceneGameController->mProgressBar.get() : nullptr;
  if (!bar) Missing(hook, "the gauge bar");
  return bar;
}

// The layer's active state doubles as the sign that a picture is up: PutUpBadEndPicture does
// nothing while it is active, so hiding the layer here also makes room for a later picture.
void Stage5::FrontImageOff() {
  GameObject* front = goImageFront.get();
  if (!front || !front->activeSelf()) return;
  front->SetActive(false);
  RemoveAllChild(front);
}

// The top layer takes the black screen; the middle one takes the girl, the stone, the shard, the
// monster and the bad end's logo.
GameObject* Stage5::Layer(bool top) {
  auto* holder = mSceneGameController.get();
  if (!holder) return nullptr;
  return top ? holder->goTopObj.get() : holder->goMiddleObj.get();
}

GameObject* Stage5::PlaceTappable(engine::Ref<GameObject>& field, const char* path, void (Stage5::*tapped)()) {
  // Read before PlaceObject runs, because that call works on the same field and afterwards a new
  // object could not be told from an old one.
  const bool fresh = !field;
  GameObject* placed = PlaceObject(field, path, Layer(false));
  if (!placed) {
    Missing("placing", path);
    return nullptr;
  }
  // An object that was already there has its listener from the first placing, so one tap still
  // means one call.
  if (!fresh) return placed;
  engine::Ref<Stage5> self = this;
  AddEventListener(placed, "", [self, tapped] {
    if (auto* s = self.get()) (s->*tapped)();
  });
  return placed;
}

void Stage5::AddItem(ItemKind item, const char* hook) {
  if (auto* bar = goItemBarController.get()) return bar->AddItem(item);
  Missing(hook, "the item bar");
}

void Stage5::RemoveItem(ItemKind item, const char* hook) {
  if (auto* bar = goItemBarController.get()) return bar->RemoveItem(item);
  Missing(hook, "the item bar");
}

// Without an item bar nothing counts as selected, so the tap handlers take their empty-handed
// path.
bool Stage5::Selected(ItemKind item) {
  auto* bar = goItemBarController.get();
  return bar && bar->GetCurrentSeleted() == item;
}

// ---- hooks

void Stage5::CustomFunc00() {
  // The index starts as "1" and only some steps rewrite it: after "17" this opens "17" again,
  // while "6", "7", "8" and "10" are opened without being stored.
  Arrows(false, false);
  ShowConversationAtIndex(index);
}

void Stage5::CustomFunc01() {
  Arrows(true, true);
  HideBottom("CustomFunc01");
  FrontImageOff();
  bRandomMeet = true;
}

void Stage5::CustomFunc02() { PlaceTappable(goGirlBg28, kGirlTemplate, &Stage5::OnGirlBg28Click); }

void Stage5::CustomFunc03() {
  // The first visit to bg28 opens "3" without placing the girl, so she is placed here unless
  // CustomFunc02 has already done it.
  if (!goGirlBg28) CustomFunc02();
  bRandomMeet = false;
  bBGMChangeFlg = false;
  isGuageStart = true;
  StartMiniGame();
  HideBottom("CustomFunc03");
  SetupVerticalArrow(0, true);
  bExecGameOver = false;
}

void Stage5::CustomFunc04() {
  Arrows(false, false);
  if (GameObject* fade = mTextureFadeOut.get()) engine::TweenAlpha::Begin(fade, 1.0f, 0);
  // The wait matches the one-second fade, so the top panel is swept once the fade is through.
  // Nothing below waits for it: the girl goes and "5" opens at once.
  engine::Ref<Stage5> self = this;
  Wait(1.0f, [self] {
    if (auto* s = self.get()) s->SweepTopPanel();
  });
  DelGirlBg28();
  index = "5";
  ShowConversationAtIndex("5");
}

void Stage5::CustomFunc06() {
  ShowNawa();
  // Remembered because a newly placed girl has her rope hidden; Scene01_bg28 reads this flag to
  // show it again.
  isNawaApper = true;
  SetupVerticalArrow(0, true);
  HideBottom("CustomFunc06");
  FrontImageOff();
}

// The rope is a child of the girl, found by name, so it vanishes with her and can only be shown
// while she is placed.
void Stage5::ShowNawa() {
  GameObject* girl = goGirlBg28.get();
  GameObject* nawa = girl ? girl->Find("Nawa") : nullptr;
  if (!nawa) return Missing("the rope", girl ? "the girl's Nawa" : "the girl");
  nawa->SetActive(true);
  engine::Ref<Stage5> self = this;
  AddEventListener(nawa, "", [self] {
    if (self) self->OnNawaClick();
  });
}

void Stage5::CustomFunc07() {
  GameObject* girl = goGirlBg28.get();
  if (!girl) return;
  engine::TweenAlpha::Begin(girl, 1.0f, 0);
  // The delay equals the length of the fade, so she is destroyed when fully transparent. The field
  // is cleared at once, and from then on the stage counts her as gone although she is still
  // fading.
  world().Destroy(girl, 1.0);
  goGirlBg28.reset();
}

void Stage5::CustomFunc08() {
  // The girl goes on a middle row of the talk; a skip jumps over it.
  if (goGirlBg28) CustomFunc07();
  index = "11";
  ShowConversationAtIndex("11");
}

void Stage5::CustomFunc09() {
  if (goGirlBg28) CustomFunc07();
  ObokosamaApper("12");
  // From here bg21's door leads to "13", and bg28 no longer places the girl but calls the random
  // monster instead.
  isObokosamaApper = true;
  bRandomMeet = true;
}

// Differs from CustomFunc01 in that it leaves bRandomMeet as it was and clears bBGMChangeFlg.
void Stage5::CustomFunc10() {
  Arrows(true, true);
  HideBottom("CustomFunc10");
  FrontImageOff();
  bBGMChangeFlg = false;
}

void Stage5::CustomFunc11() {
  SetupVerticalArrow(0, false);
  index = "13";
  ShowConversationAtIndex("13");
}

void Stage5::CustomFunc15() {
  index = "16";
  ShowConversationAtIndex("16");
}

// ---- the stone, the mirror, its shard, the girl and her rope

void Stage5::TakePlaced(engine::Ref<GameObject>& field, const char* talk, ItemKind item, bool& taken,
                        const char* hook) {
  // For the stone this opens "6", adds ItemStone and sets isGetStone. That flag, not the emptied
  // field, is what keeps Scene01_bg27 from placing the stone again; isGetMirrorPiece does the same
  // for the shard in bg23.
  Arrows(false, false);
  ShowConversationAtIndex(talk);
  AddItem(item, hook);
  taken = true;
  DelPlaced(field);
}

void Stage5::getItemStone() { TakePlaced(goStoneBg27, "6", ItemKind::ItemStone, isGetStone, "getItemStone"); }

void Stage5::OnMirrorClick() {
  if (Selected(ItemKind::ItemStone)) {
    PlaySE("parin");
    // A missing room script costs only the changed sprite; the shard is still placed and the stone
    // still used up, so the stage can go on.
    if (auto* room = c23.get()) {
      room->ChangeMirrorSprite();
    } else {
      Missing("OnMirrorClick", "bg23's script");
    }
    SetupMirrorPiece();
    isUseStone = true;
    RemoveItem(ItemKind::ItemStone, "OnMirrorClick");
    return;
  }
  ShowNoticeAtIndex(isUseStone ? "53" : "52");
}

void Stage5::SetupMirrorPiece() { PlaceTappable(goMirrorPiece, kMirrorPieceTemplate, &Stage5::getItemPiece); }

void Stage5::getItemPiece() {
  TakePlaced(goMirrorPiece, "7", ItemKind::ItemMirrorPiece, isGetMirrorPiece, "getItemPiece");
}

void Stage5::OnGirlBg28Click() {
  // The time ran out while the player stood here: what coming in now would give, the bad end.
  if (isOver) return TooLate();
  // The shard must be the selected item, not merely owned. It stays in the bar here, because
  // OnNawaClick needs it selected once more and removes it then.
  if (!Selected(ItemKind::ItemMirrorPiece)) {
    index = "17";
    ShowConversationAtIndex("17");
    return;
  }
  isSpecialBGM = false;
  bBGMChangeFlg = true;
  bExecGameOver = true;
  SetupVerticalArrow(0, false);
  ShowConversationAtIndex("8");
  if (auto* bar = Bar("OnGirlBg28Click")) bar->Pause(true);
}

void Stage5::OnNawaClick() {
  // A tap on the rope without the shard selected passes silently, unlike a tap on the girl, which
  // opens "17".
  if (!Selected(ItemKind::ItemMirrorPiece)) return;
  isNawaApper = false;
  SetupVerticalArrow(0, false);
  ShowConversationAtIndex("10");
  RemoveItem(ItemKind::ItemMirrorPiece, "OnNawaClick");
}

// ---- the three minutes

void Stage5::StartMiniGame() {
  bExecGameOver = false;
  auto* bar = Bar("StartMiniGame");
  if (!bar) return;
  bar->SetStage5MiniGame();
  // The report is subscribed to before the bar's routine starts, so the first one is not missed.
  engine::Ref<Stage5> self = this;
  bar->CurrentTimerDelegate += [self](float elapsed) {
    if (self) self->OnMiniGameTime(elapsed);
  };
  bar->StartRoutine("AddEffectBar");
}

void Stage5::OnMiniGameTime(float elapsed) {
  auto* bar = Bar("the three minutes");
  if (!bar) return;
  // A report of 12.5 just updates the gauge. The closing -1 fails the test, pauses the bar and
  // sets isOver; no conversation opens here, since the player may be in another room. Entering
  // bg28 or tapping the girl acts on the flag.
  if (elapsed > 0) {
    bar->UpdatemProgressBarEffect();
    return;
  }
  bar->Pause(true);
  isOver = true;
}

void Stage5::TooLate() {
  index = "4";
  SetupVerticalArrow(0, false);
  ShowConversationAtIndex("4");
}

// ---- start and end

void Stage5::StartSteps() { Arrows(false, false); }

void Stage5::CleanUp() {
  // These objects hang on the controller's layers rather than in a room, so the stage takes them
  // down itself: the monster and its effect, the black screen, then the placed items.
  CustomFunc16();
  CustomFunc17();
  DelGirlBg28();
  DelStoneBg27();
  DelMirrorPiece();
}

// ---- room cases

void Stage5::RoomCase(StageScene phase, const std::string& room, GameObject* obj) {
  if (phase != StageScene::Scene01) return;
  RunCase<Stage5>(*this,
                  {{"bg21", &Stage5::Scene01_bg21},
                   {"bg22", &Stage5::Scene01_bg22},
                   {"bg23", &Stage5::Scene01_bg23},
                   {"bg24", &Stage5::Scene01_bg24},
                   {"bg26", &Stage5::Scene01_bg26},
                   {"bg27", &Stage5::Scene01_bg27},
                   {"bg28", &Stage5::Scene01_bg28}},
                  room, obj);
}

void Stage5::Scene01_bg21(GameObject* obj) {
  auto* room = ScriptOf<bg21>(obj, "SetupRoomScene01 bg21");
  // Stored before the null test, so a room without its script clears the old reference instead of
  // leaving it in place.
  c21 = room;
  if (!room) return;
  room->SetupSpriteDoor("bg21_tobira2");
  room->SetupDoorCollider();
  SetupVerticalArrow(1, false);
  // Until the monster has appeared the door keeps its base behaviour; afterwards a tap goes to
  // CustomFunc11.
  if (!isObokosamaApper) return room->OnDoorClickBase();
  engine::Ref<Stage5> self = this;
  room->OnDoorClick([self] {
    if (self) self->CustomFunc11();
  });
}

void Stage5::Scene01_bg22(GameObject* obj) {
  // The shard lies over the room, not in it, and would still show here after leaving bg23. bg24,
  // bg26, bg27 and bg28 clear away their neighbours' objects for the same reason.
  DelMirrorPiece();
  if (auto* room = ScriptOf<bg22>(obj, "SetupRoomScene01 bg22")) room->SetupYukaita(false);
}

void Stage5::Scene01_bg23(GameObject* obj) {
  auto* room = ScriptOf<bg23>(obj, "SetupRoomScene01 bg23");
  c23 = room;
  if (!room) return;
  if (GameObject* mirror = room->goMirror.get()) {
    engine::Ref<Stage5> self = this;
    AddEventListener(mirror, "", [self] {
      if (self) self->OnMirrorClick();
    });
  } else {
    Missing("SetupRoomScene01 bg23", "goMirror");
  }
  // Replays the broken mirror on a return visit. With the stone used and the shard not taken, both
  // the shard and the changed sprite come back; once it is taken, only the sprite does.
  if (!isUseStone) return;
  if (!isGetMirrorPiece) SetupMirrorPiece();
  room->ChangeMirrorSprite();
}

void Stage5::Scene01_bg24(GameObject*) { DelMirrorPiece(); }

void Stage5::Scene01_bg26(GameObject* obj) {
  // Only the first visit opens "2" and stops random meetings, which stay off until CustomFunc01 or
  // CustomFunc09 allows them again.
  if (!isBG26Gone) {
    bRandomMeet = false;
    index = "2";
    Arrows(false, false);
    ShowConversationAtIndex("2");
    isBG26Gone = true;
  }
  DelStoneBg27();
  OfferEDItem(ScriptOf<bg26>(obj, "bg26 ED item"));
}

void Stage5::Scene01_bg27(GameObject*) {
  DelGirlBg28();
  if (!isGetStone) PlaceTappable(goStoneBg27, kStoneTemplate, &Stage5::getItemStone);
}

void Stage5::Scene01_bg28(GameObject*) {
  DelStoneBg27();
  // The first visit leaves the girl to the hooks and only opens "3"; later visits place her
  // directly until the monster has appeared.
  if (!isBG28Gone) {
    bRandomMeet = false;
    bExecGameOver = false;
    index = "3";
    SetupVerticalArrow(0, false);
    ShowConversationAtIndex("3");
    isBG28Gone = true;
  } else if (!isObokosamaApper) {
    CustomFunc02();
  }
  if (isObokosamaApper) CallRandomObokosama();
  // Comes after the placing, since ShowNawa needs the girl. Time running out takes precedence, so
  // the rope is not offered again once isOver is set.
  if (isOver) {
    TooLate();
  } else if (isNawaApper && goGirlBg28) {
    ShowNawa();
  }
}

// ---- by name

const engine::MethodTable& Stage5::Methods() const {
  static const engine::MethodTable table = [this] {
    // The qualified call reaches the frame's table directly; a virtual call would come back into
    // this method while its static table is still being built. The table is built on the first
    // call and shared after that.
    engine::MethodTable t(&this->StageFrame::Methods());
    // Names used as strings must match these entries: CustomFunc05 passes "SetupBadEndLogo" and
    // SetupBadEndLogo starts "MoveToTitle", so a rename has to be made in both places.
    t.Add("ChangeBlackAlpha", &Stage5::ChangeBlackAlpha)
        .Add("getItemStone", &Stage5::getItemStone)
        .Add("OnMirrorClick", &Stage5::OnMirrorClick)
        .Add("SetupMirrorPiece", &Stage5::SetupMirrorPiece)
        .Add("getItemPiece", &Stage5::getItemPiece)
        .Add("OnGirlBg28Click", &Stage5::OnGirlBg28Click)
        .Add("OnNawaClick", &Stage5::OnNawaClick)
        .Add("StartMiniGame", &Stage5::StartMiniGame)
        .Add("SetupBadEndLogo", &Stage5::SetupBadEndLogo)
        .Add("MoveToTitle", &Stage5::MoveToTitle)
        .Add("DelGirlBg28", &Stage5::DelGirlBg28)
        .Add("DelStoneBg27", &Stage5::DelStoneBg27)
        .Add("DelMirrorPiece", &Stage5::DelMirrorPiece);
    return t;
  }();
  return table;
}

}  // namespace game
