#pragma once
#include <string>
#include <vector>

#include "stage/stage_base.hpp"

namespace engine {
class World;
}

namespace game {

// A small stage for tests and the headless driver. It plays the fixture tables "CsvJP/Stage1"
// and "CsvJP/Common" (tests/stage/assets) as stage 1: a floor of three rooms with the room
// step, and hooks that open conversations, change rooms, show pop-ups and end the stage.
class TestStage : public StageBase {
 public:
  static constexpr int kStage = 1;

  // Every hook that ran, in order (tests read it).
  std::vector<std::string> calls;

  void Start() override;
  void ButtonNavigationClicked(NavigationDirection dir) override;
  const engine::MethodTable& Methods() const override;

  void CustomFunc00() override;
  void CustomFunc01() override;
  void CustomFunc02() override;
  void CustomFunc03() override;
  void CustomFunc04() override;
  void CustomFunc05() override;
  void EndConversationOpt() override;
  // A plain method, reached by name only through this class's table.
  void OpenNext();
  void ShowAllLast();
  void SetupRoom(engine::GameObject* room);
};

// Registers "SceneGame", its templates, plain rooms, the test stage as stage 1 and a ready
// stand-in video bridge. The driver then points the assets at tests/stage/assets, makes the
// managers (AppManager with iChallengeStgNum 1, GlobalData, PPManager) and loads "SceneGame".
void RegisterTestStage(engine::World& world);

}  // namespace game
