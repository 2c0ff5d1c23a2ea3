/*
 * Reads the stage number from the AppManager on each call, without caching.
 */
#include "stage/views/view_kit.hpp"

#include "foundation/app_manager.hpp"

namespace game::kit {

int CurrentStageNumber() {
  auto* app = AppManager::instance();
  return app ? app->iChallengeStgNum() : -1;
}

}  // namespace game::kit
