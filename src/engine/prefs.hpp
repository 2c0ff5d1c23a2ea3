#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class World;

// The key-value preference store: 32-bit ints, floats and texts under text keys.
//
// Writes live in memory until Save (a crash loses them, as on a phone); the world also saves what
// is unsaved when the app pauses, and the app when it quits. Save writes the whole store to a
// temporary file in the same folder, flushes and syncs it, and renames it over the old file, so a
// crash at any instant leaves either the old or the new file. The file is JSON with typed values:
//   {"version": 1, "values": {"Audio": {"int": 1}, "BGMVolume": {"float": 0.5}, ...}}
// The previous good file is kept beside it (".bak"). On load, temporary files left by a killed
// save are removed. A malformed entry (a value not of its type, an int past 32 bits) is left out
// and logged by its key; the other entries load. A file that cannot be read as such (not JSON, no
// "values" object) is moved aside (".corrupt" suffix) with a log line and the backup is loaded
// instead (logged); only when that fails too does the store start empty. A save path that is not a regular file (a folder, a device) is left alone: logged,
// and the values are kept in memory only.
//
// Events: every Set and DeleteKey emits "pref" with "key", "value" (null for a delete) and
// "saved": false; DeleteAll emits "pref" with "all": true, "value": null, "saved": false; a
// successful Save emits one "pref" with "saved": true.
class PrefStore {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // file: the save file (the World passes DefaultPath() for a windowed run without --save). An
  // empty name keeps the values in memory only: Save updates saved() and writes nothing.
  PrefStore(World& world, std::string file);

  // Each returns the default when the key is missing or holds another type.
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string def = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // False (and a log line) when the file could not be written; the old file then stays as it was
  // and the values stay unsaved, so the next Save or SavePending tries again.
  bool Save();
  // Saves when anything changed since the last good save; true when nothing is left unsaved.
  bool SavePending();
  bool dirty() const { return dirty_; }

  // The main thread's time inside Save: the frame a save happens in pays it.
  struct SaveTiming {
    long saves = 0;
    double lastSeconds = 0, maxSeconds = 0, totalSeconds = 0;
  };
  const SaveTiming& saveTiming() const { return timing_; }

  // The live values, and the values as the file holds them (last load or save).
  const Values& values() const { return values_; }
  const Values& saved() const { return saved_; }
  const std::string& path() const { return path_; }

  static std::string DefaultPath();
  std::string backupPath() const { return path_ + ".bak"; }

 private:
  void Load();
  bool LoadBackup();
  void LogDropped(const std::string& file, const std::vector<std::pair<std::string, std::string>>& dropped);
  void RemoveTempFiles();
  void Set(std::string_view key, Value value);

  World& world_;
  std::string path_;
  Values values_;
  Values saved_;
  // The text the file holds when it is known to be good: it becomes the backup at the next save.
  std::optional<std::string> good_;
  bool dirty_ = false;
  // Set when the path is not a regular file, or the file could be neither read nor moved aside:
  // saving would destroy it.
  bool saveBlocked_ = false;
  SaveTiming timing_;
};

}  // namespace engine
