/*
 * Runs a stage of item puzzles in five phases, with a timed chase across the last two. RoomCase
 * sends each entered room to the method for its phase, which builds it from the stage's flags and
 * attaches tap callbacks; those change the flags and the item bar and open conversations. The
 * chase lives in the gauge bar: its countdown calls OnTimer, and a timeout leads through pause,
 * damage effect and gauge check to game over or conversation "18". Entering a listed phase's room
 * resets the countdown while isStartMiniGame is set. Delayed callbacks test their Ref to the stage
 * before using it.
 */
#include "content/stages/stage3.hpp"

#include <cstdio>

#include "content/rooms/bg03.hpp"
#include "content/rooms/bg04.hpp"
#include "content/rooms/bg05.hpp"
#include "content/rooms/bg06.hpp"
#include "content/rooms/bg08.hpp"
#include "content/rooms/bg11.hpp"
#include "content/rooms/bg18.hpp"
#include "content/rooms/bg20.hpp"
#include "content/rooms/bgBlack.hpp"
#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/bars/timer_progress_bar_controller.hpp"
#include "stage/script_set.hpp"
#include "stage/stage_ui.hpp"
#include "stage/views/bottom_view_controller.hpp"

namespace game {

using engine::GameObject;

namespace {
// The common notice of a door that will not open.
constexpr const char* kLockedNotice = "7";
// Seconds after bg04's box or food tap before the room shows its new state.
constexpr float kBg04Again = 0.25f;

// Takes the tap handlers off the object but leaves the object itself, so an action that may happen
// once cannot be repeated before the room is set up again.
void ClearTaps(GameObject* object) {
  if (auto* listener = engine::UIEventListener::Get(object)) listener->onClick.Clear();
}
}  // namespace

std::string CountdownText(float seconds) {
  char text[32];
  // Seven significant digits are written and the text is then cut to four characters, without
  // rounding: 12.3456 gives "12.3", 3.999 gives "3.99", and 4 stays "4". A float carries about
  // seven digits, so 12.3 is not printed with the noise of its conversion to double.
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(seconds));
  return std::string(text).substr(0, 4);
}

// ---- start and go-to

void Stage3::StartSteps() {
  if (auto* room = ShownRoomScript<bg04>("bg04", "Start")) room->Stage3_DinnerImage();
}

void Stage3::OnGoto(GotoTarget target) {
  // Going outside is remembered for phase 3, where bg03 gets another set-up and bg04 opens "12"
  // once this is true.
  if (target == GotoTarget::Goto_Floor2_Outside) isOutsideGone = true;
}

// ---- hooks

void Stage3::CustomFunc00() {
  ShowNavigationBar();
  // bg04 is already on screen, so its phase 1 taps are attached here instead of through a room
  // change.
  if (GameObject* room = ShownRoom("bg04", "CustomFunc00")) SetupRoomScene01(room);
}

void Stage3::CustomFunc01() { ShowNavigationBar(); }

void Stage3::CustomFunc02() {
  mCurrentScene = StageScene::Scene02;
  ShowNavigationBar();
  // The closet is refreshed with an empty callback. The one that gives the blanket is attached by
  // Scene02_bg05, when bg05 is set up in phase 2.
  if (auto* room = ShownRoomScript<bg05>("bg05", "CustomFunc02")) room->SetupStage03_BottomCloset(isDoorBG03Tapped, {});
}

void Stage3::CustomFunc03() {
  mCurrentScene = StageScene::Scene03;
  mCurrentFloor.CurrentIndex(1);
  ShowNavigationBar();
}

void Stage3::CustomFunc04() {
  if (auto* room = ShownRoomScript<bg03>("bg03", "CustomFunc04"))
    if (GameObject* go = room->oButtonGo.get()) go->SetActive(true);
  ShowNavigationBar();
}

void Stage3::CustomFunc05() {
  mCurrentScene = StageScene::Scene04;
  ShowNavigationBar();
}

// Random meetings are switched off here, and EndMiniGame switches them and the music flag on
// again. The floor is loaded before the cursor moves because index 3 counts within the new floor.
void Stage3::CustomFunc06() {
  bRandomMeet = false;
  bBGMChangeFlg = false;
  if (auto* data = Maps()) SetupFloor(data->Map_Floor2_Outsite, 0);
  mCurrentFloor.CurrentIndex(3);
  ShowNavigationBar();
}

