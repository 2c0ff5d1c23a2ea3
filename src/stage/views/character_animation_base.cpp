/*
 * Picks a character's atlas, dresses sprites from it and keeps the eyes blinking. The subclasses'
 * setup methods load the atlas first, dress their sprites with it and end by calling blinkEye,
 * which then keeps rescheduling itself.
 */
#include "stage/views/character_animation_base.hpp"

#include "engine/game_object.hpp"
#include "engine/world.hpp"

namespace game {

std::string CharacterAtlasPath(std::string_view character, bool stand) {
  // Key "2" with stand set gives Character/C02/Stand/Atlas_StandC02, while "", "5" and "12" give
  // an empty path.
  if (character.size() != 1 || character[0] < '1' || character[0] > '4') return {};
  std::string n(character);
  return stand ? "Character/C0" + n + "/Stand/Atlas_StandC0" + n : "Character/C0" + n + "/Face/Atlas_Character0" + n;
}

void CharacterAnimationBase::LoadAtlas(std::string_view character, bool stand) {
  std::string path = CharacterAtlasPath(character, stand);
  if (path.empty()) return;
  // A known key whose atlas is missing loads nothing, as a failed resource load would.
  mAtlas = world().resources().HasAtlas(path) ? path : std::string();
}

void CharacterAnimationBase::Dress(engine::Sprite* sprite, const std::string& spriteName) {
  if (!sprite) return;
  sprite->atlas = mAtlas;
  sprite->spriteName = spriteName;
  sprite->MakePixelPerfect();
}

void CharacterAnimationBase::blinkEye() {
  if (auto* eyes = mEyeAnimation.get()) {
    eyes->SetEnabled(true);
    eyes->ResetToBeginning();
    eyes->Play();
  }
  // Scheduled by name, so the string must match the entry added in Methods(). This runs even
  // without an eye animation, so one assigned later joins in at the next blink.
  Invoke("blinkEye", world().random().Range(1.0f, 5.0f));
}

const engine::MethodTable& CharacterAnimationBase::Methods() const {
  static const engine::MethodTable table = [base = &Component::Methods()] {
    engine::MethodTable t(base);
    t.Add("blinkEye", &CharacterAnimationBase::blinkEye);
    return t;
  }();
  return table;
}

}  // namespace game
