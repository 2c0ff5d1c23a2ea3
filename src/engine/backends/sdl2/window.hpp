#pragma once

namespace engine {
class World;
}

// The desktop window. Only the executable sees this header; game code never touches SDL.
namespace engine::sdl2 {

// Runs the world in a portrait window scaled to fit the screen, on the real-time clock, until
// the window closes or the game quits. Returns the process exit code.
int RunWindow(World& world);

}  // namespace engine::sdl2