void Stage3::CustomFunc07() {
  if (GameObject* room = ShownRoom("bgBlack", "CustomFunc07")) {
    // The button is kept in a member because CustomFunc08 needs it again: this hook hides the way
    // on, that one shows it. CustomFunc07 must therefore have run first.
    bg11_button_back = room->Find("Go_Navi/Button_Go");
    if (GameObject* button = bg11_button_back.get()) {
      button->SetActive(false);
    } else {
      Missing("CustomFunc07", "Go_Navi/Button_Go");
    }
  }
  ShowConversationAtIndex("20");
}

void Stage3::CustomFunc08() {
  auto& audio = world().audio();
  if (!audio.IsPlaying("bgm_main")) audio.PlayMusic("bgm_main", 1, 0, true);
  HideAllBar();
  GameObject* button = bg11_button_back.get();
  // Without the button the hook stops after its log line, with the bars already hidden and no tap
  // attached.
  if (!button) return Missing("CustomFunc08", "the dark room's way on");
  button->SetActive(true);
  engine::Ref<Stage3> self = this;
  room::OnTap(button, [self] {
    // The first callback exchanges the dark room for bg11, the second waits one second and opens
    // "21". Both test the stage again, since each runs at its own later time.
    if (!self) return;
    self->FadeOutInScreenAnimation([self] { if (self) self->ShowRoom("bg11"); },
                                   [self] { if (self) self->Wait(1.0f, self->Opens("21")); });
  });
}

void Stage3::CustomFunc09() {
  mCurrentScene = StageScene::Scene05;
  if (auto* room = ShownRoomScript<bg08>("bg08", "CustomFunc09")) room->ShowArror();
  ShowNavigationBar();
  // The flag is set before the countdown starts; RoomCase and the phase 5 rooms read it, not the
  // bar, to know that the chase is on.
  isStartMiniGame = true;
  StartMiniGame();
}

void Stage3::CustomFunc10() {
  ResetMiniGame();
  // With the navigation already up, there is no overlay to take down, so showing it again is
  // enough. Otherwise the front picture is switched off and emptied, and the bottom view hidden.
  if (isNavigationShow()) {
    ShowNavigationBar();
    return;
  }
  if (GameObject* front = goImageFront.get(); front && front->activeSelf()) {
    front->SetActive(false);
    RemoveAllChild(front);
  }
  if (auto* bottom = mSceneGameController ? mSceneGameController->goBottomView.get() : nullptr) bottom->HideAll();
}

void Stage3::CustomFunc11() {
  HideAllBar();
  auto* bottom = mSceneGameController ? mSceneGameController->goBottomView.get() : nullptr;
  if (!bottom) return Missing("CustomFunc11", "the bottom view");
  engine::Ref<Stage3> self = this;
  // The callback belongs to the board. After it runs, the quake follows 0.1 s later and "25"
  // another 0.5 s after that, each wait testing the stage anew.
  bottom->SetupBoardGame([self] {
    if (!self) return;
    self->Wait(0.1f, [self] {
      if (!self) return;
      self->PlaySE("kaijyou");
      self->startQuake();
      self->Wait(0.5f, self->Opens("25"));
    });
  });
}

void Stage3::CustomFunc12() {
  // With this set, the next tap on bg18's door opens the new way instead of the board.
  isReslovedMinigame = true;
  ShowNavigationBar();
}

void Stage3::CustomFunc13() {
  // The cursor is moved first, then the shown bg18 gets its phase 5 set-up directly, which
  // attaches the door handler if the chase is over.
  mCurrentFloor.CurrentIndex(3);
  if (GameObject* room = ShownRoom("bg18", "CustomFunc13")) SetupRoomScene05(room);
  ShowNavigationBar();
}

void Stage3::CustomFunc14() {
  auto* bottom = mSceneGameController ? mSceneGameController->goBottomView.get() : nullptr;
  if (GameObject* window = bottom ? bottom->goConversation.get() : nullptr) window->SetActive(false);
}

void Stage3::ViewAdsCallback() {
  if (auto* panel = mSceneGameController ? mSceneGameController->goTopPanel.get() : nullptr) panel->depth = 200;
  // The effect's pictures are swept before the conversation opens. The amount passed to the gauge
  // is negative, the opposite sign of the 40 that a caught player is charged in EffectCaughtUp.
  ClearTopPanel();
  if (auto* bar = Bar()) bar->DamagePercent(-50);
  ShowConversationAtIndex("18");
}

// ---- the chase

