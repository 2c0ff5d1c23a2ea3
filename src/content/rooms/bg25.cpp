/*
 * Drives the locked door, its close-up view and the true-end buttons. A tap on the door either
 * shows the close-up or, once the key has been used, fades the door away. In the close-up a tap
 * turns the ornament, which uncovers the key hole, and the key hole takes the selected key. The
 * stage's flags carry this progress, so a view built anew can be put back in the right state. The
 * close-up's controls reach the room by object name and method name, so those strings must match
 * the template and the method table.
 */
#include "content/rooms/bg25.hpp"

#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/ui.hpp"
#include "foundation/helpers.hpp"
#include "foundation/message_buttons.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/scene_game_controller.hpp"
#include "stage/stage_base.hpp"
#include "stage/stage_ui.hpp"

namespace game {

using engine::GameObject;

using room::SetShown;

namespace {

using enum room::Kind;

// The area around the door lies under it in hit order. The true-end route's ways stay hidden
// until stage 7 asks for them.
constexpr room::Part kParts[] = {
    // name                              kind    atlas           sprite        depth     x     y    w    h  taps   shown
    {"goDoorTrigger",                    Area,   "",             "",              10,    0,   60, 400, 700, true,  true},
    {"goSprite_Door",                    Sprite, "Atlas_BG25",   "bg25_door",     12,    0,   60, 320, 640, true,  false},
    {"Go_NavigationTE",                  Holder, "",             "",               0,    0,    0,   0,   0, false, false},
    {"Go_NavigationTE/oButtonGoAheadTE", Sprite, "Atlas_GameUI", "arrow_go",      20,  240, -330,  96,  96, true,  true},
    {"oButtonGoBackTE",                  Sprite, "Atlas_GameUI", "arrow_back",    20, -240, -330,  96,  96, true,  false},
    {"goDoorBg25",                       Holder, "",             "",               0,    0,    0,   0,   0, false, true},
    {"goKifuda",                         Sprite, "Atlas_Kifuda", "kifuda",        12, -220, -150,  80,  80, true,  false},
    {"goKitan",                          Sprite, "Atlas_Kitan",  "kitan",         12,  220, -150,  80,  80, true,  false},
};

// The script's fields and the parts they hold.
const room::Field<bg25> kFields[] = {
    {"goSprite_Door", &bg25::goSprite_Door},
    {"goDoorTrigger", &bg25::goDoorTrigger},
    {"Go_NavigationTE/oButtonGoAheadTE", &bg25::oButtonGoAheadTE},
    {"oButtonGoBackTE", &bg25::oButtonGoBackTE},
    {"goDoorBg25", &bg25::goDoorBg25},
    {"goKifuda", &bg25::goKifuda},
    {"goKitan", &bg25::goKitan},
};

}  // namespace

const room::Layout& Bg25Layout() {
  static const room::Layout layout{"bg25", room::SecretWays(true), kParts};
  return layout;
}

namespace {

// The go-ahead buttons sit in a holder that is shown or hidden as a whole, hence the step up to
// the parent.
GameObject* Parent(const engine::Ref<GameObject>& object) {
  GameObject* o = object.get();
  return o ? o->parent() : nullptr;
}

void EnableCollider(GameObject* object, bool on) {
  if (auto* collider = object ? object->GetComponent<engine::BoxCollider>() : nullptr) collider->SetEnabled(on);
}

}  // namespace

void bg25::Awake() {
  FindStageNow();
  Ways(NavigationDirection::Left, NavigationDirection::Right);
}

// In stage 7 only the true-end buttons are wired and the door area gets no notice; in other stages
// it is the reverse. The true-end back button is anchored to the bottom view in every case.
void bg25::Start() {
  if (room::StageNumber() == 7) {
    room::AddNavigation(*this, oButtonGoBackTE.get(), NavigationDirection::Left);
    room::AddNavigation(*this, oButtonGoAheadTE.get(), NavigationDirection::Right);
  } else {
    // Read now, after the stage's set-up: the door it put up, or none.
    GameObject* door = goSprite_Door.get();
    DoorNotice(door && door->activeSelf());
  }
  SecretRoom::Start();
  room::AnchorToBottomView(oButtonGoBackTE.get(), Who());
}

void bg25::DoorNotice(bool doorThere) {
  // Held as a string that the handler copies, so it does not depend on this call's locals.
  std::string index = doorThere ? kBg25DoorNotice : kBg25OpenNotice;
  room::OnTap(goDoorTrigger.get(), [this, index] { Notice(index); });
}

// The template keeps the door hidden and without a handler, so until this runs only the area
// around it answers taps.
void bg25::SetupDoor() {
  GameObject* door = goSprite_Door.get();
  SetShown(door, true);
  room::OnTap(door, [this] { DoorTapped(); });
}

void bg25::DoorTapped() {
  Stage4Flags* flags = room::FindStage4(world(), "bg25 door");
  if (!flags) return;
  // isKeyUse is set by KeyHoleClick, so the first tap on the door after the key went in opens it
  // instead of showing the close-up.
  if (flags->isKeyUse) {
    OpenDoor();
  } else {
    ShowZoom(*flags);
  }
}

void bg25::OpenDoor() {
  Arrows(false);
  // The first talk starts along with the two-second fade, the second when the fade ends.
  auto* fade = engine::TweenAlpha::Begin(goSprite_Door.get(), 2.0f, 0);
  Conversation(kDoorOpensTalk);
  // Once per room: a tap on the area around the open door brings the talk back.
  if (!doorTalkAgain_) {
    doorTalkAgain_ = true;
    room::OnTap(goDoorTrigger.get(), [this] { Conversation(kDoorOpensTalk); });
  }
  if (fade) fade->AddOnFinished([this] { Conversation(kDoorOpenTalk); });
}

void bg25::ShowZoom(const Stage4Flags& flags) {
  GameObject* view = goZoomDoor.get();
  // A view that is still up is reused; otherwise a new one is made on the conversation layer.
  // Without that layer no view appears, but the talk and the item bar change still go ahead.
  if (view) {
    view->SetActive(true);
  } else {
    auto* holder = room::FindHolder(world(), "bg25 door");
    GameObject* layer = holder ? holder->goConversation.get() : nullptr;
    view = layer ? MyLib::MyMethod::setInstantiate(kDoorZoomTemplate) : nullptr;
    if (view) {
      MyLib::MyMethod::setParrent(view, layer);
      goZoomDoor = view;
    } else {
      world().log().Warning("bg25 door: no close-up view to show");
    }
  }
  if (view) {
    // Alpha starts from 0 for a reused view too, so both cases fade in alike over half a second.
    ui::SetAlpha(view, 0);
    engine::TweenAlpha::Begin(view, 0.5f, 1);
  }
  Conversation(kZoomTalk);
  StageBase* stage = mStageBaseController.get();
  if (auto* bar = stage ? stage->goItemBarController.get() : nullptr) bar->ForSpecialStage4(true);
  if (flags.isBg25Talk) SkipSprite("play_zoomback");
  Arrows(false);
  // A new view starts with the ornament at 0 degrees and the key hole hidden. If the ornament was
  // turned earlier, this restores the end state without the animation: -18 degrees, key hole
  // shown, ornament no longer tappable. The angle must stay equal to the end of the turn in
  // BuildDoorZoom.
  if (flags.isBg25ZoomTr && view) {
    GameObject* ornament = view->Find("Kazari");
    if (ornament) ornament->localEulerAngles = {0, 0, -18};
    SetShown(view->Find("KeyHole"), true);
    EnableCollider(ornament, false);
  }
}

void bg25::DelZoomDoor() {
  GameObject* view = goZoomDoor.get();
  if (!view) return;
  engine::TweenAlpha::Begin(view, 0.5f, 0);
  // The delay matches the 0.5 s fade, so the view is destroyed once it is invisible. The field is
  // cleared at once, so a tap on the door during the fade makes a new view instead of reviving the
  // dying one.
  view->world().Destroy(view, 0.5);
  goZoomDoor = nullptr;
  SkipSprite("tap");
}

void bg25::DoorBg25Click() {
  Stage4Flags* flags = room::FindStage4(world(), "bg25.DoorBg25Click");
  // The ornament turns only after isBg25Talk is set, and not again once isBg25ZoomTr is.
  if (!flags || flags->isBg25ZoomTr || !flags->isBg25Talk) return;
  GameObject* view = goZoomDoor.get();
  GameObject* ornament = view ? view->Find("Kazari") : nullptr;
  auto* turn = ornament ? ornament->GetComponent<engine::TweenRotation>() : nullptr;
  if (!turn) {
    world().log().Warning("bg25.DoorBg25Click: no ornament to turn");
    return;
  }
  world().audio().PlaySound("katya");
  // Bound once: taps while it turns must not stack more ends.
  if (turnHooked_.get() != turn) {
    turnHooked_ = turn;
    engine::World* w = &world();
    engine::Ref<StageBase> stage = mStageBaseController;
    engine::Ref<GameObject> viewRef = view;
    // Captures no `this`, because the view can outlive the room. The stage and the view are looked
    // up through their Refs when the turn ends, and nothing happens if the view has gone.
    turn->AddOnFinished([w, stage, viewRef] {
      GameObject* v = viewRef.get();
      if (!v) return;
      EnableCollider(v->Find("Kazari"), false);
      if (auto* s = stage.get()) s->ShowConversationAtIndex(kOrnamentTalk);
      if (auto* f = room::FindStage4(*w, "bg25 ornament")) f->isBg25ZoomTr = true;
      SetShown(v->Find("KeyHole"), true);
      if (auto* s = stage.get()) s->changeSkipSprite("tap");
    });
  }
  // The template leaves the tween disabled; enabling it starts the turn.
  turn->SetEnabled(true);
}

void bg25::KeyHoleClick() {
  Stage4Flags* flags = room::FindStage4(world(), "bg25.KeyHoleClick");
  if (!flags) return;
  StageBase* stage = mStageBaseController.get();
  auto* bar = stage ? stage->goItemBarController.get() : nullptr;
  // The key must be the item selected in the bar; merely owning it is not enough, and any other
  // selection leaves everything unchanged.
  if (!bar || bar->GetCurrentSeleted() != ItemKind::ItemKey) return;
  flags->isKeyUse = true;
  Conversation(kKeyTalk);
  bar->RemoveItem(ItemKind::ItemKey);
  SkipSprite("tap");
}

// Keeps the door's visibility and the notice of the area around it in step.
void bg25::OnOffDoor(bool on) {
  SetShown(goSprite_Door.get(), on);
  DoorNotice(on);
}

void bg25::SetupButtonForTrueEnd() {
  // The true-end go-ahead button is itself marked shown and only its holder is hidden, so the
  // holder must be switched. The back buttons are switched directly.
  SetShown(Parent(oButtonGoAhead), false);
  SetShown(oButtonGoBack.get(), false);
  SetShown(Parent(oButtonGoAheadTE), true);
  SetShown(oButtonGoBackTE.get(), true);
}

// Hides the true-end ways only; the ordinary ones hidden by SetupButtonForTrueEnd do not come back
// here.
void bg25::HideButtonForTrueEnd() {
  SetShown(Parent(oButtonGoAheadTE), false);
  SetShown(oButtonGoBackTE.get(), false);
}

void bg25::SkipSprite(const char* sprite) {
  if (auto* stage = mStageBaseController.get()) stage->changeSkipSprite(sprite);
}

const engine::MethodTable& bg25::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->ExtendedBehavior::Methods());
    // DoorBg25Click and KeyHoleClick are called by these names from the close-up's controls, so a
    // renamed entry needs the same change in BuildDoorZoom.
    t.Add("SetupDoor", &bg25::SetupDoor)
        .Add("DelZoomDoor", &bg25::DelZoomDoor)
        .Add("DoorBg25Click", &bg25::DoorBg25Click)
        .Add("KeyHoleClick", &bg25::KeyHoleClick)
        .Add<bg25, bool>("OnOffDoor", &bg25::OnOffDoor)
        .Add("SetupButtonForTrueEnd", &bg25::SetupButtonForTrueEnd)
        .Add("HideButtonForTrueEnd", &bg25::HideButtonForTrueEnd)
        .Add<bg25, bool>("SetupKitan", &bg25::SetupKitan)
        .Add<bg25, bool>("SetupKifuda", &bg25::SetupKifuda);
    return t;
  }();
  return table;
}

