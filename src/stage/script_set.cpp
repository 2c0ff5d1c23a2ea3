/*
 * Keeps a table of stage factories and uses it to put the current challenge's script on the waking
 * object. The stage number comes from the app manager; a number outside 0 to 7 attaches nothing.
 */
#include "stage/script_set.hpp"

#include "engine/world.hpp"
#include "foundation/app_manager.hpp"
#include "stage/stage_base.hpp"

namespace game {

std::map<int, StageRegistry::Factory>& StageRegistry::table() {
  // Built on first use, so a registration made during static initialisation already finds the
  // table.
  static std::map<int, Factory> factories;
  return factories;
}

void StageRegistry::Register(int stage, Factory factory) { table()[stage] = std::move(factory); }
void StageRegistry::Unregister(int stage) { table().erase(stage); }
bool StageRegistry::Has(int stage) { return table().count(stage) != 0; }
void StageRegistry::Clear() { table().clear(); }

StageBase* StageRegistry::Create(int stage, engine::GameObject& object) {
  auto it = table().find(stage);
  // An empty factory counts as missing here, since calling it would throw; Has still reports its
  // number as present.
  if (it == table().end() || !it->second) return nullptr;
  return it->second(object);
}

std::string ScriptSet::AudioTemplate(int stage) {
  switch (stage) {
    case 0: return "Prefabs/Audio/Audio0";
    case 1: return "Prefabs/Audio/Audio1";
    case 2:
    case 4: return "Prefabs/Audio/Audio2_4";
    case 3: return "Prefabs/Audio/Audio3";
    case 5:
    case 6: return "Prefabs/Audio/Audio5_6";
    case 7: return "Prefabs/Audio/Audio7";
    default: return {};
  }
}

void ScriptSet::Awake() { SetupStageScript(); }

void ScriptSet::SetupStageScript() {
  auto* app = AppManager::instance();
  int n = app ? app->iChallengeStgNum() : -1;
  if (n < 0 && iDebugStage < 0) return;
  // Earlier stage scripts go first, so a repeated call replaces the stage.
  for (auto* stage : gameObject()->GetComponents<StageBase>()) world().Destroy(stage);
  n = app ? app->iChallengeStgNum() : -1;
  if (n < 0 || n > 7) return;
  if (!StageRegistry::Create(n, *gameObject())) {
    world().log().Error("no stage script registered for stage " + std::to_string(n));
    return;
  }
  // Reached only once the script exists: a stage without a factory gets no audio object.
  AddChild(gameObject(), AudioTemplate(n));
}

const engine::MethodTable& ScriptSet::Methods() const {
  static const engine::MethodTable table(&this->ExtendedBehavior::Methods());
  return table;
}

}  // namespace game
