/*
 * Gathers the stage modules behind three entry points: one registers them, one appends the notices
 * they open, and one picks hook notes by table name. Control fans out to the stage headers, and
 * nothing is kept here between calls. A new stage has to be added to each of the three functions,
 * since none derives its list from another.
 */
#include "content/content.hpp"

#include <iterator>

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
  // The notices the engine opens itself, in every stage.
  out.push_back({"Common", StageBase::kMonsterTouchNotice, "StageBase.CallRandomObokosama (a monster's touch)"});
  out.push_back({"Common", StageBase::kGaugeLowNotice, "StageBase.GuageAttention (the gauge runs low)"});
  out.push_back({"Common", StageBase::kEDItemNotice, "StageBase.SetupEDItem (an ED item found)"});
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

namespace {

// The fold over the sizes has no starting value, so a call without lists does not compile. Entries
// are copied in argument order: a stage's own notes come before those of the frame.
template <class... Lists>
std::vector<HookNote> Notes(const Lists&... lists) {
  std::vector<HookNote> out;
  out.reserve((std::size(lists) + ...));
  // One by one: g++ 12 at -O3 misreads a ranged insert of a small array as out of bounds.
  (..., [&] {
    for (const HookNote& note : lists) out.push_back(note);
  }());
  return out;
}

}  // namespace

// The match is exact and case-sensitive, and an unknown name gives an empty vector. "trueend"
// shares the Stage7 notes, and Stage0 goes without the StageFrame ones.
std::vector<HookNote> StageHookNotes(const std::string& table) {
  if (table == "Stage0") return Notes(Stage0::kHooks);
  if (table == "Stage1") return Notes(Stage1::kHooks, StageFrame::kHooks);
  if (table == "Stage2") return Notes(Stage2::kHooks, StageFrame::kHooks);
  if (table == "Stage3") return Notes(Stage3::kHooks, StageFrame::kHooks);
  if (table == "Stage4") return Notes(Stage4::kHooks, StageFrame::kHooks);
  if (table == "Stage5") return Notes(Stage5::kHooks, StageFrame::kHooks);
  if (table == "Stage6") return Notes(Stage6::kHooks, StageFrame::kHooks);
  if (table == "Stage7" || table == "trueend")
    return Notes(Stage7::kHooks, Stage7Endings::kHooks, StageFrame::kHooks);
  return {};
}

}  // namespace game
