/*
 * Turns delimited text into grids of strings in two separate ways. MyCSVLoad drops blank lines,
 * takes TAB or comma from the first line left and cuts without regard to quotes; MyCSV reads
 * quoted cells one character at a time. Both lean on SplitAt, whose pieces are views into the
 * caller's text, so cells are copied into strings before a grid is returned. No state is kept
 * between calls.
 */
#include "foundation/csv_legacy.hpp"

#include <algorithm>

#include "engine/world.hpp"
#include "foundation/csv.hpp"

namespace game {

namespace {
// The loop runs one step past the last character so that the end closes the final piece: "a,,b"
// gives "a", "" and "b", "a," gives "a" and "", and an empty text gives one empty piece.
std::vector<std::string_view> SplitAt(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == sep) {
      out.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  return out;
}
bool HasCell(const std::vector<std::string>& cells, std::string_view cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}
}  // namespace

namespace MyLibrary_CSVLoad {

TextGrid MyCSVLoad::CSVLoad(std::string_view path, int firstRow) {
  auto text = game::CsvReader::LoadTableText(path);
  return text ? CSVParse(*text, firstRow) : TextGrid{};
}

TextGrid MyCSVLoad::CSVParse(std::string_view text, int firstRow) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      // The empty piece between a CR and its LF is dropped here along with blank lines, so row
      // numbers count only lines that hold text.
      if (i > start) lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  if (lines.empty()) return {};
  char sep = lines[0].find('\t') != std::string_view::npos ? '\t' : ',';
  size_t width = SplitAt(lines[0], sep).size();
  // Each row gets its full width up front: short lines end in empty cells, and rows before
  // firstRow keep their place as blanks, so later row numbers do not shift.
  TextGrid grid(lines.size(), std::vector<std::string>(width));
  for (size_t r = static_cast<size_t>(std::max(firstRow, 0)); r < lines.size(); ++r) {
    auto cells = SplitAt(lines[r], sep);
    for (size_t c = 0; c < cells.size() && c < width; ++c) grid[r][c] = std::string(cells[c]);
  }
  return grid;
}

int MyCSVLoad::FindRow(const TextGrid& grid, int column, std::string_view text) {
  if (column < 0) return -1;
  // Each row is measured by itself because grids from MyCSV can be ragged; a row too short for the
  // column is passed over.
  for (size_t r = 0; r < grid.size(); ++r)
    if (static_cast<size_t>(column) < grid[r].size() && grid[r][column] == text) return static_cast<int>(r);
  return -1;
}

int MyCSVLoad::FindColumn(const TextGrid& grid, int row, std::string_view text) {
  if (row < 0 || static_cast<size_t>(row) >= grid.size()) return -1;
  const auto& cells = grid[row];
  for (size_t c = 0; c < cells.size(); ++c)
    if (cells[c] == text) return static_cast<int>(c);
  return -1;
}

std::vector<std::string> MyCSVLoad::Split(std::string_view text, char c) {
  if (text.empty() || text.find(c) == std::string_view::npos) return {std::string(text)};
  std::vector<std::string> out;
  for (auto part : SplitAt(text, c)) out.emplace_back(part);
  return out;
}

std::string MyCSVLoad::ReplaceLF(std::string_view text, char c) {
  std::string out(text);
  std::replace(out.begin(), out.end(), c, '\n');
  return out;
}

void MyCSVLoad::DebugLogGrid(const TextGrid& grid) {
  auto* world = engine::World::Current();
  if (!world) return;
  auto& log = world->log();
  log.Info("************ CSVLoadData_START *************");
  for (size_t r = 0; r < grid.size(); ++r)
    for (size_t c = 0; c < grid[r].size(); ++c)
      log.Info("[" + std::to_string(r) + "][" + std::to_string(c) + "] " + grid[r][c]);
  log.Info("************ CSVLoadData_END *************");
}

}  // namespace MyLibrary_CSVLoad

namespace MyLib {

// A quote switches quoting on or off wherever it stands in the cell and is not kept: a"b,c"d gives
// the single cell ab,cd. One left open takes in the rest of the line, commas included.
std::vector<std::string> MyCSV::SplitLine(std::string_view line) {
  std::vector<std::string> cells;
  std::string cell;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      // Must be tested before the closing quote, or the first of a pair would end the quoted
      // stretch.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cell.push_back('"');
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cell.push_back(c);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      cells.push_back(std::move(cell));
      // A moved-from string has no promised content, so it is emptied before the next cell.
      cell.clear();
    } else {
      cell.push_back(c);
    }
  }
  cells.push_back(std::move(cell));
  return cells;
}

TextGrid MyCSV::ReadGrid(std::string_view text) {
  TextGrid grid;
  for (auto line : SplitAt(text, '\r')) {
    // Files written with CR LF leave the LF at the start of the next piece.
    if (line.starts_with('\n')) line.remove_prefix(1);
    if (line.empty()) continue;
    grid.push_back(SplitLine(line));
  }
  return grid;
}

std::map<int, TextGrid> MyCSV::ReadList(std::string_view text) {
  std::map<int, TextGrid> entries;
  int number = 1;
  for (auto line : SplitAt(text, '\n')) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    auto cells = SplitLine(line);
    // Skipped before the "End" test, so a line holding both cells closes nothing.
    if (HasCell(cells, "Next")) continue;
    entries[number].push_back(cells);
    // The closing line stays in its own entry: the lines "a", "b,End", "c" give entry 1 two rows
    // and entry 2 one.
    if (HasCell(cells, "End")) ++number;
  }
  return entries;
}

}  // namespace MyLib

}  // namespace game
