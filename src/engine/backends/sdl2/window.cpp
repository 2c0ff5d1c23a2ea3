#include "engine/backends/sdl2/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/world.hpp"

namespace engine::sdl2 {

namespace {

// The game is laid out for a 640x1136 portrait screen, centred on the UI root, y up.
constexpr int kWidth = 640;
constexpr int kHeight = 1136;
// A stall (a breakpoint, a dragged window) must not turn into one giant step.
constexpr double kMaxStep = 0.1;
constexpr double kFrame = 1.0 / 60.0;

struct Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Sdl() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

// Window size: the design size scaled down (never up) to fit the usable part of the screen.
void FitToScreen(int& w, int& h) {
  w = kWidth;
  h = kHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  double scale = std::min({1.0, usable.w * 0.95 / kWidth, usable.h * 0.95 / kHeight});
  w = std::max(1, static_cast<int>(kWidth * scale));
  h = std::max(1, static_cast<int>(kHeight * scale));
}

void Draw(World& world, SDL_Renderer* renderer) {
  (void)world;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  // TODO(ui): draw the draw list as filled rectangles once it is on main.
  SDL_RenderPresent(renderer);
}

}  // namespace

int RunWindow(World& world) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    world.log().Error(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  Sdl sdl;
  int w = 0, h = 0;
  FitToScreen(w, h);
  sdl.window = SDL_CreateWindow("hotspring", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!sdl.window) {
    world.log().Error(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl.renderer) {
    world.log().Error(std::string("cannot draw in the window: ") + SDL_GetError());
    return 1;
  }
  // Letterboxes the design size into the window and maps mouse positions back into it.
  SDL_RenderSetLogicalSize(sdl.renderer, kWidth, kHeight);
  SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  bool running = true;
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: running = false; break;
        // TODO(ui): queue mouse down / drag / up to world.input() once pointer input is on main.
        default: break;
      }
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = std::clamp((now - last) / frequency, 0.0, kMaxStep);
    last = now;
    world.Step(dt);
    Draw(world, sdl.renderer);
    // TODO(platform): also end when the game asks the platform to quit.
    // Without vsync, keep to about 60 frames a second rather than spin.
    double spent = (SDL_GetPerformanceCounter() - now) / frequency;
    if (spent < kFrame) SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000));
  }
  return 0;
}

}  // namespace engine::sdl2
