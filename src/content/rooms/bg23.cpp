/*
 * Prepares the mirror according to the stage number. Looking at the mirror, or changing its
 * sprite, opens the tap area over its corner, which starts hidden. What a tap on that area does is
 * not bound here.
 */
#include "content/rooms/bg23.hpp"

#include "engine/ui/input.hpp"
#include "engine/ui/ui.hpp"

namespace game {

using engine::GameObject;

namespace {

using enum room::Kind;

// Above the mirror in hit order: the corner where it is broken.
constexpr room::Part kParts[] = {
    // name                  kind    atlas         sprite          depth   x    y    w    h  taps  shown
    {"goMirror",             Sprite, "Atlas_BG23", "bg23_mirror1",     2,  0,  80, 280, 520, true, true},
    {"goMirrorPieceTrigger", Area,   "",           "",                10, 80, -60, 100, 120, true, false},
};

// The script's fields and the parts they hold.
const room::Field<bg23> kFields[] = {
    {"goMirror", &bg23::goMirror},
    {"goMirrorPieceTrigger", &bg23::goMirrorPieceTrigger},
};

}  // namespace

const room::Layout& Bg23Layout() {
  static const room::Layout layout{"bg23", room::SecretWays(true), kParts};
  return layout;
}

void bg23::Awake() {
  FindStageNow();
  Ways(NavigationDirection::Left, NavigationDirection::Right);
  // Stage 6 and later get the later notice and the changed sprite at once, stage 4 gets its own
  // notice, and in other stages, 5 included, the mirror gets no tap handler here.
  int stage = room::StageNumber();
  if (stage > 5) {
    MirrorShows(kMirrorNoticeLater);
    ChangeMirrorSprite();
  } else if (stage == 4) {
    MirrorShows(kMirrorNoticeStage4);
  }
}

void bg23::MirrorShows(const char* notice) {
  // The handler keeps the bare pointer, so the notice must outlive the room; the string constants
  // passed in do.
  room::OnTap(goMirror.get(), [this, notice] {
    Notice(notice);
    room::SetShown(goMirrorPieceTrigger.get(), true);
  });
}

void bg23::ChangeMirrorSprite() {
  GameObject* mirror = goMirror.get();
  // A missing mirror or sprite only skips the picture change; the tap area still opens.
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
    room::BindFields(*room::BuildSecretRoom<bg23>(root, Bg23Layout()), root, kFields);
  });
}

}  // namespace game
