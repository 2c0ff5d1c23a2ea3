/*
 * Builds objects through the world: the UI root with its camera, and sprite children under a given
 * parent.
 */
#include "engine/ui/ui_root.hpp"

#include "engine/world.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

GameObject* CreateUIRoot(World& world) {
  GameObject* root = world.CreateObject("UI Root");
  root->AddComponent<Panel>();
  // The root comes first, since the camera is made as its child.
  GameObject* camera = world.CreateObject("Camera", root);
  camera->tag = "MainCamera";
  camera->AddComponent<UICamera>();
  return root;
}

Sprite* AddSpriteChild(GameObject& parent, const std::string& name, const std::string& atlas,
                       const std::string& sprite, int depth, float width, float height) {
  GameObject* o = parent.world().CreateObject(name, &parent);
  auto* s = o->AddComponent<Sprite>();
  s->atlas = atlas;
  s->spriteName = sprite;
  s->depth = depth;
  // The size is the caller's; the sprite's own pixel size is not looked up.
  s->width = width;
  s->height = height;
  return s;
}

}  // namespace engine
