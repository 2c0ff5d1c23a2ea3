#pragma once
#include "content/rooms/room_common.hpp"
#include "engine/ref.hpp"
#include "foundation/extended_behavior.hpp"

namespace game {

inline constexpr const char* kGhostViewTemplate = "Prefabs/BG/Go_Ghost";

// The ground-floor room with the door to the garden, and the ghost that crosses it in stage 1.
class bg07 : public ExtendedBehavior {
 public:
  engine::TemplateRef Go_GhostPrefabsRef;
  engine::Ref<engine::GameObject> oTrigger_S1_DoorTap;
  engine::Ref<engine::GameObject> oButton_GoTo_Garden;
  engine::Ref<engine::GameObject> mViewGhost;

  // Opened: the way to the garden. Closed: a tap on the door brings the ghost; onTap at the tap,
  // onFinish once it has gone by, 4.5 s later.
  void SetupStage01_Scene02(bool opened, room::Callback onTap, room::Callback onFinish);
  void RemoveGhostView();
  void SetupStage02_Scene01(bool show);
  void DisableAllTrigger();

  const engine::MethodTable& Methods() const override;

 private:
  void GhostAppears(room::Callback onFinish);
  void GhostShows(room::Callback onFinish);
  void GhostPasses(room::Callback onFinish);
};

void RegisterBg07(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg07Layout();

}  // namespace game
