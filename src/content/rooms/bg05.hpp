#pragma once
#include "content/rooms/room_common.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "foundation/widgets.hpp"

namespace game {

class StageBase;

// The changed futon's notice (table "Common").
inline constexpr const char* kFutonNotice = "6";

// The futon, closet and alcove room on the second floor. From stage 4 on the futon is changed,
// its things are gone and the way up to the stairs is open.
class bg05 : public engine::Component {
 public:
  engine::TemplateRef TexturePrefabsRef;
  engine::Ref<engine::GameObject> oTrigger_S1_Light;
  engine::Ref<engine::GameObject> oPanel01S3;
  engine::Ref<engine::GameObject> oPanel02S3;
  engine::Ref<engine::GameObject> oTrigger_Futon_S3;
  engine::Ref<engine::GameObject> oButton_Goto_TopRoof;
  engine::Ref<MyButton> oDoor;
  engine::Ref<StageBase> mStageBaseController;
  engine::Ref<engine::GameObject> go_roof;

  void Awake() override;

  void SetupStage01(bool isOpen, room::Callback callback);
  void SetupStage01_Scene03(room::Callback callback);
  void SetupStage01_Scene03_ShowRoof(room::Callback callback);
  // Without the ceiling view nothing happens, and the callback never comes.
  void SetupStage01_Scene03_ShowRoofAnimation(room::Callback callback);
  void SetupStage03_TopCloset(bool show, room::Callback callback);
  void SetupStage03_BottomCloset(bool show, room::Callback callback);
  void SetupStage03_Futon(bool changed, room::Callback callback);
  void SetupStage03_Scene03();
  void SetupStage03_Scene04(room::Callback callback);
  void SetupStage03_FutonChanged();
  void HideFutonItem();
  void DisableAllTrigger();

  const engine::MethodTable& Methods() const override;

 private:
  engine::GameObject* NewTexture(const char* name);
  void GoUp();
};

void RegisterBg05(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg05Layout();

}  // namespace game
