#pragma once
#include <string>
#include <vector>

#include "stage/stage_base.hpp"

namespace engine {
class World;
}

namespace game {

// A small stage for tests and the headless driver. It plays the fixture tables "CsvJP/Stage1"
// and "CsvJP/Common" (tests/stage/assets) as stage 1: the start hook puts the player on the
// second floor (bg03, bg04, bg05) and opens conversation "1"; the arrows walk the floor, and
// every room set-up takes the gauge step. Other hooks open conversations and pop-ups.
class TestStage : public StageBase {
 public:
  static constexpr int kStage = 1;

  // Every hook that ran, in order.
  std::vector<std::string> calls;

  void Start() override;
  void ButtonNavigationClicked(NavigationDirection dir) override;
  const engine::MethodTable& Methods() const override;

  void CustomFunc00() override;   // floor, room, conversation "1"
  void CustomFunc01() override;   // records only
  void CustomFunc02() override;   // records only
  void CustomFunc03() override;   // conversation "9"
  void CustomFunc04() override;   // wooden tag 6
  void CustomFunc05() override;   // ending-item zoom and notice "64"
  void EndConversationOpt() override;
  // Not a hook: reached by name only through this class's table.
  void OpenNext();
  void ShowAllLast();
  // The room set-up of the one phase: nothing but the gauge step.
  void SetupRoomScene01(engine::GameObject* room);
};

// Registers "SceneGame" with its templates, plain rooms, the test stage as stage 1, and installs
// a ready stand-in video bridge. To play it, a driver also needs the managers (the foundation's
// manager object) with iChallengeStgNum 1, the assets at tests/stage/assets, and then loads
// "SceneGame".
void RegisterTestStage(engine::World& world);

// Everything the driver needs to play the test stage: RegisterTestStage, the foundation's kept
// manager object when there is none yet, the current stage set to 1, and "SceneGame" requested
// (it loads at the end of the next frame). The assets root must be tests/stage/assets.
void PlayTestStage(engine::World& world);

}  // namespace game
