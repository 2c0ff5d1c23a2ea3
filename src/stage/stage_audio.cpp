/*
 * Registers the listed items on waking, so the list must be filled beforehand.
 */
#include "stage/stage_audio.hpp"

#include "engine/audio.hpp"
#include "engine/world.hpp"

namespace game {

void StageAudio::Awake() {
  for (const auto& [name, length] : items) world().audio().RegisterItem(name, length);
}

}  // namespace game
