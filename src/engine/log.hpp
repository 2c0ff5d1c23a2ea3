#pragma once
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// A float as the decimal it was written as (0.7f logs as 0.7, not 0.699999988).
double TidyFloat(float f);
const char* LogLevelName(LogLevel level);

// The event log: one JSON object a line with "frame", "t" and "ev". Headless runs write it to a
// file; tests read it back. Every entry goes through here so that a run can be replayed and
// compared byte for byte.
class EventLog {
 public:
  using Clock = std::function<std::pair<long long, double>()>;  // (frame, game seconds)

  void SetClock(Clock clock) { clock_ = std::move(clock); }
  void SetSink(std::ostream* sink) { sink_ = sink; }
  // Keep entries in memory for tests (on by default; the app turns it off for long runs).
  void SetKeep(bool keep) { keep_ = keep; }

  void Emit(std::string_view ev, nlohmann::json fields = nlohmann::json::object());
  const std::vector<nlohmann::json>& entries() const { return entries_; }
  // Entries whose "ev" is the given kind, in order.
  std::vector<nlohmann::json> Of(std::string_view ev) const;
  void Clear() { entries_.clear(); }

 private:
  Clock clock_;
  std::ostream* sink_ = nullptr;
  bool keep_ = true;
  std::vector<nlohmann::json> entries_;
};

// The debug log. Failures in game code are lines here, never exceptions. It keeps the latest lines
// (at least kTail of them), not every line of a long play; the event log has them all.
class DebugLog {
 public:
  static constexpr size_t kTail = 10000;
  struct Line {
    LogLevel level;
    std::string text;
  };
  explicit DebugLog(EventLog& events) : events_(events) {}

  void Write(LogLevel level, std::string_view text);
  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Each line goes to the echo in one write. The echo stops flushing the stream it is tied to
  // (std::cerr flushes std::cout, the event log's stream, before every write otherwise).
  void SetEcho(std::ostream* echo);
  // The kept lines, oldest first.
  const std::vector<Line>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  EventLog& events_;
  std::ostream* echo_ = nullptr;
  std::vector<Line> lines_;
};

}  // namespace engine
