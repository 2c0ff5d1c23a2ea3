#pragma once
#include <string>

namespace engine {

class GameObject;
class Sprite;
class World;

// The screen the game is laid out for: portrait, centred on the UI root, y up.
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 1136;

// A new child object carrying a sprite: the usual building block of template builders.
Sprite* AddSpriteChild(GameObject& parent, const std::string& name, const std::string& atlas,
                       const std::string& sprite, int depth, float width = 100, float height = 100);

// The standard UI root: "UI Root" with a Panel, and its child "Camera" (tagged "MainCamera")
// with the UICamera that switches UI input.
GameObject* CreateUIRoot(World& world);

}  // namespace engine
