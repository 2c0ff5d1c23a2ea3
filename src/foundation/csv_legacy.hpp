#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The table readers from before the conversation tables had their own format. The game itself
// reads every table through CsvLoader; these stay for tools and old data.

namespace game {

using TextGrid = std::vector<std::vector<std::string>>;

namespace MyLibrary_CSVLoad {

class MyCSVLoad {
 public:
  // Lines split at every CR and LF with empty lines dropped; cells split at TAB when the first
  // line holds one, else at commas, with no quote handling. The grid has one row per line and
  // as many columns as the first line has cells; rows before firstRow stay empty and cells past
  // the first line's width are dropped.
  static TextGrid CSVLoad(std::string_view path, int firstRow = 0);
  static TextGrid CSVParse(std::string_view text, int firstRow = 0);
  // The first row whose cell in the column equals the text; -1 when none.
  static int FindRow(const TextGrid& grid, int column, std::string_view text);
  // The first column of the row whose cell equals the text; -1 when none.
  static int FindColumn(const TextGrid& grid, int row, std::string_view text);
  // Split at the character, only when the text is not empty and holds it; else the text alone.
  static std::vector<std::string> Split(std::string_view text, char c);
  static std::string ReplaceLF(std::string_view text, char c);
  static void DebugLogGrid(const TextGrid& grid);
};

}  // namespace MyLibrary_CSVLoad

namespace MyLib {

class MyCSV {
 public:
  // Lines split at CR; quoted cells may hold commas, and a doubled quote inside becomes one.
  static TextGrid ReadGrid(std::string_view text);
  // Lines split at LF into entries numbered from 1: lines holding a cell "Next" are held back,
  // and a line holding a cell "End" closes the entry it belongs to.
  static std::map<int, TextGrid> ReadList(std::string_view text);
  static std::vector<std::string> SplitLine(std::string_view line);
};

}  // namespace MyLib

}  // namespace game