namespace {

// A control of the close-up view: its tap calls the method by name on the bg25 room shown.
void CallsRoom(GameObject* control, const char* method) {
  // The room is named, not pointed to, because the view may still be up when the room that made it
  // has been replaced. The path has to match the name the room's instance carries.
  auto* message = control->AddComponent<BtnMng>();
  message->BtnTarget = BtnMngTypes::BtnTargetKind::FindObject;
  message->stFindPath = "bg25(Clone)";
  message->strFuncName = method;
}

void BuildDoorZoom(GameObject& root) {
  engine::Sprite* picture = root.AddComponent<engine::Sprite>();
  picture->atlas = "Atlas_BG25";
  picture->spriteName = "bg25_door_zoom";
  // Depths 24, 25 and 26 put the ornament and then the key hole above the picture, and all three
  // above the arrows at 20.
  picture->depth = 24;
  picture->width = 560;
  picture->height = 760;
  root.localPosition = {0, 80, 0};
  // The room under the view takes no taps through it.
  root.AddComponent<engine::BoxCollider>();
  GameObject* ornament = engine::AddSpriteChild(root, "Kazari", "Atlas_BG25", "bg25_kazari", 25, 160, 160)->gameObject();
  ornament->localPosition = {0, 60, 0};
  ornament->AddComponent<engine::BoxCollider>();
  // Switched on by the room; it turns the ornament to where a reopened view shows it.
  auto* turn = ornament->AddComponent<engine::TweenRotation>();
  turn->from = {0, 0, 0};
  turn->to = {0, 0, -18};
  turn->duration = 1.0f;
  turn->SetEnabled(false);
  CallsRoom(ornament, "DoorBg25Click");
  GameObject* keyHole = engine::AddSpriteChild(root, "KeyHole", "Atlas_BG25", "bg25_keyhole", 26, 60, 90)->gameObject();
  keyHole->localPosition = {0, -60, 0};
  keyHole->AddComponent<engine::BoxCollider>();
  CallsRoom(keyHole, "KeyHoleClick");
  // Hidden until the ornament has turned, so the key cannot be used before that.
  keyHole->SetActive(false);
}

}  // namespace

void RegisterBg25(engine::World& world) {
  // ShowZoom creates the close-up by this name, so it is registered together with the room.
  world.RegisterTemplate(kDoorZoomTemplate, BuildDoorZoom);
  world.RegisterTemplate("Prefabs/BG/bg25", [](GameObject& root) {
    room::BindFields(*room::BuildSecretRoom<bg25>(root, Bg25Layout()), root, kFields);
  });
}

}  // namespace game