TimerProgressBarController* Stage3::Bar() {
  // Each failed lookup logs a line, and callers test the result, so a scene without the bar runs
  // on without a chase.
  auto* bar = mSceneGameController ? mSceneGameController->mProgressBar.get() : nullptr;
  if (!bar) Missing("the chase", "the gauge bar");
  return bar;
}

void Stage3::StartMiniGame() {
  auto* holder = mSceneGameController.get();
  if (GameObject* ad = holder ? holder->goADButton.get() : nullptr) ad->SetActive(false);
  if (auto* label = holder ? holder->lb_TestTimer.get() : nullptr) label->gameObject()->SetActive(true);
  auto* bar = Bar();
  if (!bar) return;
  // Once per stage: a second handler would run a second damage effect on every timeout.
  if (!timerHooked_) {
    engine::Ref<Stage3> self = this;
    bar->CurrentTimerDelegate += [self](float seconds) {
      if (self) self->OnTimer(seconds);
    };
    timerHooked_ = true;
  }
  // The countdown starts after the handler has been attached, so its first report already reaches
  // OnTimer.
  bar->StartCountdown();
}

void Stage3::OnTimer(float seconds) {
  // Time left only refreshes the label. Zero or less is a timeout: the bar is paused before the
  // effect begins, and the label keeps its last positive value.
  if (seconds > 0) {
    auto* label = mSceneGameController ? mSceneGameController->lb_TestTimer.get() : nullptr;
    if (label) ui::SetText(label, CountdownText(seconds));
    return;
  }
  PauseMiniGame();
  ShowEffectDamages();
}

void Stage3::ResetMiniGame() {
  if (auto* bar = Bar()) bar->ResetCountdown();
}

void Stage3::PauseMiniGame() {
  if (auto* bar = Bar()) bar->Pause(true);
}

void Stage3::EndMiniGame() {
  // Clearing the flag changes phase 5 as a whole: room entries no longer reset the countdown, bg11
  // drops its picture puzzle, and bg18 begins to answer taps on its door.
  isStartMiniGame = false;
  PauseMiniGame();
  ShowConversationAtIndex("19");
  if (auto* label = mSceneGameController ? mSceneGameController->lb_TestTimer.get() : nullptr)
    label->gameObject()->SetActive(false);
  bBGMChangeFlg = true;
  bRandomMeet = true;
}

// ---- the damage effect

GameObject* Stage3::EffectTexture(const char* name, int depth, float seconds, bool pingPong) {
  // Makes one full-screen picture of the effect, starting at alpha 0 and fading to 1 in the given
  // seconds. Null comes back when the panel, the template or the new object is missing, and
  // callers store it in a Ref that they test before use.
  auto* holder = mSceneGameController.get();
  auto* panel = holder ? holder->goTopPanel.get() : nullptr;
  if (!panel || !holder->TexturePrefabsRef) {
    Missing("ShowEffectDamages", std::string("the top panel for BG/") + name);
    return nullptr;
  }
  GameObject* texture = AddChild(panel->gameObject(), holder->TexturePrefabsRef.path);
  if (!texture) return nullptr;
  if (auto* picture = texture->GetComponent<engine::Texture>()) {
    picture->SetTexture(std::string("BG/") + name);
    picture->depth = depth;
  }
  ui::SetAlpha(texture, 0);
  // A ping-pong fade swings between the two ends without finishing, so EffectEnd has to stop it or
  // change its style.
  if (auto* fade = engine::TweenAlpha::Begin(texture, seconds, 1); fade && pingPong)
    fade->style = engine::Tweener::Style::PingPong;
  return texture;
}

void Stage3::ShowEffectDamages() {
  if (auto* cam = goCamera.get()) cam->SetEnabled(false);
  HideAllBar();
  ClearData();
  PlaySE("dotadota");
  engine::Ref<Stage3> self = this;
  // The waits are nested, so their times add up: the figure appears at 2.7 s, the player is caught
  // at 4.2 s and EffectEnd runs at 7.2 s. The pictures are kept in members because the later steps
  // fade and remove them.
  Wait(2.7f, [self] {
    if (!self) return;
    self->effectChara_ = self->EffectTexture("chara3_effect", 102, 0.5f, false);
    self->effectSpeed_ = self->EffectTexture("effect_speed", 103, 0.2f, true);
    self->PlaySE("karakra");
    self->Wait(1.5f, [self] {
      if (!self) return;
      self->EffectCaughtUp();
      self->Wait(3.0f, [self] {
        if (self) self->EffectEnd();
      });
    });
  });
}

