/*
 * Binds the generic from-to tween to concrete values of an object: alpha, local position, scale,
 * Euler angles and colour. Each kind supplies a getter and a setter, through which the template
 * captures the current value and applies the interpolated one. Each Begin takes the restarted
 * tween from the shared helper and fills in only the end value, passing on null when there is no
 * live object.
 */
#include "engine/tween/tweens.hpp"

#include "engine/ui/widget.hpp"

namespace engine {

// Must choose between widget and panel in the same order as SetValue, or a tween would start from
// one component's alpha and write to the other's.
float TweenAlpha::value() const {
  if (auto* w = gameObject()->GetComponent<Widget>()) return w->alpha();
  if (auto* p = gameObject()->GetComponent<Panel>()) return p->alpha();
  return 1;
}

void TweenAlpha::SetValue(const float& alpha) {
  if (auto* w = gameObject()->GetComponent<Widget>()) {
    w->SetAlpha(alpha);
  } else if (auto* p = gameObject()->GetComponent<Panel>()) {
    p->SetAlpha(alpha);
  }
}

TweenAlpha* TweenAlpha::Begin(GameObject* object, float duration, float alpha) {
  auto* t = Tweener::Begin<TweenAlpha>(object, duration);
  if (t) t->to = alpha;
  return t;
}

Vec3 TweenPosition::value() const { return gameObject()->localPosition; }
void TweenPosition::SetValue(const Vec3& position) { gameObject()->localPosition = position; }

TweenPosition* TweenPosition::Begin(GameObject* object, float duration, const Vec3& position) {
  auto* t = Tweener::Begin<TweenPosition>(object, duration);
  if (t) t->to = position;
  return t;
}

Vec3 TweenScale::value() const { return gameObject()->localScale; }
void TweenScale::SetValue(const Vec3& scale) { gameObject()->localScale = scale; }

TweenScale* TweenScale::Begin(GameObject* object, float duration, const Vec3& scale) {
  auto* t = Tweener::Begin<TweenScale>(object, duration);
  if (t) t->to = scale;
  return t;
}

Vec3 TweenRotation::value() const { return gameObject()->localEulerAngles; }
// The angles are blended as plain numbers, not along the shorter turn: from 350 to 10 passes
// through 180 at factor 0.5.
void TweenRotation::SetValue(const Vec3& euler) { gameObject()->localEulerAngles = euler; }

TweenRotation* TweenRotation::Begin(GameObject* object, float duration, const Vec3& euler) {
  auto* t = Tweener::Begin<TweenRotation>(object, duration);
  if (t) t->to = euler;
  return t;
}

Color TweenColor::value() const {
  if (auto* w = gameObject()->GetComponent<Widget>()) return w->color();
  return {};
}

// Without a widget this does nothing; a panel is not consulted, unlike for alpha.
void TweenColor::SetValue(const Color& color) {
  if (auto* w = gameObject()->GetComponent<Widget>()) w->SetColor(color);
}

TweenColor* TweenColor::Begin(GameObject* object, float duration, const Color& color) {
  auto* t = Tweener::Begin<TweenColor>(object, duration);
  if (t) t->to = color;
  return t;
}

}  // namespace engine
