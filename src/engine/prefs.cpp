#include "engine/prefs.hpp"

#include <pwd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/save_writer.hpp"
#include "engine/web.hpp"
#include "engine/world.hpp"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// JSON has no NaN or infinity; they are written as text so that such a value does not turn the
// whole file unreadable.
json FloatToJson(float f) {
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  return TidyFloat(f);
}

bool FloatFromJson(const json& j, float& out) {
  if (j.is_number()) {
    out = static_cast<float>(j.get<double>());
    return true;
  }
  if (!j.is_string()) return false;
  const auto& s = j.get_ref<const std::string&>();
  if (s == "nan") out = std::numeric_limits<float>::quiet_NaN();
  else if (s == "inf") out = std::numeric_limits<float>::infinity();
  else if (s == "-inf") out = -std::numeric_limits<float>::infinity();
  else return false;
  return true;
}

bool IntFromJson(const json& j, int& out) {
  constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  if (j.is_number_unsigned()) {
    auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(hi)) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (!j.is_number_integer()) return false;
  auto v = j.get<std::int64_t>();
  if (v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

json ValueToJson(const PrefStore::Value& v) {
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) return FloatToJson(*f);
  return std::get<std::string>(v);
}

// The file's text for these values. Runs on the writer's thread, on values no one changes.
std::string RenderFile(const PrefStore::Values& snapshot) {
  json values = json::object();
  for (const auto& [key, v] : snapshot) {
    const char* type = std::holds_alternative<int>(v) ? "int" : std::holds_alternative<float>(v) ? "float" : "string";
    values[key] = json{{type, ValueToJson(v)}};
  }
  json doc = {{"version", 1}, {"values", std::move(values)}};
  // Texts that are not valid UTF-8 are written with replacement characters instead of failing.
  return doc.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

// One entry's typed value, or why it is not one.
bool ParseEntry(const json& entry, PrefStore::Value& out, std::string& why) {
  // The file comes from the disk: a huge value is named by its start only.
  auto shown = [](const json& x) { return BodyExcerpt(x.dump(-1, ' ', false, json::error_handler_t::replace), 40); };
  if (!entry.is_object() || entry.size() != 1) return why = "not one typed value", false;
  const std::string& type = entry.begin().key();
  const json& x = entry.begin().value();
  if (type == "int") {
    int i;
    if (!IntFromJson(x, i)) return why = "not a 32-bit int: " + shown(x), false;
    out = i;
  } else if (type == "float") {
    float f;
    if (!FloatFromJson(x, f)) return why = "not a float: " + shown(x), false;
    out = f;
  } else if (type == "string") {
    if (!x.is_string()) return why = "not a text: " + shown(x), false;
    out = x.get<std::string>();
  } else {
    return why = "unknown type \"" + BodyExcerpt(type, 40) + "\"", false;
  }
  return true;
}

// Reads the whole file or says why not. A malformed entry costs only itself: it is left out and
// named in `dropped` (key, reason), and every well-formed entry is kept.
bool Parse(const std::string& text, PrefStore::Values& out, std::string& why,
           std::vector<std::pair<std::string, std::string>>& dropped) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return why = "not JSON", false;
  if (!doc.is_object()) return why = "not a JSON object", false;
  auto values = doc.find("values");
  if (values == doc.end() || !values->is_object()) return why = "no \"values\" object", false;
  for (const auto& [key, entry] : values->items()) {
    PrefStore::Value value;
    std::string bad;
    if (ParseEntry(entry, value, bad)) {
      out.insert_or_assign(key, std::move(value));
    } else {
      dropped.emplace_back(key, std::move(bad));
    }
  }
  why.clear();
  return true;
}

}  // namespace

PrefStore::PrefStore(World& world, std::string file)
    : world_(world), path_(std::move(file)) {
  IgnoreFileSizeSignal();
  if (path_.empty()) return;
  Load();
  if (!saveBlocked_) writer_ = std::make_unique<SaveWriter>(path_, backupPath(), std::move(good_));
  good_.reset();
}

