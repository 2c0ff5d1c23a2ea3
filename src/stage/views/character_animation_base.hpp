#pragma once
#include <string>
#include <string_view>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/sprite.hpp"

namespace game {

// What a standing picture and a window face share: three sprites out of the character's atlas
// and eyes that blink at random intervals for as long as the picture lives.
class CharacterAnimationBase : public engine::Component {
 public:
  engine::Ref<engine::Sprite> oSprite_Base;
  engine::Ref<engine::Sprite> oSprite_Eyes;
  engine::Ref<engine::Sprite> oSprite_Face;
  engine::Ref<engine::SpriteAnimation> mEyeAnimation;
  std::string mAtlas;  // empty: none loaded

  // Plays one blink and schedules the next after 1 to 5 s.
  void blinkEye();

  const engine::MethodTable& Methods() const override;

 protected:
  // Loads the key's atlas ("1" to "4"); any other key leaves mAtlas as it was.
  void LoadAtlas(std::string_view character, bool stand);
  // Gives the sprite the atlas and the name, then its own pixel size.
  void Dress(engine::Sprite* sprite, const std::string& spriteName);
};

// The atlas path of a character key; empty for a key outside "1" to "4".
std::string CharacterAtlasPath(std::string_view character, bool stand);

}  // namespace game
