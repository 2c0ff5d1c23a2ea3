/*
 * Switches a tweened object's parts on in two steps and ends it in one of several ways. Awake sets
 * sprite and collider from AwakeStart, and 0.1 s later EnableLater sets them again together with
 * the alpha tween. The ending methods differ in whether they raise UeEndEvent, destroy the object
 * or just deactivate it. Where both happen, the event comes before the destroy, so its handlers
 * still get a live object.
 */
#include "stage/bars/after_tween_manager.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"

namespace game {

// Templates may lack any of the three parts; a missing one is skipped.
void AfterTweenManager::Awake() {
  if (auto* collider = gameObject()->GetComponent<engine::BoxCollider>()) collider->SetEnabled(AwakeStart);
  if (auto* sprite = gameObject()->GetComponent<engine::Sprite>()) sprite->SetEnabled(AwakeStart);
}

void AfterTweenManager::Start() { StartRoutine(EnableLater(), "EnableLater"); }

engine::Routine AfterTweenManager::EnableLater() {
  co_await engine::WaitSeconds(0.1);
  TweenEnable(AwakeStart);
}

void AfterTweenManager::TweenEnable(bool on) {
  if (auto* sprite = gameObject()->GetComponent<engine::Sprite>()) sprite->SetEnabled(on);
  if (auto* tween = gameObject()->GetComponent<engine::TweenAlpha>()) tween->SetEnabled(on);
  if (auto* collider = gameObject()->GetComponent<engine::BoxCollider>()) collider->SetEnabled(on);
}

void AfterTweenManager::noActAfterTween() { UeEndEvent.Raise(gameObject()); }

void AfterTweenManager::destroyAfterTween() {
  UeEndEvent.Raise(gameObject());
  world().Destroy(gameObject());
}

// Started by name, so sc_destroyObj has to stay in the table that Methods returns.
void AfterTweenManager::destroyAfterTweenEffect() { StartRoutine("sc_destroyObj"); }

// Fades back out by running the alpha tween in reverse for its own duration; without a tween the
// wait is 0 s and the event and destroy still follow.
engine::Routine AfterTweenManager::sc_destroyObj() {
  double seconds = 0;
  if (auto* tween = gameObject()->GetComponent<engine::TweenAlpha>()) {
    tween->PlayReverse();
    seconds = tween->duration;
  }
  co_await engine::WaitSeconds(seconds);
  UeEndEvent.Raise(gameObject());
  world().Destroy(gameObject());
}

void AfterTweenManager::offAfterTweenObj() { gameObject()->SetActive(false); }

const engine::MethodTable& AfterTweenManager::Methods() const {
  using T = AfterTweenManager;
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("noActAfterTween", &T::noActAfterTween)
        .Add("destroyAfterTween", &T::destroyAfterTween)
        .Add("destroyAfterTweenEffect", &T::destroyAfterTweenEffect)
        .Add("offAfterTweenObj", &T::offAfterTweenObj)
        .Add("sc_destroyObj", &T::sc_destroyObj)
        .Add<T, bool>("TweenEnable", &T::TweenEnable);
    return t;
  }();
  return table;
}

}  // namespace game