// The writer writes what was handed over before it stops: the end of a run leaves the last save
// on disk. (Its failures are told by Flush; the world is going, and its log with it.)
PrefStore::~PrefStore() = default;

std::string PrefStore::DefaultPath() {
  fs::path base;
  // XDG: a relative $XDG_DATA_HOME is to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      const passwd* pw = getpwuid(getuid());
      home = pw ? pw->pw_dir : nullptr;
    }
    base = home ? fs::path(home) / ".local" / "share" : fs::path(".");
  }
  return (base / "hotspring" / "prefs.json").string();
}

// A save killed before its rename leaves "<file>.tmp-XXXXXX" (or the backup's) behind; nothing
// else makes such names, and nothing reads them.
void PrefStore::RemoveTempFiles() {
  fs::path file(path_);
  fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  fs::directory_iterator it(dir, ec), end;
  std::vector<fs::path> stale;
  for (; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    for (std::string prefix : {file.filename().string() + ".tmp-", file.filename().string() + ".bak.tmp-"}) {
      if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
      bool suffix = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                                [](unsigned char c) { return std::isalnum(c); });
      if (suffix && fs::is_regular_file(fs::symlink_status(it->path(), ec))) stale.push_back(it->path());
    }
  }
  for (const auto& p : stale) {
    if (fs::remove(p, ec)) world_.log().Info("prefs: removed " + p.string() + ", left by a save cut short");
  }
}

namespace {

enum class ReadResult { Missing, NotAFile, Unreadable, Read };

ReadResult ReadRegularFile(const std::string& path, std::string& text) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) return ReadResult::Missing;
  if (!fs::is_regular_file(fs::status(path, ec))) return ReadResult::NotAFile;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  if (in) out << in.rdbuf();
  if (!in || in.bad()) return ReadResult::Unreadable;
  text = out.str();
  return ReadResult::Read;
}

}  // namespace

void PrefStore::Load() {
  RemoveTempFiles();
  std::string text;
  switch (ReadRegularFile(path_, text)) {
    case ReadResult::Missing:
      // A first run; or the file was removed from outside, and the backup still holds the data.
      if (fs::exists(backupPath())) {
        world_.log().Warning("prefs: " + path_ + " is missing");
        LoadBackup();
      }
      return;
    case ReadResult::NotAFile:
      world_.log().Error("prefs: " + path_ + " is not a regular file; leaving it alone and keeping the save data in memory only");
      saveBlocked_ = true;
      return;
    case ReadResult::Unreadable:
      world_.log().Error("prefs: cannot read " + path_ + "; starting empty and leaving the file alone");
      saveBlocked_ = true;
      return;
    case ReadResult::Read: break;
  }
  Values loaded;
  std::string why;
  std::vector<std::pair<std::string, std::string>> dropped;
  if (Parse(text, loaded, why, dropped)) {
    LogDropped(path_, dropped);
    values_ = std::move(loaded);
    saved_ = onDisk_ = std::make_shared<const Values>(values_);
    good_ = std::move(text);
    return;
  }
  std::error_code ec;
  std::string aside = path_ + ".corrupt";
  for (int n = 2; fs::exists(fs::symlink_status(aside, ec)) && n < 1000; ++n)
    aside = path_ + ".corrupt-" + std::to_string(n);
  if (std::rename(path_.c_str(), aside.c_str()) != 0) {
    world_.log().Error("prefs: " + path_ + " is corrupt (" + why +
                       ") and cannot be moved aside; starting empty and not saving over it");
    saveBlocked_ = true;
    return;
  }
  world_.log().Error("prefs: " + path_ + " is corrupt (" + why + "); moved aside to " + aside);
  if (!LoadBackup()) world_.log().Error("prefs: no usable backup; starting fresh");
}

void PrefStore::LogDropped(const std::string& file,
                           const std::vector<std::pair<std::string, std::string>>& dropped) {
  for (const auto& [key, why] : dropped)
    world_.log().Error("prefs: " + file + ": left out the malformed entry \"" + BodyExcerpt(key, 80) + "\" (" + why + ")");
}

