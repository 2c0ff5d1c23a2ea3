#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

enum class FillType { Simple, Filled };
enum class FillDirection { Horizontal, Vertical };

// A widget that draws a picture (an atlas sprite or a whole texture) and can be partly filled,
// as gauges are.
class ImageWidget : public Widget {
 public:
  FillType fillType = FillType::Simple;
  FillDirection fillDirection = FillDirection::Horizontal;
  bool fillInvert = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1].
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

// A sprite of an atlas, by name. The name is plain text so that switches can edit it.
class Sprite : public ImageWidget {
 public:
  std::string atlas;
  std::string spriteName;

  // Size := the sprite's own pixel size. An unknown sprite keeps the size it has.
  void MakePixelPerfect();

  const char* kind() const override { return "sprite"; }
  std::string content() const override { return spriteName; }
};

// A whole texture, loaded by resource path. A missing texture leaves the widget empty.
class Texture : public ImageWidget {
 public:
  // By path ("BG/effect_led"); none, silently, when there is no such texture.
  void SetTexture(std::string_view path);
  void SetTexture(std::shared_ptr<const TextureAsset> texture) { texture_ = std::move(texture); }
  const TextureAsset* mainTexture() const { return texture_.get(); }
  // The texture's own name ("effect_led"); empty when none.
  std::string textureName() const { return texture_ ? texture_->name : std::string(); }
  std::string texturePath() const { return texture_ ? texture_->path : std::string(); }

  const char* kind() const override { return "texture"; }
  std::string content() const override { return texturePath(); }

 private:
  std::shared_ptr<const TextureAsset> texture_;
};

}  // namespace engine
