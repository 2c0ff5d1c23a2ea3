#include "content/rooms/bg10.hpp"

#include "content/rooms/room_common.hpp"
#include "content/rooms/rooms_outside.hpp"
#include "foundation/global_data.hpp"
#include "stage/stage_base.hpp"

namespace game {

void bg10::Awake() {
  mStageBaseController = room::FindStage(world(), "bg10");
  if (mStageBaseController) {
    room::AnchorToBottomView(oButtonGoBack.get(), "bg10");
  } else if (auto* back = oButtonGoBack.get()) {
    // A story of the gallery shows the room where no stage plays: the way back leads nowhere.
    back->SetActive(false);
  }
  // A plain listener: the way back plays no tap sound of its own.
  engine::Ref<bg10> self = ref<bg10>();
  room::OnTap(oButtonGoBack.get(), [self] {
    if (self) self->GoBack();
  });
}

void bg10::GoBack() {
  StageBase* stage = mStageBaseController.get();
  auto* data = GlobalData::Instance();
  if (!stage || !data) {
    world().log().Info("bg10: the way back has no stage to lead to; nothing happens");
    return;
  }
  // Straight to the garden's first room: no room set-up, so no gauge step either.
  stage->SetupFloor(data->Map_Garden, 0);
  stage->ShowRoom(stage->mCurrentFloor.Current());
  stage->ShowNavigationBar();
}

void bg10::SetupKitan(bool on) { room::SetupCollectible(goKitan.get(), on); }

void RegisterBg10(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg10", [](engine::GameObject& root) {
    room::RoomRoot(root, "bg10");
    auto* script = root.AddComponent<bg10>();
    script->oButtonGoBack = room::AddButton(root, "Button_GoBack", "arrow_back", 0, -200, true);
    script->goKitan = AddCollectible(root, "Kitan", "kitan", -200, -200);
  });
}

}  // namespace game
