#include "content/rooms/bg07.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui.hpp"

namespace game {

using engine::GameObject;

namespace {

using enum room::Kind;
using enum GotoTarget;

// The way to the garden is open unless the stage closes it: stage 6 keeps its ED item at the hot
// spring beyond it.
constexpr room::Part kParts[] = {
    // name                 kind    atlas           sprite      depth  x     y    w    h  taps  shown   go
    {"oTrigger_S1_DoorTap", Area,   "",             "",            10, 0,   40, 300, 600, true, false},
    {"oButton_GoTo_Garden", Sprite, "Atlas_GameUI", "arrow_go",    20, 0, -200,  96,  96, true, true,   Goto_Garden},
};

// The script's fields and the parts they hold.
const room::Field<bg07> kFields[] = {
    {"oTrigger_S1_DoorTap", &bg07::oTrigger_S1_DoorTap},
    {"oButton_GoTo_Garden", &bg07::oButton_GoTo_Garden},
};

}  // namespace

const room::Layout& Bg07Layout() {
  static constexpr room::Layout layout{"bg07", {}, kParts};
  return layout;
}

namespace {

// The tween's finished list runs the step, then the tween component goes.
template <class T, class F>
void ThenDrop(T* tween, F step) {
  engine::Ref<T> held = tween;
  tween->AddOnFinished([held, step = std::move(step)]() mutable {
    if (auto* t = held.get()) t->world().Destroy(t);
    step();
  });
}

}  // namespace

void bg07::SetupStage01_Scene02(bool opened, room::Callback onTap, room::Callback onFinish) {
  GameObject* garden = oButton_GoTo_Garden.get();
  if (opened) {
    if (garden) garden->SetActive(true);
    DisableAllTrigger();
    return;
  }
  if (garden) garden->SetActive(false);
  room::ActivateTrigger(oTrigger_S1_DoorTap.get(), [this, onTap = std::move(onTap), onFinish = std::move(onFinish)] {
    if (onTap) onTap();
    DisableAllTrigger();
    GhostAppears(onFinish);
  });
}

// The view fades in over 0.5 s; a second later the ghost itself.
void bg07::GhostAppears(room::Callback onFinish) {
  GameObject* view = AddChild(gameObject(), Go_GhostPrefabsRef.path);
  mViewGhost = view;
  auto* fade = engine::TweenAlpha::Begin(view, 0.5f, 1);
  if (!fade) {
    world().log().Warning("bg07: no ghost view");
    return;
  }
  ThenDrop(fade, [this, onFinish] { Wait(1.0f, [this, onFinish] { GhostShows(onFinish); }); });
}

// The ghost fades in over 1 s and stands there half a second.
void bg07::GhostShows(room::Callback onFinish) {
  GameObject* view = mViewGhost.get();
  auto* show = engine::TweenAlpha::Begin(view ? view->Find("Tex_Ghost") : nullptr, 1.0f, 1);
  if (!show) {
    world().log().Warning("bg07: the ghost view has no \"Tex_Ghost\"");
    return;
  }
  ThenDrop(show, [this, onFinish] { Wait(0.5f, [this, onFinish] { GhostPasses(onFinish); }); });
}

// It drifts off to the left over 1.5 s, gone from sight in the first half second.
void bg07::GhostPasses(room::Callback onFinish) {
  GameObject* view = mViewGhost.get();
  GameObject* ghost = view ? view->Find("Tex_Ghost") : nullptr;
  auto* move = engine::TweenPosition::Begin(ghost, 1.5f, {-800, 0, 0});
  if (!move) return;
  engine::TweenAlpha::Begin(ghost, 0.5f, 0);
  move->AddOnFinished([onFinish] {
    if (onFinish) onFinish();
  });
}

void bg07::RemoveGhostView() {
  GameObject* view = mViewGhost.get();
  if (!view) return;
  if (auto* garden = oButton_GoTo_Garden.get()) garden->SetActive(true);
  DisableAllTrigger();
  world().Destroy(view);
}

void bg07::SetupStage02_Scene01(bool show) {
  DisableAllTrigger();
  if (auto* garden = oButton_GoTo_Garden.get()) garden->SetActive(show);
}

void bg07::DisableAllTrigger() {
  if (auto* door = oTrigger_S1_DoorTap.get()) door->SetActive(false);
}

const engine::MethodTable& bg07::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->ExtendedBehavior::Methods());
    t.Add("RemoveGhostView", &bg07::RemoveGhostView)
        .Add("SetupStage02_Scene01", &bg07::SetupStage02_Scene01)
        .Add("DisableAllTrigger", &bg07::DisableAllTrigger);
    return t;
  }();
  return table;
}

void RegisterBg07(engine::World& world) {
  // The ghost view: a darkening of the room with the ghost in it, both transparent at first.
  world.RegisterTemplate(kGhostViewTemplate, [](GameObject& root) {
    auto* shade = root.AddComponent<engine::Texture>();
    shade->width = engine::kScreenWidth;
    shade->height = engine::kScreenHeight;
    shade->depth = 15;
    shade->SetTexture("BG/bg07_ghost_shade");
    shade->SetAlpha(0);
    auto* ghost = engine::AddSpriteChild(root, "Tex_Ghost", "Atlas_BG07", "bg07_ghost", 16, 260, 620);
    ghost->SetAlpha(0);
  });
  world.RegisterTemplate("Prefabs/BG/bg07", [](GameObject& root) {
    room::BuildLayout(root, Bg07Layout());
    auto* script = root.AddComponent<bg07>();
    script->Go_GhostPrefabsRef = {kGhostViewTemplate};
    room::BindFields(*script, root, kFields);
  });
}

}  // namespace game
