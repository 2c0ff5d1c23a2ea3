#include "content/rooms/bg21.hpp"

#include "engine/ui/ui.hpp"
#include "stage/stage_ui.hpp"

namespace game {

using engine::GameObject;

namespace {

using enum room::Kind;

// The door in its first look; the script changes its look and takes its taps.
constexpr room::Part kParts[] = {
    // name         kind    atlas         sprite          depth  x   y    w    h  taps  shown
    {"oSpriteDoor", Sprite, "Atlas_BG21", "bg21_tobira1",     2, 0, 60, 320, 640, true, true},
};

// The script's fields and the parts they hold.
const room::Field<bg21> kFields[] = {
    {"oSpriteDoor", &bg21::oSpriteDoor},
    {"oSpriteDoor", &bg21::bcSpriteDoor},
};

}  // namespace

const room::Layout& Bg21Layout() {
  static const room::Layout layout{"bg21", room::SecretWays(true), kParts};
  return layout;
}

void bg21::Awake() {
  FindStageNow();
  Ways(NavigationDirection::Right, std::nullopt);
  if (room::StageNumber() > 5) {
    SetupSpriteDoor("bg21_tobira3");
    OnDoorClickBase();
  }
}

GameObject* bg21::Door() const {
  auto* door = oSpriteDoor.get();
  return door ? door->gameObject() : nullptr;
}

void bg21::SetupSpriteDoor(std::string name) {
  if (auto* door = oSpriteDoor.get()) door->spriteName = std::move(name);
}

void bg21::SetupDoorCollider() {
  if (auto* collider = bcSpriteDoor.get()) collider->SetEnabled(true);
}

void bg21::OnDoorClick(room::Callback callback) {
  GameObject* door = Door();
  if (!door) {
    world().log().Warning("bg21: no door to take taps");
    return;
  }
  ui::ReplaceTap(door, [callback = std::move(callback)] {
    if (callback) callback();
  });
}

void bg21::OnDoorClickBase() {
  auto* door = oSpriteDoor.get();
  if (!door) return;
  for (const auto& [look, notice] : kBg21DoorNotices)
    if (door->spriteName == look) {
      OnDoorClick([this, index = notice] { Notice(index); });
      return;
    }
}

const engine::MethodTable& bg21::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->ExtendedBehavior::Methods());
    t.Add<bg21, std::string>("SetupSpriteDoor", &bg21::SetupSpriteDoor)
        .Add("SetupDoorCollider", &bg21::SetupDoorCollider)
        .Add("OnDoorClickBase", &bg21::OnDoorClickBase);
    return t;
  }();
  return table;
}

void RegisterBg21(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg21", [](GameObject& root) {
    auto* script = room::BuildSecretRoom<bg21>(root, Bg21Layout());
    // The way ahead is the stairs down to bg18: the script only plays its sound, the button
    // itself sends the go-to.
    if (GameObject* ahead = script->oButtonGoAhead.get()) room::SendGoTo(*ahead, GotoTarget::Goto_Floor1_From_Secret);
    room::BindFields(*script, root, kFields);
  });
}

}  // namespace game
