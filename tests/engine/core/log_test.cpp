#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "engine/world.hpp"

using namespace engine;

// A long play keeps a bounded tail of debug lines; the event log still has every one.
TEST(DebugLogTail, KeepsTheLatestLines) {
  World w;
  const int total = static_cast<int>(2 * DebugLog::kTail) + 7;
  for (int i = 0; i < total; ++i) w.log().Info("line " + std::to_string(i) + ";");
  const auto& lines = w.log().lines();
  EXPECT_GE(lines.size(), DebugLog::kTail);
  EXPECT_LE(lines.size(), 2 * DebugLog::kTail);
  EXPECT_EQ(lines.back().text, "line " + std::to_string(total - 1) + ";");
  // Oldest first, with no gap.
  const int first = total - static_cast<int>(lines.size());
  EXPECT_EQ(lines.front().text, "line " + std::to_string(first) + ";");
  EXPECT_FALSE(w.log().Contains("line 0;"));
  EXPECT_EQ(w.log().Count("line " + std::to_string(total - 1) + ";"), 1);
  EXPECT_EQ(w.events().Of("log").size(), static_cast<size_t>(total));
}

namespace {
// Records every piece that reaches the stream's buffer.
struct Pieces : std::streambuf {
  std::vector<std::string> pieces;
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    pieces.emplace_back(s, static_cast<size_t>(n));
    return n;
  }
  int overflow(int c) override {
    if (c != traits_type::eof()) pieces.emplace_back(1, static_cast<char>(c));
    return c;
  }
};
}  // namespace

// Each line reaches the echo whole, in one write, and the echo no longer flushes another stream
// before it writes.
TEST(DebugLogTail, EchoWritesALineInOnePiece) {
  World w;
  Pieces buf;
  std::ostream echo(&buf);
  std::ostringstream events;
  echo.tie(&events);
  w.log().SetEcho(&echo);
  EXPECT_EQ(echo.tie(), nullptr);
  w.log().Warning("no scene named Title");
  w.log().Error("table not found: CsvJP/Stage9");
  EXPECT_EQ(buf.pieces, (std::vector<std::string>{"[warning] no scene named Title\n",
                                                  "[error] table not found: CsvJP/Stage9\n"}));
}
