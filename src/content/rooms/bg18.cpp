/*
 * Builds the bg18 room template and takes its door through three pictures: shut, open and, from
 * stage 6 on, broken. The door's picture, its tap area and the button ahead are separate parts, so
 * changing the picture alters neither the taps nor the way ahead, and a caller combines the
 * methods it needs. Awake sets up the late state by itself; before that the template's look stays
 * until a caller acts.
 */
#include "content/rooms/bg18.hpp"

#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/ui.hpp"
#include "foundation/message_buttons.hpp"

namespace game {

using engine::GameObject;

namespace {

using enum room::Kind;

// The door's broken piece takes taps above the door. The way ahead shows with its holder "Go_Ahead".
constexpr room::Part kParts[] = {
    // name                     kind    atlas           sprite          depth   x     y    w    h  taps   shown   go  notice
    {"oSpriteDoor",             Sprite, "Atlas_BG18",   "bg18_tpbira1",     1,  0,   40, 320, 640, false, true},
    {"oDoorTrigger",            Area,   "",             "",                10,  0,   40, 320, 640, true,  true,   {}, kDoorNotice},
    {"oDoorPieceTrigger",       Area,   "",             "",                11, 60, -120, 120, 120, true,  false},
    {"Go_Ahead",                Holder, "",             "",                 0,  0,    0,   0,   0, false, false},
    {"Go_Ahead/oButtonGoAhead", Sprite, "Atlas_GameUI", "arrow_go",        20,  0, -200,  96,  96, true,  true},
};

// The script's fields and the parts they hold.
const room::Field<bg18> kFields[] = {
    {"oDoorTrigger", &bg18::oDoorTrigger},
    {"Go_Ahead/oButtonGoAhead", &bg18::oButtonGoAhead},
    {"oDoorPieceTrigger", &bg18::oDoorPieceTrigger},
    {"oSpriteDoor", &bg18::oSpriteDoor},
};

}  // namespace

const room::Layout& Bg18Layout() {
  static constexpr room::Layout layout{"bg18", {}, kParts};
  return layout;
}

void bg18::Awake() {
  // Stage 5 keeps the template as built; stage 6 is the first to reach the lines below.
  if (room::StageNumber() <= 5) return;
  if (auto* door = oSpriteDoor.get()) door->spriteName = "bg18_tpbira3";
  // The empty callback is there only because this call also activates the button's holder;
  // callbacks given later still join.
  SetupButtonGoAhead([] {});
  if (auto* piece = oDoorPieceTrigger.get()) piece->SetActive(true);
}

void bg18::OnDoorClick(room::Callback callback) {
  GameObject* door = oDoorTrigger.get();
  // The notice has to go, or it would still answer taps beside the callback.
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
  // This is the same picture the animation uncovers, set at once with no fade, sound or callback.
  if (auto* door = oSpriteDoor.get()) door->spriteName = "bg18_tpbira2";
}

void bg18::SetupNewwayWithAnimation(room::Callback callback) {
  auto* closed = oSpriteDoor.get();
  if (!closed) {
    // With no closed door there is nothing to fade, and the callback isn't called.
    world().log().Warning("bg18: no door sprite to open");
    return;
  }
  // The open door goes in at depth 1, anchored to the closed one with zero offsets so that it
  // covers the same place. The closed door then rises from 1 to 2 to lie over it, and as its alpha
  // runs to 0 the open door comes into view.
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
    // The table is built once, on first use, and serves each bg18, since it stores a member
    // pointer and not this object.
    engine::MethodTable t(&this->Component::Methods());
    t.Add("SetupNewway", &bg18::SetupNewway);
    return t;
  }();
  return table;
}

void RegisterBg18(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg18", [](GameObject& root) {
    room::BuildLayout(root, Bg18Layout());
    room::BindFields(*root.AddComponent<bg18>(), root, kFields);
  });
}

}  // namespace game
