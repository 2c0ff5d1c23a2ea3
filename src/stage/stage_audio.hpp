#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/component.hpp"

namespace game {

// A stage's audio object: it makes its sound and music items known to the audio manager.
class StageAudio : public engine::Component {
 public:
  // Item name and length in seconds.
  std::vector<std::pair<std::string, double>> items;

  void Awake() override;
};

}  // namespace game
