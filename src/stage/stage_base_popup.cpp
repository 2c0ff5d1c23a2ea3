/*
 * Shows the stage's pop-ups, zoomed items, clear view and menu, and takes them away again. Most
 * fade in with a TweenAlpha, and the timed ones later play that same tween backwards from a Wait
 * callback, with the clean-up in its finish hook. Objects can vanish between those steps, so each
 * callback looks them up again through a Ref or a field and stops when they are gone. The two item
 * zooms share goEDItem, which GetEDItem clears.
 */
#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/world.hpp"
#include "foundation/helpers.hpp"
#include "foundation/pp_manager.hpp"
#include "screens/menu_view_controller.hpp"
#include "screens/stage_clear_view_controller.hpp"
#include "stage/stage_base.hpp"
#include "stage/stage_ui.hpp"
#include "stage/views/bottom_view_controller.hpp"

namespace game {

using engine::GameObject;
using engine::TweenAlpha;

namespace {

// Under the layer with unit scale at the template's own local position.
GameObject* PlaceUnder(std::string_view path, GameObject* layer) {
  // Without a layer the new object is still returned, just not parented.
  GameObject* obj = MyLib::MyMethod::setInstantiate(path);
  if (obj && layer) MyLib::MyMethod::setParrent(obj, layer);
  return obj;
}

// Passes null through, so callers can hand over a failed placement and test only the result.
engine::Sprite* SpriteOf(GameObject* obj) {
  return obj ? obj->GetComponentInChildren<engine::Sprite>(true) : nullptr;
}

}  // namespace

void StageBase::ShowWoodenTagAtIndex(int n) {
  auto* holder = mSceneGameController.get();
  if (!holder) return;
  // Input stays off while the tag is up; the finish hook of the fade-out turns it on again.
  SetInput(false);
  GameObject* popup = AddChild(holder->goTopObj.get(), "Prefabs/GameScene/KitanGet");
  if (!popup) return;
  std::string name = "message_" + std::to_string(n);
  if (auto* sprite = SpriteOf(popup)) sprite->spriteName = name;
  // Alpha starts at 0 so that the tween has a full 0 to 1 range to run, and to run back later.
  ui::SetAlpha(popup, 0);
  TweenAlpha::Begin(popup, 0.5f, 1);
  world().audio().PlaySound("message");
  world().events().Emit("popup", {{"sprite", name}});
  engine::Ref<GameObject> ref = popup;
  // The wait counts from the start of the fade-in: 0.5 s fading, about 2.5 s in full view, then
  // 0.5 s fading out.
  Wait(3.0f, [this, ref] {
    auto* obj = ref.get();
    auto* tween = obj ? obj->GetComponent<TweenAlpha>() : nullptr;
    if (!tween) return;
    // The hook is added only now, after the fade-in has ended; added earlier, it would destroy the
    // pop-up as soon as it became visible.
    tween->AddOnFinished(Guarded([this, ref] {
      SetInput(true);
      if (auto* o = ref.get()) world().Destroy(o);
      // A talk that opened meanwhile keeps its window; its own end brings the bar back.
      if (isNavigationShow() && !conversationOpen()) ShowNavigationBar();
    }));
    tween->PlayReverse();
  });
}

// Shows the zoom for item n, so 3 selects the sprite "kifuda_zoom_3". No timer removes it: it
// stays until another zoom replaces it or GetEDItem destroys it.
void StageBase::SetupProfileItem(int n) {
  auto* holder = mSceneGameController.get();
  if (!holder) return;
  world().audio().PlaySound("item");
  // One zoom at a time: the old one would stay on screen with nothing naming it.
  if (auto* old = goEDItem.get()) world().Destroy(old);
  GameObject* zoom = PlaceUnder("Prefabs/GameScene/KifudaZoom", holder->goTopObj.get());
  goEDItem = zoom;
  if (!zoom) return;
  std::string name = "kifuda_zoom_" + std::to_string(n);
  if (auto* sprite = SpriteOf(zoom)) sprite->spriteName = name;
  ui::SetAlpha(zoom, 0);
  TweenAlpha::Begin(zoom, 0.5f, 1);
  world().events().Emit("popup", {{"sprite", name}});
}

void StageBase::SetupEDItem() {
  auto* holder = mSceneGameController.get();
  if (!holder) return;
  world().audio().PlaySound("item");
  if (auto* old = goEDItem.get()) world().Destroy(old);
  goEDItem = PlaceUnder("Prefabs/GameScene/KitanZoom", holder->goTopObj.get());
  auto* sprite = SpriteOf(goEDItem.get());
  world().events().Emit("popup", {{"sprite", sprite ? sprite->spriteName : std::string("KitanZoom")}});
  // Goes straight to the notice, without the waiting queue that ShowGaugeNotice uses when a
  // conversation is open.
  ShowNoticeAtIndex(kEDItemNotice);
}

void StageBase::GetEDItem() {
  auto* holder = mSceneGameController.get();
  if (!holder) return;
  world().audio().PlaySound("message");
  HideFrontImage();
  if (auto* bottom = BottomView()) bottom->HideAll();
  if (mCurrentData && mCurrentData->Has("isCommom")) mCurrentData.reset();
  if (auto* zoom = goEDItem.get()) world().Destroy(zoom);
  goEDItem.reset();
  GameObject* popup = PlaceUnder("Prefabs/GameScene/KitanGet", holder->goTopObj.get());
  goKitanGet = popup;
  if (!popup) return;
  auto* sprite = SpriteOf(popup);
  world().events().Emit("popup", {{"sprite", sprite ? sprite->spriteName : std::string()}});
  ui::SetAlpha(popup, 0);
  TweenAlpha::Begin(popup, 0.5f, 1);
  // Shared by both endings: after the first message when the set is not complete, or after the
  // second when it is.
  auto leave = [this] {
    if (auto* p = goKitanGet.get()) world().Destroy(p);
    goKitanGet.reset();
    // A talk that opened meanwhile keeps its window; its own end brings the bar back.
    if (isNavigationShow() && !conversationOpen()) ShowNavigationBar();
  };
  // The first message begins to fade out at 2 s and is gone at about 2.5 s, when the hook decides
  // whether a second one follows.
  Wait(2.0f, [this, leave] {
    auto* p = goKitanGet.get();
    auto* tween = p ? p->GetComponent<TweenAlpha>() : nullptr;
    if (!tween) return;
    engine::Ref<TweenAlpha> tw = tween;
    tween->AddOnFinished(Guarded([this, tw, leave] {
      auto* t = tw.get();
      if (!t) return;
      // The same tween is played again below, so this hook must go first or it would run once more
      // when the second message has faded in.
      t->ClearOnFinished();
      auto* pp = PPManager::instance();
      if (!pp || !pp->isEDItemComp()) {
        leave();
        return;
      }
      // The sprite is swapped while the pop-up is at alpha 0, so the change is not seen.
      if (auto* s = SpriteOf(goKitanGet.get())) s->spriteName = "message_4";
      world().events().Emit("popup", {{"sprite", "message_4"}});
      t->PlayForward();
      world().audio().PlaySound("message");
      // These 5 s include the 0.5 s fade-in of the second message. The leave hook is added after
      // that fade for the same reason as before.
      Wait(5.0f, [this, tw, leave] {
        auto* t2 = tw.get();
        if (!t2) return;
        t2->AddOnFinished(Guarded(leave));
        t2->PlayReverse();
      });
    }));
    tween->PlayReverse();
  });
}

void StageBase::SetupStageClear() {
  auto* holder = mSceneGameController.get();
  if (!holder) return;
  // Stops the heartbeat and the red pulse, which would otherwise go on over the clear view.
  CheckKodouAndEffectRed();
  SetInput(false);
  GameObject* veil = holder->goTopPanel ? NewFadeTexture(holder->goTopPanel->gameObject(), 0) : nullptr;
  if (auto* tween = veil ? TweenAlpha::Begin(veil, 1.75f, 1) : nullptr) {
    engine::Ref<TweenAlpha> tw = tween;
    tween->AddOnFinished(Guarded([this, tw] {
      auto* t = tw.get();
      if (!t) return;
      // Cleared before reversing; otherwise the end of the reverse would call this hook again.
      t->ClearOnFinished();
      t->PlayReverse();
      SetInput(true);
    }));
  }
  // The swap happens under the darkening veil: the room fades out and the clear view fades in from
  // 1.5 s to 1.75 s, just as the veil is complete and starts to lift.
  Wait(1.5f, [this] {
    auto* h = mSceneGameController.get();
    if (!h) return;
    if (auto* bg = goTextureBG.get())
      if (auto* room = bg->gameObject()->child(0)) TweenAlpha::Begin(room, 0.25f, 0);
    if (auto* header = h->goHeaderFotter.get()) header->SetActive(false);
    GameObject* view = AddChild(h->goTopObj.get(), h->StageClearPrefabsRef.path);
    if (view) {
      ui::SetAlpha(view, 0);
      TweenAlpha::Begin(view, 0.25f, 1);
      if (auto* controller = view->GetComponent<StageClearViewController>()) {
        engine::Ref<GameObject> ref = view;
        // Holds only a Ref to the view, so a tap after the view has gone does nothing.
        controller->SetupNextButton([ref] {
          if (auto* v = ref.get()) v->world().Destroy(v);
        });
      }
    }
    // The clear is recorded even if the view could not be created.
    if (auto* pp = PPManager::instance()) pp->SetClearStage();
    world().events().Emit("stage_clear", {{"stage", mCurrentStage}});
  });
}

void StageBase::SetupMenu() {
  auto* holder = mSceneGameController.get();
  if (!holder || !holder->goTopPanel) return;
  world().audio().PlaySound("button");
  GameObject* menu = AddChild(holder->goTopPanel->gameObject(), holder->MenuViewPrefabsRef.path);
  goMenu = menu;
  if (!menu) return;
  menu->SetActive(true);
  // Hidden only once the menu exists, so a failed load leaves the button usable. OnClose brings it
  // back.
  if (auto* button = holder->OButtonMenu.get()) button->SetActive(false);
  if (auto* tween = TweenAlpha::Begin(menu, 0.5f, 1)) {
    engine::Ref<TweenAlpha> tw = tween;
    // Removes the finished tween component, not the menu itself.
    tween->AddOnFinished([tw] {
      if (auto* t = tw.get()) t->world().Destroy(t);
    });
  }
  auto* controller = menu->GetComponent<MenuViewController>();
  if (!controller) return;
  controller->OnClose = Guarded([this] {
    if (auto* h = mSceneGameController.get())
      if (auto* button = h->OButtonMenu.get()) button->SetActive(true);
    if (auto* m = goMenu.get()) world().Destroy(m);
    goMenu.reset();
  });
  if (auto* title = controller->oButtonTitle.get())
    ui::ReplaceTap(title, Guarded([this] {
      world().audio().PlaySound("cancel");
      // A repeated tap starts the routine again, but it ends at once because leaving_ is already
      // set.
      StartRoutine("MoveToTitleSceneTitle");
    }));
}

}  // namespace game
