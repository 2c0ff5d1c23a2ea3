#pragma once
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace engine {
class TweenPosition;
}

namespace game {

// A fog picture drifting across the screen for ever on its position tween, with a new random
// path after each pass. The tween's finished notification calls TweenPosSetEvent.
class FogMng : public engine::Component {
 public:
  float FromPositionX = 0, FromPositionY = 0, ToPositionX = 0, ToPositionY = 0;
  bool RivaseFlg = false;
  engine::Ref<engine::TweenPosition> Twp;

  void Awake() override;
  void Start() override;

  void FastPostion();
  void TweenPosSetEvent();
  void creatNewtweenPosition();
  void creatNewSpeed();

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