void Stage3::EffectCaughtUp() {
  effectLed_ = EffectTexture("effect_led", 103, 0.5f, true);
  effectBlood_ = EffectTexture("effect_blood", 104, 1.0f, false);
  // The blood covers the screen and keeps every tap off the room until it has gone.
  if (GameObject* blood = effectBlood_.get()) blood->AddComponent<engine::BoxCollider>();
  // The gauge is charged here, three seconds before EffectEnd reads it to choose between game over
  // and going on.
  if (auto* bar = Bar()) bar->DamagePercent(40);
  PlaySE("busya");
  startQuake();
}

void Stage3::EffectEnd() {
  auto* bar = Bar();
  // An empty gauge is the game-over way; without a bar the other branch is taken, so a missing
  // gauge cannot end the game.
  if (bar && bar->CurrentProgressBarValue() == 0) {
    // Every picture fades back and goes, the blood's tap blocker with it: after a recovery the
    // player must be able to tap the room again.
    if (GameObject* led = effectLed_.get())
      if (auto* fade = led->GetComponent<engine::TweenAlpha>()) fade->Sample(1);
    // The loop goes over pointers to the four members, and an entry that was never made or has
    // gone is skipped. A picture without a fade has no end to wait for and is destroyed at once.
    for (auto* field : {&effectChara_, &effectSpeed_, &effectLed_, &effectBlood_}) {
      GameObject* texture = field->get();
      if (!texture) continue;
      auto* fade = texture->GetComponent<engine::TweenAlpha>();
      if (!fade) {
        world().Destroy(texture);
        continue;
      }
      // A ping-pong fade never ends; on the way back each plays once.
      fade->style = engine::Tweener::Style::Once;
      // The picture is held by Ref because something else may destroy it during the fade; the
      // handler then finds null and does nothing. It is attached before the fade is turned round,
      // so the end cannot be missed.
      engine::Ref<GameObject> held = texture;
      fade->AddOnFinished([held] {
        if (auto* t = held.get()) t->world().Destroy(t);
      });
      fade->PlayReverse();
    }
    // The game-over branch is entered at once, while the pictures are still fading.
    BranchGameOver();
    return;
  }
  engine::Ref<Stage3> self = this;
  if (GameObject* blood = effectBlood_.get())
    if (auto* fade = blood->GetComponent<engine::TweenAlpha>()) {
      engine::Ref<engine::TweenAlpha> held = fade;
      fade->AddOnFinished([self, held] {
        if (!self) return;
        if (auto* f = held.get()) f->world().Destroy(f);
        self->Wait(0.5f, [self] {
          if (auto* cam = self ? self->goCamera.get() : nullptr) cam->SetEnabled(true);
        });
      });
      fade->PlayReverse();
    }
  // Only the tween is destroyed, which stops the blinking; the picture itself stays until the top
  // panel is swept.
  if (GameObject* led = effectLed_.get())
    if (auto* blink = led->GetComponent<engine::TweenAlpha>()) world().Destroy(blink);
  GameObject* chara = effectChara_.get();
  auto* fade = chara ? chara->GetComponent<engine::TweenAlpha>() : nullptr;
  // The figure's fade normally carries the ending. Without it the panel is cleared and "18" opened
  // right here, so the chase still has a way on.
  if (!fade) {
    ClearTopPanel();
    ShowConversationAtIndex("18");
    return;
  }
  // The same ending as above, run when the figure has faded back, which takes the half second its
  // fade-in was given.
  fade->AddOnFinished([self] {
    if (!self) return;
    self->ClearTopPanel();
    self->ShowConversationAtIndex("18");
  });
  fade->PlayReverse();
}

// The effect's pictures go; an open menu stays for its own close to take away.
void Stage3::ClearTopPanel() { SweepTopPanel(); }

// ---- room cases

