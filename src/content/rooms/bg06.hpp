#pragma once
#include "content/rooms/room_common.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace game {

class StageBase;

// The stairs, the only room of the third floor. From stage 4 on its go-back button leads down
// to the second floor by itself; before that only a stage's set-up opens it.
class bg06 : public engine::Component {
 public:
  engine::Ref<StageBase> mStageBaseController;
  engine::Ref<engine::GameObject> oButtonGoBack;

  void Start() override;
  void SetupGotoFloor2(room::Callback callback);

 private:
  void GoDown();
};

void RegisterBg06(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg06Layout();

}  // namespace game
