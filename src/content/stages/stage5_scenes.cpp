// Stage 5's two scenes played out by the script: the thing behind bg21's door, which the player
// may skip, and the end that comes when the three minutes have run out.
#include "content/rooms/bg21.hpp"
#include "content/stages/stage5.hpp"
#include "engine/tween/tweening.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/world.hpp"
#include "stage/scene_game.hpp"
#include "stage/scene_game_controller.hpp"
#include "stage/stage_ui.hpp"
#include "stage/views/bottom_view_controller.hpp"

namespace game {

using engine::GameObject;
using engine::TweenAlpha;
using engine::TweenScale;

namespace {

constexpr float kBlackWidth = 700, kBlackHeight = 1300;

// Null means either no monster or a monster without the tween; CustomFunc14 looks at the monster
// itself to report which.
TweenScale* ScaleTween(GameObject* monster) { return monster ? monster->GetComponent<TweenScale>() : nullptr; }

// A plain texture under the parent from the holder's texture template.
GameObject* NewTexture(StageBase& stage, GameObject* parent) {
  auto* holder = stage.mSceneGameController.get();
  if (!holder || !parent) return nullptr;
  return stage.AddChild(parent, holder->TexturePrefabsRef.path);
}

}  // namespace

// ---- the thing behind the door

void Stage5::CustomFunc12() {
  Arrows(false, false);
  engine::Ref<Stage5> self = this;
  Wait(1.0f, [self] {
    auto* s = self.get();
    if (!s) return;
    if (GameObject* monster = MyLib::MyMethod::setInstantiate(kObokosamaTemplate)) {
      // The tween is held still so the monster waits at its starting size until CustomFunc14
      // enables it.
      if (auto* scale = ScaleTween(monster)) scale->SetEnabled(false);
      MyLib::MyMethod::setParrent(monster, s->Layer(false), monster->localScale, {15, 0, 0});
      s->goObokosama = monster;
    } else {
      s->Missing("CustomFunc12", kObokosamaTemplate);
    }
    // Runs even when the monster could not be made, so "14" still opens and the scene does not
    // stall with both arrows off.
    s->bBGMChangeFlg = true;
    s->index = "14";
    s->ShowConversationAtIndex("14");
  });
}

void Stage5::CustomFunc14() {
  if (GameObject* fade = mTextureFadeOut.get()) world().Destroy(fade);
  mTextureFadeOut.reset();
  GameObject* monster = goObokosama.get();
  TweenScale* scale = ScaleTween(monster);
  if (scale) {
    // The starting size is set before the tween is enabled, and the camera shakes for exactly as
    // long as the tween runs.
    monster->localScale = {0.14f, 0.14f, 0};
    scale->SetEnabled(true);
    if (auto* cam = goCamera.get()) engine::tweening::ShakePosition(cam->gameObject(), {0.02f, 0, 0}, scale->duration);
  } else {
    Missing("CustomFunc14", monster ? "the monster's scale tween" : "the monster");
  }
  Invoke("ObokosasaSE", 1.5);
  // An effect left from an earlier run goes first; overwriting the field would lose the only
  // handle to it here.
  DelPlaced(goObokosamaEffect);
  goObokosamaEffect = MyLib::MyMethod::setInstantiate(kObokosamaEffectTemplate);
  if (GameObject* effect = goObokosamaEffect.get()) MyLib::MyMethod::setParrent(effect, Layer(false));
  // Without the monster there is nothing to come closer, and nothing to go black over.
  if (!scale) return;
  engine::Ref<Stage5> self = this;
  // The black screen starts halfway through the approach. With a tween of 3 seconds it would begin
  // at 1.5 and, after its own one-second fade, be complete at 2.5, before the monster stops
  // growing.
  Wait(scale->duration / 2, [self] {
    if (self) self->BlackScreen();
  });
}

void Stage5::BlackScreen() {
  // A skip does not cancel the wait begun in CustomFunc14, so the flag is tested when the wait
  // ends; otherwise the screen would go black after the scene was left.
  if (isSkip) return;
  DelPlaced(goBlack);
  GameObject* black = NewTexture(*this, Layer(true));
  goBlack = black;
  if (!black) return Missing("CustomFunc14", "the texture template for the black screen");
  if (auto* widget = black->GetComponent<engine::Widget>()) {
    widget->width = kBlackWidth;
    widget->height = kBlackHeight;
  }
  // Made transparent first, so the fade to full black starts from nothing instead of flashing up.
  ui::SetAlpha(black, 0);
  TweenAlpha::Begin(black, 1.0f, 1);
}

void Stage5::ChangeBlackAlpha() {
  GameObject* black = goBlack.get();
  if (!black) return;
  if (auto* fade = black->GetComponent<TweenAlpha>()) {
    // The fade is stopped before the alpha is set, because a running tween would write its own
    // value over the 1.
    fade->SetEnabled(false);
    world().Destroy(fade);
  }
  ui::SetAlpha(black, 1);
}

void Stage5::CustomFunc13() {
  // Set first, so that a black screen still waiting to appear finds the scene already skipped.
  isSkip = true;
  if (auto* cam = goCamera.get()) engine::tweening::Stop(cam->gameObject());
  Arrows(false, false);
  // Takes down whatever part of the scene is up, whether the skip came before or after the
  // monster, its effect or the black screen.
  CustomFunc16();
  CustomFunc17();
  if (auto* data = Maps()) SetupFloor(data->Map_FloorSecet, 0);
  if (auto* cam = goCamera.get()) cam->SetEnabled(true);
  // The door on screen is the one that takes the next tap; without it only that part goes.
  GameObject* shown = world().Find("bg21(Clone)");
  c21 = shown ? shown->GetComponent<bg21>() : nullptr;
  if (auto* room = c21.get()) {
    room->SetupDoorCollider();
    room->SetupSpriteDoor("bg21_tobira3");
    engine::Ref<Stage5> self = this;
    // Replaces the door's earlier tap: after a skip it leads to "16" through CustomFunc15, not to
    // "13".
    room->OnDoorClick([self] {
      if (self) self->CustomFunc15();
    });
  } else {
    Missing("CustomFunc13", shown ? "bg21's script" : "the room bg21(Clone)");
  }
  if (GameObject* fade = mTextureFadeOut.get()) {
    TweenAlpha::Begin(fade, 1.0f, 0);
    // The texture is captured on its own because mTextureFadeOut may point to another one a second
    // later. The captured one is destroyed either way, but the field is cleared only if it still
    // holds that texture.
    engine::Ref<GameObject> captured = fade;
    engine::Ref<Stage5> self = this;
    Wait(1.0f, [self, captured] {
      GameObject* texture = captured.get();
      if (!texture) return;
      texture->world().Destroy(texture);
      if (auto* s = self.get(); s && s->mTextureFadeOut.get() == texture) s->mTextureFadeOut.reset();
    });
  }
  DelPlaced(goBlack);
}

void Stage5::CustomFunc16() {
  DelPlaced(goObokosama);
  DelPlaced(goObokosamaEffect);
}

void Stage5::CustomFunc17() { DelPlaced(goBlack); }

// ---- the bad end

void Stage5::PutUpBadEndPicture() {
  GameObject* front = goImageFront.get();
  if (!front) return Missing("CustomFunc05", "the front-image layer");
  // An active layer already shows a picture, so a repeated call leaves it alone instead of
  // restarting the fade.
  if (front->activeSelf()) return;
  RemoveAllChild(front);
  front->SetActive(true);
  GameObject* picture = NewTexture(*this, front);
  auto* texture = picture ? picture->GetComponent<engine::Texture>() : nullptr;
  if (!texture) return Missing("CustomFunc05", "the texture template for BG/event_badend");
  texture->SetTexture("BG/event_badend");
  ui::SetAlpha(picture, 0);
  if (auto* fade = TweenAlpha::Begin(picture, 0.5f, 1)) {
    engine::Ref<TweenAlpha> tween = fade;
    // The finished tween removes itself, leaving the picture at full alpha. The callback holds a
    // Ref, so a picture deleted before then does no harm.
    fade->AddOnFinished([tween] {
      if (auto* t = tween.get()) t->gameObject()->world().Destroy(t);
    });
  }
}

void Stage5::CustomFunc05() {
  PutUpBadEndPicture();
  HideBottom("CustomFunc05");
  // The logo's template carries its own two-second fade, so nothing is started here.
  // SetupBadEndLogo is called by name when that fade ends, which means the logo takes no tap
  // before it is fully visible.
  GameObject* logo = PlaceObject(goBadEndStill, kBadEndLogoTemplate, Layer(false));
  if (!logo) return Missing("CustomFunc05", kBadEndLogoTemplate);
  auto* fade = logo->GetComponent<TweenAlpha>();
  if (!fade) return Missing("CustomFunc05", "the logo's fade");
  fade->AddOnFinished(this, "SetupBadEndLogo");
}

void Stage5::SetupBadEndLogo() {
  GameObject* logo = goBadEndStill.get();
  if (!logo) return Missing("SetupBadEndLogo", "the logo");
  engine::Ref<Stage5> self = this;
  AddEventListener(logo, "", [self] {
    auto* s = self.get();
    // The first tap leaves for the title; the later ones find the way already taken.
    if (!s || s->leavingForTitle_) return;
    // Set before the routine starts, because the logo stays up and tappable during the one-second
    // wait in MoveToTitle.
    s->leavingForTitle_ = true;
    s->StartRoutine("MoveToTitle");
  });
}

engine::Routine Stage5::MoveToTitle() {
  // The logo remains for a second after the tap; only when it is gone does the routine that
  // changes to the title start.
  co_await engine::WaitSeconds(1.0);
  DelPlaced(goBadEndStill);
  StartRoutine("MoveToTitleSceneTitle");
}

}  // namespace game
