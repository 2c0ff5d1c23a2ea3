/*
 * Builds a room with a sliding door, a tap area over it and an arrow button, and gives stages the
 * methods that change their state. The template lays out the parts, prepares the door's closing
 * tweens without starting them and binds the script's fields. From then on a setup method arms the
 * tap area, and a tap runs the callback it was given, which may close the door.
 */
#include "content/rooms/bg03.hpp"

#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui.hpp"

namespace game {

using engine::GameObject;

namespace {

using enum room::Kind;
using enum GotoTarget;

// The door stands open, slid aside, until a stage closes it.
constexpr room::Part kParts[] = {
    // name                     kind    atlas           sprite         depth    x     y    w    h  taps   shown   go
    {"oDoor",                   Sprite, "Atlas_BG03",   "bg03_fusuma",     2, 150,    0, 300, 620, false, true},
    {"oTrigger_S1_Door",        Area,   "",             "",               10,   0,    0, 300, 620, true,  false},
    {"Go_Navigation",           Holder, "",             "",                0,   0,    0,   0,   0, false, true},
    {"Go_Navigation/oButtonGo", Sprite, "Atlas_GameUI", "arrow_go",       20,   0, -200,  96,  96, true,  false,  Goto_Floor2_Outside},
};

// The script's fields and the parts they hold.
const room::Field<bg03> kFields[] = {
    {"oTrigger_S1_Door", &bg03::oTrigger_S1_Door},
    {"oDoor", &bg03::oDoor},
    {"Go_Navigation/oButtonGo", &bg03::oButtonGo},
};

// Open, the door is also narrowed; the closing tweens end at rest.
constexpr engine::Vec3 kDoorOpenScale{0.2f, 1, 1};

}  // namespace

const room::Layout& Bg03Layout() {
  static constexpr room::Layout layout{"bg03", {}, kParts};
  return layout;
}

// Stage 4 and later get the open doorway; stage 3 and earlier leave the room as it is.
void bg03::SetupAfterStage04() {
  if (room::StageNumber() > 3) SetupDoorOpen();
}

// Hides the door altogether instead of leaving it slid aside; CloseDoor makes it active again.
void bg03::SetupDoorOpen() {
  if (auto* go = oButtonGo.get()) go->SetActive(true);
  DisableAllTrigger();
  if (auto* door = oDoor.get()) door->SetActive(false);
}

void bg03::SetupDoorClicked(room::Callback callback) {
  room::ActivateTrigger(oTrigger_S1_Door.get(), std::move(callback));
}

void bg03::SetupStage01_Scene02() {
  if (auto* go = oButtonGo.get()) go->SetActive(true);
  room::ActivateTrigger(oTrigger_S1_Door.get(), [this] { CloseDoorWithAnimation({}); });
}

// The tap area goes off before the tweens start, so a second tap cannot restart them. The callback
// runs when they finish; without a PlayTween component there is only a warning and the callback is
// not called.
void bg03::CloseDoorWithAnimation(room::Callback callback) {
  world().audio().PlaySound("fusuma");
  DisableAllTrigger();
  GameObject* door = oDoor.get();
  auto* play = door ? door->GetComponent<room::PlayTween>() : nullptr;
  if (!play) {
    world().log().Warning("bg03: the door has no closing tweens");
    return;
  }
  play->Play(true);
  play->onFinished.Set([callback = std::move(callback)] {
    if (callback) callback();
  });
}

// Puts the door straight into the state in which the tweens end, full scale at the origin, with no
// sound or animation.
void bg03::CloseDoor() {
  DisableAllTrigger();
  if (auto* door = oDoor.get()) {
    door->SetActive(true);
    door->localScale = {1, 1, 1};
    door->localPosition = {};
  }
}

void bg03::PlayAnimationDoorCannotOpen() {
  GameObject* door = oDoor.get();
  auto* shake = engine::TweenPosition::Begin(door, 0.1f, {-2.5f, 0, 0});
  if (!shake) return;
  shake->style = engine::Tweener::Style::PingPong;
  // The door or the tween may be gone when the wait ends, so the lambda holds Refs and checks each
  // one instead of keeping raw pointers.
  engine::Ref<GameObject> held = door;
  engine::Ref<engine::TweenPosition> tween = shake;
  Wait(1.0f, [held, tween] {
    if (auto* d = held.get()) d->localPosition = {};
    if (auto* t = tween.get()) t->world().Destroy(t);
  });
}

void bg03::DisableAllTrigger() {
  if (auto* trigger = oTrigger_S1_Door.get()) trigger->SetActive(false);
}

// Built on the first call and shared by every bg03. That is sound because it stores member
// pointers, and `this` serves only to reach the base table. The two methods that take a callback
// are not listed.
const engine::MethodTable& bg03::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->ExtendedBehavior::Methods());
    t.Add("SetupAfterStage04", &bg03::SetupAfterStage04)
        .Add("SetupDoorOpen", &bg03::SetupDoorOpen)
        .Add("SetupStage01_Scene02", &bg03::SetupStage01_Scene02)
        .Add("CloseDoor", &bg03::CloseDoor)
        .Add("PlayAnimationDoorCannotOpen", &bg03::PlayAnimationDoorCannotOpen)
        .Add("DisableAllTrigger", &bg03::DisableAllTrigger);
    return t;
  }();
  return table;
}

void RegisterBg03(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg03", [](GameObject& root) {
    room::BuildLayout(root, Bg03Layout());
    // The layout must be built first: the door is looked up by its part name, and the slide starts
    // from the place the layout gave it.
    GameObject* door = root.Find("oDoor");
    const engine::Vec3 openAt = door->localPosition;
    // At 0.2 of its width the 300-wide door shows as 60; the scale tween brings it back to 300
    // while it slides.
    door->localScale = kDoorOpenScale;
    auto* slide = door->AddComponent<engine::TweenPosition>();
    slide->from = openAt;
    slide->to = {};
    slide->duration = 0.6f;
    // Both tweens stay disabled so that the door keeps still until CloseDoorWithAnimation plays
    // them; equal durations let the slide and the widening end together.
    slide->SetEnabled(false);
    auto* widen = door->AddComponent<engine::TweenScale>();
    widen->from = kDoorOpenScale;
    widen->to = {1, 1, 1};
    widen->duration = 0.6f;
    widen->SetEnabled(false);
    door->AddComponent<room::PlayTween>();
    room::BindFields(*root.AddComponent<bg03>(), root, kFields);
  });
}

}  // namespace game