bool PrefStore::LoadBackup() {
  std::string bak = backupPath(), text, why;
  Values loaded;
  std::vector<std::pair<std::string, std::string>> dropped;
  auto read = ReadRegularFile(bak, text);
  if (read == ReadResult::Missing) return false;
  if (read != ReadResult::Read) why = "not a readable file";
  else if (Parse(text, loaded, why, dropped)) {
    LogDropped(bak, dropped);
    values_ = std::move(loaded);
    saved_ = onDisk_ = std::make_shared<const Values>(values_);
    // The main file does not hold these values yet: the next save or pause writes it.
    dirty_ = true;
    world_.log().Warning("prefs: loaded the backup " + bak);
    return true;
  }
  world_.log().Error("prefs: the backup " + bak + " is unusable too (" + why + ")");
  return false;
}

int PrefStore::GetInt(std::string_view key, int def) const {
  auto it = values_.find(key);
  auto* v = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
  return v ? *v : def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
  auto it = values_.find(key);
  auto* v = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string PrefStore::GetString(std::string_view key, std::string def) const {
  auto it = values_.find(key);
  auto* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v ? *v : def;
}

void PrefStore::Set(std::string_view key, Value value) {
  json shown = ValueToJson(value);
  values_.insert_or_assign(std::string(key), std::move(value));
  dirty_ = true;
  world_.events().Emit("pref", {{"key", key}, {"value", std::move(shown)}, {"saved", false}});
}

void PrefStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  dirty_ = true;
  world_.events().Emit("pref", {{"key", key}, {"value", nullptr}, {"saved", false}});
}

void PrefStore::DeleteAll() {
  values_.clear();
  dirty_ = true;
  world_.events().Emit("pref", {{"all", true}, {"value", nullptr}, {"saved", false}});
}

bool PrefStore::Save() {
  struct Timer {
    static double Cpu() {
      timespec t{};
      ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
      return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    SaveTiming& timing;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double cpu = Cpu();
    ~Timer() {
      double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      double c = Cpu() - cpu;
      ++timing.saves;
      timing.lastSeconds = s;
      timing.maxSeconds = std::max(timing.maxSeconds, s);
      timing.totalSeconds += s;
      timing.maxCpuSeconds = std::max(timing.maxCpuSeconds, c);
      timing.totalCpuSeconds += c;
    }
  } timer{timing_};
  if (saveBlocked_) {
    world_.log().Error("prefs: not saving over " + path_ + ", which is left alone; the values stay in memory");
    return false;
  }
  auto snapshot = std::make_shared<const Values>(values_);
  if (writer_) {
    // Written on the writer's thread, text and all: the frame only copies the values.
    lastHanded_ = writer_->Submit([snapshot] { return RenderFile(*snapshot); }, snapshot);
  } else {
    onDisk_ = snapshot;  // kept in memory: that is all there is to it
  }
  saved_ = std::move(snapshot);
  dirty_ = false;
  world_.events().Emit("pref", {{"saved", true}});
  return true;
}

bool PrefStore::Flush() {
  if (!writer_) return true;
  // Only the newest write is told: how many went before it depends on the disk's speed, and the
  // log must not.
  auto outcome = writer_->Wait();
  if (!outcome.warning.empty()) world_.log().Warning("prefs: " + outcome.warning);
  if (!outcome.error.empty())
    world_.log().Error("prefs: save failed: " + outcome.error +
                       "; the values stay in memory, unsaved, and are saved again at the next save, pause or quit");
  if (outcome.lastWrittenTag) onDisk_ = std::static_pointer_cast<const Values>(outcome.lastWrittenTag);
  // The newest snapshot is the one that counts: those before it are in it.
  bool failed = outcome.lastTried == lastHanded_ && outcome.lastFailed;
  if (failed) {
    saved_ = onDisk_;
    dirty_ = true;
  }
  return !failed;
}

bool PrefStore::SavePending() {
  Flush();  // what is on its way; a failure there leaves the values unsaved again
  if (dirty_ && !Save()) return false;
  return Flush() && !dirty_;
}

}  // namespace engine
