#include "engine/ui/line_break.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/utf8.hpp"

namespace {

using engine::BreakLines;
using test_support::Chars;

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += "[" + l + "]";
  return out;
}

// Where lines break, each case at a width that puts the mark in question at a line's edge.
TEST(LineBreak, ClosingMarksNeverBeginALineAndOpeningMarksNeverEndOne) {
  struct Case {
    const char* text;
    float width;
    const char* lines;
  };
  const Case cases[] = {
      {"あいうえおかきく", 4, "[あいうえ][おかきく]"},
      // A mark that would begin the next line takes the character before it along.
      {"あいうえ。かきく", 4, "[あいう][え。かき][く]"},
      {"あいうえ、かきく", 4, "[あいう][え、かき][く]"},
      {"あいう「え」かき", 4, "[あいう][「え」か][き]"},
      {"あいうえ）かきく", 4, "[あいう][え）かき][く]"},
      {"あいうえ！かきく", 4, "[あいう][え！かき][く]"},
      {"あいうえ？かきく", 4, "[あいう][え？かき][く]"},
      {"あいうえ…かきく", 4, "[あいう][え…かき][く]"},
      {"あいうえっかきく", 4, "[あいう][えっかき][く]"},
      {"あいうぇゃかきく", 4, "[あい][うぇゃか][きく]"},
      {"あいうキャかきく", 4, "[あいう][キャかき][く]"},
      // A run of closing marks stays with the character before it.
      {"あいう……。かき", 4, "[あい][う……。][かき]"},
      {"あいう……」かき", 5, "[あい][う……」か][き]"},
      // An opening mark at a line's end goes down with what it opens.
      {"あいう「えお」", 4, "[あいう][「えお」]"},
      {"あいう（えお）", 4, "[あいう][（えお）]"},
      // Latin words and numbers stay whole and break at spaces, which no line keeps at its edge.
      {"ab cd efgh", 5, "[ab cd][efgh]"},
      {"鍵は2024年", 4, "[鍵は][2024][年]"},
      {"Nend 320x50", 8, "[Nend][320x50]"},
      // A line ends at "\n" whatever its width, and an empty line stays.
      {"あい\nう\n\nえ", 10, "[あい][う][][え]"},
      // With no place to break, a line breaks where it is full.
      {"。。。。。。", 4, "[。。。。][。。]"},
      {"abcdefgh", 4, "[abcdefgh]"},
      // No width: lines break only at "\n".
      {"あいうえお。かきくけこ", 0, "[あいうえお。かきくけこ]"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Joined(BreakLines(c.text, c.width, Chars)), c.lines) << c.text << " at " << c.width;
}

}  // namespace
