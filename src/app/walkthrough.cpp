/*
 * Plays a walkthrough script headless and judges the run by what it leaves behind. The first line
 * gives the seed, the starting save and the expected results; the file name gives the stage.
 * RunWalkthrough turns these into arguments for RunApp, collects the event stream, the debug log
 * and the save text, and hands all three to CheckWalkthroughPlay. The check functions work on text
 * alone and open no file. Failures gather as messages in a vector, and an empty vector is the
 * pass.
 */
#include "app/walkthrough.hpp"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unistd.h>

#include "app/driver.hpp"
#include "content/stages/stage_frame.hpp"
#include "engine/prefs.hpp"
#include "foundation/game_const.hpp"
#include "stage/test_stage.hpp"

namespace app {

namespace {

namespace fs = std::filesystem;

// Splits at any whitespace, so the carriage return of a CRLF line end vanishes with the blanks.
// There is no quoting: a header value cannot hold a space.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// from_chars stops at the first character that is no digit, hence the test that it reached the
// end: "12x" is refused. A number too large for int sets ec. value may change even on refusal
// ("-3" stores -3), so read it only after true.
bool WholeNumber(const std::string& text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty() && value >= 0;
}

// A file that cannot be opened leaves text as it was.
bool ReadFile(const fs::path& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  text.assign(std::istreambuf_iterator<char>(file), {});
  return !file.bad();
}

// The stored values of a save file's text; empty when it holds none.
nlohmann::json SavedValues(const std::string& saveText) {
  // The false turns parse exceptions off: broken or empty text yields a discarded value, which is
  // no object and so ends as the empty object below.
  auto save = nlohmann::json::parse(saveText, nullptr, false);
  if (!save.is_object() || !save.contains("values") || !save["values"].is_object()) return nlohmann::json::object();
  return save["values"];
}

// One stored value as text ("" when absent), whatever its type.
std::string SavedValue(const nlohmann::json& values, const std::string& key) {
  auto entry = values.find(key);
  if (entry == values.end() || !entry->is_object() || entry->empty()) return "";
  // A stored value is wrapped in an object whose first member is read: {"x": 3} and {"x": "3"}
  // both give 3. Strings are taken bare because dump() would put quotes round them.
  const auto& value = entry->begin().value();
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

bool ParseWalkthroughHeader(std::string_view text, WalkthroughHeader& header, std::string& error) {
  // Starting afresh keeps the repeatable lists from piling up on a reused object. After a false
  // return the header may hold whatever was read before the error.
  header = {};
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  auto words = Words(text.substr(0, text.find('\n')));
  if (words.size() < 3 || words[0] != "#" || words[1] != "seed") {
    error = "the first line must be \"# seed N\" or \"# seed N save saves/FILE.json\"";
    return false;
  }
  const std::string& seed = words[2];
  auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), header.seed);
  if (ec != std::errc() || end != seed.data() + seed.size()) {
    error = "the seed must be a whole number >= 0, not " + seed;
    return false;
  }
  // After the seed come pairs of key and value: in "# seed 7 loads Title=2 end win" i is 3 at
  // loads and 5 at end.
  for (size_t i = 3; i < words.size(); i += 2) {
    const std::string& key = words[i];
    if (i + 1 >= words.size()) {
      error = "\"" + key + "\" needs a value after it";
      return false;
    }
    const std::string& value = words[i + 1];
    if (key == "save" || key == "end") {
      std::string& slot = key == "save" ? header.save : header.end;
      if (!slot.empty()) {
        error = "\"" + key + "\" may come only once";
        return false;
      }
      slot = value;
    } else if (key == "loads" || key == "saved") {
      // The split is at the first '=', so A=B=C gives the name A and the value B=C. An empty value
      // is allowed for saved: "saved K=" then holds for a stored empty text and for an absent key
      // alike, since SavedValue gives "" for both.
      auto eq = value.find('=');
      if (eq == 0 || eq == std::string::npos) {
        error = "\"" + key + "\" takes NAME=VALUE, not " + value;
        return false;
      }
      std::string name = value.substr(0, eq), rest = value.substr(eq + 1);
      if (key == "saved") {
        header.saved.emplace_back(name, rest);
        continue;
      }
      int count = 0;
      if (!WholeNumber(rest, count)) {
        error = "\"loads\" counts with a whole number, not " + rest;
        return false;
      }
      header.loads.emplace_back(name, count);
    } else if (key == "clears") {
      std::stringstream list(value);
      // A blank item, as in "0,,2", fails in WholeNumber and refuses the whole header.
      for (std::string item; std::getline(list, item, ',');) {
        int stage = 0;
        if (!WholeNumber(item, stage)) {
          error = "\"clears\" lists stage numbers, not " + value;
          return false;
        }
        header.clears.push_back(stage);
      }
    } else {
      error = "after the seed the first line may only hold save, end, loads, saved and clears, not " + key;
      return false;
    }
  }
  return true;
}

int WalkthroughStage(const std::string& path) {
  std::string stem = fs::path(path).stem().string();
  if (fs::path(path).extension() != ".txt" || stem.size() < 6 || stem.rfind("stage", 0) != 0) return -1;
  // After the digit only a dash and at least one more character may follow: "stage3-alt" is stage
  // 3, while "stage3-" and "stage12" give -1.
  if (stem.size() > 6 && (stem[6] != '-' || stem.size() == 7)) return -1;
  char digit = stem[5];
  return digit >= '0' && digit <= '7' ? digit - '0' : -1;
}

namespace {

// Every event to `seen`; script errors and unreadable lines to failures.
void ScanEvents(const std::string& events, std::vector<std::string>& failures,
                const std::function<void(const nlohmann::json&)>& seen) {
  // Each line must be a JSON object of its own; an empty line counts as unreadable. A script error
  // is reported and still handed to seen like other events.
  std::istringstream lines(events);
  for (std::string line; std::getline(lines, line);) {
    auto e = nlohmann::json::parse(line, nullptr, false);
    if (!e.is_object()) {
      failures.push_back("event log line not understood: " + line);
      continue;
    }
    if (e.value("ev", "") == "script")
      failures.push_back("script line " + std::to_string(e.value("line", 0)) + ": " + e.value("error", ""));
    seen(e);
  }
}

// A stage hook that finds its room or object missing goes on without that part and says so in a
// warning: the play looks fine and is not.
constexpr std::string_view kSkippedPart = game::StageFrame::kSkippedPart;

void ScanLog(const std::string& debugLog, std::vector<std::string>& failures) {
  std::istringstream log(debugLog);
  for (std::string line; std::getline(log, line);) {
    // A warning counts only when it holds the skipped-part phrase; a line starting with [error]
    // always does.
    bool skipped = line.rfind("[warning]", 0) == 0 && line.find(kSkippedPart) != std::string::npos;
    if (line.rfind("[error]", 0) == 0 || skipped) failures.push_back("debug log: " + line);
  }
}

}  // namespace

std::vector<std::string> CheckWalkthroughEnd(const std::string& endEvent, const std::string& events,
                                             const std::string& debugLog) {
  std::vector<std::string> failures;
  bool ended = false;
  ScanEvents(events, failures, [&](const nlohmann::json& e) {
    if (e.value("ev", "") == endEvent) ended = true;
  });
  if (!ended && !endEvent.empty()) failures.push_back("no " + endEvent + " event");
  ScanLog(debugLog, failures);
  return failures;
}

std::vector<std::string> CheckWalkthroughRun(int stage, const std::string& events, const std::string& debugLog,
                                             const std::string& saveText) {
  std::vector<std::string> failures;
  bool cleared = false;
  ScanEvents(events, failures, [&](const nlohmann::json& e) {
    if (e.value("ev", "") == "stage_clear" && e.value("stage", -1) == stage) cleared = true;
  });
  if (!cleared) failures.push_back("no stage_clear event for stage " + std::to_string(stage));
  ScanLog(debugLog, failures);

  // The last stage opens nothing after it, so its clear leaves the save as it was.
  if (stage < 7) {
    std::string list = SavedValue(SavedValues(saveText), game::GameConst::User_Stage_Clear);
    std::vector<std::string> flags;
    std::stringstream parts(list);
    // The position in the list is the stage number: in "1:1:0" stage 1 passes and stage 2 fails. A
    // short list or a missing save counts as not cleared, and the size test must come first or
    // flags[stage] would read past the end.
    for (std::string flag; std::getline(parts, flag, ':');) flags.push_back(flag);
    if (static_cast<size_t>(stage) >= flags.size() || flags[static_cast<size_t>(stage)] != "1")
      failures.push_back(std::string("the save data does not record stage ") + std::to_string(stage) +
                         " as cleared (" + game::GameConst::User_Stage_Clear + " = \"" + list + "\")");
  }
  return failures;
}

std::vector<std::string> CheckWalkthroughExpectations(const WalkthroughHeader& header, const std::string& events,
                                                      const std::string& saveText) {
  std::map<std::string, int> loads;
  std::set<int> cleared;
  std::vector<std::string> failures, unread;  // the other checks report unreadable lines
  ScanEvents(events, unread, [&](const nlohmann::json& e) {
    std::string ev = e.value("ev", "");
    if (ev == "scene") ++loads[e.value("name", "")];
    if (ev == "stage_clear") cleared.insert(e.value("stage", -1));
  });
  // operator[] gives 0 for a scene that never loaded, so "loads X=0" demands that the scene stays
  // out of the run.
  for (const auto& [scene, count] : header.loads)
    if (loads[scene] != count)
      failures.push_back(scene + " loaded " + std::to_string(loads[scene]) + " times, not " + std::to_string(count));
  const nlohmann::json values = SavedValues(saveText);
  for (const auto& [key, value] : header.saved) {
    std::string found = SavedValue(values, key);
    if (found != value) failures.push_back("the save data holds " + key + " = \"" + found + "\", not \"" + value + "\"");
  }
  for (int stage : header.clears)
    if (!cleared.contains(stage)) failures.push_back("no stage_clear event for stage " + std::to_string(stage));
  return failures;
}

std::vector<std::string> CheckWalkthroughPlay(const WalkthroughHeader& header, int stage, const std::string& events,
                                              const std::string& debugLog, const std::string& saveText) {
  // With neither an end event nor a stage, the end check gets an empty event name and does just
  // the event and log scans; the header's own checks then carry the proof.
  auto failures = header.end.empty() && stage >= 0 ? CheckWalkthroughRun(stage, events, debugLog, saveText)
                                                   : CheckWalkthroughEnd(header.end, events, debugLog);
  for (auto& f : CheckWalkthroughExpectations(header, events, saveText)) failures.push_back(std::move(f));
  return failures;
}

int RunWalkthrough(const Options& options, std::ostream& out, std::ostream& err) {
  const std::string& file = options.walkthrough;
  std::string text, error;
  if (!ReadFile(file, text)) {
    err << "hotspring: cannot read the walkthrough " << file << '\n';
    return 2;
  }
  WalkthroughHeader header;
  if (!ParseWalkthroughHeader(text, header, error)) {
    err << "hotspring: " << file << ":1: " << error << '\n';
    return 2;
  }
  int stage = WalkthroughStage(file);
  bool byEvent = !header.end.empty();
  // A file without a stage in its name must state at least one check, or its run would prove no
  // result. On the test stage the name must carry that stage's number, since a clear is looked for
  // under it.
  if ((stage < 0 && !header.Checks()) || (options.testStage && stage != game::TestStage::kStage)) {
    err << "hotspring: " << file
        << ": a walkthrough is named after the stage it plays (stage0.txt to stage7.txt, or stageN-LABEL.txt), "
           "or its first line names what it proves"
        << (options.testStage ? " (the test stage is stage 1)" : "") << '\n';
    return 2;
  }

  // The run writes its progress into a copy, so the shipped save stays as it is. The store keeps
  // its previous file beside it and loads that when the file is missing: both go before and after,
  // or the next run in this process would start where this one left off.
  fs::path save = fs::temp_directory_path() /
                  ("hotspring_walkthrough_" + std::to_string(::getpid()) + "_" + fs::path(file).stem().string() + ".json");
  fs::path backup = engine::PrefStore::BackupPathOf(save.string());
  std::error_code ec;
  fs::remove(save, ec);
  fs::remove(backup, ec);
  if (!header.save.empty()) {
    fs::path from = fs::path(file).parent_path() / header.save;
    if (!fs::copy_file(from, save, fs::copy_options::overwrite_existing, ec)) {
      err << "hotspring: " << file << ": cannot copy the save " << from.string() << '\n';
      return 2;
    }
  }

  // Another seed meets other random draws (monsters, the game-over panel's form): a walkthrough
  // written as a player plays holds under any.
  const uint64_t seed = options.seedGiven ? options.seed : header.seed;
  // Messages name the seed when it overrides the header's, so a failure can be played again.
  const std::string shown = options.seedGiven ? file + " with seed " + std::to_string(seed) : file;
  // The walkthrough file is itself the script: its header line starts with "#", which the script
  // parser skips. The events arrive on the first output stream given to RunApp, the debug log on
  // the second.
  std::vector<std::string> args = {"--headless", "--seed", std::to_string(seed), "--save", save.string(),
                                   "--script", file, "--events", "-"};
  if (options.testStage) {
    args.push_back("--test-stage");
  } else if (stage >= 0) {
    args.insert(args.end(), {"--stage", std::to_string(stage)});
  }
  if (!options.assets.empty()) args.insert(args.end(), {"--assets", options.assets});
  std::istringstream in;
  std::ostringstream events, debugLog;
  int code = RunApp(args, in, events, debugLog);
  // The save must be read before it is removed. ReadFile's result can be passed over: a missing
  // file leaves saveText empty, which the checks take as no stored values.
  std::string saveText;
  ReadFile(save, saveText);
  fs::remove(save, ec);
  fs::remove(backup, ec);
  if (code != 0) {
    err << debugLog.str();
    return 2;
  }

  // A stage walkthrough with an end event reports that event, as its stage need not be cleared.
  bool clears = !byEvent && stage >= 0;
  auto failures = CheckWalkthroughPlay(header, stage, events.str(), debugLog.str(), saveText);
  for (const auto& f : failures) out << shown << ": " << f << '\n';
  if (failures.empty()) {
    if (clears) {
      out << shown << ": stage " << stage << " cleared\n";
    } else if (byEvent) {
      out << shown << ": ended on " << header.end << '\n';
    } else {
      out << shown << ": passed\n";
    }
  }
  return failures.empty() ? 0 : 1;
}

}  // namespace app
