/*
 * Cuts CSV text into rows that share one block of cleaned text, and finds their cells by column.
 * CsvReader loads a table and parses it into a Sheet; every row points into that Sheet and keeps
 * it alive. Header turns a column into a cell position, and Row puts texts written later over the
 * shared cells without changing them. ConversationTable then groups rows by their Index cell, and
 * FadeSeconds turns a timer text into a bounded number.
 */
#include "foundation/csv.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/resources.hpp"
#include "engine/world.hpp"

namespace game {

// One table after the cut: the cleaned cells of all kept rows back to back in one text, the
// bounds between them, and the rows. Row i's cell j is text[bounds[first + j], bounds[first + j + 1]).
struct Sheet {
  Header header;
  std::string text;
  // Starts with 0 and gains the end of every cell. Rows "ab","c" and "d" give the text "abcd", the
  // bounds 0, 2, 3, 4 and first values of 0 and 2. 32 bits are enough because Parse refuses texts
  // over kMaxTableBytes.
  std::vector<uint32_t> bounds;
  std::vector<Row> rows;
};

// ---- Header

Header::Header(std::vector<std::string> names) : names_(std::move(names)) {
  // known_ holds the position of each known column by id, with -1 for a column this table lacks,
  // so the usual lookup needs no text comparison.
  known_.fill(-1);
  for (size_t p = 0; p < names_.size(); ++p)
    for (size_t id = 0; id < kColumnNames.size(); ++id)
      if (names_[p] == kColumnNames[id]) known_[id] = static_cast<int>(p);
  // Sorting puts equal names side by side for adjacent_find. It works on views, so names_ keeps
  // the column order.
  std::vector<std::string_view> sorted(names_.begin(), names_.end());
  std::sort(sorted.begin(), sorted.end());
  repeats_ = std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

// With repeated names the right position depends on how many cells the row has, so the table of
// fixed positions cannot be used and the search by name takes over.
int Header::Position(Column column, size_t cells) const {
  if (repeats_) return Position(column.name(), cells);
  int p = known_[column.id()];
  return p >= 0 && static_cast<size_t>(p) < cells ? p : -1;
}

int Header::Position(std::string_view name, size_t cells) const {
  // Searches from the right, so the last of several equal names wins, but only among cells the row
  // has. Under the header A,B,A a row of three cells reads A at 2 and a row of two cells reads it
  // at 0.
  for (size_t p = std::min(cells, names_.size()); p-- > 0;)
    if (names_[p] == name) return static_cast<int>(p);
  return -1;
}

// ---- Row

std::string_view Row::CellAt(int position) const {
  // The position must be below cells_, as Header::Position makes sure. The leading 0 in bounds
  // means that position + 1 always has an entry.
  const auto& bounds = sheet_->bounds;
  uint32_t begin = bounds[first_ + position], end = bounds[first_ + position + 1];
  return std::string_view(sheet_->text).substr(begin, end - begin);
}

const std::string* Row::Written(Column column) const {
  if (!written_) return nullptr;
  for (const auto& [c, text] : *written_)
    if (c == column) return &text;
  return nullptr;
}

// A written text hides the table's cell. A missing column and an empty cell both read as empty
// here; Has tells them apart.
std::string_view Row::Get(Column column) const {
  if (const auto* text = Written(column)) return *text;
  int p = sheet_ ? sheet_->header.Position(column, cells_) : -1;
  return p < 0 ? std::string_view() : CellAt(p);
}

bool Row::Has(Column column) const {
  return Written(column) || (sheet_ && sheet_->header.Position(column, cells_) >= 0);
}

void Row::Set(Column column, std::string text) {
  // Created on the first write, so rows that are only read carry no list. A view of a written text
  // must not be kept across Set, which may replace that text or move the list.
  if (!written_) written_ = std::make_unique<std::vector<std::pair<Column, std::string>>>();
  for (auto& [c, old] : *written_)
    if (c == column) {
      old = std::move(text);
      return;
    }
  written_->emplace_back(column, std::move(text));
}

// Unlike Get, this takes a name that need not be a known column and returns none when the row
// lacks it.
std::optional<std::string_view> Row::Find(std::string_view name) const {
  if (written_)
    for (const auto& [c, text] : *written_)
      if (c.name() == name) return std::string_view(text);
  int p = sheet_ ? sheet_->header.Position(name, cells_) : -1;
  if (p < 0) return std::nullopt;
  return CellAt(p);
}

std::vector<std::pair<std::string, std::string>> Row::Cells() const {
  std::vector<std::pair<std::string, std::string>> out;
  if (sheet_) {
    const auto& names = sheet_->header.names();
    for (size_t p = 0; p < cells_; ++p) {
      // A name that stands twice is listed once, where its kept cell stands.
      if (sheet_->header.Position(names[p], cells_) != static_cast<int>(p)) continue;
      // Find prefers written texts, so a changed cell shows its new value in its old place. The
      // loop below adds only written columns that the table part did not list.
      out.emplace_back(names[p], std::string(*Find(names[p])));
    }
  }
  if (written_)
    for (const auto& [c, text] : *written_)
      if (std::none_of(out.begin(), out.end(), [&](const auto& e) { return e.first == c.name(); }))
        out.emplace_back(std::string(c.name()), text);
  return out;
}

std::optional<float> TimerSeconds(std::string_view text) {
  float value = 0;
  const char* last = text.data() + text.size();
  // from_chars skips no blanks and takes no plus sign, so " 1.5", "+1" and "1.5s" give none. It
  // does read "inf" and "nan", which is why isfinite is tested too.
  auto [ptr, ec] = std::from_chars(text.data(), last, value);
  if (text.empty() || ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string TimerBoundText() {
  char bound[16];
  std::snprintf(bound, sizeof bound, "%g", static_cast<double>(TableLimits::kMaxTimerSeconds));
  return bound;
}

float FadeSeconds(const Row& row, std::string_view text, std::string& error) {
  // Cleared first, so a text left in error always belongs to this call. The returned number can be
  // used either way: 0 for an unreadable text, the upper bound for one that is too long.
  error.clear();
  auto seconds = TimerSeconds(text);
  if (!seconds) {
    error = "Timer \"" + std::string(text) + "\" is not a decimal number; 0 is used";
    return 0;
  }
  if (*seconds > TableLimits::kMaxTimerSeconds) {
    std::string bound = TimerBoundText();
    error = "Timer \"" + std::string(text) + "\" of index \"" + std::string(row.Get("Index")) + "\" (line " +
            std::to_string(row.line()) + ") is longer than the " + bound + " s a fade may take; " + bound +
            " s is used";
    return TableLimits::kMaxTimerSeconds;
  }
  return *seconds;
}

// ---- ConversationTable

ConversationTable ConversationTable::FromRows(const RowList& rows) {
  ConversationTable table;
  int unindexed = 0;
  // Skipped rows are counted and reported in one warning instead of one for each row.
  for (const auto& row : rows)
    if (!table.Add(row)) ++unindexed;
  if (unindexed > 0)
    if (auto* w = engine::World::Current())
      w->log().Warning("conversation rows without an Index cell: " + std::to_string(unindexed));
  return table;
}

bool ConversationTable::Add(const RowPtr& row) {
  if (!row || !row->Has("Index")) return false;
  std::string_view index = row->Get("Index");
  auto at = where_.find(index);
  if (at == where_.end()) {
    // where_ holds positions in entries_, not pointers, so they stay right as entries_ grows.
    // Index cells A, B, A give two entries in first-seen order: A with rows 1 and 3, B with row 2.
    // An Index cell that is there but empty forms its own group.
    where_.emplace(std::string(index), entries_.size());
    entries_.push_back({std::string(index), {row}});
  } else {
    entries_[at->second].second.push_back(row);
  }
  return true;
}

const RowList* ConversationTable::Find(std::string_view index) const {
  auto at = where_.find(index);
  return at == where_.end() ? nullptr : &entries_[at->second].second;
}

RowList* ConversationTable::Find(std::string_view index) {
  auto at = where_.find(index);
  return at == where_.end() ? nullptr : &entries_[at->second].second;
}

std::vector<std::string> ConversationTable::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.push_back(e.first);
  return out;
}

// ---- CsvReader

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Removes whole runs of the trim character from both ends and leaves those inside alone. A cell
// made only of them becomes empty.
std::string_view TrimQuotes(std::string_view cell) {
  size_t b = 0, e = cell.size();
  while (b < e && cell[b] == CsvReader::TRIM_CHARS[0]) ++b;
  while (e > b && cell[e - 1] == CsvReader::TRIM_CHARS[0]) --e;
  return cell.substr(b, e - b);
}

// Appends the cell as a row holds it: no backslash, "@" as a line feed. Cells are short: one pass
// over the copied bytes beats looking for either character.
void AppendClean(std::string& out, std::string_view cell) {
  // An offset is kept because append may move the buffer; the pointers are taken afterwards.
  // Writing never overtakes reading, so the text can be packed in place: a\b@c becomes "ab", a
  // line feed and "c".
  size_t at = out.size();
  out.append(cell);
  char* kept = out.data() + at;
  const char* end = kept + cell.size();
  for (const char* c = kept; c != end; ++c) {
    if (*c == '\\') continue;
    *kept++ = *c == '@' ? '\n' : *c;
  }
  out.resize(static_cast<size_t>(kept - out.data()));
}

std::string SizeText(size_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1 << 20));
  return text;
}

// The exact byte count stands beside the rounded size because one byte over the limit would still
// read as 16.0 MiB.
std::string TooLarge(std::string_view what, size_t bytes) {
  return std::string(what) + " is " + SizeText(bytes) + " (" + std::to_string(bytes) +
         " bytes), over the 16 MiB a table may hold; it is not read";
}

}  // namespace

