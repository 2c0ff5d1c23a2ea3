#include "content/rooms/bg21.hpp"

#include "engine/ui/ui.hpp"
#include "stage/stage_ui.hpp"

namespace game {

using engine::GameObject;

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
    auto* script = room::BuildSecretRoom<bg21>(root, "bg21");
    auto* door = engine::AddSpriteChild(root, "oSpriteDoor", "Atlas_BG21", "bg21_tobira1", 2, 320, 640);
    door->gameObject()->localPosition = {0, 60, 0};
    auto* collider = door->gameObject()->AddComponent<engine::BoxCollider>();
    script->oSpriteDoor = door;
    script->bcSpriteDoor = collider;
  });
}

}  // namespace game
