#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/ui/draw_list.hpp"

namespace engine {

class Label;

// How a drawn widget looks in the window while we ship no art. The window draws exactly this and
// the screen dump lists it, so what a player can see is checked headless.
//   text:    a label, drawn as its text with its effect;
//   picture: a stand-in for a picture we do not have: a see-through box tinted by the widget,
//            its outline and its picture's name;
//   blank:   a texture widget with no picture: a faint veil and its outline;
//   solid:   a picture that is a plain colour ("black", "BG/white"): drawn as that colour;
//   none:    a bare widget, which only groups and fades what is under it.
struct StandIn {
  enum class Look { None, Text, Picture, Blank, Solid };
  Look look = Look::None;
  Color fill{0, 0, 0, 0};     // a: the fill's opacity, the widget's alpha included
  Color outline{0, 0, 0, 0};  // a: 0 for none
  std::string name;           // the picture's name, shown centred; empty: none
};

// The look of one item of the draw list, and of every item of it (in its order).
StandIn StandInOf(const DrawItem& item);
std::vector<StandIn> StandInsOf(const std::vector<DrawItem>& list);
const char* LookName(StandIn::Look look);

// A stand-in at or above this opacity hides what lies under it: less than half of it shows.
inline constexpr float kHidingOpacity = 0.5f;
inline bool Hides(const StandIn& s) {
  return (s.look == StandIn::Look::Picture || s.look == StandIn::Look::Blank) && s.fill.a >= kHidingOpacity;
}

// Point sizes of a stand-in's name: as large as its box allows, and never too small to read.
inline constexpr int kNameSize = 20;
inline constexpr int kMinNameSize = 12;
// Where each item's name goes (world units, like the draw list): a box across the middle of its
// picture as wide as the name at kNameSize, one line tall; none (nullopt) for an item without a
// name, for a box too small for the smallest name, and where something drawn above speaks for the
// picture: a label with text crossing the name (the strip's label, the text on a window), or the
// name of a picture stacked over it.
// `looks` are the items' StandInsOf.
std::vector<std::optional<Rect>> NameBands(const std::vector<DrawItem>& list, const std::vector<StandIn>& looks);

// What a frame shows, as a number that changes exactly when the window would draw something else:
// each item's look, its text or picture, its colours and alpha as bytes, and its place in whole
// pixels, as much of it as is on screen (fog drifting past the screen's edges changes nothing that
// shows) and, for text and names, the whole box they are set in.
std::uint64_t ScreenSignature(const std::vector<DrawItem>& list, const std::vector<StandIn>& looks);

// WCAG relative luminance and contrast ratio (1 to 21) of opaque colours.
float RelativeLuminance(const Color& c);
float ContrastRatio(const Color& a, const Color& b);
// What reads as legible text: 4.5:1.
inline constexpr float kReadableContrast = 4.5f;

// The colour the window draws a label's outline or shadow in: the label's effect colour, or,
// where that would not set the text off, black or white, whichever sets it off more.
Color EffectColorOf(const Color& text, const Color& effect);
// The contrast a label's text reads at over a backdrop: an outline surrounds every stroke, so
// the text reads against it; without one (a shadow only falls to one side) against the backdrop.
float ReadingContrast(const Label& label, const Color& backdrop);

// A colour drawn at its alpha over an opaque one.
Color Over(const Color& top, const Color& under);

}  // namespace engine
