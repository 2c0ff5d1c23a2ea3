#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// One line of a conversation table: column name to cell text. A column the line has no cell for
// is absent, not empty. Rows are shared: the engines write into them, and the table, the queue
// and the current row all see the same object.
using Row = std::map<std::string, std::string, std::less<>>;
using RowPtr = std::shared_ptr<Row>;
using RowList = std::vector<RowPtr>;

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

  // Loads the text resource under the path (no extension) and parses it. A missing resource
  // gives no rows and a log line.
  static RowList Read(std::string_view path);
  static RowList Read(const TextAsset& asset);
  // The text of a table resource; none, with a log line, when it is missing.
  static std::optional<std::string> LoadTableText(std::string_view path);
  static RowList Parse(std::string_view text);

  // The pieces of Parse, for tests and the benchmark.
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

}  // namespace game
