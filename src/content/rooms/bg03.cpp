#include "content/rooms/bg03.hpp"

#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui.hpp"

namespace game {

using engine::GameObject;

namespace {
// Where the door rests when open: slid aside and narrowed; the closing tweens end at rest.
constexpr engine::Vec3 kDoorOpenAt{150, 0, 0};
constexpr engine::Vec3 kDoorOpenScale{0.2f, 1, 1};
}  // namespace

void bg03::SetupAfterStage04() {
  if (room::StageNumber() > 3) SetupDoorOpen();
}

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
    room::RoomRoot(root, "bg03");
    // The door stands open until a stage closes it.
    auto* doorSprite = engine::AddSpriteChild(root, "oDoor", "Atlas_BG03", "bg03_fusuma", 2, 300, 620);
    GameObject* door = doorSprite->gameObject();
    door->localPosition = kDoorOpenAt;
    door->localScale = kDoorOpenScale;
    auto* slide = door->AddComponent<engine::TweenPosition>();
    slide->from = kDoorOpenAt;
    slide->to = {};
    slide->duration = 0.6f;
    slide->SetEnabled(false);
    auto* widen = door->AddComponent<engine::TweenScale>();
    widen->from = kDoorOpenScale;
    widen->to = {1, 1, 1};
    widen->duration = 0.6f;
    widen->SetEnabled(false);
    door->AddComponent<room::PlayTween>();
    GameObject* trigger = room::AddTrigger(root, "oTrigger_S1_Door", 0, 0, 300, 620);
    GameObject* arrows = root.world().CreateObject("Go_Navigation", &root);
    GameObject* go = room::AddGoButton(*arrows, "oButtonGo", "arrow_go", GotoTarget::Goto_Floor2_Outside, 0, -200);
    auto* script = root.AddComponent<bg03>();
    script->oTrigger_S1_Door = trigger;
    script->oDoor = door;
    script->oButtonGo = go;
  });
}

}  // namespace game
