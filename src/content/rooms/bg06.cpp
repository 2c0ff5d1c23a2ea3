#include "content/rooms/bg06.hpp"

#include "engine/ui/input.hpp"
#include "engine/ui/ui.hpp"
#include "foundation/global_data.hpp"
#include "stage/stage_base.hpp"

namespace game {

using engine::GameObject;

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
    room::RoomRoot(root, "bg06");
    GameObject* arrows = root.world().CreateObject("Go_Navigation", &root);
    GameObject* back = room::AddButton(*arrows, "oButtonGoBack", "arrow_down", 0, -420);
    root.AddComponent<bg06>()->oButtonGoBack = back;
  });
}

}  // namespace game
