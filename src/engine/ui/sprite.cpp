/*
 * Bounds how far image widgets are filled and looks up sprite sizes and textures in the world's
 * resources, which are reached only through a game object.
 */
#include "engine/ui/sprite.hpp"

#include <algorithm>
#include <cmath>

#include "engine/game_object.hpp"
#include "engine/world.hpp"

namespace engine {

void ImageWidget::SetFillAmount(float amount) {
  // NaN is caught first, because clamp would let it through.
  fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

void Sprite::MakePixelPerfect() {
  if (!gameObject()) return;
  if (auto size = world().resources().SpriteSize(atlas, spriteName)) {
    width = size->x;
    height = size->y;
  }
}

void Texture::SetTexture(std::string_view path) {
  texture_ = gameObject() ? world().resources().LoadTexture(path) : nullptr;
}

}  // namespace engine
