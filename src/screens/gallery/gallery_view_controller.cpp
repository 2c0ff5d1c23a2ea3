/*
 * Runs the gallery page: it unlocks the entries from the saved progress, opens profile pictures
 * and plays the two stories. A story opens behind a white cross-fade, and its player gets an
 * OnClose callback that leads back here to remove it and restore the page and the music. story_
 * stays set from the moment the screen is white until the closing fade ends, which keeps a second
 * story from opening; closing_ keeps a close from running twice. Start has to run first, as it
 * binds the entries, finds the camera and subscribes to progress changes, and OnDestroy ends that
 * subscription.
 */
#include "screens/gallery/gallery_view_controller.hpp"

#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"
#include "foundation/helpers.hpp"
#include "foundation/pp_manager.hpp"
#include "screens/gallery/gallery_conversation_base.hpp"
#include "screens/review_request.hpp"
#include "screens/view_fade.hpp"
#include "stage/stage_ui.hpp"

namespace game {

using engine::GameObject;
using engine::TweenAlpha;

namespace {

// Seconds for one direction. A full cross-fade to white and back takes twice that, 3.5 seconds.
constexpr float kWhiteFade = 1.75f;

// Switches taps only; the object stays visible. A null object or one without a collider is
// ignored.
void SetCollider(GameObject* object, bool on) {
  if (auto* c = object ? object->GetComponent<engine::BoxCollider>() : nullptr) c->SetEnabled(on);
}

}  // namespace

const engine::MethodTable& GalleryViewController::Methods() const {
  // Built once, on the first call, and shared by later views. It holds member pointers and no
  // instance; this is captured just to reach the base class's table, which becomes the parent.
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&ExtendedBehavior::Methods());
    t.Add("SetupButton", &GalleryViewController::SetupButton)
        .Add("setProfileIcon", &GalleryViewController::setProfileIcon)
        .Add("showProfile", &GalleryViewController::showProfile)
        .Add("closeProfile", &GalleryViewController::closeProfile)
        .Add("ShowAfterStory", &GalleryViewController::ShowAfterStory)
        .Add("ShowReviewView", &GalleryViewController::ShowReviewView);
    return t;
  }();
  return table;
}

void GalleryViewController::Start() {
  SetupButton();
  PlayGalleryMusic();
  if (auto* cam = world().FindWithTag("MainCamera")) goCamera = cam->GetComponent<engine::UICamera>();
  // The save data outlives the view: its handler holds the view weakly and goes with it.
  if (auto* pp = PPManager::instance()) {
    progress_ = pp;
    auto self = ref<GalleryViewController>();
    progressToken_ = pp->ProgressChanged.Add([self] {
      if (auto* view = self.get()) view->SetupButton();
    });
  }
}

// Uses the manager kept by Start, not instance(), so the token goes back to the object that issued
// it. Nothing happens if that manager is gone or was never there.
void GalleryViewController::OnDestroy() {
  if (auto* pp = progress_.get()) pp->ProgressChanged.Remove(progressToken_);
}

void GalleryViewController::PlayGalleryMusic() { world().audio().PlayMusic("bgm_gallery", 1.0f, 0, true); }

// Turned off before a white fade and on again in the callback that ends it, so no tap lands while
// page and story are being swapped.
void GalleryViewController::SetCamera(bool on) {
  // Taps turned off for a cross-fade come back with the gallery's end if the fade never ends.
  if (on) {
    TapsBack::Disarm(gameObject());
  } else {
    TapsBack::Arm(gameObject(), goCamera.get());
  }
  if (auto* cam = goCamera.get()) cam->SetEnabled(on);
}

// Looks for the base class, so it finds the player of either story. Null when no story is open or
// the opened object has no player.
GalleryConversatiobBase* GalleryViewController::story() const {
  auto* s = story_.get();
  return s ? s->GetComponent<GalleryConversatiobBase>() : nullptr;
}

// ---- the entries

