#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/widget.hpp"

namespace engine {

enum class LabelEffect { None, Shadow, Outline };

// One stretch of text in one style, as the mark-up leaves it.
struct TextRun {
  std::string text;
  Color color;
  bool bold = false, italic = false, underline = false, strike = false;
  bool superscript = false, subscript = false;
};

// Splits UTF-8 text with mark-up into styled runs. Tags: "[rrggbb]" pushes a colour, "[-]" pops
// it, "[b]" "[i]" "[u]" "[s]" "[sup]" "[sub]" and their "[/x]" closers switch a style. Any other
// bracketed text is literal. A tag cut off at the end (a typewriter half-way through "[ff0") is
// dropped rather than shown.
std::vector<TextRun> ParseMarkup(std::string_view text, const Color& base = {});
// The text with the mark-up taken out.
std::string StripMarkup(std::string_view text);

// A line of text in one colour, with an optional effect, and the mark-up above.
class Label : public Widget {
 public:
  std::string text;
  LabelEffect effect = LabelEffect::None;
  Color effectColor{0, 0, 0, 1};

  std::string plainText() const { return StripMarkup(text); }
  std::vector<TextRun> runs() const { return ParseMarkup(text, color()); }

  const char* kind() const override { return "label"; }
  std::string content() const override { return plainText(); }
};

}  // namespace engine
