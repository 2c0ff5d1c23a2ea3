/*
 * Carries out the steps of stage 7: placing and removing figures, fading the screen, and opening
 * the next conversation when a fade or wait is over. Objects are kept in Ref members that several
 * hooks share; mTextureFadeOut holds the current screen fade, put up by FadeInTexture and lifted
 * by FadeOutThen, while goStage7_Miko and goStage7_Uwabami hold different figures in turn. A
 * delayed step therefore has to check that the member still holds the object it was started for.
 * DelForEnd clears the house before an ending, and Methods() makes operations callable by name on
 * top of those of Stage7Endings.
 */
#include "content/rooms/bg25.hpp"
#include "content/rooms/room_common.hpp"
#include "content/stages/stage7.hpp"
#include "content/stages/stage7_objects.hpp"
#include "engine/audio.hpp"
#include "engine/tween/tweening.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"
#include "stage/bars/timer_progress_bar_controller.hpp"
#include "stage/scene_game.hpp"
#include "stage/stage_ui.hpp"
#include "stage/views/bottom_view_controller.hpp"

namespace game {

using engine::GameObject;
using namespace stage7;

// ---- hooks of the table

void Stage7::CustomFunc00() {
  Arrows(false, false);
  // The index is "1" unless something changed it, as DebugTrueEnd does with "13".
  ShowConversationAtIndex(index);
}

void Stage7::ItemDel() {
  HideAllBar();
  if (isNavigationShow()) ShowNavigationBar();
  // Only a front image that is showing gets hidden and emptied.
  if (GameObject* front = goImageFront.get(); front && front->activeSelf()) {
    front->SetActive(false);
    RemoveAllChild(front);
  }
}

void Stage7::CustomFunc01() {
  Arrows(true, true);
  ItemDel();
}

void Stage7::CustomFunc02() { PlaceNew(goStage7_Masumi, kMasumi, Top()); }

void Stage7::CustomFunc03() {
  FadeAndDrop(goStage7_Masumi, 0.5f);
  FadeAndDrop(goArrow, 0.5f);
}

void Stage7::CustomFunc04() {
  // One door at a time: a repeated call neither restarts the fade nor adds a second tap handler.
  if (goDoorBg25) return;
  DelArrow();
  GameObject* door = PlaceNew(goDoorBg25, kDoor, Middle());
  if (!door) return;
  ui::SetAlpha(door, 0);
  if (auto* fade = engine::TweenAlpha::Begin(door, 0.5f, 1)) {
    engine::Ref<engine::TweenAlpha> tween = fade;
    fade->AddOnFinished([tween] {
      // Destroys the finished tween component, not the door it sits on.
      if (auto* t = tween.get()) t->world().Destroy(t);
    });
  }
  OnTap(door, &Stage7::CustomFunc06);
}

void Stage7::CustomFunc05() {
  CustomFunc03();
  CustomFunc04();
  Arrows(true, false);
  HideAllBar();
  auto* pp = PPManager::instance();
  // The book is offered only when the item collection is complete and the talk in bg25 has taken
  // place; otherwise the hook ends with the door in place.
  if (pp && pp->isEDItemComp() && isBg25Talk) {
    if (!c25) return Missing("CustomFunc05", "bg25 (its room is not shown)");
    OfferBook(false);
  }
}

void Stage7::CustomFunc06() {
  Arrows(false, false);
  Talk("4");
}

void Stage7::CustomFunc07() {
  if (!goStage7_Gareki) PlaceNew(goStage7_Gareki, kGareki, Top());
}

void Stage7::CustomFunc08() {
  GameObject* monster = ChildOf(goObokosama, kObokosamaEnd, Middle());
  auto* move = monster ? monster->GetComponent<engine::TweenPosition>() : nullptr;
  if (!move) return;
  engine::Ref<Stage7> self = this;
  engine::Ref<engine::TweenPosition> moveRef = move;
  engine::Ref<GameObject> meant = monster;
  // The monster moves first and grows afterwards. At the end of the move its position tween is
  // removed, the scale tween starts and the effect is placed; if the monster has gone by then,
  // none of this happens.
  move->AddOnFinished([self, moveRef, meant] {
    Stage7* s = self.get();
    GameObject* m = meant.get();
    if (!s || !m) return;
    if (auto* t = moveRef.get()) s->world().Destroy(t);
    if (auto* grow = m->GetComponent<engine::TweenScale>()) grow->PlayForward();
    s->PlaceNew(s->goObokosamaEffect, kObokosamaEffectTemplate, s->Middle(), true, 10);
  });
  // Rewound after the handler is attached, so the move starts from its first position and its end
  // is reported.
  move->ResetToBeginning();
  move->PlayForward();
}

void Stage7::CustomFunc09() {
  if (GameObject* monster = goObokosama.get()) {
    engine::tweening::MoveTo(monster, {0, -1000, 0}, 1.25f);
    // The fade decides how long the monster lasts: it is deleted after 0.5 s, well before the 1.25
    // s move could finish. The effect and goStage7_Gareki go at the same moment.
    if (auto* fade = engine::TweenAlpha::Begin(monster, 0.5f, 0)) {
      engine::Ref<Stage7> self = this;
      fade->AddOnFinished([self] {
        if (Stage7* s = self.get()) {
          s->DelPlaced(s->goObokosama);
          s->DelPlaced(s->goObokosamaEffect);
          s->DelPlaced(s->goStage7_Gareki);
        }
      });
    }
  } else {
    Missing("CustomFunc09", "the monster");
  }
  // Placed whether or not there was a monster to send off, so the story goes on after a skip.
  ChildOf(goStage7_Uwabami, kUwabami, Room25("CustomFunc09"), 10);
}

void Stage7::CustomFunc10() {
  if (!goStage7_Masumi) ChildOf(goStage7_Masumi, kMasumiBound, Room25("CustomFunc10"));
}

void Stage7::CustomFunc11() {
  engine::Ref<GameObject> dark =
      FadeInTexture(mSceneGameController ? mSceneGameController->TexturePrefabsRef.path : std::string(), 2.0f);
  startQuake();
  // Not once another fade has taken the dark's place: a quick last tap has the end hook clear the
  // house first, and the normal end's own fade must not go with it.
  Wait(2.0f, [this, dark] {
    // If no texture could be made, both sides are null and the house is still cleared.
    if (mTextureFadeOut.get() == dark.get()) DelForEnd();
  });
}

void Stage7::CustomFunc12() {
  DelPlaced(goEDItem);
  Talk("3");
}

void Stage7::CustomFunc13() {
  PlaySE("seni");
  // The talk comes first and the bottom view is switched to the conversation after it, once the 2
  // s fade is over.
  FadeOutThen(2.0f, [this] {
    Talk("18");
    if (auto* bottom = Bottom("CustomFunc13")) bottom->ShowConversationView();
  });
}

void Stage7::CustomFunc14() {
  if (auto* cam = goCamera.get()) engine::tweening::ShakePosition(cam->gameObject(), {0.05f, 0, 0}, 1.0f);
  FadeInTexture(kTextureWhiteTemplate, 1.0f);
}

void Stage7::CustomFunc15() {
  // Lifts whatever fade is up, for instance the white of CustomFunc14; the empty tail means
  // nothing follows.
  FadeOutThen(1.0f, {});
}

void Stage7::CustomFunc18() { ShowConversationAtIndex("10"); }

void Stage7::CustomFunc19() {
  // Set before the lookup, so the monster counts as gone even if its object is not there.
  isObokoDisApper = true;
  GameObject* monster = goObokosamaBg26.get();
  if (!monster) return Missing("CustomFunc19", "the monster of bg26");
  GameObject* glitter = monster->Find("KiraKira");
  room::SetShown(glitter, true);
  engine::Ref<GameObject> meant = monster;
  engine::Ref<engine::Widget> sparkle = glitter ? glitter->GetComponent<engine::Widget>() : nullptr;
  // The monster glitters for 1 s and then fades for 1 s. It is destroyed 1.2 s after the fade
  // begins, which leaves 0.2 s of margin so that the fade is not cut short.
  Wait(1.0f, [this, meant, sparkle] {
    // Only the monster that glittered: given away or gone meanwhile, nothing is left to fade.
    GameObject* m = meant.get();
    if (!m) return;
    engine::TweenAlpha::Begin(m, 1.0f, 0);
    StartRoutine(FadeOutEffect(sparkle), "FadeOutEffect");
    world().Destroy(m, 1.2);
    // The member is released at once, although the object lives on for the fade; a different
    // monster put there meanwhile is kept.
    if (goObokosamaBg26.get() == m) goObokosamaBg26.reset();
  });
}

engine::Routine Stage7::FadeOutEffect(engine::Ref<engine::Widget> glitter) {
  // Lowers alpha by 0.02 every 0.01 s, so from 1 it takes about 50 steps, or roughly half a
  // second. The Ref is read again after each wait, so the loop ends if the widget is destroyed.
  while (engine::Widget* w = glitter.get()) {
    float alpha = w->alpha() - 0.02f;
    if (alpha <= 0) {
      w->SetAlpha(0);
      co_return;
    }
    w->SetAlpha(alpha);
    co_await engine::WaitSeconds(0.01);
  }
}

void Stage7::CustomFunc20() {
  // A fade that is already up blocks the hook, which also keeps a second call from playing the
  // sequence twice.
  if (mTextureFadeOut) return;
  DelArrow();
  DelStage7_Masumi();
  FadeInTexture(kTextureWhiteTemplate, 0.2f);
  PlaySE("hamaya");
  // The white rises for 0.2 s, holds for 1.5 s and fades for 0.2 s, so conversation "13" opens
  // after 1.9 s. The white is then transparent but still held in mTextureFadeOut until another
  // hook, such as DelYumihiki, removes it.
  Wait(0.2f, [this] {
    Wait(1.5f, [this] {
      if (GameObject* white = mTextureFadeOut.get()) engine::TweenAlpha::Begin(white, 0.2f, 0);
      Wait(0.2f, [this] { ShowConversationAtIndex("13"); });
    });
  });
}

void Stage7::CustomFunc21() {
  // Taps are off for the 3 s of the fade; FadeOutThen turns them on again before conversation "14"
  // opens.
  Input(false);
  DelPlaced(goStage7_Uwabami);
  // What the rite's rows put up and take down again: a skip of them leaves it here.
  DelPlaced(goStage7_Miko);
  world().audio().StopAll(0.5);
  HideStageUI();
  FadeOutThen(3.0f, [this] { ShowConversationAtIndex("14"); });
}

void Stage7::CustomFunc22() {
  // Has to come before the new picture is placed: it empties the room and also drops any fade
  // still covering the screen.
  DelForEnd();
  PlaceNew(goStage7_Sandou, kSandou, Middle());
  ShowConversationAtIndex("5");
}

void Stage7::CustomFunc24() {
  // Works as a switch: with the second texture up, a call only removes it; without one, a call
  // brings it in after 2 s together with the talk.
  if (GameObject* dark = mTextureFadeOut2.get()) {
    world().Destroy(dark);
    mTextureFadeOut2.reset();
    return;
  }
  PlaySE("seni");
  Wait(2.0f, [this] {
    PlaceNew(mTextureFadeOut2, room::kTextureTemplate, Middle());
    Talk("18");
    if (auto* bottom = Bottom("CustomFunc24")) bottom->ShowConversationView();
  });
}

// Takes the texture of CustomFunc24 down with the conversation, in case the call that would remove
// it never came.
void Stage7::EndConversationOpt() { DelPlaced(mTextureFadeOut2); }

// ---- fades

GameObject* Stage7::FadeInTexture(const std::string& path, float seconds) {
  // The texture goes into the shared mTextureFadeOut, where FadeOutThen and DelForEnd look for it.
  // It is set to alpha 0 before the tween starts, so it does not flash up at full strength.
  GameObject* texture = ChildOf(mTextureFadeOut, path.c_str(), Middle());
  if (!texture) return nullptr;
  ui::SetAlpha(texture, 0);
  engine::TweenAlpha::Begin(texture, seconds, 1);
  return texture;
}

void Stage7::FadeOutThen(float seconds, std::function<void()> tail) {
  GameObject* texture = mTextureFadeOut.get();
  if (texture) {
    engine::TweenAlpha::Begin(texture, seconds, 0);
  } else {
    Missing("fading out", "the fade texture");
  }
  engine::Ref<GameObject> meant = texture;
  // The tail runs with or without the texture: input must come back and the story go on.
  Wait(seconds, [this, meant, tail] {
    Input(true);
    // Only the texture that was up when the fade began is destroyed. If another fade has taken
    // mTextureFadeOut since, the member keeps the new one.
    if (GameObject* t = meant.get()) world().Destroy(t);
    if (mTextureFadeOut.get() == meant.get()) mTextureFadeOut.reset();
    if (tail) tail();
  });
}

void Stage7::HideStageUI() {
  auto* holder = mSceneGameController.get();
  if (!holder) return Missing("hiding the bars", "the game scene");
  // Hides the gauge's parent, so whatever else sits under that parent disappears with it.
  if (auto* gauge = holder->mProgressBar.get()) room::SetShown(gauge->gameObject()->parent(), false);
  room::SetShown(holder->goItemBar.get(), false);
  room::SetShown(holder->OButtonMenu.get(), false);
  if (auto* name = holder->sp_RoomName.get()) room::SetShown(name->gameObject(), false);
}

void Stage7::DelForEnd() {
  DelPlaced(mTextureFadeOut);
  // The monster of the door and its effect go with the house, also when a skip jumped over the
  // row that sends them under.
  DelPlaced(goObokosama);
  DelPlaced(goObokosamaEffect);
  if (auto* bg = goTextureBG.get()) RemoveAllChild(bg->gameObject());
  HideStageUI();
  DelStage7_Masumi();
  DelPlaced(goStage7_Uwabami);
  DelDoorBg25();
  DelPlaced(goStage7_Gareki);
}

// ---- operations the table runs by name

void Stage7::ShowBook() {
  Talk("2");
  SetupVerticalArrow(0, false);
}

void Stage7::SetupBg28() {
  SetupVerticalArrow(0, true);
  HideAllBar();
}

void Stage7::SetupBg29() { PlaceNew(goStage7_Bg29, kBg29, Middle()); }
void Stage7::DelBg29() { DelPlaced(goStage7_Bg29); }
void Stage7::DelSandou() { DelPlaced(goStage7_Sandou); }

void Stage7::SetupMiko() {
  // goStage7_Miko is also used by ShowYumihiki and ShowKuchiyose, so DelMiko can take down the
  // figure of any of the three.
  GameObject* miko = ChildOf(goStage7_Miko, kMiko, Middle());
  if (!miko) return;
  ui::SetAlpha(miko, 0);
  engine::TweenAlpha::Begin(miko, 2.0f, 1);
}

void Stage7::DelMiko() {
  GameObject* miko = goStage7_Miko.get();
  if (!miko) return;
  Input(false);
  auto* fade = miko->GetComponent<engine::TweenAlpha>();
  // The reverse takes only as long as the part already played: a 2 s fade-in stopped halfway has
  // factor 0.5 and needs 1 s to go back. Without a tween the wait is 0.
  float seconds = fade ? fade->duration * fade->factor() : 0;
  if (fade) fade->PlayReverse();
  // Timed, not tied to the tween: input comes back even if the picture goes first.
  engine::Ref<GameObject> meant = miko;
  Wait(seconds, [this, meant] {
    Input(true);
    // A figure placed in the member during the wait stays; only the one that was fading is
    // destroyed.
    if (goStage7_Miko.get() == meant.get()) goStage7_Miko.reset();
    if (GameObject* m = meant.get()) world().Destroy(m);
  });
}

void Stage7::ShowYumihiki() {
  DelArrow();
  DelStage7_Masumi();
  PlaceNew(goStage7_Miko, kYumihiki, Middle(), true, 10);
}

void Stage7::DelYumihiki() {
  DelPlaced(mTextureFadeOut);
  if (auto* cam = goCamera.get()) engine::tweening::ShakePosition(cam->gameObject(), {0.05f, 0, 0}, 3.0f);
  DelMiko();
  // The old figure is removed before its member is filled again with kJouhatsu, which takes its
  // place in the same room.
  DelPlaced(goStage7_Uwabami);
  ChildOf(goStage7_Uwabami, kJouhatsu, Room25("DelYumihiki"));
}

void Stage7::ShowKuchiyose() {
  DelPlaced(goStage7_Uwabami);
  PlaceNew(goStage7_Miko, kKuchiyose, Middle(), true, 10);
}

void Stage7::DelKuchiyose() {
  DelPlaced(mTextureFadeOut);
  DelPlaced(goStage7_Miko);
  // The fade from before is deleted first, because this dark goes into the same mTextureFadeOut.
  // It stays up until a hook such as CustomFunc21 lifts it.
  FadeInTexture(mSceneGameController ? mSceneGameController->TexturePrefabsRef.path : std::string(), 1.0f);
}

void Stage7::ShowUwabami() { ChildOf(goStage7_Uwabami, kTrueEndUwabami, Room25("ShowUwabami"), 10); }

void Stage7::ShowArrow() { PlaceNew(goArrow, kTrueEndArrow, Middle(), true, 20); }

void Stage7::EndOboko() {
  // Leaves the same flag as CustomFunc19 but takes the monster away directly, without the glitter
  // and the fade.
  isObokoDisApper = true;
  CustomFunc01();
  DelObokosamaBg26();
}

void Stage7::SetupNawa() {
  GameObject* figure = goStage7_Masumi.get();
  // The rope is a child of the figure, so without a figure, or with one that has no "Nawa",
  // nothing is shown.
  room::SetShown(figure ? figure->Find("Nawa") : nullptr, true);
}

void Stage7::ChangeNawa() {
  GameObject* figure = goStage7_Masumi.get();
  GameObject* rope = figure ? figure->Find("Nawa") : nullptr;
  // Swaps only the sprite's name; whether the rope is visible stays as SetupNawa left it.
  if (auto* sprite = rope ? rope->GetComponent<engine::Sprite>() : nullptr) sprite->spriteName = "bg25_nawa2";
}

// ---- by name

const engine::MethodTable& Stage7::Methods() const {
  static const engine::MethodTable table = [this] {
    // Stage7Endings' table is the parent, and StageFrame's stands behind that one, so their names
    // work here too. The qualified call is needed because a virtual one would return to this
    // function during the static's own initialisation.
    engine::MethodTable t(&this->Stage7Endings::Methods());
    t.Add("CustomFunc21", &Stage7::CustomFunc21)
        .Add("getItemLeg", &Stage7::getItemLeg)
        .Add("getItemPiece", &Stage7::getItemPiece)
        .Add("ShowBook", &Stage7::ShowBook)
        .Add("ItemDel", &Stage7::ItemDel)
        .Add("SetupBg28", &Stage7::SetupBg28)
        .Add("SetupBg29", &Stage7::SetupBg29)
        .Add("DelBg29", &Stage7::DelBg29)
        .Add("DelSandou", &Stage7::DelSandou)
        .Add("SetupMiko", &Stage7::SetupMiko)
        .Add("DelMiko", &Stage7::DelMiko)
        .Add("ShowYumihiki", &Stage7::ShowYumihiki)
        .Add("DelYumihiki", &Stage7::DelYumihiki)
        .Add("ShowKuchiyose", &Stage7::ShowKuchiyose)
        .Add("DelKuchiyose", &Stage7::DelKuchiyose)
        .Add("ShowUwabami", &Stage7::ShowUwabami)
        .Add("ShowArrow", &Stage7::ShowArrow)
        .Add("EndOboko", &Stage7::EndOboko)
        .Add("SetupNawa", &Stage7::SetupNawa)
        .Add("ChangeNawa", &Stage7::ChangeNawa)
        .Add("DelForEnd", &Stage7::DelForEnd)
        .Add("SetupMirrorPiece", &Stage7::SetupMirrorPiece)
        .Add("OnIbukuroClick", &Stage7::OnIbukuroClick)
        .Add("DelDeadPerson", &Stage7::DelDeadPerson)
        .Add("DelArrow", &Stage7::DelArrow)
        .Add("DelStage7_Masumi", &Stage7::DelStage7_Masumi)
        .Add("DelDoorBg25", &Stage7::DelDoorBg25)
        .Add("DelObokosamaBg26", &Stage7::DelObokosamaBg26)
        .Add("DelMirrorPiece", &Stage7::DelMirrorPiece)
        .Add("DelIbukuro", &Stage7::DelIbukuro);
    return t;
  }();
  return table;
}

}  // namespace game
