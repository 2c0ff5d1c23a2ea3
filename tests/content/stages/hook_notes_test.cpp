// The notes of the hooks, which the outline prints beside every call: each names a method that
// the table's stage can reach by name, so a renamed or dropped hook cannot leave a note behind.
#include <gtest/gtest.h>

#include <string>

#include "content/content.hpp"
#include "engine/world.hpp"
#include "stage/script_set.hpp"
#include "stage/stage_base.hpp"

namespace {

TEST(HookNotes, EachNoteNamesAMethodItsTablesCanCall) {
  engine::WorldConfig config;
  config.headless = true;
  engine::World world(config);
  game::RegisterContent(world);
  engine::GameObject* scratch = world.CreateObject("Stages");
  scratch->SetActive(false);
  for (int n = 0; n < 8; ++n) {
    game::StageBase* stage = game::StageRegistry::Create(n, *scratch);
    ASSERT_NE(stage, nullptr) << n;
    std::vector<std::string> tables = {"Stage" + std::to_string(n)};
    if (n == 7) tables.push_back("trueend");
    for (const auto& table : tables) {
      auto notes = game::StageHookNotes(table);
      EXPECT_FALSE(notes.empty()) << table;
      for (const auto& note : notes) {
        EXPECT_NE(stage->Methods().Find(note.hook, engine::ArgKind::None), nullptr) << table << " " << note.hook;
        EXPECT_STRNE(note.what, "") << table << " " << note.hook;
      }
    }
  }
  game::StageRegistry::Clear();
  for (const char* table : {"Common", "Stage8", "Stage10000", ""})
    EXPECT_TRUE(game::StageHookNotes(table).empty()) << table;
}

}  // namespace
