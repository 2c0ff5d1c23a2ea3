/*
 * Opens the stage buttons the player may enter and turns one tap into a scene load. Starting the
 * view copies the cleared flags from the save manager, derives the enabled indices from them and
 * then shows and binds a button for each. The first stage tap sets a flag shared by all stage
 * buttons and turns input off before the move begins.
 */
#include "screens/stage_view_controller.hpp"

#include <string>

#include "engine/audio.hpp"
#include "engine/ui/input.hpp"
#include "engine/world.hpp"
#include "foundation/app_manager.hpp"
#include "foundation/pp_manager.hpp"
#include "screens/scene_change.hpp"

namespace game {

// Cleared stages are listed even with gaps between them: flags 1,0,1,0 give 0, 2 and 3. With eight
// flags and none set, last stays -1 and only stage 0 is enabled.
std::vector<int> StageViewController::EnabledStages(const std::vector<int32_t>& cleared) {
  std::vector<int> out;
  int n = static_cast<int>(cleared.size());
  int last = -1;
  for (int i = 0; i < n; ++i) {
    if (cleared[static_cast<size_t>(i)] != 1) continue;
    out.push_back(i);
    last = i;
  }
  // The extra stage must still have a flag of its own, so when the last stage is cleared nothing
  // is added, and an empty list yields no stage at all.
  if (last < n - 1) out.push_back(last + 1);
  return out;
}

void StageViewController::Start() {
  SetupButton();
  iClearStage.clear();
  if (auto* pp = PPManager::instance()) {
    for (int flag : pp->getClearStage()) iClearStage.push_back(flag);
  } else {
    // The list stays empty here, so no stage button is shown, but the close button already works.
    world().log().Error("StageViewController: no PPManager");
  }
  SetUpStageButton();
  world().audio().PlayMusic("bgm_stageselect", 1.0f, 0, true);
}

void StageViewController::SetupButton() {
  auto self = ref<StageViewController>();
  AddEventListener(oButtonClose.get(), "", [self] {
    // OnClose is read at the tap, not at binding, so the owner may set it after Start has run.
    if (auto* view = self.get(); view && view->OnClose) view->OnClose();
  });
}

void StageViewController::SetUpStageButton() {
  for (int index : EnabledStages(iClearStage)) SetupButtonAtIndex(index);
}

void StageViewController::SetupButtonAtIndex(int index) {
  auto* buttons = oButtons.get();
  auto* button = buttons ? buttons->Find("Stage" + std::to_string(index)) : nullptr;
  if (!button) {
    world().log().Error("StageViewController: no button Stage" + std::to_string(index));
    return;
  }
  button->SetActive(true);
  auto self = ref<StageViewController>();
  AddEventListener(button, "", [self, index] {
    auto* view = self.get();
    if (!view || view->isClicked) return;
    view->isClicked = true;
    // No more taps while the load is on its way; the load, which turns them back on with the
    // next scene, is not left to this view.
    view->world().input().SetEnabled(false);
    view->MoveStage(index);
  });
}

void StageViewController::MoveStage(int index) {
  world().audio().PlaySound("start");
  if (auto* app = AppManager::instance())
    app->iChallengeStgNum(index);
  else
    world().log().Error("StageViewController: no AppManager");
  if (auto* fade = goFadeBlack.get()) fade->SetActive(true);
  LoadSceneAfter(world(), "SceneGame", 0.5);
}

const engine::MethodTable& StageViewController::Methods() const {
  using T = StageViewController;
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&ExtendedBehavior::Methods());
    t.Add("SetupButton", &T::SetupButton)
        .Add("SetUpStageButton", &T::SetUpStageButton)
        .Add<T, int>("SetupButtonAtIndex", &T::SetupButtonAtIndex)
        .Add<T, int>("MoveStage", &T::MoveStage);
    return t;
  }();
  return table;
}

}  // namespace game
