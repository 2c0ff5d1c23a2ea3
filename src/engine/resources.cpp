/*
 * Keeps tables of known textures and atlas sprites, filled from a manifest under the root folder,
 * and reads text files below that root. LoadManifest runs at construction and on each SetRoot,
 * passing the lines it understands to AddTexture and AddSprite; the art lookups then answer from
 * the maps alone. LoadText keeps nothing and asks ReadFile anew on each call.
 */
#include "engine/resources.hpp"

#include <fstream>
#include <sstream>

#include "engine/web.hpp"
#include "engine/world.hpp"

namespace engine {

Resources::Resources(World& world, std::string root) : world_(world), root_(std::move(root)) { LoadManifest(); }

// Art added by hand goes too, since both maps are emptied before the new manifest is read. A
// texture already handed out lives on through its shared_ptr.
void Resources::SetRoot(std::string root) {
  root_ = std::move(root);
  textures_.clear();
  atlases_.clear();
  LoadManifest();
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  if (path.find("..") != std::string_view::npos) {
    world_.log().Error("resource path leaves the assets folder: " + std::string(path));
    return std::nullopt;
  }
  // The first hit wins, so Stage1.csv hides a Stage1.txt beside it; the empty ending comes last,
  // for paths that already carry their extension.
  for (const char* ext : {".csv", ".txt", ".json", ""}) {
    auto text = ReadFile(root_ + "/" + std::string(path) + ext);
    if (!text) continue;
    if (text->rfind("\xEF\xBB\xBF", 0) == 0) text->erase(0, 3);
    return text;
  }
  return std::nullopt;
}

std::shared_ptr<const TextureAsset> Resources::LoadTexture(std::string_view path) const {
  auto it = textures_.find(path);
  if (it == textures_.end()) return nullptr;
  return it->second;
}

bool Resources::HasAtlas(std::string_view atlas) const { return atlases_.find(atlas) != atlases_.end(); }

bool Resources::HasSprite(std::string_view atlas, std::string_view sprite) const {
  return SpriteSize(atlas, sprite).has_value();
}

std::optional<Vec2> Resources::SpriteSize(std::string_view atlas, std::string_view sprite) const {
  auto a = atlases_.find(atlas);
  if (a == atlases_.end()) return std::nullopt;
  auto s = a->second.find(sprite);
  if (s == a->second.end()) return std::nullopt;
  return s->second;
}

void Resources::AddTexture(std::string path, int width, int height) {
  auto slash = path.rfind('/');
  auto asset = std::make_shared<TextureAsset>();
  asset->name = slash == std::string::npos ? path : path.substr(slash + 1);
  asset->path = path;
  asset->width = width;
  asset->height = height;
  textures_[std::move(path)] = std::move(asset);
}

void Resources::AddSprite(std::string atlas, std::string sprite, int width, int height) {
  atlases_[std::move(atlas)][std::move(sprite)] = Vec2{static_cast<float>(width), static_cast<float>(height)};
}

// Lines: "texture PATH W H" or "sprite ATLAS NAME W H"; "#" starts a comment.
void Resources::LoadManifest() {
  auto text = ReadFile(root_ + "/art/manifest.txt");
  if (!text) return;
  std::istringstream lines(*text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counted before blank lines and comments are skipped, so a warning gives the true line in the
    // file.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind, a, b;
    int w = 0, h = 0;
    fields >> kind;
    // A missing or non-numeric field fails the extraction, so the line ends in the warning and
    // adds nothing.
    if (kind == "texture" && (fields >> a >> w >> h)) {
      AddTexture(a, w, h);
    } else if (kind == "sprite" && (fields >> a >> b >> w >> h)) {
      AddSprite(a, b, w, h);
    } else {
      world_.log().Warning("art manifest line " + std::to_string(number) + " not understood");
    }
  }
}

}  // namespace engine
