/*
 * Switches the stage screen between the conversation window, the navigation arrows and the item
 * view, and fills them with portraits, item pictures, the trick box or the toggle board. Button
 * taps go to the stage, which stage() finds on "SceneManager" and wraps in a forwarder where
 * needed. The conversation fade-in is kept in fadeIn_, fadeInFinished_ and fadeInPending_:
 * ShowConversationViewWithFadeIn fills them and FinishFadeIn settles them, at the tween's end or
 * earlier when the window goes away. Handlers for closing a single item sit on the zoom-out button
 * and are tracked by token until dropped.
 */
#include "stage/views/bottom_view_controller.hpp"

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/input.hpp"
#include "engine/world.hpp"
#include "foundation/app_manager.hpp"
#include "foundation/widgets.hpp"
#include "stage/scene_game_controller.hpp"
#include "stage/stage_base.hpp"
#include "stage/views/board_game_controller.hpp"
#include "stage/views/character_stand_animation.hpp"
#include "stage/views/character_window_animation.hpp"
#include "stage/views/swipe_ray_caster.hpp"
#include "stage/views/view_templates.hpp"

namespace game {

using engine::GameObject;

namespace {

// Shared by the conversation window, the portraits and the board, so all of them fade at the same
// pace.
constexpr float kFadeSeconds = 0.5f;

void SetActive(const engine::Ref<GameObject>& object, bool active) {
  if (auto* o = object.get()) o->SetActive(active);
}

void DestroyChildren(GameObject* parent) {
  if (!parent) return;
  // A copy of the list, so destroying a child can't disturb the loop that walks it.
  auto doomed = parent->children();
  for (auto* child : doomed) parent->world().Destroy(child);
}

void SetAlphaOf(GameObject* object, float alpha) {
  if (!object) return;
  if (auto* w = object->GetComponent<engine::Widget>()) {
    w->SetAlpha(alpha);
  } else if (auto* p = object->GetComponent<engine::Panel>()) {
    p->SetAlpha(alpha);
  }
}

// AppManager's current stage; -1 without an AppManager.
int CurrentStageNumber() {
  auto* app = AppManager::instance();
  return app ? app->iChallengeStgNum() : -1;
}

// The scene reference holder on "SceneManager".
SceneGameController* Holder(engine::World& world) {
  auto* manager = world.FindWithTag("SceneManager");
  return manager ? manager->GetComponent<SceneGameController>() : nullptr;
}

// Fades the object's alpha to `alpha`; at the end the fade goes away, then `done` runs.
void FadeThenDrop(GameObject* object, float alpha, std::function<void()> done = {}) {
  auto* tween = engine::TweenAlpha::Begin(object, kFadeSeconds, alpha);
  // Without a tween nothing fades and `done` is not called.
  if (!tween) return;
  auto tweenRef = tween->ref<engine::TweenAlpha>();
  tween->AddOnFinished([tweenRef, done] {
    if (auto* t = tweenRef.get()) t->world().Destroy(t);
    if (done) done();
  });
}

}  // namespace

// ---- start-up

void BottomViewController::Start() {
  SetupView();
  // Called for its side effect: a stage that is already there gets cached. If there is none yet,
  // later calls look again.
  stage();
  if (auto* item = goItemView.get()) mItemViewContainer = item->Find("Container");
  if (auto* conv = goConversation.get()) {
    mContainerStand = conv->Find("Container_Stand");
    mContainerWindow = conv->Find("Container_Window");
  }
  auto self = ref<BottomViewController>();
  // Wraps an action on the stage as a button handler. The view and the stage are looked up at the
  // tap, not here, so a stage that arrives after Start still gets its taps and a destroyed view
  // ignores them.
  auto onStage = [self](auto action) {
    return [self, action] {
      auto* view = self.get();
      if (!view) return;
      if (auto* s = view->stage()) {
        action(*s);
      } else {
        view->world().log().Warning("BottomViewController: no stage on \"SceneManager\"");
      }
    };
  };
  if (auto* nav = goNavigation.get()) {
    AddEventListener(nav->Find("Sprite_Left"), "view",
                     onStage([](StageBaseLink& s) { s.ButtonNavigationClicked(NavigationDirection::Left); }));
    AddEventListener(nav->Find("Sprite_Right"), "view",
                     onStage([](StageBaseLink& s) { s.ButtonNavigationClicked(NavigationDirection::Right); }));
  }
  AddEventListener(oButtonSkip.get(), "cancel", onStage([](StageBaseLink& s) { s.OnButtonNextClicked(); }));
  AddEventListener(oButtonSkipConversation.get(), "cancel", onStage([](StageBaseLink& s) { s.OnButtonSkipClicked(); }));
  SetActive(oButtonSkipConversation, true);
  SyncRayBlock();
  // This handler stays on the zoom-out button; AddItemCloseHandler adds others beside it for a
  // single item.
  AddEventListener(oButtonZoomout.get(), "cancel", [self] {
    if (auto* view = self.get()) view->OnZoomoutClicked();
  });
}

void BottomViewController::Update() {
  // The window switched off by anyone else: its paused fade would never end.
  if (fadeInPending_)
    if (auto* conv = goConversation.get(); !conv || !conv->activeInHierarchy()) FinishFadeIn();
  // Polled every frame, so the blocker follows the talk without the stage having to report its
  // start or end.
  SyncRayBlock();
}

void BottomViewController::SyncRayBlock() {
  // The blocker is the window's child, so it is never up without the window; while the window
  // is up it follows the talk, since a stage may leave the window showing after its end.
  auto* block = gameObject()->GetComponent<RayBlock>();
  GameObject* blocker = block ? block->ObjRayBlock.get() : nullptr;
  if (!blocker) return;
  StageBaseLink* s = stage();
  // With no stage, the talk counts as closed and the blocker comes down.
  bool open = s && s->conversationOpen();
  // RayBlockActive is called only on a change, although this runs every frame.
  if (blocker->activeSelf() != open) block->RayBlockActive(open);
}

// Returns the stage as a StageBaseLink, or null when there is none. The component is cached in
// mStageBaseController and searched for again once that reference is empty. The pointer may belong
// to forwarder_, so fetch it anew for each use instead of storing it.
StageBaseLink* BottomViewController::stage() {
  engine::Component* found = mStageBaseController.get();
  if (!found) {
    auto* manager = world().FindWithTag("SceneManager");
    if (!manager) return nullptr;
    if (auto* link = manager->GetComponent<StageBaseLink>()) {
      // A cast across from the interface to the component, so that one field can cache either kind
      // of stage. It gives null if the link is not a component.
      found = dynamic_cast<engine::Component*>(link);
    } else {
      found = manager->GetComponent<StageBase>();
    }
    if (!found) return nullptr;
    mStageBaseController = found;
  }
  if (auto* link = dynamic_cast<StageBaseLink*>(found)) return link;
  auto* engineStage = dynamic_cast<StageBase*>(found);
  if (!engineStage) return nullptr;
  // The forwarder is reused while it points at the same stage and rebuilt when the stage has been
  // replaced.
  if (!forwarder_ || forwarder_->target() != engineStage) forwarder_ = std::make_shared<StageBaseForwarder>(engineStage);
  return forwarder_.get();
}

// ---- view switches

void BottomViewController::ShowConversationView() {
  // Unlike ShowNavigationBar, HideAll and ShowItemView, this leaves a running fade-in alone,
  // because the window stays up.
  SetActive(goConversation, true);
  SetActive(goNavigation, false);
  SetActive(goItemView, false);
}

void BottomViewController::ShowNavigationBar() {
  // Settled before the window goes off. Left to Update, the waiting callback would run only after
  // the views had switched.
  FinishFadeIn();
  SetActive(goConversation, false);
  SetActive(goNavigation, true);
  SetActive(goItemView, false);
}

void BottomViewController::HideAll() {
  FinishFadeIn();
  SetActive(goConversation, false);
  SetActive(goNavigation, false);
  SetActive(goItemView, false);
}

void BottomViewController::HideNavigationBar() { SetActive(goNavigation, false); }

// Opens an empty item view; the overload for an item kind and SetupBoardGame call this first and
// then add their content. Anything put in the container beforehand is destroyed.
void BottomViewController::ShowItemView() {
  FinishFadeIn();
  SetActive(goConversation, false);
  SetActive(goNavigation, false);
  SetActive(goItemView, true);
  DestroyChildren(mItemViewContainer.get());
  // A fresh item view: the handlers of the view it replaces must not fire on its close.
  DropItemCloseHandlers();
  if (auto* detail = oLabelItemDetail.get()) {
    // The frame is hidden along with the text, and ShowItemDetail shows it again only for a text
    // that isn't empty, so an item without one has no bare frame.
    detail->text.clear();
    if (auto* frame = detail->gameObject()->parent()) frame->SetActive(false);
  }
}

void BottomViewController::SetupView() { SetAlphaOf(goConversation.get(), 0); }

// Calls `finished` once the window is ready for its first row: at the end of the fade, or at once
// when the window is missing, is already active or can't be faded. A later call made during the
// fade discards the earlier callback.
void BottomViewController::ShowConversationViewWithFadeIn(std::function<void()> finished) {
  auto* conv = goConversation.get();
  if (!conv) {
    world().log().Error("BottomViewController: goConversation is missing");
    if (finished) finished();
    return;
  }
  SyncRayBlock();  // the talk that asks for the window has begun
  // A talk opened during another's fade-in replaces it: the older first row must not follow.
  fadeInFinished_ = nullptr;
  // Also true midway through a fade. The new callback then runs now, the fade carries on, and
  // FinishFadeIn finds no callback left to run.
  if (conv->activeSelf()) {
    if (finished) finished();
    return;
  }
  // Left over when the window was switched off in mid-fade and Update has not settled it yet. Its
  // end would call FinishFadeIn and cut the new fade short.
  if (auto* stale = fadeIn_.get()) world().Destroy(stale);
  ShowConversationView();
  SetAlphaOf(conv, 0);
  auto* tween = engine::TweenAlpha::Begin(conv, kFadeSeconds, 1);
  if (!tween) {
    // SetAlphaOf has just made the window invisible, so without a tween the full alpha must be set
    // by hand.
    SetAlphaOf(conv, 1);
    if (finished) finished();
    return;
  }
  fadeIn_ = tween;
  fadeInFinished_ = std::move(finished);
  // Set only once a tween exists; from here on FinishFadeIn has something to settle.
  fadeInPending_ = true;
  auto self = ref<BottomViewController>();
  tween->AddOnFinished([self] {
    if (auto* view = self.get()) view->FinishFadeIn();
  });
}

void BottomViewController::FinishFadeIn() {
  // The tween's end, Update and the view switches all come here. The flag lets the first one
  // through and turns the others away, so a callback can't run twice.
  if (!fadeInPending_) return;
  fadeInPending_ = false;
  // Taken first: the callback may open the next talk, which starts a fade of its own.
  auto finished = std::move(fadeInFinished_);
  fadeInFinished_ = nullptr;
  if (auto* tween = fadeIn_.get()) world().Destroy(tween);
  fadeIn_.reset();
  // A fade that is cut short stops at some partial alpha, so the window is brought to full here.
  SetAlphaOf(goConversation.get(), 1);
  if (finished) finished();
}

// ---- portraits

void BottomViewController::FadeInContainer(GameObject* container, bool fadeIn) {
  if (fadeIn) {
    SetAlphaOf(container, 0);
    FadeThenDrop(container, 1);
    return;
  }
  // Shown at once, also after a fade that a removal cut short.
  if (auto* tween = container->GetComponent<engine::TweenAlpha>()) world().Destroy(tween);
  SetAlphaOf(container, 1);
}

// Adds a standing portrait to its container. Pictures already there are not cleared; that is left
// to RemoveCharacterImage.
void BottomViewController::SetupStandImage(bool fadeIn, const std::string& character, const std::string& pose,
                                           const std::string& body) {
  auto* container = mContainerStand.get();
  if (!container) return;
  // RemoveCharacterImage switches the container off, so it has to be switched on again for each
  // new portrait.
  container->SetActive(true);
  if (auto* picture = world().AddChild(container, CharacterStandPrefabsRef)) {
    if (auto* stand = picture->GetComponent<CharacterStandAnimation>()) stand->SetupBody(character, pose, body);
  }
  FadeInContainer(container, fadeIn);
  // Sent even if the template gave no picture. "face" is "1" here and "2" in SetupWindowImage,
  // which tells a listener which container was used.
  world().events().Emit("portrait", {{"character", character}, {"body", body}, {"pose", pose}, {"face", "1"}});
}

void BottomViewController::SetupWindowImage(bool fadeIn, const std::string& character, const std::string& pose) {
  auto* container = mContainerWindow.get();
  if (!container) return;
  container->SetActive(true);
  if (auto* picture = world().AddChild(container, CharacterWindowPrefabsRef)) {
    if (auto* face = picture->GetComponent<CharacterWindowAnimation>()) face->SetupFace(character, pose);
  }
  FadeInContainer(container, fadeIn);
  world().events().Emit("portrait", {{"character", character}, {"body", ""}, {"pose", pose}, {"face", "2"}});
}

void BottomViewController::RemoveCharacterImage() {
  for (auto* container : {mContainerStand.get(), mContainerWindow.get()}) {
    // An inactive container is skipped: both set-up methods switch theirs on before adding a
    // picture, so one that was cleared here has nothing left to destroy.
    if (!container || !container->activeSelf()) continue;
    container->SetActive(false);
    DestroyChildren(container);
  }
}

void BottomViewController::SetButtonSkip(bool show) { SetActive(oButtonSkipConversation, show); }

// ---- item view

void BottomViewController::ShowItemView(const std::string&) {}

// Shows one item: the view is emptied first, then the switch picks the text row and the picture,
// and a box or a leg also gets a handler for its close. ItemKey, for example, reads the "Sentence"
// of row "13" and shows "Item/item04_key".
void BottomViewController::ShowItemView(ItemKind kind) {
  // The zoom would replace the open conversation's rows and lose its end; a window still up
  // after the end holds nothing to lose.
  StageBaseLink* link = stage();
  if (link && link->conversationOpen()) {
    world().log().Info("ShowItemView ignored: a conversation is open");
    return;
  }
  ShowItemView();
  if (goBox) {
    // The next box starts from the template's picture, so its count starts again too.
    DelBox();
    ResetBoxStep("ShowItemView");
  }

  // The box sets no picture, because SetupBox builds an object for it; the empty path then skips
  // ShowItemPicture.
  std::string index, picture;
  switch (kind) {
    case ItemKind::ItemTowel: index = "2", picture = "Item/item02_tenugui_1"; break;
    case ItemKind::ItemTowelWithFood: index = "29", picture = "Item/item02_tenugui_2"; break;
    case ItemKind::ItemBlanket: index = "7", picture = "Item/item01_futon"; break;
    case ItemKind::ItemBox: index = "9"; break;
    case ItemKind::ItemKey: index = "13", picture = "Item/item04_key"; break;
    case ItemKind::ItemStone: index = "6", picture = "Item/item06_stone"; break;
    case ItemKind::ItemMirrorPiece:
      // The row depends on the stage: "17" in stage 7, otherwise "7", also without an AppManager,
      // where the number is -1. The comma ends the conditional, so the picture is set in both
      // cases.
      index = CurrentStageNumber() == 7 ? "17" : "7", picture = "Item/item07_mirror";
      break;
    case ItemKind::ItemBook: index = "2", picture = "Item/item08_kitan"; break;
    case ItemKind::ItemLeg: index = "9", picture = "Item/item09_leg"; break;
    case ItemKind::ItemRope: index = "4", picture = "Item/item05_nawa"; break;
    default: return;
  }

  std::string text;
  // Without a stage the text stays empty and its frame hidden, but the picture still appears.
  if (link) {
    text = link->GetItemValue(index, "Sentence");
  } else {
    world().log().Warning("ShowItemView: no stage on \"SceneManager\"");
  }
  if (kind == ItemKind::ItemBox) {
    // The item view is already on by now, so SetupBox returns before adding its overlay.
    SetupBox();
    if (auto* box = goBox.get())
      if (auto* collider = box->GetComponent<engine::BoxCollider>()) collider->SetEnabled(true);
    AddItemCloseHandler(&BottomViewController::ItemBoxClicked);
  } else if (kind == ItemKind::ItemLeg) {
    AddItemCloseHandler(&BottomViewController::ItemLegClicked);
  }
  if (!picture.empty()) ShowItemPicture(picture);
  ShowItemDetail(text);
}

void BottomViewController::ShowItemPicture(const std::string& path) {
  auto* container = mItemViewContainer.get();
  if (!container) return;
  auto* picture = world().AddChild(container, TexturePrefabsRef);
  if (!picture) return;
  if (auto* texture = picture->GetComponent<engine::Texture>()) {
    texture->depth = 100;
    texture->SetTexture(path);
  }
}

void BottomViewController::ShowItemDetail(const std::string& text) {
  if (text.empty()) return;
  auto* detail = oLabelItemDetail.get();
  if (!detail) return;
  detail->text = text;
  if (auto* frame = detail->gameObject()->parent()) frame->SetActive(true);
}

void BottomViewController::OnZoomoutClicked() {
  DestroyChildren(mItemViewContainer.get());
  auto* s = stage();
  // The arrows come back if the stage wants them shown, and also when there is no stage to ask.
  if (!s || s->isNavigationShow()) {
    ShowNavigationBar();
  } else {
    HideAll();
  }
}

// Adds a handler that runs when the item is closed. Its token is kept so that
// DropItemCloseHandlers can take off just these and leave the button's permanent handler in place.
void BottomViewController::AddItemCloseHandler(void (BottomViewController::*handler)(GameObject*)) {
  auto self = ref<BottomViewController>();
  auto* listener = engine::UIEventListener::Get(oButtonZoomout.get());
  if (!listener) return;
  itemCloseTokens_.push_back(listener->onClick.Add([self, handler](GameObject* tapped) {
    if (auto* view = self.get()) (view->*handler)(tapped);
  }));
}

// ItemBoxClicked and ItemLegClicked call this from inside the handler being removed, so onClick
// has to allow removal while it is being raised.
void BottomViewController::DropItemCloseHandlers() {
  if (auto* button = oButtonZoomout.get())
    for (auto token : itemCloseTokens_) engine::UIEventListener::Get(button)->onClick.Remove(token);
  itemCloseTokens_.clear();
}

// Sets the trick box's step count back on the stage. `who` only names the caller in the warning.
void BottomViewController::ResetBoxStep(const char* who) {
  auto* manager = world().FindWithTag("SceneManager");
  if (auto* box = manager ? manager->GetComponent<TrickBoxStage>() : nullptr) {
    box->resetBoxStep();
  } else {
    world().log().Warning(std::string(who) + ": no Stage4 on \"SceneManager\"");
  }
}

// Also callable by name, without a tap on the zoom-out button, so it switches the views itself
// instead of relying on OnZoomoutClicked.
void BottomViewController::ItemBoxClicked(GameObject*) {
  ResetBoxStep("ItemBoxClicked");
  DelBox();
  auto* s = stage();
  if (!s || s->isNavigationShow()) {
    ShowNavigationBar();
  } else {
    HideAll();
  }
  DropItemCloseHandlers();
}

void BottomViewController::ItemLegClicked(GameObject*) {
  if (auto* s = stage()) s->ShowConversationAtIndex("10");
  // Dropped after one use, so a second tap on zoom-out doesn't open conversation "10" again.
  DropItemCloseHandlers();
}

// ---- trick box

void BottomViewController::SetupBox() {
  // A second box would orphan the first one and its overlay.
  if (goBox) DelBox();
  auto* holder = Holder(world());
  GameObject* middle = holder ? holder->goMiddleObj.get() : nullptr;
  GameObject* box = world().Instantiate(kKarakuriBoxPrefab);
  if (!box) return;
  if (middle) {
    // The template's own offset is saved and put back after SetParent, so it counts from the
    // middle layer whatever the new parent did to the local values.
    engine::Vec3 own = box->localPosition;
    box->SetParent(middle);
    box->localScale = {1, 1, 1};
    box->localPosition = own;
    box->layer = middle->layer;
  } else {
    world().log().Warning("SetupBox: no middle layer");
  }
  // Stored before the steps that may return early, so DelBox can remove the box however far the
  // set-up got.
  goBox = box;

  auto* camera = world().FindWithTag("MainCamera");
  for (const char* path : kKarakuriBoxColliders) {
    auto* collider = box->Find(path);
    auto* caster = collider ? collider->GetComponent<SwipeRayCaster>() : nullptr;
    if (!caster) {
      world().log().Warning(std::string("SetupBox: no swipe ray caster at ") + path);
      continue;
    }
    // Tested inside the loop, so missing casters are still reported when there is no main camera.
    if (!camera) continue;
    if (caster->cameras.empty()) {
      caster->cameras.push_back(camera);
    } else {
      // Only the first entry is replaced; further cameras in the list stay as they are.
      caster->cameras[0] = camera;
    }
  }

  if (auto* item = goItemView.get(); item && item->activeSelf()) return;
  // The middle layer came from the holder, so past this line `holder` can't be null either.
  if (!middle) return;
  auto* overlay = world().AddChild(middle, holder->TexturePrefabsRef);
  if (!overlay) return;
  if (auto* texture = overlay->GetComponent<engine::Texture>()) {
    texture->SetTexture("Item/overlay");
    texture->depth = 0;
    // Kept so that DelBox can destroy the overlay together with the box.
    uitOverlay = texture;
  } else {
    world().log().Warning("SetupBox: the texture template has no texture widget");
    world().Destroy(overlay);
  }
}

void BottomViewController::DelBox() {
  if (!goBox) return;
  if (auto* overlay = uitOverlay.get()) world().Destroy(overlay->gameObject());
  uitOverlay.reset();
  world().Destroy(goBox.get());
  // Emptied by hand, so a test of goBox is false at once, even if Destroy takes effect later.
  goBox.reset();
}

// ---- board

void BottomViewController::SetupBoardGame(std::function<void()> win) {
  // Drops the previous item's close handlers and pictures too, so the board starts in an empty
  // container.
  ShowItemView();
  auto* container = mItemViewContainer.get();
  if (!container) return;
  auto* board = world().AddChild(container, oBoardGameViewPrefabsRef);
  if (!board) return;
  mBoardGameView = board;
  engine::BringForward(board);
  auto* controller = board->GetComponent<BoardGameController>();
  auto self = ref<BottomViewController>();
  if (controller) {
    controller->ShowHitCallBack.Add([self] {
      if (auto* view = self.get())
        if (auto* s = view->stage()) s->ShowDetailOfItem("24");
    });
  }
  FadeThenDrop(board, 1);
  // An empty std::function throws when called, so it is not added to the list.
  if (controller && win) controller->WinCallback.Add(std::move(win));
}

// `removed` runs after the fade-out and just before the board is destroyed. With no board or no
// tween it isn't called, so a caller can't count on it.
void BottomViewController::RemoveBoardGame(std::function<void()> removed) {
  auto* board = mBoardGameView.get();
  if (!board) return;
  auto boardRef = board->ref();
  auto* tween = engine::TweenAlpha::Begin(board, kFadeSeconds, 0);
  if (!tween) return;
  engine::NoTaps::Set(board, true);  // on its way out
  tween->AddOnFinished([boardRef, removed] {
    if (removed) removed();
    // Looked up again after the callback, which may have destroyed the board already.
    if (auto* b = boardRef.get()) b->world().Destroy(b);
  });
}

// ---- calls by name

const engine::MethodTable& BottomViewController::Methods() const {
  static const engine::MethodTable table = [base = &ExtendedBehavior::Methods()] {
    using B = BottomViewController;
    engine::MethodTable t(base);
    // Three entries share the name "ShowItemView". The casts choose an overload, since the bare
    // name would be ambiguous.
    t.Add("ShowConversationView", &B::ShowConversationView)
        .Add("ShowNavigationBar", &B::ShowNavigationBar)
        .Add("HideAll", &B::HideAll)
        .Add("HideNavigationBar", &B::HideNavigationBar)
        .Add("ShowItemView", static_cast<void (B::*)()>(&B::ShowItemView))
        .Add("ShowItemView", &B::ShowItemViewH)
        .Add("ShowItemView", static_cast<void (B::*)(const std::string&)>(&B::ShowItemView))
        .Add("SetupView", &B::SetupView)
        .Add("RemoveCharacterImage", &B::RemoveCharacterImage)
        .Add("SetButtonSkip", &B::SetButtonSkip)
        .Add("SetupBox", &B::SetupBox)
        .Add("DelBox", &B::DelBox)
        .Add("ItemBoxClicked", &B::ItemBoxClicked)
        .Add("ItemLegClicked", &B::ItemLegClicked);
    return t;
  }();
  return table;
}

}  // namespace game
