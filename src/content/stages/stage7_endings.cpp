#include "content/stages/stage7_endings.hpp"

namespace game {

void Stage7Endings::SetupNormalBG() {}
void Stage7Endings::SetupNormalEnd() {}
void Stage7Endings::ShowLogo() {}
void Stage7Endings::StartEDLast() {}
void Stage7Endings::ShowTrueEndMasumi() {}
void Stage7Endings::ShowAllLast() {}
void Stage7Endings::ShowTrueEndMsg() {}
void Stage7Endings::ReurnTitle() {}
void Stage7Endings::DelNormalEnd() {}
void Stage7Endings::DebugTrueEnd() {}

const engine::MethodTable& Stage7Endings::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->StageFrame::Methods());
    t.Add("SetupNormalBG", &Stage7Endings::SetupNormalBG)
        .Add("SetupNormalEnd", &Stage7Endings::SetupNormalEnd)
        .Add("ShowLogo", &Stage7Endings::ShowLogo)
        .Add("StartEDLast", &Stage7Endings::StartEDLast)
        .Add("ShowTrueEndMasumi", &Stage7Endings::ShowTrueEndMasumi)
        .Add("ShowAllLast", &Stage7Endings::ShowAllLast)
        .Add("ShowTrueEndMsg", &Stage7Endings::ShowTrueEndMsg)
        .Add("ReurnTitle", &Stage7Endings::ReurnTitle)
        .Add("DelNormalEnd", &Stage7Endings::DelNormalEnd)
        .Add("DebugTrueEnd", &Stage7Endings::DebugTrueEnd);
    return t;
  }();
  return table;
}

void RegisterStage7Endings(engine::World& world) { (void)world; }

void Stage7EndingsOpened(std::vector<OpenedIndex>& out) {
  out.push_back({"trueend", "15", "Stage7Endings.StartEDLast"});
  out.push_back({"trueend", "13", "Stage7Endings.DebugTrueEnd"});
}

}  // namespace game
