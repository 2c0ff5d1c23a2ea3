#pragma once
#include <string>

#include "stage/views/character_animation_base.hpp"

namespace game {

// The face inside the text window.
class CharacterWindowAnimation : public CharacterAnimationBase {
 public:
  void SetupFace(const std::string& character, const std::string& pose);
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
