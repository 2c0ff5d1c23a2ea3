#pragma once
#include <string>

#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"

// The building blocks of the screens' templates.
namespace game::parts {

inline constexpr const char* kAtlas = "Screens";
// The logical screen, centred on the UI root, y up.
inline constexpr float kScreenW = engine::kScreenWidth, kScreenH = engine::kScreenHeight;

inline engine::Sprite* AddSprite(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                 int depth, float w, float h) {
  return engine::AddSpriteChild(parent, name, kAtlas, sprite, depth, w, h);
}

inline engine::GameObject* AddButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                     int depth, engine::Vec3 at) {
  engine::Sprite* s = AddSprite(parent, name, sprite, depth, 240, 80);
  s->gameObject()->localPosition = at;
  s->gameObject()->AddComponent<engine::BoxCollider>();
  return s->gameObject();
}

// A full-screen picture that takes taps, so nothing under the view can be reached.
inline engine::Sprite* AddBlocker(engine::GameObject& parent, const std::string& sprite, int depth) {
  engine::Sprite* s = AddSprite(parent, "Blocker", sprite, depth, kScreenW, kScreenH);
  s->gameObject()->AddComponent<engine::BoxCollider>();
  return s;
}

}  // namespace game::parts
