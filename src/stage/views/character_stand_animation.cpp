/*
 * Dresses the body, eyes and face of a standing picture from one atlas, anchors them to a widget
 * found through the parents and starts the blinking.
 */
#include "stage/views/character_stand_animation.hpp"

#include "engine/game_object.hpp"

namespace game {

void CharacterStandAnimation::SetupBody(const std::string& character, const std::string& pose, const std::string& body) {
  auto* anchor = gameObject()->GetComponentInParent<engine::Widget>();
  if (auto* eyes = oSprite_Eyes.get()) mEyeAnimation = eyes->gameObject()->GetComponent<engine::SpriteAnimation>();
  if (!character.empty()) LoadAtlas(character, true);
  // An empty or unknown key keeps the atlas loaded earlier, so a new pose or body can be set
  // without naming the character again. With no atlas at all the sprites stay as they were.
  if (!mAtlas.empty()) {
    Dress(oSprite_Base.get(), "chara_body_" + body);
    Dress(oSprite_Eyes.get(), "chara_eye_1");
    Dress(oSprite_Face.get(), "chara_face_" + pose);
    for (auto* s : {oSprite_Base.get(), oSprite_Eyes.get(), oSprite_Face.get()}) {
      if (!s || !anchor) continue;
      auto* a = s->gameObject()->GetComponent<engine::Anchor>();
      if (!a) a = s->gameObject()->AddComponent<engine::Anchor>();
      a->SetTarget(anchor);
    }
    // Comes after the eyes have their new atlas, since the blink frames are taken from it.
    if (auto* eyes = mEyeAnimation.get()) eyes->RebuildFrames();
  }
  blinkEye();
}

const engine::MethodTable& CharacterStandAnimation::Methods() const {
  static const engine::MethodTable table(&CharacterAnimationBase::Methods());
  return table;
}

}  // namespace game
