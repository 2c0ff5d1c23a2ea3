/*
 * Pins down two older table readers whose rules differ: MyCSVLoad cuts at separators without
 * regard to quotes, while MyCSV understands quoted cells and can cut a text into numbered blocks.
 */
#include <gtest/gtest.h>

#include "foundation/csv_legacy.hpp"
#include "support.hpp"

namespace game {
namespace {

using MyLibrary_CSVLoad::MyCSVLoad;
using MyLib::MyCSV;

TEST(OlderReaders, GridLoad) {
  struct Case {
    const char* name;
    const char* text;
    int firstRow;
    TextGrid expected;
  };
  // The first line fixes the width: after "a,b,c", the line "d" is padded to three cells and
  // "e,f,g,h" loses its fourth. Rows before firstRow stay in the grid as blanks.
  const std::vector<Case> cases = {
      {"commas, empty lines dropped", "a,b\r\n\r\nc,d\n", 0, {{"a", "b"}, {"c", "d"}}},
      {"tab when the first line holds one", "a\tb,x\nc\td", 0, {{"a", "b,x"}, {"c", "d"}}},
      {"no quote handling", "\"a,b\",c", 0, {{"\"a", "b\"", "c"}}},
      {"short and long lines", "a,b,c\nd\ne,f,g,h", 0, {{"a", "b", "c"}, {"d", "", ""}, {"e", "f", "g"}}},
      {"from a first row on", "a,b\nc,d", 1, {{"", ""}, {"c", "d"}}},
      {"empty", "", 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(MyCSVLoad::CSVParse(c.text, c.firstRow), c.expected) << c.name;

  TextGrid grid = {{"id", "name"}, {"1", "Taro"}, {"2", "Jiro"}};
  // FindRow searches down one column and FindColumn along one row. Both give -1 for no match, and
  // so does row 5 of a three-row grid.
  EXPECT_EQ(MyCSVLoad::FindRow(grid, 1, "Jiro"), 2);
  EXPECT_EQ(MyCSVLoad::FindRow(grid, 1, "Saburo"), -1);
  EXPECT_EQ(MyCSVLoad::FindColumn(grid, 0, "name"), 1);
  EXPECT_EQ(MyCSVLoad::FindColumn(grid, 5, "name"), -1);
  EXPECT_EQ(MyCSVLoad::Split("a:b", ':'), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(MyCSVLoad::Split("ab", ':'), (std::vector<std::string>{"ab"}));
  EXPECT_EQ(MyCSVLoad::Split("", ':'), (std::vector<std::string>{""}));
  EXPECT_EQ(MyCSVLoad::ReplaceLF("a@b", '@'), "a\nb");

  testkit::TempDir dir;
  // DebugLogGrid takes no world, yet its lines land in this world's log, so the world has to exist
  // first.
  engine::World w(testkit::ScratchConfig(dir));
  MyCSVLoad::DebugLogGrid({{"x"}});
  ASSERT_EQ(w.log().lines().size(), 3u);
  EXPECT_EQ(w.log().lines().front().text, "************ CSVLoadData_START *************");
  EXPECT_EQ(w.log().lines().back().text, "************ CSVLoadData_END *************");
}

TEST(OlderReaders, QuotedGridAndNumberedList) {
  EXPECT_EQ(MyCSV::ReadGrid("a,\"b,\"\"c\"\"\"\r\nd,e\r\n"), (TextGrid{{"a", "b,\"c\""}, {"d", "e"}}));
  // A row whose second cell is "End" closes a block, and blocks are numbered from 1. The "Next"
  // row appears in neither.
  auto list = MyCSV::ReadList("1,hello\nNext,x\n2,End\n3,again\n4,End\n");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1], (TextGrid{{"1", "hello"}, {"2", "End"}}));
  EXPECT_EQ(list[2], (TextGrid{{"3", "again"}, {"4", "End"}}));
}

}  // namespace
}  // namespace game
