#include "content/rooms/bg23.hpp"

#include "engine/ui/input.hpp"
#include "engine/ui/ui.hpp"

namespace game {

using engine::GameObject;

void bg23::Awake() {
  FindStageNow();
  Ways(NavigationDirection::Left, NavigationDirection::Right);
  int stage = room::StageNumber();
  if (stage > 5) {
    MirrorShows(kMirrorNoticeLater);
    ChangeMirrorSprite();
  } else if (stage == 4) {
    MirrorShows(kMirrorNoticeStage4);
  }
}

void bg23::MirrorShows(const char* notice) {
  room::OnTap(goMirror.get(), [this, notice] {
    Notice(notice);
    room::SetShown(goMirrorPieceTrigger.get(), true);
  });
}

void bg23::ChangeMirrorSprite() {
  GameObject* mirror = goMirror.get();
  if (auto* sprite = mirror ? mirror->GetComponent<engine::Sprite>() : nullptr) sprite->spriteName = "bg23_mirror2";
  room::SetShown(goMirrorPieceTrigger.get(), true);
}

const engine::MethodTable& bg23::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->ExtendedBehavior::Methods());
    t.Add("ChangeMirrorSprite", &bg23::ChangeMirrorSprite);
    return t;
  }();
  return table;
}

void RegisterBg23(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg23", [](GameObject& root) {
    auto* script = room::BuildSecretRoom<bg23>(root, "bg23");
    GameObject* mirror = engine::AddSpriteChild(root, "goMirror", "Atlas_BG23", "bg23_mirror1", 2, 280, 520)->gameObject();
    mirror->localPosition = {0, 80, 0};
    mirror->AddComponent<engine::BoxCollider>();
    // Above the mirror in hit order: the corner where it is broken.
    GameObject* piece = room::AddTrigger(root, "goMirrorPieceTrigger", 80, -60, 100, 120);
    script->goMirror = mirror;
    script->goMirrorPieceTrigger = piece;
  });
}

}  // namespace game
