#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// The columns the engines read: the 17 that every table text carries, then the marker that the
// engine adds to the rows of a notice, which no table text has.
inline constexpr std::array<std::string_view, 18> kColumnNames = {
    "Index",    "Img_Background", "BGM",      "SoundEffect", "Img_Front", "Character",       "Img_Body",
    "Img_Pose", "Img_Face",       "Sentence", "WordsColor",  "Name",      "Next",            "CallFunc",
    "Parameter", "AnimationEffect", "Timer",  "isCommom"};
inline constexpr size_t kTableColumns = 17;

// What a table may hold. A text past kMaxTableBytes is refused whole when loaded. The content
// checker holds every cell and every "Timer" to the other two; the engines cut a longer fade to
// the bound when they play it.
struct TableLimits {
  static constexpr size_t kMaxTableBytes = size_t{16} << 20;
  // About a thousand Japanese characters: a whole 640 x 1136 screen of text, where the window
  // shows four lines.
  static constexpr size_t kMaxCellBytes = 3072;
  // The longest fade the tables use is 1.5 s; a fade of up to 5 s still reads as one.
  static constexpr float kMaxTimerSeconds = 5.0f;
};

namespace detail {
// Not constexpr: a column name that is not in kColumnNames stops the compile where it calls this.
inline void NotAColumnName() {}
}  // namespace detail

// A column named in the code, as in Cell(row, "BGM"). The name is looked up while compiling, so
// a row finds the cell by position, and a misspelt name does not compile. Names known only at run
// time go through Row::Find.
class Column {
 public:
  consteval Column(const char* name) : id_(IdOf(name)) {}
  // The column at `id` in kColumnNames (below its size), for going over all of them.
  static constexpr Column At(size_t id) { return Column(static_cast<uint8_t>(id)); }

  constexpr size_t id() const { return id_; }
  constexpr std::string_view name() const { return kColumnNames[id_]; }
  constexpr bool operator==(const Column&) const = default;

 private:
  constexpr explicit Column(uint8_t id) : id_(id) {}
  static consteval uint8_t IdOf(std::string_view name) {
    for (size_t i = 0; i < kColumnNames.size(); ++i)
      if (kColumnNames[i] == name) return static_cast<uint8_t>(i);
    detail::NotAColumnName();
    return 0;
  }
  uint8_t id_;
};

// A table's header line: its column names as written, once for all of its rows.
class Header {
 public:
  Header() = default;
  explicit Header(std::vector<std::string> names);

  const std::vector<std::string>& names() const { return names_; }
  size_t size() const { return names_.size(); }
  // Where a row of `cells` cells keeps the column's cell: of two columns with one name the later
  // one that the row reaches. -1 when the row has no cell for it.
  int Position(Column column, size_t cells) const;
  int Position(std::string_view name, size_t cells) const;

 private:
  std::vector<std::string> names_;
  std::array<int, kColumnNames.size()> known_{};  // each known column's position, -1 when absent
  bool repeats_ = false;                          // a name stands twice: the row's length decides
};

struct Sheet;

// One line of a conversation table. Its cells stay in its table's one block of text; what the
// engines write (a played first row's music emptied, a notice's marker) is kept beside them.
// Rows are shared: the table, the queue and the current row all hold the same object, and a row
// keeps its table's text alive. A column the line has no cell for is absent, not empty.
class Row {
 public:
  // A row with no cells; it holds what is set.
  Row() = default;

  // The cell, empty when the row has none; good until the row's next Set.
  std::string_view Get(Column column) const;
  bool Has(Column column) const;
  // Writes the cell. A column the row lacks, even one its header does not name, joins the row.
  void Set(Column column, std::string text);
  // A cell by a name known only at run time (a script's argument, a table of other columns).
  std::optional<std::string_view> Find(std::string_view name) const;
  // Every column of the row with its cell: the header's in order, then those set beside them.
  std::vector<std::pair<std::string, std::string>> Cells() const;
  // The row's line in its table text, counted from 1 (the header); 0 for a row made by hand.
  int line() const { return static_cast<int>(line_); }

 private:
  friend class CsvReader;
  std::string_view CellAt(int position) const;
  const std::string* Written(Column column) const;

  const Sheet* sheet_ = nullptr;
  uint32_t first_ = 0;  // where its cells start in the sheet's list of cell bounds
  uint32_t cells_ = 0;  // the cells its line has, up to the header's count
  uint32_t line_ = 0;
  std::unique_ptr<std::vector<std::pair<Column, std::string>>> written_;
};

using RowPtr = std::shared_ptr<Row>;
using RowList = std::vector<RowPtr>;

// A cell by a name known only at run time, as text; empty when the row has none.
inline std::string CellText(const Row& row, std::string_view column) { return std::string(row.Find(column).value_or("")); }

// A "Timer" cell as seconds; none when it is not a decimal number.
std::optional<float> TimerSeconds(std::string_view text);
// The seconds a row's fade plays for, from its "Timer" text: 0 for a text that is no decimal
// number, TableLimits::kMaxTimerSeconds for a longer one; each of those with the line to log in
// `error` (left empty otherwise).
float FadeSeconds(const Row& row, std::string_view text, std::string& error);
// TableLimits::kMaxTimerSeconds as the messages write it ("5").
std::string TimerBoundText();

