/*
 * Checks the conversation tables, pictures and sound names against what the world, the stages and
 * the sound list can resolve, without playing a conversation. CheckContent builds a Checker for
 * one run, which gathers the stages' callable methods, reads the CSV tables into memory, and then
 * proves cells, stories, opened indices and room pictures. Later steps read what earlier ones
 * stored, so the order in Run matters. A problem is recorded as a line in the report and the run
 * goes on; findings are faults in the content, notes tell what was left unproven.
 */
#include "content/checker.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <sstream>

#include "engine/game_object.hpp"
#include "engine/web.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "foundation/csv.hpp"
#include "stage/script_set.hpp"
#include "stage/stage_base.hpp"
#include "stage/views/character_animation_base.hpp"

namespace game {

// CheckCells accepts a call named here without looking for a stage method, except in a story's
// table. The list is built on first use and lives until the program ends, so references to it stay
// valid.
const std::vector<HookNote>& BuiltInEnds() {
  static const std::vector<HookNote> ends = {
      {"ShowAndClose", "the window closes, back to the room's navigation bar if it has one"},
      {"HideAll", "the front image and the bottom views hidden"},
      {"StageClear", "the stage-clear screen"},
      {"GetEDItem", "the ED item's zoom goes, its pop-up comes"},
      {"ShowAllLast", "the bars hidden, then the stage's method of that name"},
  };
  return ends;
}

bool IsBuiltInEnd(std::string_view call) {
  const auto& ends = BuiltInEnds();
  return std::any_of(ends.begin(), ends.end(), [call](const HookNote& end) { return call == end.hook; });
}

// Empty, so passing it on as the tables still to come excuses none: CheckOpened lets an index pass
// only when its table is listed and has no file.
const std::vector<std::string>& TablesNotYetWritten() {
  static const std::vector<std::string> tables = {};
  return tables;
}

namespace {

namespace fs = std::filesystem;

// The columns a table's header names: the engines' own, without the one they add to notices.
constexpr std::span<const std::string_view> kColumns{kColumnNames.data(), kTableColumns};

constexpr const char* kOpenByParameter = "ShowConversationAtIndex";
// Stage numbers run from 0 to kStages - 1. OwnersOf reads the number from a single digit, so more
// than 10 stages would need another way to read table names.
constexpr int kStages = 8;

// rows refers to Row objects reached through parsed, so the two must stay together: drop or refill
// parsed and the references dangle. indices takes in every parsed row, also those left out of rows
// for a wrong number of cells, so opening such a conversation brings no second finding.
struct Table {
  std::string name;  // "Stage1"
  std::string file;  // "Stage1.csv"
  RowList parsed;    // every row as the game reads it
  struct Line {
    int number;  // 1-based line in the file
    const Row& row;
  };
  std::vector<Line> rows;  // the rows with a cell for each column, to be checked cell by cell
  std::set<std::string, std::less<>> indices;
};

// Findings are single lines, so a line break inside a cell is shown as @.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) out += c == '\n' ? '@' : c;
  return out + "\"";
}


bool ReadText(const fs::path& path, std::string& text) {
  auto bytes = engine::ReadFile(path.string());
  if (!bytes) return false;
  text = std::move(*bytes);
  // A BOM left in place would become part of the first header cell, and that column's name would
  // no longer match.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return true;
}

// found tells a missing list from an empty one. The set is empty in both cases, so the sounds that
// tables name are then reported one by one as well.
std::set<std::string, std::less<>> ReadSoundList(const fs::path& path, bool& found) {
  std::set<std::string, std::less<>> names;
  std::string text;
  found = ReadText(path, text);
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    names.insert(line.substr(start));
  }
  return names;
}

// Where the text stops being UTF-8 (a stray byte, a cut or overlong sequence, a surrogate, a code
// point past U+10FFFF); npos when it is all UTF-8.
size_t InvalidUtf8At(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b = byte(i);
    if (b < 0x80) {
      ++i;
      continue;
    }
    // The lead byte fixes the length. C0 and C1 could only begin overlong forms, F5 and up only
    // code points out of range, and 80 to BF are no leads, so they give 0. For "a" followed by a
    // lone C3, i is 1 and 1 + 2 exceeds the size of 2, so 1 is returned.
    size_t length = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return i;
    unsigned char lo = 0x80, hi = 0xBF;  // the second byte's range, narrower after some leads
    // After E0 a byte below A0 would be overlong, after ED one above 9F a surrogate, after F0 one
    // below 90 overlong, and after F4 one above 8F too large a code point. Third and fourth bytes
    // keep the full range.
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return i;
    for (size_t k = 2; k < length; ++k)
      if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return i;
    i += length;
  }
  return std::string_view::npos;
}

