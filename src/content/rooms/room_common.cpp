/*
 * Holds what the rooms share: finding the stage and the game scene, binding taps and navigation,
 * playing groups of tweens, and building a room's objects from its layout table. Lookups go
 * through the object tagged "SceneManager" and log a warning with the caller's name when something
 * is missing, so callers only need to check for null. BuildLayout is the entry to the building
 * half: it makes the root first, then the shared parts, then the room's own.
 */
#include "content/rooms/room_common.hpp"

#include "engine/audio.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui.hpp"
#include "foundation/app_manager.hpp"
#include "foundation/extended_behavior.hpp"
#include "foundation/message_buttons.hpp"
#include "foundation/pp_manager.hpp"
#include "stage/scene_game_controller.hpp"
#include "stage/stage_base.hpp"
#include "stage/views/bottom_view_controller.hpp"

namespace game::room {

using engine::GameObject;

namespace {

GameObject* SceneManager(engine::World& world, std::string_view who, std::string_view what) {
  GameObject* holder = world.FindWithTag("SceneManager");
  if (!holder) world.log().Warning(std::string(who) + ": no \"SceneManager\" object, so no " + std::string(what));
  return holder;
}

}  // namespace

// Without an app manager the result is -1, which fails tests such as "stage > 4" and "stage == 7",
// so rooms fall back to their early-stage set-up.
int StageNumber() {
  const auto* app = AppManager::instance();
  return app ? app->iChallengeStgNum() : -1;
}

StageBase* FindStage(engine::World& world, std::string_view who) {
  GameObject* holder = SceneManager(world, who, "stage");
  if (!holder) return nullptr;
  auto* stage = holder->GetComponent<StageBase>();
  if (!stage) world.log().Warning(std::string(who) + ": the \"SceneManager\" object has no stage");
  return stage;
}

SceneGameController* FindHolder(engine::World& world, std::string_view who) {
  GameObject* holder = SceneManager(world, who, "game scene");
  if (!holder) return nullptr;
  auto* controller = holder->GetComponent<SceneGameController>();
  if (!controller) world.log().Warning(std::string(who) + ": the \"SceneManager\" object holds no game scene");
  return controller;
}

bool AnchorToBottomView(GameObject* object, std::string_view who) {
  if (!object || !object->alive()) return false;
  auto& world = object->world();
  auto* holder = FindHolder(world, who);
  auto* bottom = holder ? holder->goBottomView.get() : nullptr;
  auto* target = bottom ? bottom->gameObject()->GetComponent<engine::Widget>() : nullptr;
  if (!target) {
    // FindHolder has already logged a missing scene, so only a missing bottom view is reported
    // here.
    if (holder) world.log().Warning(std::string(who) + ": no bottom view to anchor " + object->name + " to");
    return false;
  }
  // An existing anchor is retargeted, so repeated calls do not pile up components.
  auto* anchor = object->GetComponent<engine::Anchor>();
  if (!anchor) anchor = object->AddComponent<engine::Anchor>();
  anchor->SetTarget(target);
  return true;
}

void OnTap(GameObject* object, Callback callback) {
  auto* listener = engine::UIEventListener::Get(object);
  if (!listener) return;
  // The callback is added to the listener's list, so code that can run more than once needs its
  // own guard, as bg25's doorTalkAgain_ gives. An empty callback is accepted and does nothing.
  listener->onClick.Add([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void ActivateTrigger(GameObject* trigger, Callback callback) {
  if (!trigger || !trigger->alive()) return;
  trigger->SetActive(true);
  OnTap(trigger, std::move(callback));
}

void AddNavigation(ExtendedBehavior& room, GameObject* button, NavigationDirection direction) {
  // The handler keeps the world and a copy of the tag, not the room, and looks the stage up at
  // each press. The tag is the room's name set by RoomRoot and serves the warnings.
  engine::World* world = &room.world();
  std::string who = room.gameObject() ? room.gameObject()->tag : std::string("room");
  room.AddEventListener(button, "view", [world, who, direction] {
    if (auto* stage = FindStage(*world, who)) stage->ButtonNavigationClicked(direction);
  });
}

void SetupCollectible(GameObject* item, bool on) {
  const auto* pp = PPManager::instance();
  // Until the normal end has been reached the item is left as its template made it, whatever `on`
  // says.
  if (!pp || !pp->isNormalEndGet()) return;
  if (item && item->alive()) item->SetActive(on);
}

GameObject* NewTexture(engine::World& world, const engine::TemplateRef& prefab, GameObject* parent,
                       std::string_view name) {
  if (!prefab || !parent || !parent->alive()) {
    world.log().Warning("room texture BG/" + std::string(name) + ": no template or no parent");
    return nullptr;
  }
  GameObject* texture = world.AddChild(parent, prefab);
  if (!texture) return nullptr;
  // A template without a texture component still yields its object, only without the picture.
  if (auto* picture = texture->GetComponent<engine::Texture>()) picture->SetTexture("BG/" + std::string(name));
  return texture;
}

void PlayTween::Play(bool forward) {
  // Hooks of an earlier Play are removed first; otherwise its tweens would count towards the new
  // run as well and end it too early.
  for (auto& [tween, token] : hooks_)
    if (auto* t = tween.get()) t->RemoveOnFinished(token);
  hooks_.clear();
  auto tweens = gameObject()->GetComponents<engine::Tweener>();
  // The count is complete before the first tween starts, so one that finishes at once cannot bring
  // it to zero ahead of the others.
  remaining_ = tweens.size();
  // With no tweens nothing would ever report an end, so the next Update raises onFinished instead.
  finishNext_ = tweens.empty();
  engine::Ref<PlayTween> self = this;
  for (auto* tween : tweens) {
    hooks_.emplace_back(tween, tween->AddOnFinished([self] {
      if (auto* play = self.get()) play->OneDone();
    }));
    tween->Play(forward);
  }
}

void PlayTween::Update() {
  if (!finishNext_) return;
  finishNext_ = false;
  onFinished.Raise(gameObject());
}

void PlayTween::OneDone() {
  // With three tweens the count goes 3, 2, 1, 0 and only the third end raises onFinished. The test
  // for zero comes first because the unsigned count would wrap around if decremented again.
  if (remaining_ == 0 || --remaining_ > 0) return;
  onFinished.Raise(gameObject());
}

// The room's name serves twice: as the tag used in warnings and as the picture's path, so "bg22"
// shows "BG/bg22".
engine::Texture* RoomRoot(GameObject& root, const std::string& room) {
  root.tag = room;
  auto* picture = root.AddComponent<engine::Texture>();
  picture->width = engine::kScreenWidth;
  picture->height = engine::kScreenHeight;
  picture->SetTexture("BG/" + room);
  return picture;
}

GameObject* AddTrigger(GameObject& parent, const std::string& name, float x, float y, float w, float h, bool active) {
  GameObject* trigger = parent.world().CreateObject(name, &parent);
  trigger->localPosition = {x, y, 0};
  // A bare widget draws nothing; its depth puts the area above the pictures it lies on.
  auto* area = trigger->AddComponent<engine::Widget>();
  area->width = w;
  area->height = h;
  // A default only; a caller with deeper pictures to cover changes it on the returned object, as
  // the ceiling does.
  area->depth = 10;
  trigger->AddComponent<engine::BoxCollider>();
  trigger->SetActive(active);
  return trigger;
}

namespace {

// The part's components, in the order every room has made them: its picture or its tap area, its
// collider, then (once shown or hidden) what its taps do.
void BuildPart(GameObject& object, const Part& part) {
  object.localPosition = {part.x, part.y, 0};
  if (part.kind == Kind::Area) {
    // A bare widget draws nothing; its depth puts the area above the pictures it lies on.
    auto* area = object.AddComponent<engine::Widget>();
    area->width = part.width;
    area->height = part.height;
    area->depth = part.depth;
  } else if (part.kind == Kind::Sprite) {
    auto* picture = object.AddComponent<engine::Sprite>();
    picture->atlas = part.atlas;
    picture->spriteName = part.sprite;
    picture->depth = part.depth;
    picture->width = part.width;
    picture->height = part.height;
  }
  if (part.taps) object.AddComponent<engine::BoxCollider>();
  object.SetActive(part.shown);
  // An empty notice means none. The pointer is read without a check, so it must never be null.
  if (*part.notice) object.AddComponent<ButtonShowNotify>()->oIndex = part.notice;
  if (part.go) SendGoTo(object, *part.go);
}

}  // namespace

void BuildParts(GameObject& root, Parts parts) {
  for (const Part& part : parts) {
    std::string_view path = part.name;
    size_t slash = path.rfind('/');
    // Parents have to stand before their children in the table. "Go_NavigationTE/oButtonGoAheadTE"
    // splits at the last slash, index 15: the holder "Go_NavigationTE" is looked up under the root
    // and "oButtonGoAheadTE" is created in it. If the holder is not there yet, the part is logged
    // and skipped.
    GameObject* parent = slash == std::string_view::npos ? &root : root.Find(path.substr(0, slash));
    if (!parent) {
      root.world().log().Warning(root.tag + ": no parent for the part " + std::string(path));
      continue;
    }
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    BuildPart(*root.world().CreateObject(std::move(name), parent), part);
  }
}

void BuildLayout(GameObject& root, const Layout& layout) {
  RoomRoot(root, layout.room);
  // Shared parts come first, so a room's own parts can hang under them.
  BuildParts(root, layout.shared);
  BuildParts(root, layout.own);
}

// Compares the whole path, holder included, and the first match wins. The result points into the
// caller's table and lives as long as that does.
const Part* FindPart(Parts parts, std::string_view name) {
  for (const Part& part : parts)
    if (name == part.name) return &part;
  return nullptr;
}

// Tells two failures apart: the part exists but lacks the component the field wants, or there is
// no such part.
void UnboundField(const GameObject& root, std::string_view part, bool partFound) {
  root.world().log().Warning(root.tag + ": " + (partFound ? "the part " : "no part ") + std::string(part) +
                             (partFound ? " lacks its field's component" : " for its field"));
}

void SendGoTo(GameObject& button, GotoTarget target) {
  auto* message = button.AddComponent<BtnMng>();
  // The press goes to the object tagged as scene manager, not to the room, with the target's name
  // as a string argument.
  message->BtnTarget = BtnMngTypes::BtnTargetKind::Tag_SceneManager;
  message->strFuncName = "Button_Go_Clicked";
  message->DataType = BtnMngTypes::BtnArgKind::String;
  message->String_Argument = std::string(GotoTargetName(target));
}

}  // namespace game::room