std::vector<std::string_view> CsvReader::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  ForEachLine(text, [&](std::string_view line) { lines.push_back(line); });
  return lines;
}

std::vector<std::string_view> CsvReader::SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  ForEachCell(line, [&](std::string_view cell) { cells.push_back(cell); });
  return cells;
}

std::string CsvReader::CleanCell(std::string_view cell) {
  std::string out;
  AppendClean(out, TrimQuotes(cell));
  return out;
}

RowList CsvReader::Parse(std::string_view text) {
  // The resource store strips a byte-order mark; a text handed in directly may still carry one.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.size() > TableLimits::kMaxTableBytes) {
    if (auto* w = engine::World::Current()) w->log().Error(TooLarge("a table text", text.size()));
    return {};
  }
  auto sheet = std::make_shared<Sheet>();
  // Cleaning never lengthens a cell, so the cells fit in the text's own size.
  sheet->text.reserve(text.size());
  sheet->bounds.push_back(0);
  uint32_t line = 0;
  ForEachLine(text, [&](std::string_view piece) {
    // Counts every line, the header and dropped ones included, so a row's line() matches the place
    // in the text, starting at 1.
    ++line;
    if (line == 1) {
      std::vector<std::string> names;
      // Header names are taken as they stand, without the trimming and cleaning that the cells
      // below get.
      ForEachCell(piece, [&](std::string_view name) { names.emplace_back(name); });
      sheet->header = Header(std::move(names));
      return;
    }
    const size_t columns = sheet->header.size();
    // Taken before the line's cells are added: the last bound so far is where this row's first
    // cell begins.
    const size_t first = sheet->bounds.size() - 1;
    size_t cells = 0;
    bool dropped = false;
    ForEachCell(piece, [&](std::string_view cell) {
      // A line whose first cell is empty is dropped, whatever follows; nothing of it is kept.
      if (cells == 0 && cell.empty()) dropped = true;
      if (dropped || cells == columns) return;  // cells past the header's are dropped too
      AppendClean(sheet->text, TrimQuotes(cell));
      sheet->bounds.push_back(static_cast<uint32_t>(sheet->text.size()));
      ++cells;
    });
    if (dropped) return;
    Row& row = sheet->rows.emplace_back();
    // A plain pointer on purpose: the sheet owns its rows, and a shared pointer back to it would
    // form a cycle that is never freed.
    row.sheet_ = sheet.get();
    row.first_ = static_cast<uint32_t>(first);
    row.cells_ = static_cast<uint32_t>(cells);
    row.line_ = line;
  });
  sheet->bounds.shrink_to_fit();
  // Like the growth above, this may move the rows, so it has to come before their addresses are
  // handed out below.
  sheet->rows.shrink_to_fit();
  // Each row shares the sheet's life: a row kept after its table is gone keeps its cells.
  RowList rows;
  rows.reserve(sheet->rows.size());
  // The aliasing constructor shares ownership of the sheet while pointing at one row, so no row is
  // copied or allocated by itself.
  for (Row& row : sheet->rows) rows.emplace_back(sheet, &row);
  return rows;
}

