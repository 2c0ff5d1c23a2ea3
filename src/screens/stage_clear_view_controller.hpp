#pragma once
#include <functional>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "foundation/extended_behavior.hpp"

namespace engine {
class TweenAlpha;
}

namespace game {

// The stage-clear screen: swaps the banners, plays the jingle, and offers next, home and share.
// Next and home fade to black and load a scene; the first of them wins.
class StageClearViewController : public ExtendedBehavior {
 public:
  engine::Ref<engine::GameObject> goFadeBlack;
  engine::Ref<engine::GameObject> goNextButton;
  engine::Ref<engine::GameObject> goGoHomeButton;
  engine::Ref<engine::GameObject> goSnsButtonLine;
  engine::Ref<engine::GameObject> goSnsButtonTW;
  engine::Ref<engine::TweenAlpha> taFadeBlack;
  // The object tagged "SceneManager" (the stage engine's), found when the view wakes.
  engine::Ref<engine::GameObject> mStageBaseController;
  bool isTapped = false;

  void Awake() override;
  void Start() override;
  // Binds the next button; the callback itself is kept but not run by this view.
  void SetupNextButton(std::function<void()> callback);
  engine::Routine MoveStage();
  engine::Routine MoveHome();
  void callSNS();

  const engine::MethodTable& Methods() const override;

 private:
  // The first tap of next or home: later ones are ignored, and those buttons take no taps.
  void Leave();

  std::function<void()> next_;
};

}  // namespace game
