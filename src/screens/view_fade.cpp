#include "screens/view_fade.hpp"

#include "engine/ref.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/world.hpp"

namespace game {

bool FadeTo(engine::GameObject* object, float seconds, float alpha, std::function<void()> onEnd) {
  auto* tween = engine::TweenAlpha::Begin(object, seconds, alpha);
  if (!tween) return false;
  tween->ClearOnFinished();
  engine::Ref<engine::TweenAlpha> self = tween;
  tween->AddOnFinished([self, onEnd = std::move(onEnd)] {
    if (auto* t = self.get()) t->world().Destroy(t);
    if (onEnd) onEnd();
  });
  return true;
}

}  // namespace game