std::string Bytes(size_t n) { return std::to_string(n) + " bytes"; }

// The header must name the 17 columns; every row must have a cell for each of them, in UTF-8 and
// within the bounds the engines play; the rows of a conversation must stand together.
void ReadTable(const fs::path& path, Table& table, std::vector<std::string>& findings) {
  std::string text;
  if (!ReadText(path, text)) {
    findings.push_back(table.file + ": cannot be read");
    return;
  }
  // This return and the one above leave the table without rows or indices, yet LoadTables still
  // stores it. An index opened from it is therefore reported as absent from the table, not the
  // table as absent.
  if (text.size() > TableLimits::kMaxTableBytes) {
    findings.push_back(table.file + ": " + Bytes(text.size()) +
                       ", over the 16 MiB a table may hold; the game refuses it");
    return;
  }
  auto lines = CsvReader::SplitLines(text);
  auto header = CsvReader::SplitCells(lines[0]);
  std::vector<std::string> names(header.begin(), header.end());
  for (std::string_view column : kColumns)
    if (std::count(names.begin(), names.end(), column) != 1)
      findings.push_back(table.file + ":1: the header needs the column " + Quoted(column) + " exactly once");
  if (names.size() != kColumns.size())
    findings.push_back(table.file + ":1: the header has " + std::to_string(names.size()) + " columns, not " +
                       std::to_string(kColumns.size()));

  std::set<int> whole;  // the lines with a cell for each column
  for (size_t i = 0; i < lines.size(); ++i) {
    auto cells = CsvReader::SplitCells(lines[i]);
    int number = static_cast<int>(i) + 1;
    for (size_t j = 0; j < cells.size(); ++j) {
      // Tested before the skips below, so the header and lines with an empty first cell are
      // covered too. A cell gets at most one finding, at its first bad byte counted from 1.
      size_t bad = InvalidUtf8At(cells[j]);
      if (bad == std::string_view::npos) continue;
      std::string column = i == 0 ? "header cell " + std::to_string(j + 1)
                           : j < names.size() ? names[j]
                                              : "cell " + std::to_string(j + 1);
      findings.push_back(table.file + ":" + std::to_string(number) + " " + column + ": not UTF-8 (byte " +
                         std::to_string(bad + 1) + " of the cell)");
    }
    if (i == 0 || cells[0].empty()) continue;  // the reader skips these lines
    if (cells.size() != kColumns.size()) {
      // Its cells stand under the wrong columns: checking them would only repeat this finding.
      findings.push_back(table.file + ":" + std::to_string(number) + ": " + std::to_string(cells.size()) +
                         " cells, a row needs " + std::to_string(kColumns.size()));
      continue;
    }
    whole.insert(number);
  }

  // The text is parsed again the game's way; the split above served only the shape checks. Line
  // numbers join the two results, so row->line() must count as number does.
  table.parsed = CsvReader::Parse(text);
  // The lines of each conversation's first run of rows: a later run is joined to it when played.
  struct Run {
    int first, last;
  };
  std::map<std::string, Run, std::less<>> firstRuns;
  std::string previous;
  bool inFirstRun = false;
  for (const auto& row : table.parsed) {
    std::string index = CellText(*row, "Index");
    std::string at = table.file + ":" + std::to_string(row->line());
    table.indices.insert(index);
    // previous starts empty, so the first row needs its own test: an empty Index there would
    // otherwise pass for a continuation and never be entered.
    if (row == table.parsed.front() || index != previous) {
      auto [run, isNew] = firstRuns.try_emplace(index, Run{row->line(), row->line()});
      inFirstRun = isNew;
      if (!isNew) {
        const Run& earlier = run->second;
        std::string lines = earlier.first == earlier.last
                                ? "line " + std::to_string(earlier.first)
                                : "lines " + std::to_string(earlier.first) + "-" + std::to_string(earlier.last);
        findings.push_back(at + " Index " + Quoted(index) + ": conversation " + Quoted(index) + " already stands at " +
                           lines + "; the game joins these rows to it, so a conversation's rows must stand together");
      }
    } else if (inFirstRun) {
      firstRuns.find(index)->second.last = row->line();
    }
    previous = index;
    // Rows with a wrong cell count have taken part in the run tracking; from here on only whole
    // rows are looked at.
    if (!whole.count(row->line())) continue;
    table.rows.push_back({row->line(), *row});
    for (size_t id = 0; id < kTableColumns; ++id) {
      Column column = Column::At(id);
      size_t size = row->Get(column).size();
      if (size > TableLimits::kMaxCellBytes)
        findings.push_back(at + " " + std::string(column.name()) + ": " + Bytes(size) +
                           ", more than a screen of text (" + Bytes(TableLimits::kMaxCellBytes) + " at most)");
    }
    std::string timer = CellText(*row, "Timer");
    auto seconds = TimerSeconds(timer);
    if (!timer.empty() && (!seconds || *seconds < 0 || *seconds > TableLimits::kMaxTimerSeconds))
      findings.push_back(at + " Timer " + Quoted(timer) + ": a fade takes a decimal number of seconds from 0 to " +
                         TimerBoundText());
  }
}