// Rows grouped by their "Index" cell; conversations keep the order in which their index first
// appears, and each keeps its rows in file order wherever they stand.
class ConversationTable {
 public:
  using Entry = std::pair<std::string, RowList>;

  static ConversationTable FromRows(const RowList& rows);

  // Appends the row to the conversation of its "Index" cell; false for a row without one.
  bool Add(const RowPtr& row);
  const RowList* Find(std::string_view index) const;
  RowList* Find(std::string_view index);
  bool Contains(std::string_view index) const { return Find(index) != nullptr; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<std::string> keys() const;
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::map<std::string, size_t, std::less<>> where_;
};

// A text resource already loaded.
struct TextAsset {
  std::string text;
};

// The table parser. Lines split at CR LF, LF CR, LF or CR; cells split at commas outside quotes
// (a comma splits when an even number of double quotes follows it to the end of the line). The
// header names the columns as written; cells lose their surrounding quotes and every backslash,
// and "@" becomes a line feed.
class CsvReader {
 public:
  static constexpr const char* SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  static constexpr const char* LINE_SPLIT_RE = "\\r\\n|\\n\\r|\\n|\\r";
  static constexpr char TRIM_CHARS[1] = {'"'};

  // Loads the text resource under the path (no extension) and parses it. A missing resource, or
  // one past TableLimits::kMaxTableBytes, gives no rows and a log line.
  static RowList Read(std::string_view path);
  static RowList Read(const TextAsset& asset);
  // The text of a table resource; none, with a log line, when it is missing or too large.
  static std::optional<std::string> LoadTableText(std::string_view path);
  // A text past the bound gives no rows (and a log line when a world is up).
  static RowList Parse(std::string_view text);

  // The cut, one piece at a time: f(line) for each line, f(cell) for each cell of a line.
  template <class F>
  static void ForEachLine(std::string_view text, F&& f);
  template <class F>
  static void ForEachCell(std::string_view line, F&& f);

  // The pieces of Parse as lists, for tests, the checker and the benchmark.
  static std::vector<std::string_view> SplitLines(std::string_view text);
  // Keeps trailing empty cells: "3,,," gives four cells.
  static std::vector<std::string_view> SplitCells(std::string_view line);
  static std::string CleanCell(std::string_view cell);
};

class CsvLoader {
 public:
  // The table "CsvJP/" + name.
  static RowList LoadCSVToDictionary(std::string_view name);
  // Every occurrence of the character becomes a line feed.
  static std::string TextReplacement(std::string_view text, char c);
};

// ---- the cut

namespace detail {
// The first c in [p, end), or end; memchr finds it many bytes at a time.
inline const char* NextOf(const char* p, const char* end, char c) {
  const void* at = p == end ? nullptr : std::memchr(p, c, static_cast<size_t>(end - p));
  return at ? static_cast<const char*>(at) : end;
}
inline size_t CountOf(const char* p, const char* end, char c) {
  size_t n = 0;
  for (p = NextOf(p, end, c); p != end; p = NextOf(p + 1, end, c)) ++n;
  return n;
}
}  // namespace detail

template <class F>
void CsvReader::ForEachLine(std::string_view text, F&& f) {
  const char* p = text.data();
  const char* end = p + text.size();
  // The next CR and the next LF, each looked for again only once passed.
  const char* cr = detail::NextOf(p, end, '\r');
  const char* lf = detail::NextOf(p, end, '\n');
  while (true) {
    const char* at = cr < lf ? cr : lf;
    f(std::string_view(p, static_cast<size_t>(at - p)));
    if (at == end) return;
    // CR LF and LF CR are one break each; a lone CR or LF is one too.
    p = at + 1;
    if (p != end && (*p == '\r' || *p == '\n') && *p != *at) ++p;
    if (cr < p) cr = detail::NextOf(p, end, '\r');
    if (lf < p) lf = detail::NextOf(p, end, '\n');
  }
}

template <class F>
void CsvReader::ForEachCell(std::string_view line, F&& f) {
  const char* p = line.data();
  const char* end = p + line.size();
  const char* start = p;
  size_t quotes = detail::CountOf(p, end, '"');
  if (quotes == 0) {
    for (p = detail::NextOf(p, end, ','); p != end; p = detail::NextOf(p + 1, end, ',')) {
      f(std::string_view(start, static_cast<size_t>(p - start)));
      start = p + 1;
    }
  } else {
    // A comma splits when the quotes after it are even, that is when the quotes before it have
    // the parity of the line's own count.
    bool outside = quotes % 2 == 0;
    for (; p != end; ++p) {
      if (*p == '"') {
        outside = !outside;
      } else if (*p == ',' && outside) {
        f(std::string_view(start, static_cast<size_t>(p - start)));
        start = p + 1;
      }
    }
  }
  f(std::string_view(start, static_cast<size_t>(end - start)));
}

}  // namespace game