void Stage3::RoomCase(StageScene phase, const std::string& room, GameObject* obj) {
  using S = Stage3;
  // bg20 leads to the same collectibles method in each of the phases. Phases 3 and 4 share the one
  // for bg05, which looks at the phase itself.
  switch (phase) {
    case StageScene::Scene01:
      RunCase<S>(*this,
                 {{"bg03", &S::Scene01_bg03},
                  {"bg04", &S::Scene01_bg04},
                  {"bg05", &S::Scene01_bg05},
                  {"bg20", &S::Collectibles_bg20}},
                 room, obj);
      break;
    case StageScene::Scene02:
      RunCase<S>(*this,
                 {{"bg20", &S::Collectibles_bg20}, {"bg05", &S::Scene02_bg05}, {"bg03", &S::Scene02_bg03}},
                 room, obj);
      break;
    case StageScene::Scene03:
      RunCase<S>(*this,
                 {{"bg03", &S::Scene03_bg03},
                  {"bg04", &S::Scene03_bg04},
                  {"bg05", &S::Scene0304_bg05},
                  {"bg20", &S::Collectibles_bg20}},
                 room, obj);
      break;
    case StageScene::Scene04:
      // Each room reached in time buys the chase four more seconds.
      if (isStartMiniGame) ResetMiniGame();
      RunCase<S>(*this,
                 {{"bg08", &S::Scene04_bg08},
                  {"bg03", &S::Scene04_bg03},
                  {"bg05", &S::Scene0304_bg05},
                  {"bg20", &S::Collectibles_bg20}},
                 room, obj);
      break;
    case StageScene::Scene05:
      // The chase goes on into phase 5, so the countdown is reset here by the same rule; once
      // EndMiniGame has cleared the flag, entering a room leaves the bar alone.
      if (isStartMiniGame) ResetMiniGame();
      RunCase<S>(*this,
                 {{"bg03", &S::Scene05_bg03},
                  {"bg05", &S::Scene05_bg05},
                  {"bg11", &S::Scene05_bg11},
                  {"bg18", &S::Scene05_bg18},
                  {"bg20", &S::Collectibles_bg20}},
                 room, obj);
      break;
  }
}

bool Stage3::IsShown(GameObject* obj) {
  // A room counts as shown while it is alive and a direct child of the background object; null
  // gives false.
  auto* bg = goTextureBG.get();
  return obj && obj->alive() && bg && obj->parent() == bg->gameObject();
}

void Stage3::SetupBg04Later(GameObject* obj) {
  engine::Ref<Stage3> self = this;
  engine::Ref<GameObject> shown = obj;
  // The short wait leaves the tapped state on screen before the room is rebuilt. The callers set
  // their flags before it ends, so the set-up reads the new state.
  Wait(kBg04Again, [self, shown] {
    if (!self) return;
    // Left and come back meanwhile, the new room was already set up from the flags.
    if (GameObject* o = shown.get(); o && self->IsShown(o)) self->SetupRoomScene01(o);
  });
}

void Stage3::Scene01_bg03(GameObject* obj) {
  auto* room = ScriptOf<bg03>(obj, "SetupRoomScene01 bg03");
  if (!room) return;
  engine::Ref<Stage3> self = this;
  // In phase 1 the door only answers with a sound and the common notice, and no flag is set, so
  // each tap does the same.
  room->SetupDoorClicked([self] {
    if (!self) return;
    self->PlaySE("akanai");
    self->ShowNoticeAtIndex(kLockedNotice);
  });
}

void Stage3::Scene01_bg04(GameObject* obj) {
  auto* room = ScriptOf<bg04>(obj, "SetupRoomScene01 bg04");
  if (!room) return;
  engine::Ref<Stage3> self = this;
  engine::Ref<GameObject> shown = obj;
  engine::Ref<bg04> r = room;
  // The flags give three states: towel not taken, towel taken, food taken. They are tested in that
  // order, and each tap that moves on asks for a new set-up 0.25 s later, which lands in the next
  // state.
  if (!isTenuguiGot) {
    room->Setup_Dinner(Opens("1"));
    room->SetupStage03_01([self, shown, r] {
      if (!self) return;
      self->ShowConversationAtIndex("2");
      if (auto* items = self->goItemBarController.get()) items->AddItem(ItemKind::ItemTowel);
      self->isTenuguiGot = true;
      // The tap is cleared because the room keeps its old handler until the new set-up, and a
      // second tap within 0.25 s would add another towel.
      if (auto* rr = r.get()) ClearTaps(rr->oTrigger_FoodS3.get());
      self->SetupBg04Later(shown.get());
    });
    return;
  }
  if (isFoodGotten) {
    // Last state: nothing is left to take, and the dinner's callback now opens "27" where it was
    // "1" at first.
    room->Setup_Dinner_Done(Opens("27"));
    return;
  }
  room->SetupStage03_02([self, shown, r] {
    if (!self) return;
    auto* items = self->goItemBarController.get();
    // The towel must be selected, not merely owned. Any other selection, or no item bar, repeats
    // "1" and leaves the flags and the handler as they are, so the player can try again.
    if (!items || items->GetCurrentSeleted() != ItemKind::ItemTowel) {
      self->ShowConversationAtIndex("1");
      return;
    }
    if (auto* rr = r.get()) ClearTaps(rr->oTrigger_FoodS3.get());
    self->ShowConversationAtIndex("3");
    // The towel is turned into the towel with food, then the selection is dropped. Scene01_bg05
    // asks for the new item, which the player thus has to select again.
    items->TowelChangeToTowelFood();
    items->DeSelectAllItem();
    self->isFoodGotten = true;
    self->SetupBg04Later(shown.get());
  });
}

