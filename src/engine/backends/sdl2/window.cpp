#include "engine/backends/sdl2/window.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <utility>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/line_break.hpp"
#include "engine/ui/stand_in.hpp"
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

// Debian's IPA Gothic first: it has every kana and kanji the stages use.
constexpr const char* kFontPaths[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
};
// Point sizes of the body text and the smallest caption.
constexpr int kTextSize = 26;
constexpr int kMinTextSize = 12;
// A text not drawn for this many drawn frames is let go: a typewriter makes a new string every
// few frames, and those must not pile up.
constexpr std::uint64_t kKeepFrames = 120;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
SDL_Color ToSdl(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// How a text is drawn: its colour, size, wrap width, and the effect around it.
struct TextStyle {
  SDL_Color color{255, 255, 255, 255};
  int size = kTextSize;
  int wrap = 0;  // 0: one line per "\n"
  LabelEffect effect = LabelEffect::None;
  SDL_Color effectColor{0, 0, 0, 255};
};

// The width of an outline and the offset of a shadow, by point size.
int EffectWidth(int size) { return size >= 20 ? 2 : 1; }

// Text drawn once into textures (a line each, and its outline or shadow) and kept until its text,
// font, size, colour or effect changes: a label that stays the same costs no rendering.
class TextCache {
 public:
  ~TextCache() {
    for (auto& [key, entry] : entries_) Free(entry.text);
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
        fonts_[{kTextSize, 0}] = f;
        path_ = p;
        return;
      }
    }
    world.log().Warning("no font found (set HOTSPRING_FONT): the window draws no text");
  }

  bool ok() const { return !path_.empty(); }

  struct Line {
    SDL_Texture* text = nullptr;
    SDL_Texture* effect = nullptr;  // the outline (drawn under the text) or the shadow
    int w = 0, h = 0;               // of the text; an outline is EffectWidth larger on every side
  };
  struct Text {
    std::vector<Line> lines;
    int w = 0, h = 0;  // the whole block
    int lineSkip = 0;
  };

  const Text& Get(SDL_Renderer* renderer, const std::string& text, const TextStyle& style) {
    std::string key = text;
    key += '\0';
    for (int v : {int(style.color.r), int(style.color.g), int(style.color.b), style.size, style.wrap,
                  static_cast<int>(style.effect), int(style.effectColor.r), int(style.effectColor.g),
                  int(style.effectColor.b)})
      key += std::to_string(v) + ',';
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::move(key), Entry{Render(renderer, text, style), 0}).first;
    it->second.used = frame_;
    return it->second.text;
  }

  int Width(const std::string& text, int size) {
    TTF_Font* f = Font(size, 0);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
  }

  int LineHeight(int size) {
    TTF_Font* f = Font(size, 0);
    return f ? TTF_FontLineSkip(f) : size;
  }

  // Once a drawn frame, after drawing.
  void EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (frame_ - it->second.used > kKeepFrames) {
        Free(it->second.text);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  struct Entry {
    Text text;
    std::uint64_t used = 0;
  };

  static void Free(Text& t) {
    for (auto& line : t.lines) {
      if (line.text) SDL_DestroyTexture(line.text);
      if (line.effect) SDL_DestroyTexture(line.effect);
    }
    t.lines.clear();
  }

  TTF_Font* Font(int size, int outline) {
    if (!ok()) return nullptr;
    auto it = fonts_.find({size, outline});
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path_.c_str(), size);
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    fonts_[{size, outline}] = f;  // a failure stays null rather than being retried
    return f;
  }

  static SDL_Texture* Texture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return t;
  }

  // A string that cannot be drawn gives an empty text, which is kept too, so it is not tried again.
  Text Render(SDL_Renderer* renderer, const std::string& text, const TextStyle& style) {
    Text out;
    TTF_Font* font = Font(style.size, 0);
    if (!font || text.empty()) return out;
    out.lineSkip = TTF_FontLineSkip(font);
    auto width = [font](std::string_view piece) {
      std::string s(piece);
      int w = 0, h = 0;
      return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? static_cast<float>(w) : 0.f;
    };
    const int e = EffectWidth(style.size);
    TTF_Font* outline = style.effect == LabelEffect::Outline ? Font(style.size, e) : nullptr;
    SDL_Color opaque{style.color.r, style.color.g, style.color.b, 255};
    for (const auto& piece : BreakLines(text, static_cast<float>(style.wrap), width)) {
      Line line;
      if (!piece.empty()) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, piece.c_str(), opaque)) {
          line.w = s->w;
          line.h = s->h;
          line.text = Texture(renderer, s);
        }
        if (style.effect == LabelEffect::Outline && outline)
          line.effect = Texture(renderer, TTF_RenderUTF8_Blended(outline, piece.c_str(), style.effectColor));
        if (style.effect == LabelEffect::Shadow)
          line.effect = Texture(renderer, TTF_RenderUTF8_Blended(font, piece.c_str(), style.effectColor));
      }
      out.w = std::max(out.w, line.w + (style.effect == LabelEffect::None ? 0 : 2 * e));
      out.lines.push_back(line);
    }
    out.h = static_cast<int>(out.lines.size()) * out.lineSkip;
    return out;
  }

  bool ready_ = false;
  std::string path_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;  // by point size and outline width
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
};

