#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math.hpp"

namespace engine {

class World;

// A texture known to the game. We ship no art yet, so textures and atlas sprites are listed in
// a plain manifest (assets/art/manifest.txt) and "missing" is still decidable.
struct TextureAsset {
  std::string path;  // "BG/effect_led"
  std::string name;  // the last path segment, "effect_led"
  int width = 0, height = 0;
};

class Resources {
 public:
  Resources(World& world, std::string root);

  const std::string& root() const { return root_; }
  void SetRoot(std::string root);

  // A text resource by path without extension ("CsvJP/Stage1"), UTF-8 with any BOM stripped.
  // Tries .csv, .txt, .json and the bare path. None when missing.
  std::optional<std::string> LoadText(std::string_view path) const;
  // A texture by path without extension; none when the manifest does not list it.
  std::shared_ptr<const TextureAsset> LoadTexture(std::string_view path) const;
  bool HasAtlas(std::string_view atlas) const;
  bool HasSprite(std::string_view atlas, std::string_view sprite) const;
  // The sprite's own pixel size; none when the atlas or the sprite is unknown.
  std::optional<Vec2> SpriteSize(std::string_view atlas, std::string_view sprite) const;
  // The sprites of an atlas by name, sorted (frame animations pick theirs by prefix); none when unknown.
  const std::map<std::string, Vec2, std::less<>>* AtlasSprites(std::string_view atlas) const { auto a = atlases_.find(atlas); return a == atlases_.end() ? nullptr : &a->second; }

  // For tests and tools: add art without a manifest file.
  void AddTexture(std::string path, int width, int height);
  void AddSprite(std::string atlas, std::string sprite, int width, int height);

 private:
  void LoadManifest();

  World& world_;
  std::string root_;
  std::map<std::string, std::shared_ptr<TextureAsset>, std::less<>> textures_;
  std::map<std::string, std::map<std::string, Vec2, std::less<>>, std::less<>> atlases_;
};

}  // namespace engine
