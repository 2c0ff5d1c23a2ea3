#include "engine/ui/stand_in.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/ui/label.hpp"
#include "engine/ui/ui_root.hpp"

namespace engine {

namespace {

// Dark enough that a white name reads on them, apart enough to tell sprites from textures.
constexpr Color kSpriteColor{60 / 255.f, 100 / 255.f, 160 / 255.f, 1};
constexpr Color kTextureColor{150 / 255.f, 105 / 255.f, 65 / 255.f, 1};
// How much of a stand-in's colour covers what is under it: never so much that what lies under it
// (the door to tap, behind a veil of fog or a room's overlay) cannot be seen.
constexpr float kPictureOpacity = 0.45f;
constexpr float kBlankOpacity = 0.2f;
// A picture over the whole screen that takes taps is a view's blocker: nothing under it can be
// tapped, so it may hide the screen it covers (a menu over the title, the clear screen over the
// room) rather than mix the two.
constexpr float kBlockerOpacity = 0.9f;

// The pictures that are plain colours, and those colours.
struct SolidPicture {
  std::string_view name;
  Color color;
};
constexpr std::array<SolidPicture, 4> kSolids = {{
    {"black", {0, 0, 0, 1}},
    {"BG/bgBlack", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"BG/white", {1, 1, 1, 1}},
}};

bool CoversScreen(const Rect& r) {
  const float w = kScreenWidth / 2.f, h = kScreenHeight / 2.f;
  return r.x <= -w && r.y <= -h && r.x + r.w >= w && r.y + r.h >= h;
}

Color Tinted(const Color& base, const Color& tint, float alpha) {
  auto k = [](float v) { return std::clamp(v, 0.f, 1.f); };
  return {base.r * k(tint.r), base.g * k(tint.g), base.b * k(tint.b), k(alpha)};
}

bool Crosses(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

float Linear(float v) {
  v = std::clamp(v, 0.f, 1.f);
  return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

StandIn StandInOf(const DrawItem& item) {
  StandIn s;
  const Widget* widget = item.widget.get();
  const Color tint = widget ? widget->color() : Color{};
  if (item.kind == "label") {
    s.look = StandIn::Look::Text;
    return s;
  }
  if (item.kind != "sprite" && item.kind != "texture") return s;
  for (const auto& solid : kSolids) {
    if (item.content != solid.name) continue;
    s.look = StandIn::Look::Solid;
    s.fill = Tinted(solid.color, tint, item.alpha);
    return s;
  }
  if (item.content.empty()) {
    // Over the whole screen it is a fade, which a faint veil shows; anything smaller (the fog) is
    // only its outline.
    s.look = StandIn::Look::Blank;
    if (CoversScreen(item.rect)) {
      s.fill = Tinted({1, 1, 1, 1}, tint, item.alpha * kBlankOpacity);
    } else {
      s.outline = Tinted({1, 1, 1, 1}, tint, item.alpha * 0.5f);
    }
    return s;
  }
  s.look = StandIn::Look::Picture;
  const Color& base = item.kind == "sprite" ? kSpriteColor : kTextureColor;
  bool blocker = item.taps && CoversScreen(item.rect);
  s.fill = Tinted(base, tint, item.alpha * (blocker ? kBlockerOpacity : kPictureOpacity));
  s.outline = Tinted(Lerp(base, Color{1, 1, 1, 1}, 0.45f), tint, item.alpha * 0.9f);
  // A texture is named by its path ("BG/bg04"); its file name says enough.
  auto slash = item.content.rfind('/');
  s.name = slash == std::string::npos ? item.content : item.content.substr(slash + 1);
  return s;
}

std::vector<StandIn> StandInsOf(const std::vector<DrawItem>& list) {
  std::vector<StandIn> looks;
  looks.reserve(list.size());
  for (const auto& item : list) looks.push_back(StandInOf(item));
  return looks;
}

const char* LookName(StandIn::Look look) {
  switch (look) {
    case StandIn::Look::Text: return "text";
    case StandIn::Look::Picture: return "picture";
    case StandIn::Look::Blank: return "blank";
    case StandIn::Look::Solid: return "solid";
    case StandIn::Look::None: break;
  }
  return "none";
}

std::vector<std::optional<Rect>> NameBands(const std::vector<DrawItem>& list, const std::vector<StandIn>& looks) {
  std::vector<std::optional<Rect>> bands(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const StandIn& look = looks[i];
    const Rect& r = list[i].rect;
    if (look.name.empty() || r.h < kMinNameSize + 2 || r.w < kMinNameSize * 2) continue;
    // About as wide as the font sets it: Latin letters and digits take a little over half an em.
    float em = 0;
    for (unsigned char c : look.name)
      if ((c & 0xC0) != 0x80) em += c < 0x80 ? 0.6f : 1.0f;
    float w = std::min(r.w, em * kNameSize + 8), h = std::min(r.h, kNameSize + 4.f);
    bands[i] = Rect{r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
  }
  for (size_t i = 0; i < list.size(); ++i) {
    if (!bands[i]) continue;
    for (size_t j = i + 1; j < list.size() && bands[i]; ++j) {
      bool label = list[j].kind == "label" && !list[j].content.empty() && Crosses(list[j].rect, *bands[i]);
      if (label || (bands[j] && Crosses(*bands[j], *bands[i]))) bands[i].reset();
    }
  }
  return bands;
}

std::uint64_t ScreenSignature(const std::vector<DrawItem>& list, const std::vector<StandIn>& looks) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  auto mixInt = [&mix](long v) { mix(&v, sizeof v); };
  auto mixRect = [&mixInt](const Rect& r) {
    for (float v : {r.x, r.y, r.w, r.h}) mixInt(std::lround(v));
  };
  auto mixColor = [&mixInt](const Color& c) {
    for (float v : {c.r, c.g, c.b, c.a}) mixInt(std::lround(std::clamp(v, 0.f, 1.f) * 255));
  };
  const float sw = kScreenWidth / 2.f, sh = kScreenHeight / 2.f;
  for (size_t i = 0; i < list.size(); ++i) {
    const DrawItem& item = list[i];
    const StandIn& look = looks[i];
    mixInt(static_cast<long>(look.look));
    mix(item.content.data(), item.content.size() + 1);
    const Rect& r = item.rect;
    float x0 = std::max(r.x, -sw), y0 = std::max(r.y, -sh);
    mixRect({x0, y0, std::min(r.x + r.w, sw) - x0, std::min(r.y + r.h, sh) - y0});
    if (look.look == StandIn::Look::Text || !look.name.empty()) mixRect(r);
    mixColor(look.fill);
    mixColor(look.outline);
    mixColor({0, 0, 0, item.alpha});
    mixInt(item.taps);
    if (auto* label = dynamic_cast<const Label*>(item.widget.get())) {
      mixColor(label->color());
      mixInt(static_cast<long>(label->effect));
      mixColor(label->effectColor);
    }
  }
  return h;
}

float RelativeLuminance(const Color& c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float ContrastRatio(const Color& a, const Color& b) {
  float la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color EffectColorOf(const Color& text, const Color& effect) {
  if (ContrastRatio(text, effect) >= kReadableContrast) return effect;
  const Color black{0, 0, 0, effect.a}, white{1, 1, 1, effect.a};
  return ContrastRatio(text, black) >= ContrastRatio(text, white) ? black : white;
}

float ReadingContrast(const Label& label, const Color& backdrop) {
  const Color& text = label.color();
  if (label.effect == LabelEffect::Outline) return ContrastRatio(text, EffectColorOf(text, label.effectColor));
  return ContrastRatio(text, backdrop);
}

Color Over(const Color& top, const Color& under) {
  float a = std::clamp(top.a, 0.f, 1.f);
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

}  // namespace engine