// The stages whose allow-lists a table's calls must be in: its own stage, or every stage for the
// common notices. Empty: the table has no stage script to call.
std::vector<int> OwnersOf(const std::string& table, const std::map<int, const engine::MethodTable*>& methods) {
  if (table == "Common") {
    std::vector<int> all;
    for (const auto& [n, _] : methods) all.push_back(n);
    return all;
  }
  if (table == "trueend") return {7};
  // "Stage1" gives {1}; "Stage8" fails, as '8' is not below '0' + 8, and falls to the empty
  // result.
  if (table.size() == 6 && table.rfind("Stage", 0) == 0 && table[5] >= '0' && table[5] < '0' + kStages)
    return {table[5] - '0'};
  return {};
}

// Good for one Run, since the report is moved out at its end. The world and the sources are held
// by reference and must outlive the checker; objects it puts into the world are destroyed before
// Run returns.
class Checker {
 public:
  Checker(engine::World& world, const ContentSources& sources) : world_(world), sources_(sources) {}

  ContentReport Run() {
    CollectMethods();
    LoadTables();
    bool soundList = false;
    sounds_ = ReadSoundList(fs::path(sources_.assetsDir) / "art" / "sounds.txt", soundList);
    if (!soundList) Find("art/sounds.txt: missing; no sound name can be proven");
    for (const auto& [name, table] : tables_) {
      CheckCells(table);
      if (auto story = sources_.stories.find(name); story != sources_.stories.end()) CheckStory(table, story->second);
    }
    for (const auto& [name, story] : sources_.stories)
      if (!tables_.count(name)) Find(name + ".csv: missing; a gallery story plays it");
    CheckOpened();
    CheckRoomLayouts();
    CheckTemplatesWithoutLayout();
    // Destroyed last: methods_ and commonFallback_ hold pointers obtained from components on
    // scratch_, and the cell checks go through them.
    if (scratch_) world_.Destroy(scratch_);
    return std::move(report_);
  }

 private:
  void Find(std::string line) { report_.findings.push_back(std::move(line)); }

  void CollectMethods() {
    scratch_ = world_.CreateObject("ContentCheck");
    scratch_->SetActive(false);
    for (int n = 0; n < kStages; ++n) {
      // A number without a registered stage stays out of methods_; CheckCall reports the gap when
      // that stage's own table makes a call. The stages are created just for their method tables,
      // on an object switched off beforehand.
      if (!StageRegistry::Has(n)) continue;
      if (auto* stage = StageRegistry::Create(n, *scratch_)) methods_[n] = &stage->Methods();
    }
    // With no stage written yet, the common notices can still only call the engine's own methods.
    if (methods_.empty()) commonFallback_ = &scratch_->AddComponent<StageBase>()->Methods();
  }

