// The outline command on the shipped tables: each conversation under its own heading, with what
// opens it and the note of every method its rows call.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/stages/stage1.hpp"
#include "run_driver.hpp"

namespace app_test {
namespace {

// The outline's sections by index: the text from "[INDEX] " up to the next heading.
std::map<std::string, std::string> Sections(const std::string& outline) {
  // Headings are found by the newline before their bracket, so whatever precedes the first
  // heading, such as the line naming the table, lands in no section. An index that comes twice
  // keeps its later text.
  std::map<std::string, std::string> out;
  size_t at = outline.find("\n[");
  while (at != std::string::npos) {
    size_t close = outline.find("] ", at);
    size_t next = outline.find("\n[", at + 1);
    // With no further heading, npos as the length takes the rest of the text; otherwise the
    // newline before the next heading is left out.
    size_t length = next == std::string::npos ? next : next - at - 1;
    // For "\n[24] foo\n[25] " with at 0, close is 4 and next is 9: the key is "24" and the section
    // the 8 characters "[24] foo".
    out[outline.substr(at + 2, close - at - 2)] = outline.substr(at + 1, length);
    at = next;
  }
  return out;
}

std::string NoteOf(const char* hook) {
  for (const auto& note : game::Stage1::kHooks)
    if (std::string(note.hook) == hook) return note.what;
  // Used as an expected fragment, this makes the search fail with the hook's name in the message.
  return "<no note of " + std::string(hook) + ">";
}

TEST(OutlineCommand, EachConversationSaysWhatOpensItAndWhatItCalls) {
  struct Case {
    const char* table;
    const char* index;
    std::vector<std::string> fragments;
  };
  const std::vector<Case> cases = {
      {"Stage1", "0", {"opened by the stage's start", "CallFunc: 1 CustomFunc00: " + NoteOf("CustomFunc00")}},
      {"Stage1", "1", {"Stage1.CustomFunc00"}},
      {"Stage1", "24", {"StageFrame.OfferProfileCard"}},
      {"Common", "64", {"StageBase.SetupEDItem", "CallFunc: 1 GetEDItem: "}},
      {"Common", "7", {"Prefabs/BG/"}},
      {"trueend", "15", {"Stage7Endings.StartEDLast"}},
      {"Stage10000", "9", {"ShortStory.selectChoice"}},
      {"Stage10000", "0", {"opened by the story's start"}},
  };
  // Sections by table name, so the eight cases need only four runs of the driver.
  std::map<std::string, std::map<std::string, std::string>> outlines;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " [" + c.index + "]");
    if (!outlines.count(c.table)) {
      auto r = RunDriver({"--outline", c.table});
      ASSERT_EQ(r.code, 0) << r.err;
      // rfind from position 0 matches only at the start: the output must open with the table's
      // file name.
      EXPECT_EQ(r.events.rfind(std::string(c.table) + ".csv: ", 0), 0u) << r.events.substr(0, 80);
      outlines[c.table] = Sections(r.events);
    }
    auto& sections = outlines[c.table];
    // Checked first because operator[] below would quietly insert an empty section for an absent
    // index.
    ASSERT_TRUE(sections.count(c.index));
    for (const auto& fragment : c.fragments)
      EXPECT_NE(sections[c.index].find(fragment), std::string::npos) << fragment << "\n" << sections[c.index];
  }
}

// The story in one view has no holes: every method that a row of a shipped table calls has a
// line that says what it does.
TEST(OutlineCommand, EveryCallInTheShippedTablesHasItsNote) {
  namespace fs = std::filesystem;
  // Counted so that a folder without any .csv file fails the test instead of passing with nothing
  // looked at.
  int tables = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(HOTSPRING_ASSETS_DIR) / "CsvJP")) {
    if (entry.path().extension() != ".csv") continue;
    std::string table = entry.path().stem().string();
    auto r = RunDriver({"--outline", table});
    ASSERT_EQ(r.code, 0) << table << ": " << r.err;
    for (const auto& [index, section] : Sections(r.events)) {
      EXPECT_EQ(section.find("(no note)"), std::string::npos) << table << "\n" << section;
      EXPECT_EQ(section.find("opened by nothing recorded"), std::string::npos) << table << "\n" << section;
    }
    ++tables;
  }
  EXPECT_GT(tables, 0);
}

TEST(OutlineCommand, OnlyATableOfTheAssetsIsRead) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* err;
  };
  // Code 1 answers a table name that is not found, 2 an option with a missing or unusable value.
  // Seen from CsvJP, the third name leads back to a shipped table, yet it must be refused too.
  const std::vector<Case> cases = {
      {{"--outline", "Stage99"}, 1, "no table Stage99 in "},
      {{"--outline", "Stage1.csv"}, 1, "no table Stage1.csv in "},
      {{"--outline", "../CsvJP/Stage1"}, 1, "no table ../CsvJP/Stage1 in "},
      {{"--outline", "Stage1", "--assets", "/nonexistent"}, 2, "--assets needs a folder"},
      {{"--outline"}, 2, "--outline needs a value"},
  };
  for (const auto& c : cases) {
    auto r = RunDriver(c.args);
    EXPECT_EQ(r.code, c.code) << c.args.back();
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    // A refused command leaves the event output empty; the reason goes to err alone.
    EXPECT_EQ(r.events, "") << c.args.back();
  }
}

}  // namespace
}  // namespace app_test
