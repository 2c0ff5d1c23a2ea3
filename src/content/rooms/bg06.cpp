#include "content/rooms/bg06.hpp"

#include "engine/ui/input.hpp"
#include "engine/ui/ui.hpp"
#include "foundation/global_data.hpp"
#include "stage/stage_base.hpp"

namespace game {

using engine::GameObject;

namespace {

using enum room::Kind;

// The way back down stays hidden until the room opens it (stage 4 on) or a stage does.
constexpr room::Part kParts[] = {
    // name                         kind    atlas           sprite        depth  x     y   w   h  taps   shown
    {"Go_Navigation",               Holder, "",             "",               0, 0,    0,  0,  0, false, true},
    {"Go_Navigation/oButtonGoBack", Sprite, "Atlas_GameUI", "arrow_down",    20, 0, -420, 96, 96, true,  false},
};

// The script's fields and the parts they hold.
const room::Field<bg06> kFields[] = {
    {"Go_Navigation/oButtonGoBack", &bg06::oButtonGoBack},
};

}  // namespace

const room::Layout& Bg06Layout() {
  static constexpr room::Layout layout{"bg06", {}, kParts};
  return layout;
}

void bg06::Start() {
  mStageBaseController = room::FindStage(world(), "bg06");
  if (auto* stage = mStageBaseController.get()) stage->HideAllBar();
  room::AnchorToBottomView(oButtonGoBack.get(), "bg06");
  if (room::StageNumber() >= 4) room::ActivateTrigger(oButtonGoBack.get(), [this] { GoDown(); });
}

// Down to the second floor by the stage's own floor change, without a room set-up.
void bg06::GoDown() {
  auto* stage = mStageBaseController.get();
  auto* data = GlobalData::Instance();
  if (!stage || !data) {
    world().log().Warning("bg06: no stage to go down with");
    return;
  }
  stage->SetupFloor(data->Map_Floor2, 2);
  stage->ShowRoom(stage->mCurrentFloor.Current());
  stage->ShowNavigationBar();
}

void bg06::SetupGotoFloor2(room::Callback callback) { room::ActivateTrigger(oButtonGoBack.get(), std::move(callback)); }

void RegisterBg06(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg06", [](GameObject& root) {
    room::BuildLayout(root, Bg06Layout());
    room::BindFields(*root.AddComponent<bg06>(), root, kFields);
  });
}

}  // namespace game
