/*
 * Turns log calls into JSON entries and a bounded list of text lines. A debug line is kept in
 * memory, echoed if an echo stream is set, and then passed on to the event log, which stamps it
 * with the clock's frame and time, writes it to the sink and may keep it.
 */
#include "engine/log.hpp"

#include <charconv>
#include <cmath>
#include <ostream>

namespace engine {

// Prints the shortest decimal that reads back as the same float, then parses that text as a
// double. If printing fails, the plainly widened value is returned.
double TidyFloat(float f) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  double d = f;
  if (ec == std::errc()) std::from_chars(buf, end, d);
  return d;
}

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void EventLog::Emit(std::string_view ev, nlohmann::json fields) {
  nlohmann::json entry = nlohmann::json::object();
  // Without a clock, entries carry frame 0 and time 0.
  auto [frame, t] = clock_ ? clock_() : std::pair<long long, double>{0, 0.0};
  entry["frame"] = frame;
  // Rounded so that the text of the log does not depend on float noise.
  entry["t"] = std::round(t * 1e6) / 1e6;
  entry["ev"] = std::string(ev);
  // Copied last, so a field named "frame", "t" or "ev" replaces the standard one.
  for (auto& [key, value] : fields.items()) entry[key] = value;
  if (sink_) {
    // Invalid UTF-8 is written as replacement characters; the default handler would throw.
    std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line += '\n';
    sink_->write(line.data(), static_cast<std::streamsize>(line.size()));
  }
  if (keep_) entries_.push_back(std::move(entry));
}

std::vector<nlohmann::json> EventLog::Of(std::string_view ev) const {
  std::vector<nlohmann::json> out;
  for (const auto& e : entries_)
    if (e["ev"] == ev) out.push_back(e);
  return out;
}

void DebugLog::SetEcho(std::ostream* echo) {
  echo_ = echo;
  if (echo_) echo_->tie(nullptr);
}

void DebugLog::Write(LogLevel level, std::string_view text) {
  // Trimmed in halves, so that keeping a tail costs nothing per line.
  if (lines_.size() >= 2 * kTail) lines_.erase(lines_.begin(), lines_.end() - kTail);
  lines_.push_back({level, std::string(text)});
  if (echo_) {
    std::string line;
    line.reserve(text.size() + 12);
    line.append("[").append(LogLevelName(level)).append("] ").append(text).append("\n");
    echo_->write(line.data(), static_cast<std::streamsize>(line.size()));
  }
  events_.Emit("log", {{"level", LogLevelName(level)}, {"text", std::string(text)}});
}

bool DebugLog::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences, and only among those still kept: trimming at 20000 lines leaves
// the newest 10000.
int DebugLog::Count(std::string_view fragment) const {
  int n = 0;
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
