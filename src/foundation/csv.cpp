#include "foundation/csv.hpp"

#include <algorithm>

#include "engine/resources.hpp"
#include "engine/world.hpp"

namespace game {

// ---- ConversationTable

ConversationTable ConversationTable::FromRows(const RowList& rows) {
  ConversationTable table;
  int unindexed = 0;
  for (const auto& row : rows)
    if (!table.Add(row)) ++unindexed;
  if (unindexed > 0)
    if (auto* w = engine::World::Current())
      w->log().Warning("conversation rows without an Index cell: " + std::to_string(unindexed));
  return table;
}

bool ConversationTable::Add(const RowPtr& row) {
  if (!row) return false;
  auto cell = row->find("Index");
  if (cell == row->end()) return false;
  auto at = where_.find(cell->second);
  if (at == where_.end()) {
    where_.emplace(cell->second, entries_.size());
    entries_.push_back({cell->second, {row}});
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

std::vector<std::string_view> CsvReader::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0, i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    // CR LF and LF CR are one break each; a lone CR or LF is one too.
    bool pair = i + 1 < text.size() && ((c == '\r' && text[i + 1] == '\n') || (c == '\n' && text[i + 1] == '\r'));
    i += pair ? 2 : 1;
    start = i;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> CsvReader::SplitCells(std::string_view line) {
  size_t quotesAfter = 0;
  for (char c : line)
    if (c == '"') ++quotesAfter;
  std::vector<std::string_view> cells;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') {
      --quotesAfter;
    } else if (c == ',' && quotesAfter % 2 == 0) {
      cells.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  cells.push_back(line.substr(start));
  return cells;
}

std::string CsvReader::CleanCell(std::string_view cell) {
  size_t b = 0, e = cell.size();
  while (b < e && cell[b] == TRIM_CHARS[0]) ++b;
  while (e > b && cell[e - 1] == TRIM_CHARS[0]) --e;
  std::string out;
  out.reserve(e - b);
  for (size_t i = b; i < e; ++i)
    if (cell[i] != '\\') out.push_back(cell[i]);
  return CsvLoader::TextReplacement(out, '@');
}

RowList CsvReader::Parse(std::string_view text) {
  // The resource store strips a byte-order mark; a text handed in directly may still carry one.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  RowList rows;
  auto lines = SplitLines(text);
  if (lines.size() < 2) return rows;
  auto header = SplitCells(lines[0]);
  for (size_t l = 1; l < lines.size(); ++l) {
    auto cells = SplitCells(lines[l]);
    if (cells[0].empty()) continue;
    auto row = std::make_shared<Row>();
    size_t n = std::min(header.size(), cells.size());
    for (size_t j = 0; j < n; ++j) (*row)[std::string(header[j])] = CleanCell(cells[j]);
    rows.push_back(std::move(row));
  }
  return rows;
}

RowList CsvReader::Read(const TextAsset& asset) { return Parse(asset.text); }

std::optional<std::string> CsvReader::LoadTableText(std::string_view path) {
  auto* world = engine::World::Current();
  if (!world) return std::nullopt;
  auto text = world->resources().LoadText(path);
  if (!text) world->log().Error("table not found: " + std::string(path));
  return text;
}

RowList CsvReader::Read(std::string_view path) {
  auto text = LoadTableText(path);
  return text ? Parse(*text) : RowList{};
}

// ---- CsvLoader

RowList CsvLoader::LoadCSVToDictionary(std::string_view name) {
  return CsvReader::Read("CsvJP/" + std::string(name));
}

std::string CsvLoader::TextReplacement(std::string_view text, char c) {
  std::string out(text);
  for (auto& ch : out)
    if (ch == c) ch = '\n';
  return out;
}

}  // namespace game
