#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "foundation/extended_behavior.hpp"

namespace game {

// The stage select over the title: one button per cleared stage plus the one after the highest
// cleared; a stage tap sets the current stage and loads "SceneGame".
class StageViewController : public ExtendedBehavior {
 public:
  engine::Ref<engine::GameObject> oButtonClose;
  // Children "Stage0".."Stage7".
  engine::Ref<engine::GameObject> oButtons;
  engine::Ref<engine::GameObject> goFadeBlack;
  std::function<void()> OnClose;
  std::vector<int32_t> iClearStage;
  bool isClicked = false;

  void Start() override;
  void SetupButton();
  void SetUpStageButton();
  void SetupButtonAtIndex(int index);
  // Sound, stage number and black fade now; "SceneGame" 0.5 s later, from an object that
  // outlives this view.
  void MoveStage(int index);

  // The stages the rule enables for these cleared flags, in order (1 = cleared).
  static std::vector<int> EnabledStages(const std::vector<int32_t>& cleared);

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
