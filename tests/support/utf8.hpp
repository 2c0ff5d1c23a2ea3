#pragma once
// UTF-8 text as the line breaker's tests measure and read it.
#include <string>
#include <string_view>

namespace test_support {

// Every code point one unit wide, as the window's font sets kana and kanji: a line of width N
// holds N characters.
inline float Chars(std::string_view s) {
  float n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The first code point of a non-empty string.
inline char32_t FirstCodePoint(const std::string& s) {
  auto b = static_cast<unsigned char>(s[0]);
  int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < n && k < static_cast<int>(s.size()); ++k) c = (c << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
  return c;
}

// The last code point of a non-empty string.
inline char32_t LastCodePoint(const std::string& s) {
  size_t at = s.size() - 1;
  while (at > 0 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) --at;
  return FirstCodePoint(s.substr(at));
}

}  // namespace test_support