void GalleryViewController::SetupButton() {
  // Runs from Start and again on each progress change, so everything below has to bear repeating.
  auto* pp = PPManager::instance();
  if (!pp) {
    world().log().Error("GalleryViewController: no PPManager; the entries stay as they are");
    return;
  }
  // A re-run refreshes the entries; each tap handler is bound once.
  if (auto* s = uisOnsen.get()) s->spriteName = "gallery_menu1";
  SetCollider(oButtonOnsen.get(), true);
  if (!onsenBound_ && oButtonOnsen) {
    onsenBound_ = true;
    AddEventListener(oButtonOnsen.get(), "", [this] { ShowShortStory(); });
  }
  if (auto* s = uisOnsen.get()) s->MakePixelPerfect();

  bool normal = pp->isNormalEndGet();
  if (auto* on = oProfileOn.get()) on->SetActive(normal);
  if (auto* off = oProfileOff.get()) off->SetActive(!normal);
  if (normal) setProfileIcon();

  bool trueEnd = pp->isTrueEndGet();
  if (auto* s = uisTrueEnd.get()) s->spriteName = trueEnd ? "gallery_menu3" : "gallery_menu3_rock";
  // While locked, the entry shows the "rock" picture, has its collider off and no handler. The
  // first run after the unlock changes all three; later runs leave the handler alone because
  // trueEndBound_ is set.
  SetCollider(oButtonTrueEnd.get(), trueEnd);
  if (trueEnd && !trueEndBound_ && oButtonTrueEnd) {
    trueEndBound_ = true;
    AddEventListener(oButtonTrueEnd.get(), "", [this] { ShowAfterStory(); });
  }
  // After the name change, because the size is taken from the sprite named at that moment.
  if (auto* s = uisTrueEnd.get()) s->MakePixelPerfect();

  if (auto* label = uilComplete.get()) label->text = std::to_string(pp->getCompleteRate());
  world().events().Emit("gallery", {{"profiles", normal}, {"afterStory", trueEnd}, {"rate", pp->getCompleteRate()}});
}

void GalleryViewController::setProfileIcon() {
  auto* pp = PPManager::instance();
  GameObject* on = oProfileOn.get();
  // Cleared and filled again on each run. Slots count from 0 and icons from 1, so Icon_3 goes to
  // slot 2; a missing icon leaves its slot null.
  oProfileIcon = {};
  for (int n = 1; n <= 4; ++n) {
    GameObject* icon = on ? on->Find("Icon_" + std::to_string(n)) : nullptr;
    oProfileIcon[n - 1] = icon;
    if (!icon) continue;
    bool found = pp && pp->isProfileGet(n);
    if (found)
      if (auto* s = icon->GetComponent<engine::Sprite>()) s->SetColor(engine::Color::FromBytes(255, 255, 255, 255));
    // An icon not yet found keeps its colour and loses its collider, so a tap on it cannot reach
    // showProfile.
    SetCollider(icon, found);
  }
}

// ---- profiles

void GalleryViewController::showProfile(int n) {
  // One picture at a time: further calls are ignored until closeProfile resets oProfile.
  if (oProfile) return;
  GameObject* picture = MyLib::MyMethod::setInstantiate("Prefabs/Gallery/ProfileDetail");
  if (!picture) {
    world().log().Error("GalleryViewController: no profile picture template");
    return;
  }
  oProfile = picture;
  MyLib::MyMethod::setParrent(picture, oButtonProfile.get(), {1, 1, 1}, picture->localPosition);
  // The template comes with "profile1"; for n = 3 this makes it "profile3".
  if (GameObject* sprite = picture->Find("Sprite"))
    if (auto* s = sprite->GetComponent<engine::Sprite>()) s->spriteName = "profile" + std::to_string(n);
  // The picture's close control.
  if (GameObject* close = picture->Find("Button_Close")) AddEventListener(close, "", [this] { closeProfile(); });
  world().audio().PlaySound("button");
  // Hidden so the gallery cannot be closed from under the picture; closeProfile brings it back.
  if (auto* close = oButtonClose.get()) close->SetActive(false);
  world().events().Emit("profile", {{"n", n}});
}

void GalleryViewController::closeProfile() {
  GameObject* picture = oProfile.get();
  if (!picture) return;
  world().audio().PlaySound("cancel");
  engine::NoTaps::Set(picture, true);  // on its way out
  if (auto* tween = picture->GetComponent<TweenAlpha>()) tween->PlayReverse();
  // The fade back takes at most the template's 0.5 seconds, so the picture is gone from sight
  // before it is destroyed.
  world().Destroy(picture, 0.6);
  // Reset at once, not after the delay, so another profile can be opened while this one fades.
  oProfile.reset();
  if (auto* close = oButtonClose.get()) close->SetActive(true);
}

// ---- the stories

