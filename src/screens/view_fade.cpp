/*
 * Runs alpha fades that clean up after themselves, and guards against a view vanishing while taps
 * are switched off.
 */
#include "screens/view_fade.hpp"

#include "engine/ref.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/world.hpp"

namespace game {

bool FadeTo(engine::GameObject* object, float seconds, float alpha, std::function<void()> onEnd) {
  auto* tween = engine::TweenAlpha::Begin(object, seconds, alpha);
  if (!tween) return false;
  engine::NoTaps::Set(object, alpha <= 0);
  tween->ClearOnFinished();
  engine::Ref<engine::TweenAlpha> self = tween;
  tween->AddOnFinished([self, onEnd = std::move(onEnd)] {
    if (auto* t = self.get()) t->world().Destroy(t);
    if (onEnd) onEnd();
  });
  return true;
}

void TapsBack::OnDestroy() {
  if (auto* c = camera.get()) c->SetEnabled(true);
}

void TapsBack::Arm(engine::GameObject* view, engine::UICamera* camera) {
  if (!view || !view->alive()) return;
  auto* back = view->GetComponent<TapsBack>();
  if (!back) back = view->AddComponent<TapsBack>();
  // Arming again reuses the component and only replaces the camera, so a view holds one guard.
  back->camera = camera;
}

void TapsBack::Disarm(engine::GameObject* view) {
  // The component stays but forgets its camera, so destroying the view later leaves the input
  // state alone.
  if (auto* back = view ? view->GetComponent<TapsBack>() : nullptr) back->camera.reset();
}

}  // namespace game