void Copy(SDL_Renderer* renderer, SDL_Texture* texture, float x, float y, int w, int h, Uint8 alpha) {
  if (!texture) return;
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(w), static_cast<float>(h)};
  SDL_RenderCopyF(renderer, texture, nullptr, &dst);
}

// A block of text with its top left at (x, y); each line left-aligned, or centred in the block.
void Blit(SDL_Renderer* renderer, const TextCache::Text& t, const TextStyle& style, float x, float y, bool centre,
          Uint8 alpha) {
  const int e = EffectWidth(style.size);
  float inset = style.effect == LabelEffect::None ? 0.f : static_cast<float>(e);
  Uint8 effectAlpha = static_cast<Uint8>(alpha * style.effectColor.a / 255);
  float top = y;
  for (const auto& line : t.lines) {
    float left = x + (centre ? (t.w - line.w) / 2.f - inset : 0.f);
    if (style.effect == LabelEffect::Outline && line.effect) {
      int ow = 0, oh = 0;
      SDL_QueryTexture(line.effect, nullptr, nullptr, &ow, &oh);
      Copy(renderer, line.effect, left, top, ow, oh, effectAlpha);
    } else if (style.effect == LabelEffect::Shadow) {
      Copy(renderer, line.effect, left + 2 * inset, top + 2 * inset, line.w, line.h, effectAlpha);
    }
    Copy(renderer, line.text, left + inset, top + inset, line.w, line.h, alpha);
    top += t.lineSkip;
  }
}

TextStyle StyleOf(const Label& label, int size, int wrap) {
  TextStyle style;
  Color text = label.color();
  text.a = 1;
  style.color = ToSdl(text);
  style.size = size;
  style.wrap = wrap;
  style.effect = label.effect;
  if (label.effect != LabelEffect::None) style.effectColor = ToSdl(EffectColorOf(text, label.effectColor));
  return style;
}

// A label's text in its own colour, with its effect. A box at least two lines tall reads as a
// page (top left, wrapped to its width); a shorter one as a caption, centred, its size fitted to
// the box.
void DrawLabel(SDL_Renderer* renderer, TextCache& text, const Label& label, const SDL_FRect& r, Uint8 alpha) {
  std::string plain = label.plainText();
  if (plain.empty()) return;
  int extra = label.effect == LabelEffect::None ? 0 : 2 * EffectWidth(kTextSize);
  if (r.h >= 2 * text.LineHeight(kTextSize)) {
    TextStyle style = StyleOf(label, kTextSize, std::max(1, static_cast<int>(r.w) - extra));
    Blit(renderer, text.Get(renderer, plain, style), style, r.x, r.y, false, alpha);
    return;
  }
  int size = std::clamp(static_cast<int>(r.h * 0.8f), kMinTextSize, kTextSize);
  TextStyle style = StyleOf(label, size, std::max(1, static_cast<int>(r.w)));
  const auto& t = text.Get(renderer, plain, style);
  Blit(renderer, t, style, r.x + (r.w - t.w) / 2, r.y + (r.h - t.h) / 2, true, alpha);
}