void Stage3::Scene01_bg05(GameObject* obj) {
  auto* room = ScriptOf<bg05>(obj, "SetupRoomScene01 bg05");
  if (!room) return;
  engine::Ref<Stage3> self = this;
  room->SetupStage03_TopCloset(isFoodGotten, [self] {
    // isFoodHiden makes this work once. Without the wrapped food selected the tap passes silently,
    // with no notice and no change.
    if (!self || self->isFoodHiden) return;
    auto* items = self->goItemBarController.get();
    if (!items || items->GetCurrentSeleted() != ItemKind::ItemTowelWithFood) return;
    self->ShowConversationAtIndex("4");
    self->isFoodHiden = true;
    items->RemoveItem(ItemKind::ItemTowelWithFood);
  });
}

void Stage3::Collectibles_bg20(GameObject* obj) {
  auto* room = ScriptOf<bg20>(obj, "bg20 collectibles");
  OfferProfileCard(room);
  OfferEDItem(room);
}

void Stage3::Scene02_bg05(GameObject* obj) {
  auto* room = ScriptOf<bg05>(obj, "SetupRoomScene02 bg05");
  if (!room) return;
  engine::Ref<Stage3> self = this;
  engine::Ref<bg05> r = room;
  // The closet is told whether the door in bg03 was tried. The callback gives the blanket once,
  // guarded by isItem01Gotten, and hides it in the room at once.
  room->SetupStage03_BottomCloset(isDoorBG03Tapped, [self, r] {
    if (!self || self->isItem01Gotten) return;
    self->ShowConversationAtIndex("7");
    if (auto* items = self->goItemBarController.get()) items->AddItem(ItemKind::ItemBlanket);
    self->isItem01Gotten = true;
    if (auto* rr = r.get()) rr->HideFutonItem();
  });
  // A newly made room knows nothing of the earlier pick-up, so the blanket is hidden again from
  // the flag.
  if (isItem01Gotten) room->HideFutonItem();
  room->SetupStage03_Futon(isItemFutonUsed, [self, r] {
    if (!self) return;
    auto* items = self->goItemBarController.get();
    // The futon needs the blanket selected; otherwise a common notice appears and nothing is used
    // up. On success the room is changed through its script at once, and isItemFutonUsed brings
    // that state back on later visits.
    if (!items || items->GetCurrentSeleted() != ItemKind::ItemBlanket) {
      self->ShowNoticeAtIndex(kFutonNotice);
      return;
    }
    self->isItemFutonUsed = true;
    if (auto* rr = r.get()) rr->SetupStage03_FutonChanged();
    self->ShowConversationAtIndex("8");
    items->DeSelectAllItem();
    items->RemoveItem(ItemKind::ItemBlanket);
  });
}

void Stage3::Scene02_bg03(GameObject* obj) {
  auto* room = ScriptOf<bg03>(obj, "SetupRoomScene02 bg03");
  if (!room) return;
  engine::Ref<Stage3> self = this;
  room->SetupDoorClicked([self] {
    if (!self) return;
    self->PlaySE("akanai");
    self->ShowConversationAtIndex("6");
    // Scene02_bg05 passes this flag to the closet, so trying the door takes effect there when bg05
    // is next set up.
    self->isDoorBG03Tapped = true;
  });
}

void Stage3::Scene03_bg03(GameObject* obj) {
  auto* room = ScriptOf<bg03>(obj, "SetupRoomScene03 bg03");
  if (!room) return;
  // Before the trip outside, a tap on the door hides the bars, shuts it with an animation and then
  // opens "11". Afterwards bg03 gets the plain set-up and this handler is not attached.
  if (isOutsideGone) {
    room->SetupStage01_Scene02();
    return;
  }
  engine::Ref<Stage3> self = this;
  engine::Ref<bg03> r = room;
  room->SetupDoorClicked([self, r] {
    if (!self) return;
    self->HideAllBar();
    if (auto* rr = r.get()) rr->CloseDoorWithAnimation(self->Opens("11"));
  });
}

