#include "content/rooms/bg18.hpp"

#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/ui.hpp"
#include "foundation/message_buttons.hpp"

namespace game {

using engine::GameObject;

void bg18::Awake() {
  if (room::StageNumber() <= 5) return;
  if (auto* door = oSpriteDoor.get()) door->spriteName = "bg18_tpbira3";
  SetupButtonGoAhead([] {});
  if (auto* piece = oDoorPieceTrigger.get()) piece->SetActive(true);
}

void bg18::OnDoorClick(room::Callback callback) {
  GameObject* door = oDoorTrigger.get();
  if (auto* notice = door ? door->GetComponent<ButtonShowNotify>() : nullptr) world().Destroy(notice);
  room::OnTap(door, std::move(callback));
}

void bg18::SetupButtonGoAhead(room::Callback callback) {
  GameObject* button = oButtonGoAhead.get();
  if (!button) return;
  if (auto* holder = button->parent()) holder->SetActive(true);
  room::OnTap(button, std::move(callback));
}

void bg18::SetupNewway() {
  if (auto* door = oSpriteDoor.get()) door->spriteName = "bg18_tpbira2";
}

void bg18::SetupNewwayWithAnimation(room::Callback callback) {
  auto* closed = oSpriteDoor.get();
  if (!closed) {
    world().log().Warning("bg18: no door sprite to open");
    return;
  }
  auto* open = engine::AddSpriteChild(*gameObject(), "Sprite_DoorOpen", closed->atlas, "bg18_tpbira2", 1);
  open->gameObject()->AddComponent<engine::Anchor>()->SetTarget(closed, 0, 0, 0, 0);
  closed->depth = 2;
  auto* fade = engine::TweenAlpha::Begin(closed->gameObject(), 1.0f, 0);
  world().audio().PlaySound("giii");
  fade->AddOnFinished([callback = std::move(callback)] {
    if (callback) callback();
  });
}

const engine::MethodTable& bg18::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->Component::Methods());
    t.Add("SetupNewway", &bg18::SetupNewway);
    return t;
  }();
  return table;
}

void RegisterBg18(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg18", [](GameObject& root) {
    room::RoomRoot(root, "bg18");
    auto& w = root.world();
    auto* door = engine::AddSpriteChild(root, "oSpriteDoor", "Atlas_BG18", "bg18_tpbira1", 1, 320, 640);
    door->gameObject()->localPosition = {0, 40, 0};
    GameObject* doorTrigger = room::AddTrigger(root, "oDoorTrigger", 0, 40, 320, 640, true);
    room::AddNotice(doorTrigger, kDoorNotice);
    GameObject* piece = room::AddTrigger(root, "oDoorPieceTrigger", 60, -120, 120, 120);
    piece->GetComponent<engine::Widget>()->depth = 11;
    GameObject* ahead = w.CreateObject("Go_Ahead", &root);
    ahead->SetActive(false);
    GameObject* button = room::AddButton(*ahead, "oButtonGoAhead", "arrow_go", 0, -200, true);
    auto* script = root.AddComponent<bg18>();
    script->oDoorTrigger = doorTrigger;
    script->oButtonGoAhead = button;
    script->oDoorPieceTrigger = piece;
    script->oSpriteDoor = door;
  });
}

}  // namespace game
