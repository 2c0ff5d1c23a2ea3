// The table reader's hand-written scanner against a reading on the library's regular expressions
// (the same two expressions, one map of column to cell per row), over a stage-sized table scaled to
// 20,000 rows: the cut into lines and cells alone, and the whole parse. Both must give the same
// cells before either is timed. Then what a parsed table keeps in memory, against its file's size.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "engine/web.hpp"
#include "foundation/csv.hpp"

namespace {

const char* kHeader =
    "Index,Img_Background,BGM,SoundEffect,Img_Front,Character,Img_Body,Img_Pose,Img_Face,Sentence,"
    "WordsColor,Name,Next,CallFunc,Parameter,AnimationEffect,Timer";

std::string MakeTable(int rows) {
  std::string text = kHeader;
  text += "\r\n";
  for (int i = 0; i < rows; ++i) {
    // Every fourth sentence holds a comma inside its quotes, which must not split the cell.
    const char* sentence = i % 4 == 0 ? "\"ここは、旅館の二階。@窓の外は暗い, 雨の音がする。\"" : "\"ここは、旅館の二階。@窓の外は暗い。\"";
    text += std::to_string(i / 5) + ",BG/bg0" + std::to_string(i % 9) + ",bgm_main,katya,,C01,Stand,pose" +
            std::to_string(i % 3) + ",face1," + sentence + ",ffffff,ユキ,,";
    text += (i % 5 == 4) ? "CustomFunc0" + std::to_string(i % 10) : "";
    text += ",,,\r\n";
  }
  return text;
}

constexpr int kRows = 20000;

const std::string& Table() {
  static const std::string table = MakeTable(kRows);
  return table;
}

using Cut = std::vector<std::vector<std::string>>;
using MapRow = std::map<std::string, std::string>;

std::vector<std::string> SplitWithRegex(const std::string& s, const std::regex& re) {
  return std::vector<std::string>(std::sregex_token_iterator(s.begin(), s.end(), re, -1), {});
}

const std::regex& LineRe() {
  static const std::regex re(game::CsvReader::LINE_SPLIT_RE);
  return re;
}

const std::regex& CellRe() {
  static const std::regex re(game::CsvReader::SPLIT_RE);
  return re;
}

// The text cut into lines and cells, without cleaning the cells.
Cut CutWithScanner(const std::string& text) {
  Cut cut;
  for (auto line : game::CsvReader::SplitLines(text)) {
    auto& cells = cut.emplace_back();
    for (auto cell : game::CsvReader::SplitCells(line)) cells.emplace_back(cell);
  }
  return cut;
}

Cut CutWithRegex(const std::string& text) {
  Cut cut;
  for (const auto& line : SplitWithRegex(text, LineRe())) cut.push_back(SplitWithRegex(line, CellRe()));
  return cut;
}

std::vector<MapRow> ParseWithRegex(const std::string& text) {
  std::vector<MapRow> rows;
  auto lines = SplitWithRegex(text, LineRe());
  if (lines.size() < 2) return rows;
  auto header = SplitWithRegex(lines[0], CellRe());
  for (size_t l = 1; l < lines.size(); ++l) {
    auto cells = SplitWithRegex(lines[l], CellRe());
    if (cells.empty() || cells[0].empty()) continue;
    auto& row = rows.emplace_back();
    for (size_t j = 0; j < header.size() && j < cells.size(); ++j) row[header[j]] = game::CsvReader::CleanCell(cells[j]);
  }
  return rows;
}

// The library's splitter drops empty pieces at the end (of a line, and of the text); the scanner
// keeps them. Everything else must agree.
void DropTrailingEmpty(std::vector<std::string>& cells) {
  while (!cells.empty() && cells.back().empty()) cells.pop_back();
}

bool SameCut(Cut a, Cut b) {
  for (auto* cut : {&a, &b}) {
    for (auto& cells : *cut) DropTrailingEmpty(cells);
    while (!cut->empty() && cut->back().empty()) cut->pop_back();
  }
  return a == b;
}

bool SameRows(const game::RowList& scanner, const std::vector<MapRow>& regex) {
  if (scanner.size() != regex.size()) return false;
  for (size_t i = 0; i < scanner.size(); ++i) {
    for (const auto& [column, cell] : regex[i])
      if (scanner[i]->Find(column) != cell) return false;
    for (const auto& [column, cell] : scanner[i]->Cells())
      if (!regex[i].contains(column) && !cell.empty()) return false;
  }
  return true;
}

// Checked once per run, before anything is timed: a fast reader that cuts differently is no win.
bool Agrees(benchmark::State& state) {
  static const bool cut = SameCut(CutWithScanner(Table()), CutWithRegex(Table()));
  static const bool rows = SameRows(game::CsvReader::Parse(Table()), ParseWithRegex(Table()));
  if (!cut) state.SkipWithError("the scanner and the regular expressions cut the table differently");
  if (!rows) state.SkipWithError("the scanner and the regular expressions give different rows");
  return cut && rows;
}

template <class F>
void Measure(benchmark::State& state, F run) {
  if (!Agrees(state)) return;
  const auto& text = Table();
  for (auto _ : state) {
    auto out = run(text);
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// The cut alone: every line and cell found, as the parse finds them, and as the library's
// splitter gives them.
void BM_CutScanner(benchmark::State& state) {
  Measure(state, [](const std::string& text) {
    size_t cells = 0;
    game::CsvReader::ForEachLine(text, [&](std::string_view line) {
      game::CsvReader::ForEachCell(line, [&](std::string_view) { ++cells; });
    });
    return cells;
  });
}
void BM_CutRegex(benchmark::State& state) { Measure(state, CutWithRegex); }

// The whole parse: cut, clean and the rows built.
void BM_ParseScanner(benchmark::State& state) {
  Measure(state, [](const std::string& text) { return game::CsvReader::Parse(text); });
}
void BM_ParseRegex(benchmark::State& state) { Measure(state, ParseWithRegex); }

BENCHMARK(BM_CutScanner)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutRegex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseScanner)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseRegex)->Unit(benchmark::kMillisecond);

// ---- memory

// Bytes the allocator has handed out and not taken back, small blocks and mapped ones alike, with
// its own bookkeeping for each block.
size_t InUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// What one parse keeps, as a multiple of the text's size ("x_file"), and with the rows grouped
// into conversations as the engines keep them ("x_file_grouped"). Per table of the shipped assets
// too: small tables carry the fixed costs of a table.
struct Kept {
  size_t rows = 0, grouped = 0;  // bytes held by the parsed rows, and by them grouped as well
};
Kept KeptBy(const std::string& text) {
  size_t before = InUse();
  auto rows = game::CsvReader::Parse(text);
  size_t one = InUse() - before;
  auto table = game::ConversationTable::FromRows(rows);
  Kept kept{one, InUse() - before};
  benchmark::DoNotOptimize(table);
  return kept;
}

void TableMemory(benchmark::State& state, const std::string& text) {
  size_t kept = 0, grouped = 0;
  for (auto _ : state) {
    auto k = KeptBy(text);
    kept = k.rows;
    grouped = k.grouped;
  }
  state.counters["file_bytes"] = static_cast<double>(text.size());
  state.counters["x_file"] = static_cast<double>(kept) / static_cast<double>(text.size());
  state.counters["x_file_grouped"] = static_cast<double>(grouped) / static_cast<double>(text.size());
}

void BM_MemoryBenchTable(benchmark::State& state) { TableMemory(state, Table()); }

void BM_MemoryShippedTables(benchmark::State& state) {
  namespace fs = std::filesystem;
  size_t file = 0, kept = 0, grouped = 0;
  double worst = 0, worstGrouped = 0;
  std::vector<std::string> texts;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(HOTSPRING_ASSETS_DIR) / "CsvJP", ec)) {
    if (entry.path().extension() != ".csv") continue;
    texts.push_back(engine::ReadFile(entry.path().string()).value_or(""));
  }
  if (texts.empty()) {
    state.SkipWithError("no shipped tables under " HOTSPRING_ASSETS_DIR "/CsvJP");
    return;
  }
  for (auto _ : state) {
    file = kept = grouped = 0;
    worst = worstGrouped = 0;
    for (const auto& text : texts) {
      auto [one, oneGrouped] = KeptBy(text);
      file += text.size();
      kept += one;
      grouped += oneGrouped;
      worst = std::max(worst, static_cast<double>(one) / static_cast<double>(text.size()));
      worstGrouped = std::max(worstGrouped, static_cast<double>(oneGrouped) / static_cast<double>(text.size()));
    }
  }
  state.counters["file_bytes"] = static_cast<double>(file);
  state.counters["x_file"] = static_cast<double>(kept) / static_cast<double>(file);
  state.counters["x_file_grouped"] = static_cast<double>(grouped) / static_cast<double>(file);
  state.counters["x_file_worst_table"] = worst;
  state.counters["x_file_grouped_worst_table"] = worstGrouped;
}

BENCHMARK(BM_MemoryBenchTable)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MemoryShippedTables)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