void Stage3::Scene03_bg04(GameObject* obj) {
  (void)obj;
  // No flag limits this: as long as phase 3 lasts, each set-up of bg04 after the trip outside
  // opens "12".
  if (isOutsideGone) ShowConversationAtIndex("12");
}

void Stage3::Scene0304_bg05(GameObject* obj) {
  auto* room = ScriptOf<bg05>(obj, "bg05 after the futon");
  if (!room) return;
  room->SetupStage03_Scene03();
  // The addition needs both phase 4 and a tap on bg03's door in that phase. isDoorBG03Tapped from
  // phase 2 does not count, which is why the door has a second flag.
  if (mCurrentScene == StageScene::Scene04 && isDoorBG03_scene04Tapped) room->SetupStage03_Scene04(Opens("14"));
}

void Stage3::Scene04_bg08(GameObject* obj) {
  // The scene plays on the first entry only. The flag is set before the script is looked up, so
  // "17" opens once even if the room lacks it.
  if (isShowConversation17) return;
  isShowConversation17 = true;
  if (auto* room = ScriptOf<bg08>(obj, "SetupRoomScene04 bg08")) room->HideArror();
  ShowConversationAtIndex("17");
}

void Stage3::Scene04_bg03(GameObject* obj) {
  auto* room = ScriptOf<bg03>(obj, "SetupRoomScene04 bg03");
  if (!room) return;
  engine::Ref<Stage3> self = this;
  room->SetupDoorClicked([self] {
    if (!self) return;
    self->PlaySE("akanai");
    // This lets Scene0304_bg05 offer conversation "14" the next time bg05 is entered.
    self->isDoorBG03_scene04Tapped = true;
    self->ShowConversationAtIndex("13");
  });
}

void Stage3::Scene05_bg03(GameObject* obj) {
  if (auto* room = ScriptOf<bg03>(obj, "SetupRoomScene05 bg03")) room->SetupDoorOpen();
}

void Stage3::Scene05_bg05(GameObject* obj) {
  auto* room = ScriptOf<bg05>(obj, "SetupRoomScene05 bg05");
  if (!room) return;
  room->SetupStage03_Scene03();
  auto* bar = Bar();
  auto* data = Maps();
  // The stairs are skipped during the chase, but also while the bar is paused, as EndMiniGame
  // leaves it, or when the bar or the maps are missing. In those cases bg05 stays an ordinary
  // room.
  if (isStartMiniGame || !bar || bar->Pause() || !data) return;
  // With no chase on, bg05 is only the way up: straight to the stairs.
  SetupFloor(data->Map_Floor3, 0);
  auto* bottom = mSceneGameController ? mSceneGameController->goBottomView.get() : nullptr;
  // The navigation is hidden for the stairs; the callback below shows it again after the return.
  if (bottom) bottom->HideNavigationBar();
  GameObject* stairs = ShowRoom(mCurrentFloor.Current());
  auto* way = ScriptOf<bg06>(stairs, "SetupRoomScene05 bg06");
  if (!way) return;
  engine::Ref<Stage3> self = this;
  // The way back loads the second floor with the cursor at 2, shows that room and gives it its
  // phase 5 set-up by hand. The pointers are fetched anew inside, since the tap comes later than
  // this call.
  way->SetupGotoFloor2([self] {
    if (!self) return;
    if (auto* d = self->Maps()) self->SetupFloor(d->Map_Floor2, 2);
    self->SetupRoomScene05(self->ShowRoom(self->mCurrentFloor.Current()));
    auto* h = self->mSceneGameController.get();
    if (auto* b = h ? h->goBottomView.get() : nullptr) b->ShowNavigationBar();
  });
}

void Stage3::Scene05_bg11(GameObject* obj) {
  if (!isStartMiniGame) return;
  auto* room = ScriptOf<bg11>(obj, "SetupRoomScene05 bg11");
  if (!room) return;
  engine::Ref<Stage3> self = this;
  // isPictureTapped restores the picture on a later visit. The first callback records the tap and
  // plays the sound; the second ends the chase, after which this method returns at its first line.
  room->Setup_Stage03_Picture(
      isPictureTapped,
      [self] {
        if (!self) return;
        self->isPictureTapped = true;
        self->PlaySE("kakejiku");
      },
      [self] {
        if (self) self->EndMiniGame();
      });
}