// A picture's name across the middle of its stand-in, as large as fits in its box, outlined so
// that it reads on any colour.
void DrawName(SDL_Renderer* renderer, TextCache& text, const std::string& name, const SDL_FRect& box, Uint8 alpha) {
  int size = std::min(kNameSize, static_cast<int>(box.h) - 2);
  while (size > kMinNameSize && text.Width(name, size) + 8 > box.w) --size;
  if (size < kMinNameSize || text.Width(name, size) + 8 > box.w) return;
  TextStyle style;
  style.size = size;
  style.effect = LabelEffect::Outline;
  const auto& t = text.Get(renderer, name, style);
  Blit(renderer, t, style, box.x + (box.w - t.w) / 2, box.y + (box.h - t.h) / 2, true, alpha);
}

void Fill(SDL_Renderer* renderer, const SDL_FRect& r, const Color& c) {
  SDL_Color s = ToSdl(c);
  if (s.a == 0) return;
  SDL_SetRenderDrawColor(renderer, s.r, s.g, s.b, s.a);
  SDL_RenderFillRectF(renderer, &r);
}

void Outline(SDL_Renderer* renderer, const SDL_FRect& r, const Color& c) {
  SDL_Color s = ToSdl(c);
  if (s.a == 0) return;
  SDL_SetRenderDrawColor(renderer, s.r, s.g, s.b, s.a);
  SDL_RenderDrawRectF(renderer, &r);
}

// Draws the frame into the renderer without showing it: every widget as its stand-in says.
void Render(const std::vector<DrawItem>& list, const std::vector<StandIn>& looks, SDL_Renderer* renderer,
            TextCache& text) {
  auto names = NameBands(list, looks);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& item = list[i];
    const StandIn& look = looks[i];
    auto alpha = ToByte(item.alpha);
    SDL_FRect r = ToWindow(item.rect);
    auto* label = dynamic_cast<const Label*>(item.widget.get());
    if (look.look == StandIn::Look::Text) {
      if (label && text.ok()) DrawLabel(renderer, text, *label, r, alpha);
    } else {
      Fill(renderer, r, look.fill);
      Outline(renderer, r, look.outline);
      if (names[i] && text.ok()) DrawName(renderer, text, look.name, r, alpha);
    }
    if (item.taps) {
      // What can be tapped gets an outline of its own colour.
      SDL_SetRenderDrawColor(renderer, 255, 220, 120, alpha);
      SDL_RenderDrawRectF(renderer, &r);
    }
  }
}

// What the window shows now; stale once the window was uncovered, resized or reset.
struct Shown {
  bool valid = false;
  std::uint64_t signature = 0;
};

// Draws and shows the frame when it differs from the one on screen.
void Draw(World& world, SDL_Renderer* renderer, TextCache& text, Shown& shown) {
  auto list = BuildDrawList(world);
  auto looks = StandInsOf(list);
  std::uint64_t now = ScreenSignature(list, looks);
  if (shown.valid && shown.signature == now) return;
  Render(list, looks, renderer, text);
  SDL_RenderPresent(renderer);
  text.EndFrame();
  shown = {true, now};
}

// The screen as the window shows it now: the frame drawn afresh and read back, since the
// shown buffer cannot be read after it was presented.
bool ReadScreen(World& world, SDL_Renderer* renderer, TextCache& text, std::vector<std::uint8_t>& rgba, int& w,
                int& h) {
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  auto list = BuildDrawList(world);
  Render(list, StandInsOf(list), renderer, text);
  rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), w * 4) != 0) {
    world.log().Error(std::string("screen capture failed: ") + SDL_GetError());
    return false;
  }
  return true;
}

// SDL falls back to drivers that show nothing when there is no display; a game nobody can see
// would run until killed and write the player's save. They are for whoever asks for them by name.
bool RealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string name = driver ? driver : "";
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && name == asked;
}

}  // namespace

int RunWindow(World& world) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    world.log().Error(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  Sdl sdl;
  if (!RealDisplay()) {
    std::cerr << "hotspring: needs a display; use --headless\n";
    return 2;
  }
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
  Shown shown;  // drawn again only when what it shows changes
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // Shown again, uncovered or resized: what was on screen is gone.
      if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET) shown.valid = false;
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
    Draw(world, sdl.renderer, text, shown);
    if (world.platform().quitRequested()) running = false;
    // Without vsync, keep to about 60 frames a second rather than spin.
    double spent = (SDL_GetPerformanceCounter() - now) / frequency;
    if (spent < kFrame) SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000));
  }
  return 0;
}

}  // namespace engine::sdl2