void GalleryViewController::OpenStory(const std::string& path, std::function<void()> onClose) {
  GameObject* fade = goFadeWhite.get();
  // story_ is still empty during the fade to white, so this test alone would let a second tap
  // through; turning the camera off next covers that gap.
  if (story_ || !fade) return;
  SetCamera(false);
  world().audio().StopAll();
  world().audio().PlaySound("button");
  fade->SetActive(true);
  // Sets the start value: the tween runs from the current alpha up to 1.
  ui::SetAlpha(fade, 0);
  auto* tween = TweenAlpha::Begin(fade, kWhiteFade, 1);
  if (!tween) return;
  engine::Ref<TweenAlpha> tw = tween;
  bool shortStory = path == "Prefabs/Gallery/ShortStory";
  tween->AddOnFinished([this, tw, path, onClose, shortStory] {
    auto* t = tw.get();
    if (!t) return;
    // The same tween plays both ways. Left in place, this callback would run again after the
    // reverse and add a second story.
    t->ClearOnFinished();
    // The screen is fully white here, so the change from page to story is not seen.
    if (auto* texture = goTexture.get()) texture->SetActive(false);
    // The close functions leave this set, so it is cleared for the new story here.
    closing_ = false;
    story_ = AddChild(gameObject(), path);
    if (auto* player = story()) {
      player->OnClose = onClose;
    } else {
      world().log().Error("GalleryViewController: no story player in " + path);
    }
    t->AddOnFinished([this, tw, shortStory] {
      auto* t2 = tw.get();
      if (!t2) return;
      t2->ClearOnFinished();
      // For the after story the fade object stays active, transparent and with its tween, until
      // CloseAfterStory uses it again.
      if (shortStory) {
        if (auto* f = goFadeWhite.get()) f->SetActive(false);
        world().Destroy(t2);
      }
      SetCamera(true);
    });
    t->PlayReverse();
  });
}

void GalleryViewController::ShowShortStory() {
  OpenStory("Prefabs/Gallery/ShortStory", [this] { CloseShortStory(); });
}

void GalleryViewController::ShowAfterStory() {
  OpenStory("Prefabs/Gallery/AfterStory", [this] { CloseAfterStory(); });
}

void GalleryViewController::CloseShortStory() {
  GameObject* s = story_.get();
  // story_ stays set during the one-second fade, so closing_ is what stops a repeated call.
  if (!s || closing_) return;
  closing_ = true;
  world().events().Emit("story_close", {{"story", "ShortStory"}});
  engine::NoTaps::Set(s, true);  // on its way out
  auto* tween = TweenAlpha::Begin(s, 1.0f, 0);
  // Shared by both branches, so the story is also removed when there is no tween to wait for.
  // StopAll comes before the gallery music, which it would otherwise silence.
  auto finish = [this] {
    if (auto* st = story_.get()) world().Destroy(st);
    story_.reset();
    world().audio().StopAll();
    PlayGalleryMusic();
    if (auto* texture = goTexture.get()) texture->SetActive(true);
  };
  if (tween) {
    tween->AddOnFinished(finish);
  } else {
    finish();
  }
}

// Unlike the short story, which fades out itself, this one is covered by white, hidden there, and
// destroyed once the white has cleared.
void GalleryViewController::CloseAfterStory() {
  GameObject* fade = goFadeWhite.get();
  if (!story_ || closing_ || !fade) return;
  closing_ = true;
  world().events().Emit("story_close", {{"story", "AfterStory"}});
  engine::NoTaps::Set(story_.get(), true);  // on its way out
  SetCamera(false);
  fade->SetActive(true);
  auto* tween = TweenAlpha::Begin(fade, kWhiteFade, 1);
  if (!tween) return;
  engine::Ref<TweenAlpha> tw = tween;
  // The opening fade left its tween on this object, so callbacks it may still hold are dropped
  // before the closing one is added.
  tween->ClearOnFinished();
  tween->AddOnFinished([this, tw] {
    auto* t = tw.get();
    if (!t) return;
    t->ClearOnFinished();
    if (auto* texture = goTexture.get()) texture->SetActive(true);
    // Only hidden for now. story_ keeps pointing to it until the white is gone, so OpenStory
    // refuses a new story until then.
    if (auto* st = story_.get()) st->SetActive(false);
    t->AddOnFinished([this, tw] {
      if (auto* f = goFadeWhite.get()) f->SetActive(false);
      // Removed so that the next opening starts with a fresh tween.
      if (auto* t2 = tw.get()) world().Destroy(t2);
      if (auto* st = story_.get()) world().Destroy(st);
      story_.reset();
      // The music first, so the review window's own sound is not cut off at once.
      world().audio().StopAll();
      PlayGalleryMusic();
      ShowReviewView();
      if (auto* texture = goTexture.get()) texture->SetActive(true);
      SetCamera(true);
    });
    t->PlayReverse();
  });
}

// ---- the review request

void GalleryViewController::ShowReviewView() {
  auto* pp = PPManager::instance();
  if (!pp || pp->IsShowReviewAfterStory() || pp->isUserReviewed()) return;
  // Marked before the window opens, so the next after story returns at the test above, whatever
  // the player does with the window.
  pp->SetShowReviewAfterStory();
  if (!OpenReviewRequest(gameObject())) {
    world().log().Error("GalleryViewController: no review window template");
    return;
  }
  world().events().Emit("review_request", {});
}

}  // namespace game
