#include "content/content.hpp"
#include "content/stages/stage0.hpp"
#include "content/stages/stage1.hpp"
#include "content/stages/stage2.hpp"
#include "content/stages/stage3.hpp"
#include "content/stages/stage4.hpp"
#include "content/stages/stage5.hpp"
#include "content/stages/stage6.hpp"
#include "content/stages/stage7.hpp"
#include "content/stages/stage7_endings.hpp"
#include "content/stages/stage_frame.hpp"

namespace game {

void RegisterStages(engine::World& world) {
  RegisterStageFrame(world);
  RegisterStage0(world);
  RegisterStage1();
  RegisterStage2();
  RegisterStage3(world);
  RegisterStage4(world);
  RegisterStage5(world);
  RegisterStage6(world);
  RegisterStage7(world);
  RegisterStage7Endings(world);
}

void StagesOpened(std::vector<OpenedIndex>& out) {
  Stage0Opened(out);
  Stage1Opened(out);
  Stage2Opened(out);
  Stage3Opened(out);
  Stage4Opened(out);
  Stage5Opened(out);
  Stage6Opened(out);
  Stage7Opened(out);
  Stage7EndingsOpened(out);
  StageFrameOpened(out);
}

}  // namespace game
