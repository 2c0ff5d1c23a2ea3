#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/arg.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"

namespace game {

// An editor-set event list: each entry calls a method by name on a target object, or runs a
// closure that a template builder set.
struct EventList {
  struct Entry {
    engine::Ref<engine::GameObject> target;
    std::string method;
    engine::Arg arg;
    std::function<void()> callback;
  };
  std::vector<Entry> entries;

  void Add(engine::GameObject* target, std::string method, engine::Arg arg = {});
  void Add(std::function<void()> callback);
  bool empty() const { return entries.empty(); }
  // A dead target is skipped.
  void Invoke() const;
};

// Sits on tweened template objects: switches sprite, alpha tween and collider on shortly after
// start, and offers what a tween's finished notification calls to raise an event, hide or
// destroy the object.
class AfterTweenManager : public engine::Component {
 public:
  bool AwakeStart = true;
  EventList UeEndEvent;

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
