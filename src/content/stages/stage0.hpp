#pragma once
#include <vector>

#include "content/content.hpp"
#include "stage/stage_base.hpp"

namespace engine {
class World;
}

namespace game {

// The prologue: the drive up to the house, the title, the arrival beside the car. No floor, no
// phases, no navigation of its own (the arrows do nothing).
class Stage0 : public StageBase {
 public:
  static constexpr int kStage = 0;

  void Start() override;  // the start-up hook: stage 0, no random monsters
  // The hooks and the other methods its table calls by name, each with what it does;
  // they are declared below in the same order.
  static constexpr HookNote kHooks[] = {
      {"CustomFunc00", "conversation \"1\""},
      {"CustomFunc01", "the title sequence, then conversation \"2\""},
      {"CustomFunc02", "nothing"},
      {"CustomFunc03", "the car in bg16, then conversation \"3\""},
  };
  void CustomFunc00() override;
  void CustomFunc01() override;
  void CustomFunc02() override {}
  void CustomFunc03() override;

 private:
  void TitleAnimation(engine::Ref<engine::GameObject> title);
  void TitleDone(engine::Ref<engine::GameObject> title);
};

// Stage 0 in the stage registry, with its audio template.
void RegisterStage0(engine::World& world);
void Stage0Opened(std::vector<OpenedIndex>& out);

}  // namespace game
