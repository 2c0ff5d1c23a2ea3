#pragma once
// The few pieces the conversation window needs that the layers below do not offer yet: the
// sound of a tap, the two-element toggle of the puzzles, and the swipe ray caster of the trick
// box. Kept behind these names so that moving to the real ones touches this file only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace game::kit {

// Plays a sound by item name; an empty name plays nothing.
void PlaySound(std::string_view name);

// Joins the target's tap handlers: each tap plays the sound, then runs the callback.
void Listen(engine::GameObject* target, std::string sound, std::function<void()> callback);

// The toggle of the puzzles: a tap on the shown element shows the others and hides it.
class MyButton : public engine::Component {
 public:
  std::function<void()> OnClick;
  std::vector<engine::Ref<engine::GameObject>> arrayObject;
  int oActiveIndex = 0;

  void Start() override;
  void _OnClick(engine::GameObject* tapped);
  // The index of the first active element; 0 when none is.
  int GetCurrentActive() const;
};

// The per-collider part of the swipe recogniser: the camera its hit tests go through.
class SwipeRayCaster : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> cameras;
};

// The current stage number (AppManager's iChallengeStgNum; -1 without an AppManager).
int CurrentStageNumber();

}  // namespace game::kit
