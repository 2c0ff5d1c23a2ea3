#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/game_object.hpp"
#include "foundation/extended_behavior.hpp"

namespace game {

class StageBase;

// Stage number -> the factory that adds that stage's script to an object. The stage content
// registers Stage0..Stage7 here; tests and the driver may register a stage of their own.
class StageRegistry {
 public:
  using Factory = std::function<StageBase*(engine::GameObject&)>;
  // Replaces any factory of that number.
  static void Register(int stage, Factory factory);
  static void Unregister(int stage);
  static bool Has(int stage);
  static StageBase* Create(int stage, engine::GameObject& object);
  static void Clear();

 private:
  static std::map<int, Factory>& table();
};

// Attaches the stage script of the current stage, with the stage's audio object, when the
// "SceneManager" object is created.
class ScriptSet : public ExtendedBehavior {
 public:
  int iDebugStage = -1;

  // The audio template of a stage ("Prefabs/Audio/Audio2_4" for 2 and 4, ...); empty outside 0..7.
  static std::string AudioTemplate(int stage);

  void Awake() override;
  void SetupStageScript();
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
