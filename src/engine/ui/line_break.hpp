#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The width of a piece of text in whatever unit the caller lays out in (pixels of a font).
using TextWidth = std::function<float(std::string_view)>;

// Splits UTF-8 text into lines no wider than maxWidth, as Japanese is set: a line breaks between
// any two characters, a run of Latin letters or digits and a space-separated word stay whole, and
// closing marks (。、」）！？… and the like) and the small kana never begin a line while opening
// marks (「（ and the like) never end one. "\n" always breaks. A unit wider than a line gets a
// line of its own; maxWidth <= 0 breaks only at "\n".
std::vector<std::string> BreakLines(std::string_view text, float maxWidth, const TextWidth& width);

// Whether the code point may not begin, or may not end, a line.
bool NeverBeginsLine(char32_t c);
bool NeverEndsLine(char32_t c);

}  // namespace engine
