#include "engine/backends/sdl2/window.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/world.hpp"

namespace engine::sdl2 {

namespace {

constexpr int kWidth = kScreenWidth;
constexpr int kHeight = kScreenHeight;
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

// Debian's IPA Gothic first: it has every kana and kanji the stages use.
constexpr const char* kFontPaths[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
};
// Point sizes: the body text, and the names written on art we do not have.
constexpr int kTextSize = 26;
constexpr int kNameSize = 13;
constexpr int kMinTextSize = 12;
// A texture not drawn for this many frames is let go: a typewriter makes a new string every few
// frames, and those must not pile up.
constexpr std::uint64_t kKeepFrames = 120;

// Text drawn once into a texture and reused while its string, colour, size and wrap stay the same.
class TextCache {
 public:
  ~TextCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
  }

  // Finds a font; without one the window draws rectangles only.
  void Open(World& world) {
    if (TTF_Init() != 0) {
      world.log().Warning(std::string("no text in the window: ") + TTF_GetError());
      return;
    }
    ready_ = true;
    // The window is often smaller than the design size; smooth scaling keeps small text legible.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::vector<std::string> paths;
    if (const char* env = std::getenv("HOTSPRING_FONT"); env && *env) paths.emplace_back(env);
    for (const char* p : kFontPaths) paths.emplace_back(p);
    for (const auto& p : paths) {
      if (TTF_Font* f = TTF_OpenFont(p.c_str(), kTextSize)) {
        fonts_[kTextSize] = f;
        path_ = p;
        return;
      }
    }
    world.log().Warning("no font found (set HOTSPRING_FONT): the window draws no text");
  }

  bool ok() const { return !path_.empty(); }

  struct Text {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };

  // wrap 0: one line per "\n".
  Text Get(SDL_Renderer* renderer, const std::string& text, SDL_Color color, int size, int wrap) {
    if (!ok() || text.empty()) return {};
    std::string key = text;
    key += '\0';
    key += std::to_string(color.r) + ',' + std::to_string(color.g) + ',' + std::to_string(color.b) + ',' +
           std::to_string(size) + ',' + std::to_string(wrap);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
      Entry entry;
      if (TTF_Font* f = Font(size)) {
        SDL_Color opaque{color.r, color.g, color.b, 255};
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), opaque, static_cast<Uint32>(wrap));
        if (surface) {
          entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
          entry.text = {entry.texture, surface->w, surface->h};
          SDL_FreeSurface(surface);
        }
      }
      // A string that cannot be drawn is remembered too, so it is not tried every frame.
      it = entries_.emplace(std::move(key), entry).first;
    }
    it->second.used = frame_;
    return it->second.text;
  }

  int LineHeight(int size) {
    TTF_Font* f = Font(size);
    return f ? TTF_FontLineSkip(f) : size;
  }

  // Once a frame, after drawing.
  void EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (frame_ - it->second.used > kKeepFrames) {
        SDL_DestroyTexture(it->second.texture);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    Text text;
    std::uint64_t used = 0;
  };

  TTF_Font* Font(int size) {
    if (!ok()) return nullptr;
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path_.c_str(), size);
    fonts_[size] = f;  // a failure stays null rather than being retried
    return f;
  }

  bool ready_ = false;
  std::string path_;
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
};

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

void Blit(SDL_Renderer* renderer, const TextCache::Text& t, float x, float y, Uint8 alpha) {
  if (!t.texture) return;
  SDL_SetTextureAlphaMod(t.texture, alpha);
  SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(t.w), static_cast<float>(t.h)};
  SDL_RenderCopyF(renderer, t.texture, nullptr, &dst);
}

