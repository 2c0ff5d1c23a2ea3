#include "content/checker.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "engine/game_object.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "foundation/csv.hpp"
#include "stage/script_set.hpp"
#include "stage/stage_base.hpp"
#include "stage/views/character_animation_base.hpp"

namespace game {

const std::vector<std::string>& TablesNotYetWritten() {
  static const std::vector<std::string> tables = {};
  return tables;
}

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 17> kColumns = {
    "Index", "Img_Background", "BGM",      "SoundEffect", "Img_Front", "Character",
    "Img_Body", "Img_Pose",   "Img_Face", "Sentence",    "WordsColor", "Name",
    "Next",  "CallFunc",      "Parameter", "AnimationEffect", "Timer"};

// End actions the conversation engine runs itself rather than by name.
constexpr std::array<const char*, 5> kBuiltInEnds = {"ShowAndClose", "HideAll", "StageClear", "GetEDItem",
                                                     "ShowAllLast"};
constexpr const char* kOpenByParameter = "ShowConversationAtIndex";
constexpr int kStages = 8;

struct Table {
  std::string name;  // "Stage1"
  std::string file;  // "Stage1.csv"
  struct Line {
    int number;  // 1-based line in the file
    Row row;
  };
  std::vector<Line> rows;
  std::set<std::string, std::less<>> indices;
};

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) out += c == '\n' ? '@' : c;
  return out + "\"";
}

std::string Cell(const Row& row, std::string_view column) {
  auto it = row.find(column);
  return it == row.end() ? std::string() : it->second;
}

bool ReadText(const fs::path& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  text.assign(std::istreambuf_iterator<char>(file), {});
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return true;
}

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

