/*
 * Fixes the rules of the table format and of the containers built on it. Text is cut into lines
 * and cells, each line becomes a shared row, and ConversationTable groups those rows by their
 * Index. Hand-written cases give the exact results, and seeded random ones compare the scanner
 * with regular expressions and the column lookups with a plain map. The loader tests add the file
 * side: folder, size limit and a missing table.
 */
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <regex>

#include "foundation/csv.hpp"
#include "support.hpp"

namespace game {
namespace {

using Cells = std::map<std::string, std::string>;
using Expected = std::vector<Cells>;

// One text and the rows it must give. A column the line did not reach is left out of the map,
// which is different from a column present with an empty cell.
struct ParseCase {
  const char* name;
  std::string text;
  Expected rows;
};

// Copies each row into a sorted map, so the comparison looks at names and values and not at column
// order.
Expected Plain(const RowList& rows) {
  Expected out;
  for (const auto& r : rows) {
    auto cells = r->Cells();
    out.emplace_back(cells.begin(), cells.end());
  }
  return out;
}

TEST(CsvReader, ParsesTheTableFormat) {
  // A comma splits when an even number of quotes follows it. In 1,"x,y one quote follows the first
  // comma, so it stays in the cell, and none follows the second, so the cut falls there. Quotes
  // are then stripped from the ends of a cell only, backslashes are dropped and an at sign becomes
  // a line break.
  const std::vector<ParseCase> cases = {
      {"quoted comma and at sign", "Index,Name,Sentence\n1,Taro,\"a,b@c\"",
       {{{"Index", "1"}, {"Name", "Taro"}, {"Sentence", "a,b\nc"}}}},
      {"fewer cells than columns", "Index,Name,Sentence\n1,Taro", {{{"Index", "1"}, {"Name", "Taro"}}}},
      {"more cells than columns", "Index,Name\n1,Taro,extra,more", {{{"Index", "1"}, {"Name", "Taro"}}}},
      {"trailing empty cells", "Index,A,B,C\n3,,,", {{{"Index", "3"}, {"A", ""}, {"B", ""}, {"C", ""}}}},
      {"blank and comma-first lines", "Index,Name\n\n,skipped\n2,x", {{{"Index", "2"}, {"Name", "x"}}}},
      {"LF CR is one break", "Index,Name\n\r1,a\n\r2,b\n\r",
       {{{"Index", "1"}, {"Name", "a"}}, {{"Index", "2"}, {"Name", "b"}}}},
      {"trailing break adds no row", "Index,Name\r\n1,a\r\n", {{{"Index", "1"}, {"Name", "a"}}}},
      {"five quotes go", "Index,S\n\"\"\"x\"\",1", {{{"Index", "x"}, {"S", "1"}}}},
      {"doubled quote stays doubled", "Index,S\n1,\"a\"\"b\"", {{{"Index", "1"}, {"S", "a\"\"b"}}}},
      {"backslash before at sign", "Index,S\n1,a\\@b\\\\c", {{{"Index", "1"}, {"S", "a\nbc"}}}},
      {"space keeps the opening quote", "Index,S\n1, \"a,b\"", {{{"Index", "1"}, {"S", " \"a,b"}}}},
      {"odd quote moves the split", "Index,A,B\n1,\"x,y", {{{"Index", "1,\"x"}, {"A", "y"}}}},
      {"quoted header keeps its quotes", "\"Index\",Name\n1,a", {{{"\"Index\"", "1"}, {"Name", "a"}}}},
      {"duplicate header: later wins", "Index,X,X\n1,a,b", {{{"Index", "1"}, {"X", "b"}}}},
      {"duplicate header, row short of the later", "Index,X,X\n1,a", {{{"Index", "1"}, {"X", "a"}}}},
      {"header only", "Index,Name", {}},
      {"header and a break", "Index,Name\n", {}},
      {"empty text", "", {}},
      {"byte-order mark", "\xEF\xBB\xBFIndex,Name\n1,a", {{{"Index", "1"}, {"Name", "a"}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Plain(CsvReader::Parse(c.text)), c.rows) << c.name;
}

// A CR and LF in either order make one break, and any other CR or LF is a break of its own. In a
// LF LF CR b the first LF stands alone and LF CR is a pair, giving "a", "", "b". A break at the
// end leaves an empty last piece.
TEST(CsvReader, SplitsLinesAtEachBreak) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(CsvReader::SplitLines("a\r\n\r\nb"), (Lines{"a", "", "b"}));  // CR LF CR LF: two breaks
  EXPECT_EQ(CsvReader::SplitLines("a\n\rb"), (Lines{"a", "b"}));
  EXPECT_EQ(CsvReader::SplitLines("a\n\n\rb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(CsvReader::SplitLines("a\r\rb\n"), (Lines{"a", "", "b", ""}));
  EXPECT_EQ(CsvReader::SplitLines(""), (Lines{""}));
}

// The scanner must cut exactly where the two expressions cut. The library's split drops trailing
// empty pieces (which we keep), so those are set aside before comparing.
std::vector<std::string> RegexSplit(const std::string& text, const std::regex& re) {
  // Index -1 asks the token iterator for the text between the matches, which makes it a split.
  std::vector<std::string> out(std::sregex_token_iterator(text.begin(), text.end(), re, -1), {});
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}
// Drops the trailing empty pieces as RegexSplit does, so both sides are compared on equal terms.
// The pieces are views, so the text they were cut from must still be alive here.
std::vector<std::string> ScannerSplit(const std::vector<std::string_view>& pieces) {
  std::vector<std::string> out(pieces.begin(), pieces.end());
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

TEST(CsvReader, ScannerAgreesWithTheExpressions) {
  // Both patterns come from the reader itself, so a change to either one is checked against the
  // scanner without touching this test.
  const std::regex cells(CsvReader::SPLIT_RE);
  const std::regex lines(CsvReader::LINE_SPLIT_RE);
  // With a fixed seed the generator gives the same sequence on every run, so a failure can be
  // repeated.
  std::mt19937 gen(20240601);
  // Gives a string of 0 to maxLen characters. The small alphabets make quotes, commas and breaks
  // frequent enough to meet in awkward ways.
  auto make = [&](const std::string& alphabet, int maxLen) {
    std::string s(gen() % (maxLen + 1), ' ');
    for (auto& ch : s) ch = alphabet[gen() % alphabet.size()];
    return s;
  };
  for (int i = 0; i < 3000; ++i) {
    std::string line = make("a,\" ", 24);
    // The brackets in the message make leading and trailing spaces of the line visible.
    ASSERT_EQ(ScannerSplit(CsvReader::SplitCells(line)), RegexSplit(line, cells)) << "[" << line << "]";
    std::string text = make("a\r\n", 16);
    ASSERT_EQ(ScannerSplit(CsvReader::SplitLines(text)), RegexSplit(text, lines)) << i;
  }
}

// Checks what the comparison above sets aside: three commas make four cells even when the last
// three are empty, and an empty line is one empty cell.
TEST(CsvReader, TrailingEmptyCellsAreKept) {
  EXPECT_EQ(CsvReader::SplitCells("3,,,").size(), 4u);
  EXPECT_EQ(CsvReader::SplitCells("").size(), 1u);
}

TEST(ConversationTable, GroupsByFirstOccurrenceAndKeepsFileOrder) {
  auto rows = CsvReader::Parse("Index,S\n3,a\n4,b\n3,c\n1,d\n4,e");
  auto table = ConversationTable::FromRows(rows);
  // Keys stand in the order in which each Index first appears, neither sorted nor in the order of
  // last use: 3, 4, 1.
  EXPECT_EQ(table.keys(), (std::vector<std::string>{"3", "4", "1"}));
  ASSERT_TRUE(table.Contains("3"));
  const auto& three = *table.Find("3");
  ASSERT_EQ(three.size(), 2u);
  EXPECT_EQ(three[0]->Find("S"), "a");
  EXPECT_EQ(three[1]->Find("S"), "c");
  EXPECT_FALSE(table.Contains("03"));  // keys compare exactly
  EXPECT_EQ(table.Find("2"), nullptr);
}

// List, table, queue and current all hold pointers to the same row, so a cell written through one
// is seen through the others.
TEST(ConversationTable, RowsAreSharedBetweenListTableAndQueue) {
  auto rows = CsvReader::Parse("Index,BGM,SoundEffect\n3,bgm_main,katya\n3,,");
  auto table = ConversationTable::FromRows(rows);
  std::deque<RowPtr> queue(table.Find("3")->begin(), table.Find("3")->end());
  RowPtr current = queue.front();
  (*table.Find("3"))[0]->Set("BGM", "");
  rows[0]->Set("isCommom", "1");
  EXPECT_EQ(current->Find("BGM"), "");
  EXPECT_EQ(queue.front()->Find("isCommom"), "1");
  EXPECT_EQ(rows[0].get(), current.get());
  // Written cells belong to the row: its neighbours and a column the header lacks stay untouched.
  EXPECT_EQ(rows[1]->Find("isCommom"), std::nullopt);
  EXPECT_EQ(rows[0]->Find("SoundEffect"), "katya");

  // A row outlives its table and list, cells and all.
  RowPtr kept = rows[0];
  // From here on each other holder is let go, leaving kept as the last owner. The cell texts must
  // therefore live as long as the row, not as long as the list they came from.
  rows.clear();
  table = ConversationTable();
  queue.clear();
  current.reset();
  EXPECT_EQ(kept->Get("SoundEffect"), "katya");
  EXPECT_EQ(kept->Get("isCommom"), "1");
  // Cells come in header order with written extras after them. BGM keeps its place although it was
  // overwritten with an empty text.
  EXPECT_EQ(kept->Cells(), (std::vector<std::pair<std::string, std::string>>{
                               {"Index", "3"}, {"BGM", ""}, {"SoundEffect", "katya"}, {"isCommom", "1"}}));
}

// The engines read the known columns by position and anything else by name; both must give what
// the map of column to cell that the format describes gives, whatever the header's order, gaps
// and repeats, and however short the line.
TEST(CsvReader, ColumnLookupsAgreeWithTheMapOfTheFormat) {
  std::mt19937 gen(7);
  // Headers are drawn from the first kTableColumns known names, with X and Y added.
  std::vector<std::string> pool(kColumnNames.begin(), kColumnNames.begin() + kTableColumns);
  pool.insert(pool.end(), {"X", "Y"});
  for (int round = 0; round < 300; ++round) {
    // Index comes first and every cell is a number, so no line is blank or starts with a comma.
    // None is skipped, and the row count must equal the line count.
    std::vector<std::string> header = {"Index"};
    // Adds 0 to 19 names drawn with replacement, which yields both repeated and absent columns.
    for (size_t n = gen() % 20; n > 0; --n) header.push_back(pool[gen() % pool.size()]);
    std::string text;
    for (const auto& name : header) text += (text.empty() ? "" : ",") + name;
    std::vector<std::vector<std::string>> lines;
    for (int r = 0; r < 4; ++r) {
      auto& cells = lines.emplace_back();
      // A line gets from 1 cell up to two more than the header has, covering short, exact and
      // overlong lines.
      for (size_t n = 1 + gen() % (header.size() + 2); n > 0; --n) cells.push_back(std::to_string(gen() % 100));
      text += "\n";
      for (size_t j = 0; j < cells.size(); ++j) text += (j ? "," : "") + cells[j];
    }
    auto rows = CsvReader::Parse(text);
    ASSERT_EQ(rows.size(), lines.size()) << text;
    for (size_t r = 0; r < rows.size(); ++r) {
      Cells expected;
      for (size_t j = 0; j < header.size() && j < lines[r].size(); ++j) expected[header[j]] = lines[r][j];
      const Row& row = *rows[r];
      EXPECT_EQ(Plain({rows[r]})[0], expected) << text;
      // Goes through all known columns, also any past kTableColumns that no header here can
      // contain; those must read as absent.
      for (size_t id = 0; id < kColumnNames.size(); ++id) {
        Column column = Column::At(id);
        auto it = expected.find(std::string(column.name()));
        ASSERT_EQ(row.Has(column), it != expected.end()) << column.name() << "\n" << text;
        // Get gives an empty text for an absent column, so Has or Find is needed to tell absent
        // from empty.
        EXPECT_EQ(row.Get(column), it == expected.end() ? "" : it->second) << column.name() << "\n" << text;
      }
      for (const auto& name : pool) {
        auto it = expected.find(name);
        EXPECT_EQ(row.Find(name), it == expected.end() ? std::nullopt : std::optional<std::string_view>(it->second))
            << name << "\n" << text;
      }
    }
  }
}

TEST(CsvReader, EachRowKnowsItsLine) {
  // Line 2 is blank and line 4 begins with a comma, so both are skipped; LF CR is one break.
  auto rows = CsvReader::Parse("Index,S\n\n1,a\r\n,x\n2,b\n\r3,c");
  std::vector<int> lines;
  for (const auto& row : rows) lines.push_back(row->line());
  EXPECT_EQ(lines, (std::vector<int>{3, 5, 6}));
}

// Past the bound a table is refused whole, with one line that says why, however it is read.
TEST(CsvReader, ATableOverSixteenMebibytesIsRefusedWithOneLine) {
  testkit::TempAssets assets;
  engine::WorldConfig config = testkit::ScratchConfig(assets);
  config.assetsRoot = assets.root();
  engine::World w(config);
  const std::string head = "Index,Sentence\n1,";
  // The bound itself is allowed: a table of exactly kMaxTableBytes loads, and one byte more is
  // refused.
  for (size_t size : {TableLimits::kMaxTableBytes, TableLimits::kMaxTableBytes + 1}) {
    SCOPED_TRACE(size);
    // The padding makes the whole text, head included, exactly size bytes long.
    std::string text = head + std::string(size - head.size(), 'a');
    assets.Write("CsvJP/Big.csv", text);
    bool refused = size > TableLimits::kMaxTableBytes;
    w.log().Clear();
    EXPECT_EQ(CsvLoader::LoadCSVToDictionary("Big").size(), refused ? 0u : 1u);
    EXPECT_EQ(w.log().Count("over the 16 MiB a table may hold"), refused ? 1 : 0);
    EXPECT_EQ(w.log().Count("table CsvJP/Big is 16.0 MiB (16777217 bytes)"), refused ? 1 : 0);
    w.log().Clear();
    // The same text goes straight to the parser, which must apply the bound too and not rely on
    // the loader.
    EXPECT_EQ(CsvReader::Parse(text).size(), refused ? 0u : 1u);
    EXPECT_EQ(w.log().Count("over the 16 MiB a table may hold"), refused ? 1 : 0);
  }
}

TEST(ConversationTable, RowWithoutIndexIsLeftOut) {
  testkit::TempDir dir;
  engine::World w(testkit::ScratchConfig(dir));
  // The second line has one cell, so it has a Name but no Index. It stays in the row list, and the
  // table leaves it out with a logged line.
  auto rows = CsvReader::Parse("Name,Index\nTaro,1\nJiro");
  auto table = ConversationTable::FromRows(rows);
  EXPECT_EQ(table.size(), 1u);
  EXPECT_TRUE(w.log().Contains("without an Index"));
}

TEST(CsvLoader, ReadsFromTheJapaneseFolder) {
  testkit::TempAssets assets;
  // Puts a byte-order mark, CR LF breaks, a quoted comma and an at sign into one file, so the
  // rules are also checked together on a table read from disk.
  assets.Write("CsvJP/Stage1.csv", "\xEF\xBB\xBFIndex,Sentence\r\n1,\"こんにちは,@世界\"\r\n");
  engine::WorldConfig config = testkit::ScratchConfig(assets);
  config.assetsRoot = assets.root();
  engine::World w(config);
  auto rows = CsvLoader::LoadCSVToDictionary("Stage1");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->Find("Index"), "1");
  EXPECT_EQ(rows[0]->Find("Sentence"), "こんにちは,\n世界");
  EXPECT_EQ(CsvReader::Read(TextAsset{"Index\n7"}).at(0)->Find("Index"), "7");

  // A missing table gives an empty list and a log line with its path; the caller gets no other
  // sign.
  EXPECT_TRUE(CsvLoader::LoadCSVToDictionary("Stage9").empty());
  EXPECT_TRUE(w.log().Contains("CsvJP/Stage9"));
}

TEST(CsvLoader, TextReplacement) {
  EXPECT_EQ(CsvLoader::TextReplacement("", '@'), "");
  EXPECT_EQ(CsvLoader::TextReplacement("a@b@", '@'), "a\nb\n");
}

}  // namespace
}  // namespace game
