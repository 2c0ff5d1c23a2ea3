#include "engine/ui/ui_root.hpp"

#include "engine/world.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

GameObject* CreateUIRoot(World& world) {
  GameObject* root = world.CreateObject("UI Root");
  root->AddComponent<Panel>();
  GameObject* camera = world.CreateObject("Camera", root);
  camera->tag = "MainCamera";
  camera->AddComponent<UICamera>();
  return root;
}

}  // namespace engine
