/*
 * Proves that the content checker reports faults in tables, art lists and room layouts in words
 * that name the place, and finds nothing in content that is whole. Most tests copy a faultless
 * fixture to a temp folder, change one thing in the copy and pass it to Check, which returns the
 * checker's report. Faults come back as findings, things let pass on purpose as notes. The fixture
 * itself must bring no finding, since most tests demand an exact count. The line numbers in the
 * expected texts rest on the length of its tables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "content/checker.hpp"
#include "foundation/csv.hpp"
#include "engine/world.hpp"
#include "stage/script_set.hpp"
#include "stage/test_stage.hpp"
#include "support/temp_save.hpp"

namespace {

namespace fs = std::filesystem;
using game::OpenedIndex;

// A fresh copy of the fixture: the test stage's tables, art and sounds, all names present.
fs::path FixtureCopy(const std::string& tag) {
  fs::path from = fs::path(HOTSPRING_ASSETS_DIR) / ".." / "tests" / "content" / "checker_fixture";
  fs::path to = fs::path(testing::TempDir()) / ("hotspring_checker_" + std::to_string(::getpid()) + "_" + tag);
  // Some tests call this in a loop with one tag, so the folder of the case before may still stand.
  // Without the removal the copy would fail on the files already there.
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
  test_support::RemoveAtExit(to);
  return to;
}

// Adds one row at the end of a table. The table has to end in a line break already, or the row
// would run on from its last line. Binary mode keeps the row's bytes as given.
void Append(const fs::path& file, const std::string& line) {
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << line << '\n';
}

using game::room::Kind;
using game::room::Layout;
using game::room::Part;

game::ContentReport Check(const fs::path& dir, std::vector<OpenedIndex> opened,
                          std::vector<std::string> notYet = {"Stage3"}, std::vector<Layout> rooms = {}) {
  engine::WorldConfig config;
  config.assetsRoot = dir.string();
  config.headless = true;
  engine::World world(config);
  game::RegisterTestStage(world);
  auto report = game::CheckContent(world, {dir.string(), std::move(opened), std::move(notYet), {}, std::move(rooms)});
  // The registry is reached without an object, so what was registered outlives this world.
  // Clearing it gives the next call an empty one.
  game::StageRegistry::Clear();
  return report;
}

// Each entry is a table, an index and the code that opens it, as the messages print them. Both
// indices exist in the fixture, so this list alone brings no finding. Tests that add entries work
// on a copy.
const std::vector<OpenedIndex> kOpened = {
    {"Stage1", "1", "Stage1.CustomFunc00"}, {"Common", "61", "StageBase.ShowObokosama"}};

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

TEST(ContentChecker, CleanTablesPassAndTablesNotYetWrittenAreSummedUpInOneLine) {
  auto opened = kOpened;
  // Two indices of one missing table, which Check's default list lets pass: they must be folded
  // into a single note that counts them.
  opened.push_back({"Stage3", "4", "bg05.SetupStage03"});
  opened.push_back({"Stage3", "7", "bg06.SetupStage03"});
  auto report = Check(FixtureCopy("clean"), opened);
  EXPECT_TRUE(report.findings.empty()) << Joined(report.findings);
  ASSERT_EQ(report.notes.size(), 1u) << Joined(report.notes);
  EXPECT_NE(report.notes[0].find("2 opened indices"), std::string::npos) << report.notes[0];
  EXPECT_NE(report.notes[0].find("Stage3"), std::string::npos) << report.notes[0];
}

// One dangling name of each kind, each added to the clean fixture alone: exactly one finding,
// naming the table, the line and the cell.
TEST(ContentChecker, EachDanglingNameIsOneFindingThatNamesItsCell) {
  const std::string s = "Stage1.csv", c = "Common.csv";
  struct Case {
    std::string file;  // the table the row is added to (line 8 of Stage1.csv, 4 of Common.csv)
    std::string row;
    std::string expected;
  };
  // A whole row has 17 cells. The first row ends one comma short and makes 16; the second has a
  // bare comma inside its sentence, which splits it and makes 18. The Img_Front list holds a comma
  // too but is quoted, so it stays one cell and only its second name is at fault.
  const std::vector<Case> cases = {
      {s, "3,,,,,,,,,短い。,,1,,ShowAndClose,,", "Stage1.csv:8: 16 cells"},
      {s, "3,,,,,,,,,読点が,裸のまま。,,1,,ShowAndClose,,,", "Stage1.csv:8: 18 cells"},
      {s, "3,,,,,,,,,呼ぶ。,,1,,NoSuchHook,,,", "Stage1.csv:8 CallFunc \"NoSuchHook\""},
      {s, "3,,,,,,,,,呼ぶ。,,1,NoSuchNext,ShowAndClose,,,", "Stage1.csv:8 Next \"NoSuchNext\""},
      {s, "3,,,,,,,,,開く。,,1,,ShowConversationAtIndex,77,,", "Stage1.csv:8 Parameter \"77\""},
      {s, "3,,,,,,,,,引数。,,1,,CustomFunc01,x,,", "Stage1.csv:8 Parameter \"x\""},
      {s, "3,bg99,,,,,,,,部屋。,,1,,ShowAndClose,,,", "Stage1.csv:8 Img_Background \"bg99\""},
      {s, "3,,,,\"Front/a,Front/none\",,,,,絵。,,1,,ShowAndClose,,,", "Stage1.csv:8 Img_Front \"Front/none\""},
      {s, "3,,,,,1,1,9,1,顔。,,1,,ShowAndClose,,,", "chara_face_9"},
      {s, "3,,,,,2,,3,1,立ち絵。,,1,,ShowAndClose,,,", "Atlas_StandC02"},
      {s, "3,,,,,5,,3,2,誰。,,1,,ShowAndClose,,,", "Stage1.csv:8 Character \"5\""},
      {s, "3,,bgm_none,,,,,,,曲。,,1,,ShowAndClose,,,", "Stage1.csv:8 BGM \"bgm_none\""},
      {s, "3,,,se_none,,,,,,音。,,1,,ShowAndClose,,,", "Stage1.csv:8 SoundEffect \"se_none\""},
      {c, "63,,,,,,,,,お知らせ。,6,0,,NoSuchHook,,,", "Common.csv:4 CallFunc \"NoSuchHook\": no method of that name in Stage1"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& k = cases[i];
    auto dir = FixtureCopy("case" + std::to_string(i));
    Append(dir / "CsvJP" / k.file, k.row);
    auto report = Check(dir, kOpened);
    // The count matters as much as the text: one bad cell must not bring further findings with it.
    ASSERT_EQ(report.findings.size(), 1u) << k.row << "\n" << Joined(report.findings);
    EXPECT_NE(report.findings[0].find(k.expected), std::string::npos) << report.findings[0];
  }
}

// Rows the reader takes but the game cannot play as written, each added to the clean fixture
// alone: exactly one finding, naming the table, the line and the column.
TEST(ContentChecker, EachRowThatBreaksPlayIsOneFindingThatNamesItsCell) {
  // The longest cell that passes, 3072 bytes. The row that adds one more letter makes the 3073 in
  // its message.
  const std::string screen(game::TableLimits::kMaxCellBytes, 'a');
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"3,,,,,,,,,\xff壊れた。,,1,,ShowAndClose,,,", "Stage1.csv:8 Sentence: not UTF-8 (byte 1 of the cell)"},
      {"3,,,,,,,,,壊れ\xe3\x81,,1,,ShowAndClose,,,", "Stage1.csv:8 Sentence: not UTF-8 (byte 7 of the cell)"},
      {"3,,,,,,,,,\xc0\xaf,,1,,ShowAndClose,,,", "Stage1.csv:8 Sentence: not UTF-8"},      // overlong
      {"3,,,,,,,,,\xed\xa0\x80,,1,,ShowAndClose,,,", "Stage1.csv:8 Sentence: not UTF-8"},  // a surrogate
      {"3,,,,,,,,,字。,,\xf4\x90\x80\x80,,ShowAndClose,,,", "Stage1.csv:8 Name: not UTF-8"},  // past U+10FFFF
      {"1,,,,,,,,,また一から。,,1,,ShowAndClose,,,",
       "Stage1.csv:8 Index \"1\": conversation \"1\" already stands at lines 3-5"},
      {"0,,,,,,,,,また始まり。,,1,,ShowAndClose,,,",
       "Stage1.csv:8 Index \"0\": conversation \"0\" already stands at line 2;"},
      {"3,,,,,,,,," + screen + "a,,1,,ShowAndClose,,,", "Stage1.csv:8 Sentence: 3073 bytes, more than a screen of text"},
      {"3,,,,,,,,,暗転。,,1,,ShowAndClose,,2,1e6", "Stage1.csv:8 Timer \"1e6\": a fade takes a decimal number of seconds from 0 to 5"},
      {"3,,,,,,,,,暗転。,,1,,ShowAndClose,,2,5.01", "Stage1.csv:8 Timer \"5.01\""},
      {"3,,,,,,,,,暗転。,,1,,ShowAndClose,,2,-1", "Stage1.csv:8 Timer \"-1\""},
      {"3,,,,,,,,,暗転。,,1,,ShowAndClose,,2,abc", "Stage1.csv:8 Timer \"abc\""},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& [row, expected] = cases[i];
    auto dir = FixtureCopy("play" + std::to_string(i));
    Append(dir / "CsvJP" / "Stage1.csv", row);
    auto report = Check(dir, kOpened);
    ASSERT_EQ(report.findings.size(), 1u) << expected << "\n" << Joined(report.findings);
    EXPECT_NE(report.findings[0].find(expected), std::string::npos) << report.findings[0];
  }

  // At the bounds, and with a conversation broken only by lines the reader skips, all is well.
  auto dir = FixtureCopy("play_bounds");
  // The blank line and the line without an index are skipped and do not end a conversation, so the
  // row after them continues conversation 2 and is not taken for a second start.
  for (const char* row : {"", ",注釈。", "2,,,,,,,,,続き。,,3,,StageClear,,,"}) Append(dir / "CsvJP" / "Stage1.csv", row);
  // Both limits are inclusive: exactly 3072 bytes of text and a fade of exactly 5 seconds pass.
  Append(dir / "CsvJP" / "Stage1.csv", "3,,,,,,,,," + screen + ",,1,,ShowAndClose,,2,5");
  auto report = Check(dir, kOpened);
  EXPECT_TRUE(report.findings.empty()) << Joined(report.findings);
}

TEST(ContentChecker, ATableOverSixteenMebibytesIsOneFinding) {
  auto dir = FixtureCopy("huge");
  std::string text = "Index,Sentence\n1,";
  // Fills the last cell until the file is one byte over the limit: 16777217 bytes, less the 17
  // already in the text.
  text += std::string(game::TableLimits::kMaxTableBytes + 1 - text.size(), 'a');
  std::ofstream(dir / "CsvJP" / "Stage1.csv", std::ios::binary | std::ios::trunc) << text;
  auto report = Check(dir, kOpened);
  // Its rows go unread, as in the game: what the code opens from it is missing.
  ASSERT_EQ(report.findings.size(), 2u) << Joined(report.findings);
  EXPECT_EQ(report.findings[0], "Stage1.csv: 16777217 bytes, over the 16 MiB a table may hold; the game refuses it");
  EXPECT_NE(report.findings[1].find("opens Stage1 \"1\": no such index"), std::string::npos) << report.findings[1];
}

TEST(ContentChecker, OpenedIndicesMustExistInTheTableThatCodeOpensThemFrom) {
  struct Case {
    OpenedIndex opened;
    std::vector<std::string> notYet;
    std::string expected;
  };
  // Each entry comes on top of kOpened. The last case repeats one that is already there, which
  // brings nothing by itself; its finding comes from listing Stage1 as not yet written although
  // its table exists.
  const std::vector<Case> cases = {
      {{"Stage1", "99", "bg03.SetupStage01"}, {}, "bg03.SetupStage01 opens Stage1 \"99\": no such index in Stage1.csv"},
      {{"Common", "64", "StageBase.GetEDItem"}, {}, "opens Common \"64\""},
      // Written tables are never let pass, and a missing one not on the list is a finding.
      {{"Stage2", "1", "Stage2.Start"}, {}, "no table Stage2.csv"},
      {{"Stage1", "1", "Stage1.CustomFunc00"}, {"Stage1"}, "Stage1.csv is shipped but still listed"},
  };
  for (const auto& k : cases) {
    auto opened = kOpened;
    opened.push_back(k.opened);
    auto report = Check(FixtureCopy("opened"), opened, k.notYet);
    ASSERT_EQ(report.findings.size(), 1u) << k.expected << "\n" << Joined(report.findings);
    EXPECT_NE(report.findings[0].find(k.expected), std::string::npos) << report.findings[0];
  }
}

TEST(ContentChecker, TablesThatNoStagePlaysHaveTheirCallsLetPassInOneLine) {
  auto dir = FixtureCopy("story");
  fs::copy_file(dir / "CsvJP" / "Common.csv", dir / "CsvJP" / "Stage9999.csv");
  // No stage plays this table, so there are no methods to hold StoryHook and StoryEnd against. The
  // calls are noted as not proven where a stage's own table would bring a finding.
  Append(dir / "CsvJP" / "Stage9999.csv", "63,,,,,,,,,後日。,6,0,StoryHook,StoryEnd,,,");
  // With the list of unwritten tables empty, the one note can only be about the story table.
  auto report = Check(dir, kOpened, {});
  EXPECT_TRUE(report.findings.empty()) << Joined(report.findings);
  ASSERT_EQ(report.notes.size(), 1u) << Joined(report.notes);
  EXPECT_NE(report.notes[0].find("Stage9999.csv: calls not proven"), std::string::npos) << report.notes[0];
}

TEST(ContentChecker, RoomSpritesAndTheSoundListMustBeThere) {
  auto dir = FixtureCopy("art");
  fs::remove(dir / "art" / "sounds.txt");
  // The plain rooms draw their arrows and backgrounds from art this manifest no longer lists.
  std::ofstream(dir / "art" / "manifest.txt", std::ios::binary | std::ios::trunc)
      << "texture Front/a 750 1334\ntexture Front/b 750 1334\n"
         "sprite Character/C01/Stand/Atlas_StandC01 chara_body_1 300 800\n"
         "sprite Character/C01/Stand/Atlas_StandC01 chara_eye_1 100 40\n"
         "sprite Character/C01/Stand/Atlas_StandC01 chara_face_2 200 200\n"
         "sprite Character/C02/Face/Atlas_Character02 w_chara 200 200\n"
         "sprite Character/C02/Face/Atlas_Character02 w_chara_eye_1 100 40\n"
         "sprite Character/C02/Face/Atlas_Character02 w_chara_face_3 200 200\n";
  // Losing both lists sets off many findings at once, so this test searches the joined report and
  // leaves the count open.
  auto report = Check(dir, kOpened);
  auto all = Joined(report.findings);
  EXPECT_NE(all.find("art/sounds.txt: missing"), std::string::npos) << all;
  EXPECT_NE(all.find("Prefabs/BG/bg03 "), std::string::npos) << all;
  EXPECT_NE(all.find("sprite Atlas_GameUI arrow: not in the art manifest"), std::string::npos) << all;
  EXPECT_NE(all.find("Prefabs/BG/bg03 bg03(Clone) texture: names no picture"), std::string::npos) << all;
  EXPECT_NE(all.find("Stage1.csv:2 SoundEffect \"se_door\""), std::string::npos) << all;
}

// A room with a layout is proven from it, in place of its template: a sprite's art, the base
// picture, the notice its taps show, of shared parts as well as the room's own. Each case lays
// out one room over the test stage's plain one: the finding it must bring, or none.
TEST(ContentChecker, RoomLayoutsNameOnlyArtAndNoticesThatExist) {
  // The last field is the index of the notice a tap opens. 61 stands in the common table, 99 does
  // not.
  static const Part area61[] = {{"oTrigger", Kind::Area, "", "", 10, 0, 0, 100, 100, true, true, {}, "61"}};
  static const Part area99[] = {{"oTrigger", Kind::Area, "", "", 10, 0, 0, 100, 100, true, false, {}, "99"}};
  static const Part missingSprite[] = {
      {"Go_Ahead", Kind::Holder, "", "", 0, 0, 0, 0, 0, false, false},
      {"Go_Ahead/oButton", Kind::Sprite, "Atlas_GameUI", "arrow_none", 20, 0, -200, 96, 96, true, true},
  };
  // Holders and tap areas draw nothing, so they name no art; a sprite row may name none yet.
  static const Part artless[] = {
      {"Go_Ahead", Kind::Holder, "", "", 0, 0, 0, 0, 0, false, true},
      {"oTrigger", Kind::Area, "", "", 10, 0, 0, 100, 100, true, true},
      {"oBlank", Kind::Sprite, "Atlas_GameUI", "", 2, 0, 0, 100, 100, false, true},
  };
  struct Case {
    const char* what;
    // The room's name, then the shared parts, then the room's own.
    Layout room;
    std::string expected;  // empty: no finding
  };
  // A bad notice and a bad sprite each come once among the shared parts and once among the room's
  // own, which proves that both lists are read. bg99 has no parts, so its finding can only come
  // from the base picture.
  const std::vector<Case> cases = {
      {"a notice the common table has", {"bg03", {}, area61}, ""},
      {"a notice it has not",
       {"bg03", {}, area99},
       "Prefabs/BG/bg03 oTrigger opens Common \"99\": no such index in Common.csv"},
      {"a shared part's notice", {"bg04", area99, {}}, "Prefabs/BG/bg04 oTrigger opens Common \"99\""},
      {"a sprite the manifest lacks",
       {"bg05", {}, missingSprite},
       "Prefabs/BG/bg05 bg05(Clone)/Go_Ahead/oButton sprite Atlas_GameUI arrow_none: not in the art manifest"},
      {"a shared sprite", {"bg06", missingSprite, {}}, "bg06(Clone)/Go_Ahead/oButton sprite Atlas_GameUI arrow_none"},
      {"a room without its picture", {"bg99", {}, {}}, "Prefabs/BG/bg99 bg99(Clone) texture: names no picture"},
      {"parts that draw no art", {"bg07", {}, artless}, ""},
  };
  for (const auto& k : cases) {
    // Stage3 is Check's default, repeated here only to reach the parameter after it.
    auto report = Check(FixtureCopy("layouts"), kOpened, {"Stage3"}, {k.room});
    if (k.expected.empty()) {
      EXPECT_TRUE(report.findings.empty()) << k.what << "\n" << Joined(report.findings);
      continue;
    }
    // A wrong count is recorded and the loop goes on, where an ASSERT would leave the test and
    // hide the later cases. The continue also keeps findings[0] from being read when there is
    // none.
    if (report.findings.size() != 1) {
      ADD_FAILURE() << k.what << ": one finding expected\n" << Joined(report.findings);
      continue;
    }
    EXPECT_NE(report.findings[0].find(k.expected), std::string::npos) << k.what << ": " << report.findings[0];
  }
}

}  // namespace