// A label's text in its own colour. A box at least two lines tall reads as a page (top left,
// wrapped to its width); a shorter one as a caption, centred, its size fitted to the box.
void DrawLabel(SDL_Renderer* renderer, TextCache& text, const Label& label, const SDL_FRect& r, Uint8 alpha) {
  std::string plain = label.plainText();
  if (plain.empty()) return;
  const Color& c = label.color();
  SDL_Color color{ToByte(c.r), ToByte(c.g), ToByte(c.b), 255};
  int wrap = std::max(0, static_cast<int>(r.w));
  if (r.h >= 2 * text.LineHeight(kTextSize)) {
    Blit(renderer, text.Get(renderer, plain, color, kTextSize, wrap), r.x, r.y, alpha);
    return;
  }
  int size = std::clamp(static_cast<int>(r.h * 0.8f), kMinTextSize, kTextSize);
  auto t = text.Get(renderer, plain, color, size, wrap);
  Blit(renderer, t, r.x + (r.w - t.w) / 2, r.y + (r.h - t.h) / 2, alpha);
}

// The sprite or texture name, small, in its box's top left corner (clear of a centred caption)
// when it fits there.
void DrawName(SDL_Renderer* renderer, TextCache& text, const DrawItem& item, const SDL_FRect& r, Uint8 alpha) {
  if (item.content.empty()) return;
  auto t = text.Get(renderer, item.content, {255, 255, 255, 255}, kNameSize, 0);
  if (!t.texture || t.w + 4 > r.w || t.h + 2 > r.h) return;
  Blit(renderer, t, r.x + 3, r.y + 1, static_cast<Uint8>(alpha * 0.7f));
}

// Draws the frame into the renderer without showing it.
void Render(World& world, SDL_Renderer* renderer, TextCache& text) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (const auto& item : BuildDrawList(world)) {
    SDL_Color c = KindColor(item);
    auto alpha = ToByte(item.alpha);
    SDL_FRect r = ToWindow(item.rect);
    auto* label = dynamic_cast<const Label*>(item.widget.get());
    if (label && text.ok()) {
      DrawLabel(renderer, text, *label, r, alpha);
    } else if (item.kind == "widget") {
      // A bare widget only groups and fades its children; it has nothing of its own to show.
    } else {
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, alpha);
      SDL_RenderFillRectF(renderer, &r);
      if (text.ok() && (item.kind == "sprite" || item.kind == "texture")) DrawName(renderer, text, item, r, alpha);
    }
    if (item.taps) {
      // What can be tapped gets an outline.
      SDL_SetRenderDrawColor(renderer, 255, 220, 120, alpha);
      SDL_RenderDrawRectF(renderer, &r);
    }
  }
}

void Draw(World& world, SDL_Renderer* renderer, TextCache& text) {
  Render(world, renderer, text);
  SDL_RenderPresent(renderer);
  text.EndFrame();
}

// The screen as the window shows it now: the frame drawn afresh and read back, since the
// shown buffer cannot be read after it was presented.
bool ReadScreen(World& world, SDL_Renderer* renderer, TextCache& text, std::vector<std::uint8_t>& rgba, int& w,
                int& h) {
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  Render(world, renderer, text);
  rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), w * 4) != 0) {
    world.log().Error(std::string("screen capture failed: ") + SDL_GetError());
    return false;
  }
  return true;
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
  // Declared after the renderer's owner, so its textures go before the renderer does.
  TextCache text;
  text.Open(world);
  world.platform().SetScreenReader([&world, &sdl, &text](std::vector<std::uint8_t>& rgba, int& rw, int& rh) {
    return ReadScreen(world, sdl.renderer, text, rgba, rw, rh);
  });
  // The reader captures the renderer and the text cache, which go when this returns.
  struct ReaderReset {
    World& world;
    ~ReaderReset() { world.platform().SetScreenReader({}); }
  } readerReset{world};

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  bool running = true;
  // A minimised window is the app in the background: paused until it is restored. The window's
  // own set-up (a renderer may make it anew) is no such trip.
  bool minimised = false;
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: running = false; break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            if (!minimised) world.Pause(true);
            minimised = true;
          } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
            if (minimised) world.Pause(false);
            minimised = false;
          }
          break;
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
    Draw(world, sdl.renderer, text);
    if (world.platform().quitRequested()) running = false;
    // Without vsync, keep to about 60 frames a second rather than spin.
    double spent = (SDL_GetPerformanceCounter() - now) / frequency;
    if (spent < kFrame) SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000));
  }
  return 0;
}

}  // namespace engine::sdl2
