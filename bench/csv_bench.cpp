// The table reader's hand-written scanner against a build on the library's regular expressions
// (the same two expressions), over a stage-sized table scaled to 20,000 rows.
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
    text += std::to_string(i / 5) + ",BG/bg0" + std::to_string(i % 9) + ",bgm_main,katya,,C01,Stand,pose" +
            std::to_string(i % 3) + ",face1,\"ここは、旅館の二階。@窓の外は暗い。\",ffffff,ユキ,,";
    text += (i % 5 == 4) ? "CustomFunc0" + std::to_string(i % 10) : "";
    text += ",,,\r\n";
  }
  return text;
}

const std::string& Table() {
  static const std::string table = MakeTable(20000);
  return table;
}

game::RowList ParseWithRegex(const std::string& text) {
  static const std::regex lineRe(game::CsvReader::LINE_SPLIT_RE);
  static const std::regex cellRe(game::CsvReader::SPLIT_RE);
  auto split = [](const std::string& s, const std::regex& re) {
    return std::vector<std::string>(std::sregex_token_iterator(s.begin(), s.end(), re, -1), {});
  };
  game::RowList rows;
  auto lines = split(text, lineRe);
  if (lines.size() < 2) return rows;
  auto header = split(lines[0], cellRe);
  for (size_t l = 1; l < lines.size(); ++l) {
    auto cells = split(lines[l], cellRe);
    if (cells.empty() || cells[0].empty()) continue;
    auto row = std::make_shared<game::Row>();
    for (size_t j = 0; j < header.size() && j < cells.size(); ++j) (*row)[header[j]] = game::CsvReader::CleanCell(cells[j]);
    rows.push_back(std::move(row));
  }
  return rows;
}

void BM_CsvScanner(benchmark::State& state) {
  const auto& text = Table();
  for (auto _ : state) {
    auto rows = game::CsvReader::Parse(text);
    benchmark::DoNotOptimize(rows);
  }
  state.SetItemsProcessed(state.iterations() * 20000);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CsvScanner)->Unit(benchmark::kMillisecond);

void BM_CsvRegex(benchmark::State& state) {
  const auto& text = Table();
  for (auto _ : state) {
    auto rows = ParseWithRegex(text);
    benchmark::DoNotOptimize(rows);
  }
  state.SetItemsProcessed(state.iterations() * 20000);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CsvRegex)->Unit(benchmark::kMillisecond);

}  // namespace
