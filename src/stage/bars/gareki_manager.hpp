#pragma once
#include <array>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"

namespace engine {
class TweenPosition;
}

namespace game {

// A shower of rubble: 20 copies of three piece templates fall one every 0.2 s, then the child
// "Panel" fades out. The pieces go with this object.
class GarekiManager : public engine::Component {
 public:
  static constexpr int kPieces = 20;
  std::array<engine::Ref<engine::GameObject>, kPieces> goGareki{};
  int iRandom = 0;
  std::array<engine::Ref<engine::GameObject>, 3> goGarekiBase{};
  std::array<engine::Ref<engine::TweenPosition>, kPieces> tpGareki{};

  void Start() override;
  void OnDestroy() override;

  const engine::MethodTable& Methods() const override;

 private:
  engine::Routine Shower();
};

}  // namespace game
