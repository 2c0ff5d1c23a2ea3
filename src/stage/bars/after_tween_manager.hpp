#pragma once
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "engine/ui/event_list.hpp"

namespace game {

// Sits on tweened template objects: switches sprite, alpha tween and collider on shortly after
// start, and offers what a tween's finished notification calls to raise an event, hide or
// destroy the object.
class AfterTweenManager : public engine::Component {
 public:
  bool AwakeStart = true;
  // What to call when the tween's work is done (template data).
  engine::EventList UeEndEvent;

  void Awake() override;
  void Start() override;

  void TweenEnable(bool on);
  void noActAfterTween();
  void destroyAfterTween();
  void destroyAfterTweenEffect();
  void offAfterTweenObj();

  const engine::MethodTable& Methods() const override;

 private:
  engine::Routine EnableLater();
  engine::Routine sc_destroyObj();
};

}  // namespace game