RowList CsvReader::Read(const TextAsset& asset) { return Parse(asset.text); }

// None covers a missing world, a missing table and one that is too large. The last two are logged
// here, so Read(path) can turn none into an empty list without a message.
std::optional<std::string> CsvReader::LoadTableText(std::string_view path) {
  auto* world = engine::World::Current();
  if (!world) return std::nullopt;
  auto text = world->resources().LoadText(path);
  if (!text) {
    world->log().Error("table not found: " + std::string(path));
  } else if (text->size() > TableLimits::kMaxTableBytes) {
    world->log().Error(TooLarge("table " + std::string(path), text->size()));
    return std::nullopt;
  }
  return text;
}

RowList CsvReader::Read(std::string_view path) {
  auto text = LoadTableText(path);
  return text ? Parse(*text) : RowList{};
}

// ---- CsvLoader

RowList CsvLoader::LoadCSVToDictionary(std::string_view name) {
  // The folder is fixed here and does not follow the language: the name Talk reads CsvJP/Talk.
  return CsvReader::Read("CsvJP/" + std::string(name));
}

// Works on a copy and swaps one character for another, so the length stays the same: "a#b" with
// '#' becomes two lines.
std::string CsvLoader::TextReplacement(std::string_view text, char c) {
  std::string out(text);
  for (auto& ch : out)
    if (ch == c) ch = '\n';
  return out;
}

}  // namespace game
