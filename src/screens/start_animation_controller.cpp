/*
 * Puts the stage number's picture in place and plays the title's tweens together. Only the
 * background's alpha tween decides when the title is over; the line and the number are decoration
 * and may lack a tween without holding up the stage. The callback is also run when the title is
 * skipped or that background tween is absent.
 */
#include "screens/start_animation_controller.hpp"

#include <memory>
#include <string>

#include "engine/tween/tweens.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"

namespace game {

namespace {
template <class T>
void PlayForward(engine::GameObject* object) {
  // An absent object or tween is passed over without a log line.
  if (auto* tween = object ? object->GetComponent<T>() : nullptr) tween->PlayForward();
}
}  // namespace

void StartAnimationController::SetupCurrentStage(int stage) {
  auto* number = go_StageNum.get();
  auto* sprite = number ? number->GetComponent<engine::Sprite>() : nullptr;
  if (!sprite) {
    world().log().Error("StartAnimationController: no stage-number sprite");
    return;
  }
  // The "0" is fixed text, not padding, so the two-digit form holds for stages 0 to 9.
  sprite->spriteName = "stagetitle0" + std::to_string(stage);
}

void StartAnimationController::StartAnimation(bool skip, std::function<void()> onFinish) {
  if (skip) {
    if (onFinish) onFinish();
    return;
  }
  PlayForward<engine::TweenPosition>(go_line.get());
  PlayForward<engine::TweenAlpha>(go_line.get());
  PlayForward<engine::TweenPosition>(go_StageNum.get());
  PlayForward<engine::TweenAlpha>(go_StageNum.get());
  auto* background = go_BG.get();
  auto* fade = background ? background->GetComponent<engine::TweenAlpha>() : nullptr;
  if (!fade) {
    // Nothing would ever end: let the stage go on rather than wait for ever.
    world().log().Error("StartAnimationController: no background fade");
    if (onFinish) onFinish();
    return;
  }
  fade->PlayForward();
  if (!onFinish) return;
  // Once: the finished list keeps its entries across plays.
  auto done = std::make_shared<bool>(false);
  // The flag is shared by pointer, so copies of this handler see the same value. Each
  // StartAnimation call makes its own flag, so a replay runs its new callback while the handler
  // left from the earlier play stays silent.
  fade->AddOnFinished([done, onFinish = std::move(onFinish)] {
    if (*done) return;
    *done = true;
    onFinish();
  });
}

const engine::MethodTable& StartAnimationController::Methods() const {
  using T = StartAnimationController;
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add<T, int>("SetupCurrentStage", &T::SetupCurrentStage);
    return t;
  }();
  return table;
}

}  // namespace game