  void LoadTables() {
    fs::path dir = fs::path(sources_.assetsDir) / "CsvJP";
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".csv") files.push_back(entry.path());
    // No folder is no table; indices that code opens from them are still proven below.
    if (ec && fs::exists(dir)) Find("CsvJP: cannot list " + dir.string());
    // Directory order is unspecified; sorting keeps the findings in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
      Table table;
      table.name = path.stem().string();
      table.file = path.filename().string();
      ReadTable(path, table, report_.findings);
      ++report_.tables;
      report_.rows += table.rows.size();
      tables_[table.name] = std::move(table);
    }
  }

  // A method without arguments that data can reach by name on every stage that opens the table.
  void CheckCall(const Table& table, const std::string& where, const std::string& name) {
    // A story's table is judged by its player's methods alone, whatever stage its name might
    // match. A story without a method table fails each call that reaches this point.
    if (auto story = sources_.stories.find(table.name); story != sources_.stories.end()) {
      if (!story->second.methods || !story->second.methods->Find(name, engine::ArgKind::None))
        Find(where + " " + Quoted(name) + ": the story's player has no method of that name");
      return;
    }
    auto owners = OwnersOf(table.name, methods_);
    if (owners.empty() && table.name == "Common" && commonFallback_) {
      if (!commonFallback_->Find(name, engine::ArgKind::None))
        Find(where + " " + Quoted(name) + ": no stage method of that name");
      return;
    }
    if (owners.empty()) {
      // The gallery's stories play their own tables with their own player.
      if (unproven_.insert(table.name).second)
        report_.notes.push_back(table.file + ": calls not proven, no stage script plays this table");
      return;
    }
    // The name must exist on each owner: a call in Common that two registered stages lack gives
    // two findings.
    for (int n : owners) {
      auto it = methods_.find(n);
      if (it == methods_.end()) {
        Find(where + " " + Quoted(name) + ": no stage script registered for stage " + std::to_string(n));
      } else if (!it->second->Find(name, engine::ArgKind::None)) {
        Find(where + " " + Quoted(name) + ": no method of that name in Stage" + std::to_string(n));
      }
    }
  }

  void CheckCells(const Table& table) {
    for (const auto& [number, row] : table.rows) {
      auto at = [&](const char* column) { return table.file + ":" + std::to_string(number) + " " + column; };
      std::string call = CellText(row, "CallFunc"), parameter = CellText(row, "Parameter");
      // Three cases: the open call needs an index in Parameter, a built-in end passes, and another
      // name must be a method. The index must stand in the same table; for Common only its
      // presence is tested. A story knows one built-in end, so HideAll in its table is looked up
      // among the player's methods.
      if (call == kOpenByParameter) {
        if (parameter.empty()) {
          Find(at("CallFunc") + " " + Quoted(call) + ": needs the index to open in Parameter");
        } else if (table.name != "Common" && !table.indices.count(parameter)) {
          Find(at("Parameter") + " " + Quoted(parameter) + ": no such index in " + table.name);
        }
      } else if (!call.empty() &&
                 (sources_.stories.count(table.name)
                      ? call != "ShowAndClose"  // the story player's one built-in end
                      : !IsBuiltInEnd(call))) {
        CheckCall(table, at("CallFunc"), call);
        if (!parameter.empty())
          Find(at("Parameter") + " " + Quoted(parameter) + ": a parameter makes the call of " + Quoted(call) +
               " do nothing");
      }
      std::string next = CellText(row, "Next");
      if (!next.empty() && next != "End") CheckCall(table, at("Next"), next);

      std::string background = CellText(row, "Img_Background");
      if (!background.empty() && !world_.HasTemplate("Prefabs/BG/" + background))
        Find(at("Img_Background") + " " + Quoted(background) + ": no room template Prefabs/BG/" + background);
      std::string front = CellText(row, "Img_Front");
      if (!front.empty()) {
        // The cell may list several pictures: "a,b" is looked up as a and as b, with a finding for
        // each that does not load. Blanks are not trimmed.
        std::stringstream paths(front);
        for (std::string path; std::getline(paths, path, ',');)
          if (!world_.resources().LoadTexture(path))
            Find(at("Img_Front") + " " + Quoted(path) + ": not a texture of the art manifest");
      }
      CheckPortrait(row, at);
      for (const char* column : {"BGM", "SoundEffect"}) {
        std::string sound = CellText(row, column);
        // The value "2" is not looked up as a sound name under BGM; under SoundEffect it is.
        if (sound.empty() || (sound == "2" && std::string_view(column) == "BGM")) continue;
        if (!sounds_.count(sound)) Find(at(column) + " " + Quoted(sound) + ": not in the sound list");
      }
    }
  }

  // The story player's own rules: its first rows play nothing, and it has no navigation to return to.
  void CheckStory(const Table& table, const StoryTable& story) {
    for (const auto& index : story.indices)
      if (!table.indices.count(index)) Find(table.file + ": no conversation " + Quoted(index) + "; the story needs it");
    std::set<std::string> seen;
    for (const auto& [number, row] : table.rows) {
      std::string at = table.file + ":" + std::to_string(number);
      std::string index = CellText(row, "Index"), call = CellText(row, "CallFunc");
      // The insert succeeds on the first row of each Index, so the silence rule holds for the
      // start of each conversation, not just of the table.
      if (seen.insert(index).second)
        for (const char* column : {"BGM", "SoundEffect"})
          if (!CellText(row, column).empty())
            Find(at + " " + column + " " + Quoted(CellText(row, column)) + ": a story's first row plays no sound or music");
      if (call == "ShowAndClose")
        Find(at + " CallFunc \"ShowAndClose\": the story has no navigation; it would stall there");
      std::string room = CellText(row, "Img_Background");
      bool startRow = index == "0";
      for (const auto& rule : story.roomHooks) {
        // Naming the room is not enough: the row must also belong to conversation "0" or carry
        // effect "2". A row of conversation "3" that names the room without that effect and calls
        // the hook is reported.
        bool brings = room == rule.room && (startRow || CellText(row, "AnimationEffect") == "2");
        if (call == rule.hook && !brings)
          Find(at + " CallFunc " + Quoted(call) + ": the row must bring in room " + rule.room +
               " (effect \"2\" with Img_Background " + Quoted(rule.room) + ")");
        // The reverse direction, for rules marked only: a row showing this room must call the
        // hook, so another call or an empty cell is a finding.
        if (rule.only && room == rule.room && call != rule.hook)
          Find(at + " Img_Background " + Quoted(room) + ": shown only on the way into " + rule.hook);
      }
    }
  }

  template <class At>
  void CheckPortrait(const Row& row, const At& at) {
    std::string character = CellText(row, "Character"), face = CellText(row, "Img_Face");
    if (character.empty() || (face != "1" && face != "2")) return;  // no portrait drawn
    bool stand = face == "1";
    std::string atlas = CharacterAtlasPath(character, stand);
    if (atlas.empty()) {
      Find(at("Character") + " " + Quoted(character) + ": no such character (1 to 4)");
      return;
    }
    std::string pose = CellText(row, "Img_Pose");
    // With face 1, body 2 and pose 3 the names are chara_body_2, chara_eye_1 and chara_face_3.
    // With face 2 the body cell is not used and the last name is w_chara_face_3. Missing ones
    // gather into a single finding for the row.
    std::vector<std::string> sprites =
        stand ? std::vector<std::string>{"chara_body_" + CellText(row, "Img_Body"), "chara_eye_1", "chara_face_" + pose}
              : std::vector<std::string>{"w_chara", "w_chara_eye_1", "w_chara_face_" + pose};
    std::string missing;
    for (const auto& sprite : sprites)
      if (!world_.resources().HasSprite(atlas, sprite)) missing += " " + sprite;
    if (!missing.empty())
      Find(at("Character") + " " + Quoted(character) + ": portrait sprites of " + atlas + " not in the art manifest:" +
           missing);
  }

  void CheckOpened() {
    const auto& later = sources_.notYetWritten;
    std::set<std::string> skippedTables, staleListed;
    int skipped = 0;
    // A copy, because the room notices are appended and the sources are const.
    std::vector<OpenedIndex> opened = sources_.opened;
    // A room part's taps show its notice.
    for (auto& notice : LayoutNotices(sources_.rooms)) opened.push_back(std::move(notice));
    for (const auto& o : opened) {
      bool notYet = std::find(later.begin(), later.end(), o.table) != later.end();
      auto it = tables_.find(o.table);
      if (it == tables_.end()) {
        // A table without a file is excused when listed as still to come. Once the file exists,
        // the listing itself is reported, once per table, and its indices are proven like the
        // others.
        if (notYet) {
          ++skipped;
          skippedTables.insert(o.table);
        } else {
          Find(o.where + " opens " + o.table + " " + Quoted(o.index) + ": no table " + o.table + ".csv");
        }
        continue;
      }
      if (notYet && staleListed.insert(o.table).second)
        Find(o.table + ".csv is shipped but still listed among the tables not yet written");
      if (!it->second.indices.count(o.index))
        Find(o.where + " opens " + o.table + " " + Quoted(o.index) + ": no such index in " + it->second.file);
    }
    if (skipped > 0) {
      // Three openings into two absent tables A and B give one note with the count 3 and the names
      // (A, B); the set drops repeats and sorts.
      std::string names;
      for (const auto& t : skippedTables) names += (names.empty() ? "" : ", ") + t;
      report_.notes.push_back(std::to_string(skipped) + " opened indices let pass: their tables are not written yet (" +
                              names + ")");
    }
  }

  // The rooms' own pictures: each room's base picture and every sprite of its layout are in the
  // art manifest. Findings name the part as the room's copy does.
  void CheckRoomLayouts() {
    for (const auto& layout : sources_.rooms) {
      std::string path = std::string("Prefabs/BG/") + layout.room, copy = std::string(layout.room) + "(Clone)";
      if (!world_.resources().LoadTexture(std::string("BG/") + layout.room))
        Find(path + " " + copy + " texture: names no picture of the art manifest");
      for (room::Parts parts : {layout.shared, layout.own})
        for (const auto& part : parts) {
          if (part.kind != room::Kind::Sprite || !*part.sprite || world_.resources().HasSprite(part.atlas, part.sprite))
            continue;
          Find(path + " " + copy + "/" + part.name + " sprite " + part.atlas + " " + part.sprite +
               ": not in the art manifest");
        }
    }
  }

  // A template under the rooms' names that no layout describes (a stage's full-screen scene, as
  // bg29) is proven as it is built: every sprite and texture of it in the art manifest.
  void CheckTemplatesWithoutLayout() {
    std::set<std::string> laid;
    for (const auto& layout : sources_.rooms) laid.insert(layout.room);
    std::vector<std::string> rooms = {"bgBlack"};
    // Names have two digits: 7 gives bg07 and 42 gives bg42. Names without a template are passed
    // over further down.
    for (int n = 0; n < 100; ++n) rooms.push_back((n < 10 ? "bg0" : "bg") + std::to_string(n));
    for (const auto& room : rooms) {
      std::string path = "Prefabs/BG/" + room;
      if (laid.count(room) || !world_.HasTemplate(path)) continue;
      // Sprites and textures are read from live components, so the template has to be
      // instantiated. Each instance is destroyed before the next is made, which keeps them from
      // piling up in the world.
      auto* instance = world_.Instantiate(path);
      if (!instance) continue;
      for (auto* sprite : instance->GetComponentsInChildren<engine::Sprite>(true)) {
        if (sprite->spriteName.empty() || world_.resources().HasSprite(sprite->atlas, sprite->spriteName)) continue;
        Find(path + " " + sprite->gameObject()->path() + " sprite " + sprite->atlas + " " + sprite->spriteName +
             ": not in the art manifest");
      }
      // A texture keeps no name it could not load, so an empty one is the trace of a missing picture.
      for (auto* texture : instance->GetComponentsInChildren<engine::Texture>(true))
        if (!texture->mainTexture())
          Find(path + " " + texture->gameObject()->path() + " texture: names no picture of the art manifest");
      world_.Destroy(instance);
    }
  }

  engine::World& world_;
  const ContentSources& sources_;
  ContentReport report_;
  engine::GameObject* scratch_ = nullptr;
  std::map<int, const engine::MethodTable*> methods_;
  // Set only when no stage is registered and null otherwise, hence the test in CheckCall.
  const engine::MethodTable* commonFallback_ = nullptr;
  std::map<std::string, Table> tables_;
  std::set<std::string, std::less<>> sounds_;
  // Tables already noted as unproven, so the note comes once per table and not once per call.
  std::set<std::string> unproven_;
};

}  // namespace

ContentReport CheckContent(engine::World& world, const ContentSources& sources) {
  return Checker(world, sources).Run();
}

}  // namespace game
