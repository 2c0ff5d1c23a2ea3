#pragma once

namespace engine {

class GameObject;
class World;

// The standard UI root: "UI Root" with a Panel, and its child "Camera" (tagged "MainCamera")
// with the UICamera that switches UI input.
GameObject* CreateUIRoot(World& world);

}  // namespace engine
