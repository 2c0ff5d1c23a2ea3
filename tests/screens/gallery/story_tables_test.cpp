// The content checker on the short story's table: what its player may call, the conversations its
// hooks open, silent first rows, no navigation to close into, and the rooms its hooks edit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include "content/checker.hpp"
#include "content/rooms/bg10.hpp"
#include "content/rooms/bg18.hpp"
#include "engine/world.hpp"
#include "screens/gallery/gallery_content.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHeader =
    "Index,Img_Background,BGM,SoundEffect,Img_Front,Character,Img_Body,Img_Pose,Img_Face,Sentence,WordsColor,Name,"
    "Next,CallFunc,Parameter,AnimationEffect,Timer";

// One row: index, room, music, call, effect.
std::string Line(const std::string& index, const std::string& room, const std::string& bgm, const std::string& call,
                 const std::string& effect) {
  return index + "," + room + "," + bgm + ",,,,,,,文。,0,0,," + call + ",," + effect + "," +
         (effect == "2" ? "1" : "");
}

// A short story that keeps every rule, one row a conversation; `change` edits it by index.
std::vector<std::string> GoodStory() {
  std::vector<std::string> rows = {Line("0", "bg12", "", "CustomFunc00", "")};
  const char* calls[] = {"CustomFunc01", "CustomFunc02", "CustomFunc03", "CustomFunc04", "CustomFunc05",
                         "CustomFunc06", "CustomFunc07", "CustomFunc08", "CustomFunc10", "CustomFunc09",
                         "CustomFunc11", "CustomFunc12", "EndAfterStory"};
  for (int n = 1; n <= 13; ++n) {
    std::string call = calls[n - 1];
    std::string room = call == "CustomFunc05" ? "bg18" : call == "CustomFunc07" ? "bg10" : "";
    rows.push_back(Line(std::to_string(n), room, "", call, room.empty() ? "" : "2"));
  }
  return rows;
}

std::vector<std::string> StoryFindings(std::vector<std::string> rows, const std::string& tag) {
  fs::path from = fs::path(HOTSPRING_ASSETS_DIR) / ".." / "tests" / "content" / "checker_fixture";
  fs::path dir = fs::path(testing::TempDir()) / ("hotspring_story_tables_" + std::to_string(::getpid()) + "_" + tag);
  fs::remove_all(dir);
  fs::copy(from, dir, fs::copy_options::recursive);
  {
    std::ofstream out(dir / "CsvJP" / "Stage10000.csv", std::ios::binary);
    out << kHeader << '\n';
    for (const auto& r : rows) out << r << '\n';
  }
  engine::WorldConfig config;
  config.assetsRoot = dir.string();
  config.headless = true;
  engine::World world(config);
  world.RegisterTemplate("Prefabs/BG/bg12", [](engine::GameObject&) {});
  game::RegisterBg10(world);
  game::RegisterBg18(world);
  game::ContentSources sources{dir.string(), {}, {}, {}};
  engine::GameObject* scratch = world.CreateObject("Stories");
  scratch->SetActive(false);
  game::AddGalleryStories(sources, *scratch);
  sources.stories.erase("Stage9999");  // the fixture ships no after story
  std::erase_if(sources.opened, [](const game::OpenedIndex& o) { return o.table != "Stage10000"; });
  auto report = game::CheckContent(world, sources);
  std::vector<std::string> out;
  for (const auto& f : report.findings)
    if (f.find("Stage10000") != std::string::npos) out.push_back(f);
  fs::remove_all(dir);
  return out;
}

TEST(StoryTables, EachBrokenRuleIsOneFinding) {
  struct Case {
    const char* name;
    int row;             // the row of GoodStory() to replace; -1: drop the last one
    std::string line;
    std::string finding;  // empty: clean
  };
  const std::vector<Case> cases = {
      {"clean", 0, Line("0", "bg12", "", "CustomFunc00", ""), ""},
      {"first row with music", 3, Line("3", "", "bgm_test", "CustomFunc03", ""), "first row plays no sound"},
      {"navigation end", 3, Line("3", "", "", "ShowAndClose", ""), "has no navigation"},
      {"a stage's built-in end", 3, Line("3", "", "", "StageClear", ""), "no method of that name"},
      {"a hook the player has not", 3, Line("3", "", "", "CustomFunc21", ""), "no method of that name"},
      {"door hook without its room", 5, Line("5", "", "", "CustomFunc05", ""), "must bring in room bg18"},
      {"hot spring shown elsewhere", 3, Line("3", "bg10", "", "CustomFunc03", "2"), "only on the way into CustomFunc07"},
      {"a conversation missing", -1, "", "no such index"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto rows = GoodStory();
    if (c.row < 0) {
      rows.pop_back();
    } else {
      rows[static_cast<size_t>(c.row)] = c.line;
    }
    auto findings = StoryFindings(rows, std::to_string(&c - cases.data()));
    if (c.finding.empty()) {
      EXPECT_TRUE(findings.empty()) << findings.at(0);
      continue;
    }
    ASSERT_FALSE(findings.empty());
    bool found = false;
    for (const auto& f : findings) found |= f.find(c.finding) != std::string::npos;
    EXPECT_TRUE(found) << findings.at(0);
    // A missing conversation is both opened by code and needed by the story.
    EXPECT_LE(findings.size(), c.row < 0 ? 3u : 1u) << findings.at(0);
  }
}

// Each story's notes, which the outline prints beside its calls, name methods its player has.
TEST(StoryTables, EachNoteNamesAMethodOfItsPlayer) {
  engine::WorldConfig config;
  config.headless = true;
  engine::World world(config);
  game::ContentSources sources{"", {}, {}, {}};
  engine::GameObject* scratch = world.CreateObject("Stories");
  scratch->SetActive(false);
  game::AddGalleryStories(sources, *scratch);
  ASSERT_EQ(sources.stories.size(), 2u);
  for (const auto& [table, story] : sources.stories) {
    EXPECT_FALSE(story.notes.empty()) << table;
    for (const auto& note : story.notes)
      EXPECT_NE(story.methods->Find(note.hook, engine::ArgKind::None), nullptr) << table << " " << note.hook;
  }
}

}  // namespace
