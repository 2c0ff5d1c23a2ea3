#include "engine/ui/line_break.hpp"

#include <algorithm>

namespace engine {

namespace {

// One code point, with where it starts and how many bytes it takes; a broken byte counts as one
// code point of its own so nothing is lost.
struct CodePoint {
  char32_t c;
  size_t at, size;
};

std::vector<CodePoint> Decode(std::string_view s) {
  std::vector<CodePoint> out;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) n = 1;
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < n; ++k) {
      auto cont = static_cast<unsigned char>(s[i + k]);
      if ((cont >> 6) != 0x2) {
        n = 1;
        c = b;
        break;
      }
      c = (c << 6) | (cont & 0x3F);
    }
    out.push_back({c, i, n});
    i += n;
  }
  return out;
}

// Letters and digits of alphabets set with spaces between words: such a run breaks only at its ends.
bool IsWordChar(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\'' ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

struct Unit {
  std::string_view text;
  char32_t first, last;
  bool space;
};

std::vector<Unit> Units(std::string_view s) {
  std::vector<Unit> out;
  auto cps = Decode(s);
  for (size_t i = 0; i < cps.size();) {
    size_t j = i + 1;
    if (IsWordChar(cps[i].c))
      while (j < cps.size() && IsWordChar(cps[j].c)) ++j;
    size_t from = cps[i].at, to = cps[j - 1].at + cps[j - 1].size;
    out.push_back({s.substr(from, to - from), cps[i].c, cps[j - 1].c, IsSpace(cps[i].c)});
    i = j;
  }
  return out;
}

std::string Join(const std::vector<Unit>& units, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) out += units[i].text;
  return out;
}

// Whether a line may break before units[at]: the next line's first word may begin a line and the
// line's last word may end one (spaces at the break belong to neither).
bool BreakAllowed(const std::vector<Unit>& units, size_t start, size_t at) {
  size_t next = at;
  while (next < units.size() && units[next].space) ++next;
  size_t prev = at;
  while (prev > start && units[prev - 1].space) --prev;
  if (prev == start) return false;
  return (next == units.size() || !NeverBeginsLine(units[next].first)) && !NeverEndsLine(units[prev - 1].last);
}

// Breaks one paragraph (no "\n" in it).
void BreakParagraph(std::string_view text, float maxWidth, const TextWidth& width, std::vector<std::string>& lines) {
  auto units = Units(text);
  size_t start = 0;  // the first unit of the line being filled
  while (start < units.size()) {
    // As many units as fit, at least one.
    size_t end = start + 1;
    if (maxWidth <= 0) end = units.size();
    while (end < units.size() && width(Join(units, start, end + 1)) <= maxWidth) ++end;
    if (end < units.size()) {
      // Step back to a place where the line may break; with none, it breaks where it is full.
      size_t at = end;
      while (at > start + 1 && !BreakAllowed(units, start, at)) --at;
      if (BreakAllowed(units, start, at)) end = at;
      size_t last = end;
      while (last > start + 1 && units[last - 1].space) --last;
      lines.push_back(Join(units, start, last));
    } else {
      lines.push_back(Join(units, start, end));
    }
    start = end;
    while (start < units.size() && units[start].space) ++start;
  }
}

}  // namespace

bool NeverBeginsLine(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"、。，．・：；？！‼⁇⁈⁉゛゜ヽヾゝゞ々〻ー）］｝〕〉》」』】〙〗〟’”｠»‥…"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
      U"ｧｨｩｪｫｬｭｮｯ"
      U")],.!?:;}";
  if (c >= 0x31F0 && c <= 0x31FF) return true;  // small katakana of the Ainu extension
  return kClosing.find(c) != std::u32string_view::npos;
}

bool NeverEndsLine(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（［｛〔〈《「『【〘〖〝‘“｟«([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

std::vector<std::string> BreakLines(std::string_view text, float maxWidth, const TextWidth& width) {
  std::vector<std::string> lines;
  for (size_t from = 0;;) {
    size_t nl = text.find('\n', from);
    std::string_view paragraph = text.substr(from, nl == std::string_view::npos ? std::string_view::npos : nl - from);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (paragraph.empty()) {
      lines.emplace_back();
    } else {
      BreakParagraph(paragraph, maxWidth, width, lines);
    }
    if (nl == std::string_view::npos) break;
    from = nl + 1;
  }
  return lines;
}

}  // namespace engine
