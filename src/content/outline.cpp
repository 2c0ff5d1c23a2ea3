/*
 * Prints one table's conversations as readable text. OutlineTable checks the name against the
 * folder's list, parses the file and hands the rows to a short-lived Outline. That object collects
 * the hook notes when it is built and the openers when printing begins, because a conversation may
 * be opened from a row that comes later in the table. Each conversation is then written with its
 * openers and rows first, and its effects and calls after them.
 */
#include "content/outline.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <vector>

#include "engine/web.hpp"
#include "foundation/csv.hpp"
#include "stage/stage_base.hpp"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr size_t kFirstWords = 24;  // characters of a row's text shown


// The first characters of the text on one line; UTF-8 sequences are kept whole.
std::string FirstWords(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  size_t chars = 0, at = 0;
  // Each pass takes one lead byte and then its continuation bytes, those of the form 10xxxxxx, so
  // a three-byte character counts once and is never cut in the middle.
  while (at < text.size() && chars < kFirstWords) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    ++chars;
  }
  // A text of exactly 24 characters leaves `at` at its end and gets no ellipsis; a 25th character
  // brings one.
  return at < text.size() ? text.substr(0, at) + "…" : text;
}

// A folder that cannot be opened gives an empty list, since the error code keeps the iterator's
// constructor from throwing.
std::vector<std::string> TablesIn(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".csv") names.push_back(entry.path().stem().string());
  // Directory order is unspecified; sorting keeps the list in the error message the same from run
  // to run.
  std::sort(names.begin(), names.end());
  return names;
}


std::string Join(const std::vector<std::string>& parts, const char* between) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : between) + p;
  return out;
}

class Outline {
 public:
  // A story's notes take the place of the stage's notes. The built-in ends go last, and Note takes
  // the first match, so a table's own note wins over a built-in one of the same name.
  Outline(const ContentSources& sources, std::string table) : sources_(sources), table_(std::move(table)) {
    auto story = sources_.stories.find(table_);
    story_ = story != sources_.stories.end() ? &story->second : nullptr;
    notes_ = story_ ? story_->notes : StageHookNotes(table_);
    const auto& ends = BuiltInEnds();
    notes_.insert(notes_.end(), ends.begin(), ends.end());
  }

  void Print(const ConversationTable& conversations, size_t rows, std::ostream& out) {
    CollectOpeners(conversations);
    out << table_ << ".csv: " << conversations.size() << " conversations, " << rows << " rows\n";
    for (const auto& [index, list] : conversations) PrintConversation(index, list, out);
  }

 private:
  // Who opens each index: what code records, the rooms' notices, the table's own rows.
  void CollectOpeners(const ConversationTable& conversations) {
    // The three sources are appended in the order in which the openers are printed. Nothing is
    // cleared first, so this must run only once per object.
    for (const auto& o : sources_.opened)
      if (o.table == table_) openers_[o.index].push_back(o.where);
    for (const auto& o : LayoutNotices(sources_.rooms))
      if (o.table == table_) openers_[o.index].push_back(o.where);
    // Rows count from 1, as in the printed conversations: the third row of "5" with Parameter "7"
    // adds "[5] row 3" to the openers of "7".
    for (const auto& [index, list] : conversations)
      for (size_t r = 0; r < list.size(); ++r)
        if (CellText(*list[r], "CallFunc") == "ShowConversationAtIndex" && !CellText(*list[r], "Parameter").empty())
          openers_[CellText(*list[r], "Parameter")].push_back("[" + index + "] row " + std::to_string(r + 1));
  }

  std::string Note(const std::string& name) const {
    for (const auto& note : notes_)
      if (name == note.hook) return note.what;
    return {};
  }

  // ShowConversationAtIndex is answered before the notes are searched, because its useful detail
  // is the row's Parameter. Other names without a note are still printed, marked as such.
  std::string Call(const Row& row, std::string_view column) const {
    std::string name = CellText(row, column);
    if (name == "ShowConversationAtIndex") return name + " \"" + CellText(row, "Parameter") + "\": opens it";
    std::string note = Note(name);
    return name + (note.empty() ? " (no note)" : ": " + note);
  }

