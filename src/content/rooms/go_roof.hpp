#pragma once

namespace engine {
class World;
}

namespace game {

inline constexpr const char* kGoRoofTemplate = "Prefabs/BG/Go_Roof";

// "Prefabs/BG/Go_Roof": the ceiling seen from the futon room, transparent until it fades in; its
// "Trigger" takes the tap, its "Texture_Top" (the board that slides aside) moves up.
void RegisterGoRoof(engine::World& world);

}  // namespace game
