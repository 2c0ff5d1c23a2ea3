// The table reader's hand-written scanner against a build on the library's regular expressions (the
// same two expressions), over a stage-sized table scaled to 20,000 rows: the cut into lines and cells
// alone, and the whole parse. Both must give the same cells before either is timed.
#include <benchmark/benchmark.h>

#include <regex>
#include <string>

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

game::RowList ParseWithRegex(const std::string& text) {
  game::RowList rows;
  auto lines = SplitWithRegex(text, LineRe());
  if (lines.size() < 2) return rows;
  auto header = SplitWithRegex(lines[0], CellRe());
  for (size_t l = 1; l < lines.size(); ++l) {
    auto cells = SplitWithRegex(lines[l], CellRe());
    if (cells.empty() || cells[0].empty()) continue;
    auto row = std::make_shared<game::Row>();
    for (size_t j = 0; j < header.size() && j < cells.size(); ++j) (*row)[header[j]] = game::CsvReader::CleanCell(cells[j]);
    rows.push_back(std::move(row));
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

bool SameRows(const game::RowList& scanner, const game::RowList& regex) {
  if (scanner.size() != regex.size()) return false;
  for (size_t i = 0; i < scanner.size(); ++i) {
    for (const auto& [column, cell] : *regex[i]) {
      auto it = scanner[i]->find(column);
      if (it == scanner[i]->end() || it->second != cell) return false;
    }
    for (const auto& [column, cell] : *scanner[i])
      if (!regex[i]->contains(column) && !cell.empty()) return false;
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

// The cut alone: lines and cells, as views for the scanner and as strings for the library.
void BM_CutScanner(benchmark::State& state) {
  Measure(state, [](const std::string& text) {
    size_t cells = 0;
    for (auto line : game::CsvReader::SplitLines(text)) cells += game::CsvReader::SplitCells(line).size();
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

}  // namespace