void Stage3::Scene05_bg18(GameObject* obj) {
  if (isStartMiniGame) return;
  auto* room = ScriptOf<bg18>(obj, "SetupRoomScene05 bg18");
  if (!room) return;
  engine::Ref<Stage3> self = this;
  engine::Ref<bg18> r = room;
  // Taps on the door go through three stages: the first opens "23", the next ones start the board
  // until CustomFunc12 marks it solved, and from then on a tap opens the new way and then "26".
  // The flags are read at the tap, so a board solved with the room open counts at once.
  room->OnDoorClick([self, r] {
    if (!self) return;
    if (!self->is_Bg18_DoorClicked) {
      self->ShowConversationAtIndex("23");
      self->is_Bg18_DoorClicked = true;
    } else if (!self->isReslovedMinigame) {
      self->CustomFunc11();
    } else if (auto* rr = r.get()) {
      rr->SetupNewwayWithAnimation(self->Opens("26"));
    }
  });
}

// ---- by name

const engine::MethodTable& Stage3::Methods() const {
  // The table is built on the first call and then shared by all Stage3 objects. That works because
  // it holds member pointers, not the object; this is used only to reach the parent's table, to
  // which the new names are added.
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->StageFrame::Methods());
    t.Add("ViewAdsCallback", &Stage3::ViewAdsCallback)
        .Add("StartMiniGame", &Stage3::StartMiniGame)
        .Add("ResetMiniGame", &Stage3::ResetMiniGame)
        .Add("PauseMiniGame", &Stage3::PauseMiniGame)
        .Add("ShowEffectDamages", &Stage3::ShowEffectDamages);
    return t;
  }();
  return table;
}

// ---- registration

void Stage3Opened(std::vector<OpenedIndex>& out) {
  // Rows repeat where several places use one index: "18" is opened by the effect and by
  // ViewAdsCallback. The last rows name texts used by the item view and the board, which no method
  // here opens, so they cannot be found by searching for ShowConversationAtIndex.
  const std::vector<std::pair<const char*, const char*>> stage = {
      {"20", "Stage3.CustomFunc07"},           {"21", "Stage3.CustomFunc08"},
      {"25", "Stage3.CustomFunc11"},           {"18", "Stage3.ShowEffectDamages"},
      {"18", "Stage3.ViewAdsCallback"},        {"19", "Stage3 chase end"},
      {"1", "Stage3.SetupRoomScene01 bg04"},   {"2", "Stage3.SetupRoomScene01 bg04"},
      {"3", "Stage3.SetupRoomScene01 bg04"},   {"27", "Stage3.SetupRoomScene01 bg04"},
      {"4", "Stage3.SetupRoomScene01 bg05"},   {"7", "Stage3.SetupRoomScene02 bg05"},
      {"8", "Stage3.SetupRoomScene02 bg05"},   {"6", "Stage3.SetupRoomScene02 bg03"},
      {"11", "Stage3.SetupRoomScene03 bg03"},  {"12", "Stage3.SetupRoomScene03 bg04"},
      {"13", "Stage3.SetupRoomScene04 bg03"},  {"14", "Stage3.SetupRoomScene04 bg05"},
      {"17", "Stage3.SetupRoomScene04 bg08"},  {"23", "Stage3.SetupRoomScene05 bg18"},
      {"26", "Stage3.SetupRoomScene05 bg18"},
      // The item view's texts of the towel, the wrapped meal and the blanket, and the board's hint.
      {"2", "item text ItemTowel"},            {"29", "item text ItemTowelWithFood"},
      {"7", "item text ItemBlanket"},          {"24", "board hint"},
  };
  for (const auto& [index, where] : stage) out.push_back({"Stage3", index, where});
  // These two are notices from the common set, so "7" here is a different text from Stage3's own
  // "7".
  out.push_back({"Common", kLockedNotice, "Stage3.SetupRoomScene01 bg03"});
  out.push_back({"Common", kFutonNotice, "Stage3.SetupRoomScene02 bg05"});
}

// Its audio template comes with the frame's.
void RegisterStage3(engine::World& world) {
  // CustomFunc07 works on the bgBlack view, so its registration belongs to that of the stage.
  RegisterBgBlack(world);
  StageRegistry::Register(Stage3::kStage,
                          [](GameObject& object) -> StageBase* { return object.AddComponent<Stage3>(); });
}

}  // namespace game
