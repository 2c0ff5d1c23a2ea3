// The conversation text the tables ship, as the window shows it: every colour reads, and every
// sentence breaks into lines as Japanese is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/draw_list.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/line_break.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/stand_in.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/web.hpp"
#include "engine/world.hpp"
#include "foundation/csv.hpp"
#include "stage/stage_ui.hpp"
#include "stage/views/ui_type_text.hpp"
#include "stage/views/view_templates.hpp"
#include "support/utf8.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::Chars;
using test_support::FirstCodePoint;
using test_support::LastCodePoint;

// Every row of every shipped table, with the table it comes from.
std::vector<std::pair<std::string, game::RowPtr>> ShippedRows() {
  std::vector<std::pair<std::string, game::RowPtr>> out;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(HOTSPRING_ASSETS_DIR) / "CsvJP"))
    if (entry.path().extension() == ".csv") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    for (auto& row : game::CsvReader::Parse(engine::ReadFile(file.string()).value_or("")))
      out.emplace_back(file.filename().string(), row);
  }
  return out;
}

std::string Cell(const game::Row& row, const char* column) { return std::string(row.Find(column).value_or("")); }

// What the typed text lies on in the window: the text window's stand-in over a room's.
engine::Color StandInWindow() {
  engine::World world;
  engine::GameObject* root = engine::CreateUIRoot(world);
  auto* room = root->AddComponent<engine::Texture>();
  room->SetTexture(std::make_shared<engine::TextureAsset>(engine::TextureAsset{"BG/bg04", "bg04", 750, 1334}));
  room->width = engine::kScreenWidth;
  room->height = engine::kScreenHeight;
  auto parts = game::BuildBottomView(root, {});
  parts.conversation->SetActive(true);
  engine::Color shown{0, 0, 0, 1};
  for (const auto& item : engine::BuildDrawList(world))
    if (item.path == "UI Root" || item.path.ends_with("Sprite_Window")) shown = engine::Over(engine::StandInOf(item).fill, shown);
  return shown;
}

// The conversation engine types every row in its "WordsColor" with an outline (the conversation
// tests hold it to that); the window draws that outline in a colour that sets the text off.
TEST(ShippedText, EveryWordsColorOfTheTablesReadsOnTheStandInWindow) {
  const engine::Color window = StandInWindow();
  std::map<std::string, int> uses;
  for (const auto& [table, row] : ShippedRows()) ++uses[Cell(*row, "WordsColor")];
  ASSERT_GT(uses.size(), 1u);
  for (const auto& [code, count] : uses) {
    engine::Label typed;
    typed.SetColor(game::TypeTextExtensions::WordsColor(code));
    game::ui::SetOutline(&typed);
    float contrast = engine::ReadingContrast(typed, window);
    EXPECT_GE(contrast, engine::kReadableContrast) << "WordsColor \"" << code << "\" (" << count << " rows)";
  }
}

// The contrast itself, against the published figures.
TEST(ShippedText, ContrastAndEffectColourFollowTheLuminanceFormula) {
  using engine::Color;
  struct Case {
    Color a, b;
    float ratio;
  };
  const Case cases[] = {
      {{1, 1, 1, 1}, {0, 0, 0, 1}, 21.0f},
      {{0, 0, 0, 1}, {0, 0, 0, 1}, 1.0f},
      {Color::FromBytes(118, 118, 118), {1, 1, 1, 1}, 4.54f},
      {Color::FromBytes(255, 0, 0), {1, 1, 1, 1}, 4.0f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(engine::ContrastRatio(c.a, c.b), c.ratio, 0.01f);
    EXPECT_NEAR(engine::ContrastRatio(c.b, c.a), c.ratio, 0.01f);
  }
  // The effect colour the game sets is kept when it sets the text off, else black or white.
  const Color black{0, 0, 0, 1}, white{1, 1, 1, 1}, darkRed = Color::FromBytes(158, 8, 8);
  EXPECT_EQ(engine::EffectColorOf(white, black), black);
  EXPECT_EQ(engine::EffectColorOf(darkRed, black), white);
  EXPECT_EQ(engine::EffectColorOf(white, Color::FromBytes(200, 200, 200)), black);
  EXPECT_EQ(engine::EffectColorOf(black, Color::FromBytes(255, 255, 0)), Color::FromBytes(255, 255, 0));
}

// Every sentence of the tables at every line length from a narrow window to the real one: nothing
// is lost, no line is too long, no line begins with a closing mark or a small kana and none ends
// with an opening mark.
TEST(ShippedText, EverySentenceBreaksAsJapaneseIsSet) {
  std::set<std::string> sentences;
  for (const auto& [table, row] : ShippedRows()) {
    std::string s = Cell(*row, "Sentence");
    if (!s.empty()) sentences.insert(engine::StripMarkup(s));
  }
  ASSERT_GT(sentences.size(), 100u);
  // Only the spaces at breaks and the line feeds go.
  auto bare = [](std::string s) {
    std::erase_if(s, [](char c) { return c == ' ' || c == '\n' || c == '\r'; });
    return s;
  };
  for (const auto& text : sentences) {
    const std::string bareText = bare(text);
    for (float width = 8; width <= 21; ++width) {
      auto lines = engine::BreakLines(text, width, Chars);
      std::string joined;
      for (const auto& l : lines) joined += l;
      EXPECT_EQ(bare(joined), bareText) << width;
      for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        EXPECT_LE(Chars(line), width) << text << " at " << width;
        if (line.empty()) continue;
        if (i > 0 && !lines[i - 1].empty()) {
          EXPECT_FALSE(engine::NeverBeginsLine(FirstCodePoint(line))) << text << " at " << width << ": " << line;
        }
        if (i + 1 < lines.size() && !lines[i + 1].empty()) {
          EXPECT_FALSE(engine::NeverEndsLine(LastCodePoint(line))) << text << " at " << width << ": " << line;
        }
      }
    }
  }
}

}  // namespace
