#include "content/rooms/bg10.hpp"

#include "content/rooms/rooms_outside.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"
#include "foundation/global_data.hpp"
#include "stage/stage_base.hpp"

namespace game {

void bg10::Awake() {
  auto* manager = world().FindWithTag("SceneManager");
  mStageBaseController = manager ? manager->GetComponent<StageBase>() : nullptr;
  if (auto* stage = mStageBaseController.get()) {
    AnchorToBottomView(oButtonGoBack.get(), stage->mSceneGameController.get());
  } else {
    world().log().Info("bg10: no stage here; the way back stays where the template has it");
  }
  // A plain listener: the way back plays no tap sound of its own.
  if (auto* listener = engine::UIEventListener::Get(oButtonGoBack.get())) {
    engine::Ref<bg10> self = ref<bg10>();
    listener->onClick.Add([self] {
      if (self) self->GoBack();
    });
  }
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

void bg10::SetupKitan(bool on) { ShowCollectible(goKitan, on); }

void RegisterBg10(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg10", [](engine::GameObject& root) {
    RoomPicture(root, "bg10");
    auto* script = root.AddComponent<bg10>();
    engine::GameObject* back = RoomSprite(root, "Button_GoBack", "Atlas_BGCommon", "arrow_back", 5, 96, 96, 0, -200);
    back->AddComponent<engine::BoxCollider>();
    script->oButtonGoBack = back;
    script->goKitan = CollectibleObject(root, "Kitan", "kitan", -200, -200);
  });
}

}  // namespace game
