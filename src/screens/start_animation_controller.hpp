#pragma once
#include <functional>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace game {

// The stage-start title: a line, the stage-number picture and a background play their tweens;
// the callback runs once when the background's fade ends.
class StartAnimationController : public engine::Component {
 public:
  // go_BG carries an alpha tween; go_line and go_StageNum a position and an alpha tween each.
  engine::Ref<engine::GameObject> go_BG;
  engine::Ref<engine::GameObject> go_line;
  engine::Ref<engine::GameObject> go_StageNum;

  // The stage-number sprite becomes "stagetitle0" + stage ("stagetitle03" for 3).
  void SetupCurrentStage(int stage);
  // skip: the callback runs inside this call and nothing plays.
  void StartAnimation(bool skip, std::function<void()> onFinish);

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
