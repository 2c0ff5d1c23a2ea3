#include "engine/backends/sdl2/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/platform.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/input.hpp"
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

// Window pixels (logical, y down) to world units (centred, y up) and back.
Vec2 ToWorld(int x, int y) { return {x - kWidth / 2.f, kHeight / 2.f - y}; }
SDL_FRect ToWindow(const Rect& r) { return {r.x + kWidth / 2.f, kHeight / 2.f - (r.y + r.h), r.w, r.h}; }

// No art yet: each kind of widget is a flat colour, tinted by the widget's own colour.
SDL_Color KindColor(const DrawItem& item) {
  SDL_Color c{128, 128, 128, 255};
  if (item.kind == "sprite") c = {90, 140, 200, 255};
  if (item.kind == "texture") c = {190, 140, 90, 255};
  if (item.kind == "label") c = {235, 235, 235, 255};
  if (auto* w = item.widget.get()) {
    auto tint = [](Uint8 v, float k) { return static_cast<Uint8>(v * std::clamp(k, 0.f, 1.f)); };
    c = {tint(c.r, w->color().r), tint(c.g, w->color().g), tint(c.b, w->color().b), 255};
  }
  return c;
}

void Draw(World& world, SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (const auto& item : BuildDrawList(world)) {
    SDL_Color c = KindColor(item);
    auto alpha = static_cast<Uint8>(std::clamp(item.alpha, 0.f, 1.f) * 255);
    SDL_FRect r = ToWindow(item.rect);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, alpha);
    SDL_RenderFillRectF(renderer, &r);
    if (item.taps) {
      // What can be tapped gets an outline.
      SDL_SetRenderDrawColor(renderer, 255, 220, 120, alpha);
      SDL_RenderDrawRectF(renderer, &r);
    }
  }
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
        // A click is a tap and a drag a swipe; the UI input tells them apart.
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT) world.input().QueuePointerDown(ToWorld(e.button.x, e.button.y));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT) world.input().QueuePointerUp(ToWorld(e.button.x, e.button.y));
          break;
        default: break;
      }
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = std::clamp((now - last) / frequency, 0.0, kMaxStep);
    last = now;
    world.Step(dt);
    Draw(world, sdl.renderer);
    if (world.platform().quitRequested()) running = false;
    // Without vsync, keep to about 60 frames a second rather than spin.
    double spent = (SDL_GetPerformanceCounter() - now) / frequency;
    if (spent < kFrame) SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000));
  }
  return 0;
}

}  // namespace engine::sdl2
