#pragma once
#include <string>

#include "stage/views/character_animation_base.hpp"

namespace game {

// The full-body picture beside the text window.
class CharacterStandAnimation : public CharacterAnimationBase {
 public:
  void SetupBody(const std::string& character, const std::string& pose, const std::string& body);
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
