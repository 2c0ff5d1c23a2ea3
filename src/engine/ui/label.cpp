/*
 * Turns text with bracket tags into runs of one colour and style. ParseMarkup looks for brackets
 * and hands what lies between them to ApplyTag, which updates a colour stack and a set of style
 * flags; the text that follows is emitted under that state. StripMarkup joins the same runs, so
 * both agree on what counts as a tag.
 */
#include "engine/ui/label.hpp"

#include <array>
#include <cctype>

namespace engine {

namespace {

constexpr std::array<std::string_view, 12> kStyleTags = {"b", "i", "u", "s", "sup", "sub",
                                                         "/b", "/i", "/u", "/s", "/sup", "/sub"};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsHex(std::string_view s) {
  // An empty string passes, so callers check the length themselves.
  for (char c : s)
    if (HexDigit(c) < 0) return false;
  return true;
}

// Whether more typing could still turn this (the text after a '[' with no ']') into a tag.
bool CouldBecomeTag(std::string_view partial) {
  if (partial.empty() || partial == "-") return true;
  if (partial.size() <= 6 && IsHex(partial)) return true;
  for (auto tag : kStyleTags)
    if (tag.starts_with(partial)) return true;
  return false;
}

struct Style {
  bool bold = false, italic = false, underline = false, strike = false, sup = false, sub = false;
  friend bool operator==(const Style&, const Style&) = default;
};

// Applies a tag's effect; false when the text is no tag.
bool ApplyTag(std::string_view tag, std::vector<Color>& colors, Style& style) {
  if (tag.size() == 6 && IsHex(tag)) {
    // Two digits make one channel: "ff8000" gives 255, 128 and 0.
    auto byte = [&](int i) { return HexDigit(tag[i]) * 16 + HexDigit(tag[i + 1]); };
    Color c = Color::FromBytes(byte(0), byte(2), byte(4));
    // The tag carries no alpha, so the current one is kept and coloured words stay as faded as the
    // text around them.
    c.a = colors.back().a;
    colors.push_back(c);
    return true;
  }
  if (tag == "-") {
    // The base colour is never popped, which keeps colors.back() valid; a surplus "[-]" is
    // swallowed without effect.
    if (colors.size() > 1) colors.pop_back();
    return true;
  }
  // Styles are flags, not a nesting count: in "[b][b]x[/b]y" the y is already plain.
  bool on = !tag.starts_with('/');
  std::string_view name = on ? tag : tag.substr(1);
  bool* flag = name == "b" ? &style.bold : name == "i" ? &style.italic : name == "u" ? &style.underline
             : name == "s" ? &style.strike : name == "sup" ? &style.sup : name == "sub" ? &style.sub : nullptr;
  if (!flag) return false;
  *flag = on;
  return true;
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, const Color& base) {
  std::vector<TextRun> runs;
  std::vector<Color> colors{base};
  Style style;
  auto emit = [&](std::string_view piece) {
    if (piece.empty()) return;
    const Color& c = colors.back();
    if (!runs.empty()) {
      auto& last = runs.back();
      Style lastStyle{last.bold, last.italic, last.underline, last.strike, last.superscript, last.subscript};
      // Joining equal neighbours means tags without effect leave no seam: "a[b][/b]c" is one run,
      // "ac".
      if (last.color == c && lastStyle == style) {
        last.text += piece;
        return;
      }
    }
    runs.push_back({std::string(piece), c, style.bold, style.italic, style.underline, style.strike,
                    style.sup, style.sub});
  };
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find('[', i);
    if (open == std::string_view::npos) {
      emit(text.substr(i));
      break;
    }
    emit(text.substr(i, open - i));
    size_t close = text.find(']', open + 1);
    if (close == std::string_view::npos) {
      // "a[ff0" yields just "a", while "a[hello" can no longer become a tag and is kept whole.
      if (!CouldBecomeTag(text.substr(open + 1))) emit(text.substr(open));
      break;
    }
    if (ApplyTag(text.substr(open + 1, close - open - 1), colors, style)) {
      i = close + 1;
    } else {
      // Only the bracket is taken as literal and the scan resumes right after it, so a tag inside
      // is still found: "[x[b]y" gives "[x" and then a bold "y".
      emit("[");
      i = open + 1;
    }
  }
  return runs;
}

std::string StripMarkup(std::string_view text) {
  std::string plain;
  for (const auto& run : ParseMarkup(text)) plain += run.text;
  return plain;
}

}  // namespace engine