  static std::vector<std::string> Effects(const Row& row) {
    std::vector<std::string> out;
    std::string effect = CellText(row, "AnimationEffect"), room = CellText(row, "Img_Background");
    std::string bgm = CellText(row, "BGM"), sound = CellText(row, "SoundEffect"), front = CellText(row, "Img_Front");
    // "2" in the BGM cell is a stop command, not a track, so it must be tested before the cell is
    // printed as music.
    if (bgm == "2") out.push_back("all audio stops");
    else if (!bgm.empty()) out.push_back("music " + bgm);
    if (!sound.empty()) out.push_back("sound " + sound);
    if (!front.empty()) out.push_back("front " + front);
    if (effect == "1") out.push_back("shake");
    // With Timer "0.5" and room "bg03", effect "2" gives the single entry "fade to black over 0.5
    // s, then room bg03", while effect "3" gives the white fade and "room bg03" as two entries.
    std::string fade;
    if (effect == "2" || effect == "3")
      fade = std::string("fade to ") + (effect == "2" ? "black" : "white") + " over " + CellText(row, "Timer") + " s";
    // The room comes in behind the black fade; else at once (the start row).
    if (!fade.empty()) out.push_back(fade + (effect == "2" && !room.empty() ? ", then room " + room : ""));
    if (!room.empty() && (effect != "2")) out.push_back("room " + room);
    return out;
  }

  void PrintConversation(const std::string& index, const RowList& list, std::ostream& out) {
    // A copy, so that the start label added below stays out of the collected openers. An index
    // that nobody opens yields an empty list here.
    std::vector<std::string> by = openers_[index];
    // Conversation "0" of a stage's or a story's own table holds the row its start plays.
    bool start = index == "0" && (story_ || table_.rfind("Stage", 0) == 0);
    if (start) by.insert(by.begin(), story_ ? "the story's start" : "the stage's start");
    out << "\n[" << index << "] " << list.size() << (list.size() == 1 ? " row" : " rows") << "; opened by "
        << (by.empty() ? std::string("nothing recorded") : Join(by, ", ")) << "\n";
    // Filled while the rows are printed and written out after them; each entry begins with its row
    // number so that it can be matched to its row.
    std::vector<std::string> effects, nexts, calls;
    for (size_t r = 0; r < list.size(); ++r) {
      const Row& row = *list[r];
      std::string n = std::to_string(r + 1);
      std::string text = CellText(row, "Sentence"), plate = CellText(row, "Name");
      // Plate "0" stands for a row without a speaker, so no name or colon is put before its text.
      std::string speaker = plate == "0" ? std::string() : NamePlateText(plate) + ": ";
      out << "  " << n << " " << (text.empty() ? std::string("(no text)") : speaker + FirstWords(text)) << "\n";
      for (const auto& e : Effects(row)) effects.push_back(n + " " + e);
      std::string next = CellText(row, "Next");
      // Empty cells and "End" are skipped, so the Next lines show only calls.
      if (!next.empty() && next != "End") nexts.push_back(n + " " + Call(row, "Next"));
      if (!CellText(row, "CallFunc").empty()) calls.push_back(n + " " + Call(row, "CallFunc"));
    }
    if (!effects.empty()) out << "  effects: " << Join(effects, "; ") << "\n";
    for (const auto& line : nexts) out << "  Next: " << line << "\n";
    for (const auto& line : calls) out << "  CallFunc: " << line << "\n";
  }

  // Held by reference, as is the story pointer into it, so the sources must outlive this object.
  const ContentSources& sources_;
  std::string table_;
  const StoryTable* story_ = nullptr;
  std::vector<HookNote> notes_;
  std::map<std::string, std::vector<std::string>> openers_;
};

}  // namespace

bool OutlineTable(const ContentSources& sources, const std::string& table, std::ostream& out, std::string& error) {
  fs::path dir = fs::path(sources.assetsDir) / "CsvJP";
  auto tables = TablesIn(dir);
  // Only a name from the folder's own list becomes a path.
  if (std::find(tables.begin(), tables.end(), table) == tables.end()) {
    error = "no table " + table + " in " + dir.string();
    if (!tables.empty()) error += " (tables: " + Join(tables, ", ") + ")";
    return false;
  }
  // A listed file can still fail to open, so this failure has a message of its own; `error` is
  // written only when the result is false.
  auto text = engine::ReadFile((dir / (table + ".csv")).string());
  if (!text) {
    error = "cannot read " + (dir / (table + ".csv")).string();
    return false;
  }
  RowList rows = CsvReader::Parse(*text);
  Outline(sources, table).Print(ConversationTable::FromRows(rows), rows.size(), out);
  return true;
}

}  // namespace game
