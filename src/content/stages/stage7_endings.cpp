/*
 * Runs the two endings as chains of timed steps, each started by the wait, fade or tap before it.
 * The normal end goes from SetupNormalEnd through the logo and NormalEndLeave to a tap that calls
 * ReurnTitle. The true end goes from ShowLogo through the two logos and a tap to the white screen
 * and conversation "15"; ShowTrueEndMasumi and ShowAllLast then change the pictures, and the last
 * tap records the ending or leaves. Delayed steps hold the stage through a Ref and stop if it is
 * gone. Where a view, logo or fade is absent, most steps report it and move on, so the player
 * still reaches the title.
 */
#include "content/stages/stage7_endings.hpp"

#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/widget.hpp"
#include "foundation/game_const.hpp"
#include "foundation/pp_manager.hpp"
#include "stage/scene_game.hpp"
#include "stage/scene_game_controller.hpp"
#include "stage/stage_ui.hpp"

namespace game {

using engine::GameObject;
using engine::TweenAlpha;

namespace {

// Over the end views, so that the fades cover them, and under the conversation window.
constexpr int kFadeDepth = 29;

// Accepts null, so the result of ViewPart can be passed straight in.
void Show(GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

void OverViews(GameObject* fade) {
  if (auto* w = fade ? fade->GetComponent<engine::Widget>() : nullptr) w->depth = kFadeDepth;
}

}  // namespace

// ---- helpers

GameObject* Stage7Endings::MiddleLayer(const char* hook) {
  GameObject* layer = mSceneGameController ? mSceneGameController->goMiddleObj.get() : nullptr;
  if (!layer) Missing(hook, "the middle layer");
  return layer;
}

GameObject* Stage7Endings::ViewPart(const engine::Ref<GameObject>& view, const char* name, const char* hook) {
  GameObject* v = view.get();
  GameObject* part = v ? v->Find(name) : nullptr;
  // A view that is gone and a view without the named child both end here, and the caller gets null
  // either way.
  if (!part) Missing(hook, std::string(name) + " of the end view");
  return part;
}

void Stage7Endings::Input(bool on) {
  if (auto* cam = goCamera.get()) cam->SetEnabled(on);
}

void Stage7Endings::OnTapOf(GameObject* target, void (Stage7Endings::*tapped)()) {
  // The handler holds a Ref rather than a bare pointer because the tapped object can outlive the
  // stage; after that a tap does nothing.
  engine::Ref<Stage7Endings> self = this;
  AddEventListener(target, "", [self, tapped] {
    if (auto* s = self.get()) (s->*tapped)();
  });
}

// ---- the normal end

void Stage7Endings::SetupNormalBG() {
  // Filling goStage7_NormalEnd here is what later sends SetupNormalEnd down its short path,
  // without the darkening.
  GameObject* view = PlaceObject(goStage7_NormalEnd, kNormalEndTemplate, MiddleLayer("SetupNormalBG"));
  if (!view) return Missing("SetupNormalBG", kNormalEndTemplate);
  ui::SetAlpha(view, 0);
  TweenAlpha::Begin(view, 0.5f, 1);
}

void Stage7Endings::SetupNormalEnd() {
  auto* pp = PPManager::instance();
  if (!pp) Missing("SetupNormalEnd", "the save data");
  // Read before the record is written below; the other way round, the first-time message would
  // never be due. Without save data it is false, so nothing is recorded and no message appears.
  normalFirst_ = pp && !pp->isNormalEndGet();
  if (normalFirst_) pp->SetInt(GameConst::Normal_End, 1, 1);
  // Taps stay off until NormalEndLeave turns them on again, so each path below has to end in that
  // call.
  Input(false);
  HideAllBar();
  engine::Ref<Stage7Endings> self = this;
  // The view is already up from SetupNormalBG. The logo needs 2 s of delay and 2 s of fade, which
  // leaves it 3 s on screen before the 7 s are over.
  if (goStage7_NormalEnd) {
    NormalEndLogoIn();
    Wait(7.0f, [self] {
      if (self) self->NormalEndLeave();
    });
    return;
  }
  // The screen darkens, the view comes up under it, and the darkness lifts.
  GameObject* layer = MiddleLayer("SetupNormalEnd");
  GameObject* texture = layer && mSceneGameController ? AddChild(layer, mSceneGameController->TexturePrefabsRef.path)
                                                      : nullptr;
  // Taking over mTextureFadeOut also tells the delayed step of Stage7::CustomFunc11 that its own
  // dark was replaced, so that step leaves this fade alone.
  mTextureFadeOut = texture;
  ui::SetAlpha(texture, 0);
  auto* fade = texture ? TweenAlpha::Begin(texture, 2.0f, 1) : nullptr;
  if (!fade) {
    // Without its fade the view still comes, and the way out with it.
    Missing("SetupNormalEnd", "the fade texture");
    PlaceObject(goStage7_NormalEnd, kNormalEndTemplate, layer);
    NormalEndLogoIn();
    Wait(9.0f, [self] {
      if (self) self->NormalEndLeave();
    });
    return;
  }
  OverViews(texture);
  engine::Ref<TweenAlpha> tw = fade;
  // Runs when the screen is fully dark. Counted from the start of the fade, that is 2 s down, 2 s
  // back up and then 9 s with the logo, so NormalEndLeave comes after about 13 s.
  fade->AddOnFinished([self, tw] {
    auto* s = self.get();
    auto* t = tw.get();
    if (!s || !t) return;
    if (!s->PlaceObject(s->goStage7_NormalEnd, kNormalEndTemplate, s->MiddleLayer("SetupNormalEnd")))
      s->Missing("SetupNormalEnd", kNormalEndTemplate);
    // The same tween finishes a second time after PlayReverse. Unless the first handler is
    // cleared, it would run again then and start the reverse once more.
    t->ClearOnFinished();
    t->AddOnFinished([self] {
      auto* s2 = self.get();
      if (!s2) return;
      s2->NormalEndLogoIn();
      s2->Wait(9.0f, [self] {
        if (self) self->NormalEndLeave();
      });
    });
    t->PlayReverse();
  });
}

void Stage7Endings::NormalEndLogoIn() {
  // The close button gets its handler while input is still off; it can be used only once
  // NormalEndLeave has shown the message.
  if (GameObject* close = ViewPart(goStage7_NormalEnd, "TrueEndMsg/Button_Close", "SetupNormalEnd"))
    OnTapOf(close, &Stage7Endings::CloseNormalEndMsg);
  GameObject* logo = ViewPart(goStage7_NormalEnd, "NormalEndLogo", "SetupNormalEnd");
  // The delay holds the logo back for 2 s, and the tween stays on it for NormalEndLeave to
  // reverse.
  if (auto* tween = logo ? TweenAlpha::Begin(logo, 2.0f, 1) : nullptr) tween->delay = 2.0f;
}

void Stage7Endings::CloseNormalEndMsg() {
  GameObject* msg = ViewPart(goStage7_NormalEnd, "TrueEndMsg", "Button_Close");
  // Plays the message's own 0 to 1 tween backwards. The message object stays active and is merely
  // transparent afterwards.
  if (auto* tween = msg ? msg->GetComponent<TweenAlpha>() : nullptr) {
    tween->PlayReverse();
  } else if (msg) {
    Missing("Button_Close", "the message's fade");
  }
}

void Stage7Endings::NormalEndLeave() {
  Input(true);
  world().audio().PlaySound(GameConst::sMessage);
  GameObject* logo = ViewPart(goStage7_NormalEnd, "NormalEndLogo", "SetupNormalEnd");
  if (auto* tween = logo ? logo->GetComponent<TweenAlpha>() : nullptr) {
    // The 2 s delay from NormalEndLogoIn is still set on this tween and would hold up the fade-out
    // too.
    tween->delay = 0;
    tween->PlayReverse();
  }
  // The message starts out inactive with a fade of its own, so activating it is enough to make it
  // appear.
  if (normalFirst_) Show(ViewPart(goStage7_NormalEnd, "TrueEndMsg", "SetupNormalEnd"), true);
  if (GameObject* view = goStage7_NormalEnd.get()) {
    // The whole view takes the tap, and it is registered only now, so no earlier tap can leave for
    // the title.
    OnTapOf(view, &Stage7Endings::ReurnTitle);
  } else {
    // Nothing left to tap: the way out must not hang on a view that never came.
    Missing("SetupNormalEnd", "the normal-end view");
    ReurnTitle();
  }
}

// ---- the true end

void Stage7Endings::ShowLogo() {
  // A second call while the view is up does nothing; otherwise the logo sequence would run twice.
  if (goStage7_TrueEnd) return;
  if (GameObject* window = mSceneGameController ? mSceneGameController->goConversation.get() : nullptr)
    window->SetActive(false);
  auto& audio = world().audio();
  // Music that is already playing goes on from where it is instead of starting over.
  if (!audio.IsPlaying(GameConst::sBGMTrueEnd)) audio.PlayMusic(GameConst::sBGMTrueEnd, 1.0f);
  GameObject* view = PlaceObject(goStage7_TrueEnd, kTrueEndTemplate, MiddleLayer("ShowLogo"));
  if (!view) return Missing("ShowLogo", kTrueEndTemplate);
  goTrueEndLogo = view->Find("TrueEndLogo");
  goMakerLogo = view->Find("MakerLogo");
  engine::Ref<Stage7Endings> self = this;
  // First link of the logo chain. With its fades intact, the tap opens after 4 s here, 1.5 + 2 +
  // 1.5 s for MakerLogo, then 1 s of pause and 1 s for TrueEndLogo: 11 s in all.
  Wait(4.0f, [self] {
    if (self) self->MakerLogo();
  });
}

void Stage7Endings::MakerLogo() {
  engine::Ref<Stage7Endings> self = this;
  auto* fadeIn = TweenAlpha::Begin(goMakerLogo.get(), 1.5f, 1);
  if (!fadeIn) {
    Missing("ShowLogo", "MakerLogo");
    // Skips ahead instead of stopping, because the tap that continues the story is only registered
    // at the end of this chain.
    return TrueEndLogo();
  }
  engine::Ref<TweenAlpha> tw = fadeIn;
  fadeIn->AddOnFinished([self, tw] {
    auto* t = tw.get();
    if (!self || !t) return;
    // It stays 2 s, then fades out the way it came.
    t->ClearOnFinished();
    t->delay = 2.0f;
    t->AddOnFinished([self] {
      if (self) self->TrueEndLogo();
    });
    t->PlayReverse();
  });
}

void Stage7Endings::TrueEndLogo() {
  engine::Ref<Stage7Endings> self = this;
  Wait(1.0f, [self] {
    auto* s = self.get();
    if (!s) return;
    auto* fadeIn = TweenAlpha::Begin(s->goTrueEndLogo.get(), 1.0f, 1);
    if (!fadeIn) {
      s->Missing("ShowLogo", "TrueEndLogo");
      return s->TakeTrueEndTap();
    }
    engine::Ref<TweenAlpha> tw = fadeIn;
    fadeIn->AddOnFinished([self, tw] {
      if (auto* t = tw.get()) t->ClearOnFinished();
      if (self) self->TakeTrueEndTap();
    });
  });
}

void Stage7Endings::TakeTrueEndTap() {
  if (GameObject* view = goStage7_TrueEnd.get()) OnTapOf(view, &Stage7Endings::TrueEndLogoTapped);
}

void Stage7Endings::TrueEndLogoTapped() {
  // This handler stays on the view when LastPictureTapped joins it later. The first test ignores
  // taps during the fade to white, the second those after the last conversation has begun.
  if (goWhite || isEDLastStart) return;
  GameObject* white = PlaceObject(goWhite, kTextureWhiteTemplate, MiddleLayer("ShowLogo"));
  if (!white) {
    Missing("ShowLogo", kTextureWhiteTemplate);
    return StartEDLast();
  }
  OverViews(white);
  ui::SetAlpha(white, 0);
  // Bound by object and name, unlike the other handlers here, so that StartEDLast can take exactly
  // this one off again.
  if (auto* fade = TweenAlpha::Begin(white, 2.0f, 1)) fade->AddOnFinished(this, "StartEDLast");
}

void Stage7Endings::StartEDLast() {
  // ShowTrueEndMasumi fades this same white again later; a handler left on its tween could bring
  // the control back here.
  if (GameObject* white = goWhite.get())
    if (auto* fade = white->GetComponent<TweenAlpha>()) fade->RemoveOnFinished(this, "StartEDLast");
  engine::Ref<Stage7Endings> self = this;
  Wait(2.0f, [self] {
    auto* s = self.get();
    // The flag is tested after the wait, so if several calls come within the 2 s, the first one to
    // wake opens the conversation and the others stop.
    if (!s || s->isEDLastStart) return;
    s->isEDLastStart = true;
    Show(s->goTrueEndLogo.get(), false);
    s->ShowConversationAtIndex("15");
  });
}

void Stage7Endings::ShowTrueEndMasumi() {
  // The white only turns transparent here; the object stays until ShowAllLast or a later step
  // removes it.
  if (!TweenAlpha::Begin(goWhite.get(), 2.0f, 0)) Missing("ShowTrueEndMasumi", "the white screen");
  Show(ViewPart(goStage7_TrueEnd, "Masumi1", "ShowTrueEndMasumi"), true);
}

void Stage7Endings::ShowAllLast() {
  HideAllBar();
  DelPlaced(goWhite);
  if (GameObject* fogs = mSceneGameController ? mSceneGameController->goFogs.get() : nullptr) fogs->SetActive(false);
  engine::Ref<Stage7Endings> self = this;
  Wait(1.0f, [self] {
    auto* s = self.get();
    if (!s) return;
    // The pictures are swapped as this 3 s fade begins, while the dark still covers them, so the
    // change from Masumi1 to Masumi2 is not seen.
    auto* fade = TweenAlpha::Begin(s->mTextureFadeOut.get(), 3.0f, 0);
    Show(s->ViewPart(s->goStage7_TrueEnd, "Masumi1", "ShowAllLast"), false);
    Show(s->ViewPart(s->goStage7_TrueEnd, "Masumi2", "ShowAllLast"), true);
    // Repeated because a bar may have come up during the 1 s wait.
    s->HideAllBar();
    if (fade) {
      fade->AddOnFinished([self] {
        if (self) self->TakeLastTap();
      });
      return;
    }
    // No darkness to lift: the last picture takes its tap after the same wait.
    s->Missing("ShowAllLast", "the fade texture");
    s->Wait(3.0f, [self] {
      if (self) self->TakeLastTap();
    });
  });
}

void Stage7Endings::TakeLastTap() {
  // Input comes back before the view is checked, so it is on even when the view is missing.
  Input(true);
  GameObject* view = goStage7_TrueEnd.get();
  if (!view) {
    Missing("ShowAllLast", "the true-end view");
    return ReurnTitle();
  }
  OnTapOf(view, &Stage7Endings::LastPictureTapped);
}

void Stage7Endings::LastPictureTapped() {
  auto* pp = PPManager::instance();
  // The first tap records the ending and shows the message. A later tap finds the record and goes
  // on to the title, as does a tap without save data.
  if (pp && !pp->isTrueEndGet()) return ShowTrueEndMsg();
  DelPlaced(goWhite);
  ReurnTitle();
}

void Stage7Endings::ShowTrueEndMsg() {
  auto* pp = PPManager::instance();
  // Tested again because the tables can also call this method by name, without passing through
  // LastPictureTapped.
  if (!pp || pp->isTrueEndGet()) {
    if (!pp) Missing("ShowTrueEndMsg", "the save data");
    DelPlaced(goStage7_TrueEnd);
    DelPlaced(goWhite);
    return ReurnTitle();
  }
  pp->SetInt(GameConst::True_End, 1, 1);
  GameObject* msg = ViewPart(goStage7_TrueEnd, "TrueEndMsg", "ShowTrueEndMsg");
  Show(msg, true);
  world().audio().PlaySound(GameConst::sMessage);
  engine::Ref<GameObject> shown = msg;
  // The message goes by itself after 3 s; the Ref covers the case that the view was deleted in the
  // meantime.
  Wait(3.0f, [shown] { Show(shown.get(), false); });
}

// ---- leaving

void Stage7Endings::ReurnTitle() {
  // Every tap on an end view may land here; the way out is taken once.
  if (toTitle_) return;
  toTitle_ = true;
  StartRoutine("MoveToTitleSceneTitle");
  engine::Ref<Stage7Endings> self = this;
  // The end views stay up for 2 s after the routine starts, so they still cover the game screen
  // meanwhile.
  Wait(2.0f, [self] {
    if (self) self->DelNormalEnd();
  });
}

void Stage7Endings::DelNormalEnd() {
  DelPlaced(goStage7_NormalEnd);
  DelPlaced(goStage7_TrueEnd);
}

void Stage7Endings::DebugTrueEnd() {
  isTrueEndRoute = true;
  SetupTrueEndCSV();
  // Stored as well as opened, so that CustomFunc00 reopens "13" and not the default "1".
  index = "13";
  ShowConversationAtIndex(index);
}

// ---- by name

const engine::MethodTable& Stage7Endings::Methods() const {
  // Built once, on the first call, and shared by all instances. The parent call is qualified with
  // StageFrame:: because a plain virtual call would come back to the override while the static is
  // still being built.
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->StageFrame::Methods());
    t.Add("SetupNormalBG", &Stage7Endings::SetupNormalBG)
        .Add("SetupNormalEnd", &Stage7Endings::SetupNormalEnd)
        .Add("ShowLogo", &Stage7Endings::ShowLogo)
        .Add("StartEDLast", &Stage7Endings::StartEDLast)
        .Add("ShowTrueEndMasumi", &Stage7Endings::ShowTrueEndMasumi)
        .Add("ShowAllLast", &Stage7Endings::ShowAllLast)
        .Add("ShowTrueEndMsg", &Stage7Endings::ShowTrueEndMsg)
        .Add("ReurnTitle", &Stage7Endings::ReurnTitle)
        .Add("DelNormalEnd", &Stage7Endings::DelNormalEnd)
        .Add("DebugTrueEnd", &Stage7Endings::DebugTrueEnd);
    return t;
  }();
  return table;
}

std::vector<std::pair<std::string, double>> Stage7EndingsAudio() { return {{GameConst::sBGMTrueEnd, 60.0}}; }

// Each entry repeats an index written in the named method; a change to "15" in StartEDLast or "13"
// in DebugTrueEnd has to be made here too.
void Stage7EndingsOpened(std::vector<OpenedIndex>& out) {
  out.push_back({"trueend", "15", "Stage7Endings.StartEDLast"});
  out.push_back({"trueend", "13", "Stage7Endings.DebugTrueEnd"});
}

}  // namespace game
