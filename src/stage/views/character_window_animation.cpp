/*
 * Dresses the face shown in the text window from the character's face atlas, then starts the
 * blinking.
 */
#include "stage/views/character_window_animation.hpp"

#include "engine/game_object.hpp"

namespace game {

void CharacterWindowAnimation::SetupFace(const std::string& character, const std::string& pose) {
  if (auto* eyes = oSprite_Eyes.get()) mEyeAnimation = eyes->gameObject()->GetComponent<engine::SpriteAnimation>();
  if (!character.empty()) LoadAtlas(character, false);
  // An empty key reuses the atlas of the last call, so only the pose changes: pose "3" picks
  // w_chara_face_3, while base and eyes keep fixed names.
  if (!mAtlas.empty()) {
    Dress(oSprite_Base.get(), "w_chara");
    Dress(oSprite_Eyes.get(), "w_chara_eye_1");
    Dress(oSprite_Face.get(), "w_chara_face_" + pose);
    if (auto* eyes = mEyeAnimation.get()) eyes->RebuildFrames();
  }
  blinkEye();
}

const engine::MethodTable& CharacterWindowAnimation::Methods() const {
  static const engine::MethodTable table(&CharacterAnimationBase::Methods());
  return table;
}

}  // namespace game