// The header must name the 17 columns; every row must have a cell for each of them.
void ReadTable(const fs::path& path, Table& table, std::vector<std::string>& findings) {
  std::string text;
  if (!ReadText(path, text)) {
    findings.push_back(table.file + ": cannot be read");
    return;
  }
  auto lines = CsvReader::SplitLines(text);
  if (lines.empty()) {
    findings.push_back(table.file + ": empty");
    return;
  }
  auto header = CsvReader::SplitCells(lines[0]);
  std::vector<std::string> names(header.begin(), header.end());
  for (const char* column : kColumns)
    if (std::count(names.begin(), names.end(), column) != 1)
      findings.push_back(table.file + ":1: the header needs the column " + Quoted(column) + " exactly once");
  if (names.size() != kColumns.size())
    findings.push_back(table.file + ":1: the header has " + std::to_string(names.size()) + " columns, not " +
                       std::to_string(kColumns.size()));
  for (size_t i = 1; i < lines.size(); ++i) {
    auto cells = CsvReader::SplitCells(lines[i]);
    if (cells.empty() || cells[0].empty()) continue;  // the reader skips these lines too
    int number = static_cast<int>(i) + 1;
    Row row;
    for (size_t j = 0; j < cells.size() && j < names.size(); ++j) row[names[j]] = CsvReader::CleanCell(cells[j]);
    table.indices.insert(Cell(row, "Index"));
    if (cells.size() != kColumns.size()) {
      // Its cells stand under the wrong columns: checking them would only repeat this finding.
      findings.push_back(table.file + ":" + std::to_string(number) + ": " + std::to_string(cells.size()) +
                         " cells, a row needs " + std::to_string(kColumns.size()));
      continue;
    }
    table.rows.push_back({number, std::move(row)});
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
  if (table.size() == 6 && table.rfind("Stage", 0) == 0 && table[5] >= '0' && table[5] < '0' + kStages)
    return {table[5] - '0'};
  return {};
}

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
    CheckRoomTemplates();
    if (scratch_) world_.Destroy(scratch_);
    return std::move(report_);
  }

 private:
  void Find(std::string line) { report_.findings.push_back(std::move(line)); }

  void CollectMethods() {
    scratch_ = world_.CreateObject("ContentCheck");
    scratch_->SetActive(false);
    for (int n = 0; n < kStages; ++n) {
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
      std::string call = Cell(row, "CallFunc"), parameter = Cell(row, "Parameter");
      if (call == kOpenByParameter) {
        if (parameter.empty()) {
          Find(at("CallFunc") + " " + Quoted(call) + ": needs the index to open in Parameter");
        } else if (table.name != "Common" && !table.indices.count(parameter)) {
          Find(at("Parameter") + " " + Quoted(parameter) + ": no such index in " + table.name);
        }
      } else if (!call.empty() &&
                 (sources_.stories.count(table.name)
                      ? call != kBuiltInEnds[0]  // the story player's one built-in end ("ShowAndClose")
                      : std::find(kBuiltInEnds.begin(), kBuiltInEnds.end(), call) == kBuiltInEnds.end())) {
        CheckCall(table, at("CallFunc"), call);
        if (!parameter.empty())
          Find(at("Parameter") + " " + Quoted(parameter) + ": a parameter makes the call of " + Quoted(call) +
               " do nothing");
      }
      std::string next = Cell(row, "Next");
      if (!next.empty() && next != "End") CheckCall(table, at("Next"), next);

      std::string background = Cell(row, "Img_Background");
      if (!background.empty() && !world_.HasTemplate("Prefabs/BG/" + background))
        Find(at("Img_Background") + " " + Quoted(background) + ": no room template Prefabs/BG/" + background);
      std::string front = Cell(row, "Img_Front");
      if (!front.empty()) {
        std::stringstream paths(front);
        for (std::string path; std::getline(paths, path, ',');)
          if (!world_.resources().LoadTexture(path))
            Find(at("Img_Front") + " " + Quoted(path) + ": not a texture of the art manifest");
      }
      CheckPortrait(row, at);
      for (const char* column : {"BGM", "SoundEffect"}) {
        std::string sound = Cell(row, column);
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
      std::string index = Cell(row, "Index"), call = Cell(row, "CallFunc");
      if (seen.insert(index).second)
        for (const char* column : {"BGM", "SoundEffect"})
          if (!Cell(row, column).empty())
            Find(at + " " + column + " " + Quoted(Cell(row, column)) + ": a story's first row plays no sound or music");
      if (call == "ShowAndClose")
        Find(at + " CallFunc \"ShowAndClose\": the story has no navigation; it would stall there");
      std::string room = Cell(row, "Img_Background");
      bool startRow = index == "0";
      for (const auto& rule : story.roomHooks) {
        bool brings = room == rule.room && (startRow || Cell(row, "AnimationEffect") == "2");
        if (call == rule.hook && !brings)
          Find(at + " CallFunc " + Quoted(call) + ": the row must bring in room " + rule.room +
               " (effect \"2\" with Img_Background " + Quoted(rule.room) + ")");
        if (rule.only && room == rule.room && call != rule.hook)
          Find(at + " Img_Background " + Quoted(room) + ": shown only on the way into " + rule.hook);
      }
    }
  }

  template <class At>
  void CheckPortrait(const Row& row, const At& at) {
    std::string character = Cell(row, "Character"), face = Cell(row, "Img_Face");
    if (character.empty() || (face != "1" && face != "2")) return;  // no portrait drawn
    bool stand = face == "1";
    std::string atlas = CharacterAtlasPath(character, stand);
    if (atlas.empty()) {
      Find(at("Character") + " " + Quoted(character) + ": no such character (1 to 4)");
      return;
    }
    std::string pose = Cell(row, "Img_Pose");
    std::vector<std::string> sprites =
        stand ? std::vector<std::string>{"chara_body_" + Cell(row, "Img_Body"), "chara_eye_1", "chara_face_" + pose}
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
    for (const auto& o : sources_.opened) {
      bool notYet = std::find(later.begin(), later.end(), o.table) != later.end();
      auto it = tables_.find(o.table);
      if (it == tables_.end()) {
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
      std::string names;
      for (const auto& t : skippedTables) names += (names.empty() ? "" : ", ") + t;
      report_.notes.push_back(std::to_string(skipped) + " opened indices let pass: their tables are not written yet (" +
                              names + ")");
    }
  }

  // The rooms' own pictures: every sprite and texture of every room template is in the art manifest.
  void CheckRoomTemplates() {
    std::vector<std::string> rooms = {"bgBlack"};
    for (int n = 0; n < 100; ++n) {
      char room[8];
      std::snprintf(room, sizeof room, "bg%02d", n);
      rooms.push_back(room);
    }
    for (const auto& room : rooms) {
      std::string path = "Prefabs/BG/" + room;
      if (!world_.HasTemplate(path)) continue;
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
  const engine::MethodTable* commonFallback_ = nullptr;
  std::map<std::string, Table> tables_;
  std::set<std::string, std::less<>> sounds_;
  std::set<std::string> unproven_;
};

}  // namespace

ContentReport CheckContent(engine::World& world, const ContentSources& sources) {
  return Checker(world, sources).Run();
}

}  // namespace game
