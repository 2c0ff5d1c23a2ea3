#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class SaveWriter;
class World;

// The key-value preference store: 32-bit ints, floats and texts under text keys.
//
// Writes live in memory until Save (a crash loses them, as on a phone); the world also saves what
// is unsaved when the app pauses, and the app when it quits. Save takes a snapshot of the values
// and hands it to the store's writer thread, so that the frame never waits for the disk; a newer
// snapshot replaces one not yet written. The writer writes the whole store to a temporary file in
// the same folder, flushes it, renames it over the old file and flushes the folder, so a crash at
// any instant leaves either the old or the new file. A pause and the end of a run wait until the
// last snapshot is on disk (SavePending). The file is JSON with typed values:
//   {"version": 1, "values": {"Audio": {"int": 1}, "BGMVolume": {"float": 0.5}, ...}}
// The previous good file is kept beside it (".bak"), by a second name for it rather than a second
// write. On load, temporary files left by a killed save are removed. A malformed entry (a value not
// of its type, an int past 32 bits) is left out and logged by its key; the other entries load. A
// file that cannot be read as such (not JSON, no "values" object) is moved aside (".corrupt"
// suffix) with a log line and the backup is loaded instead (logged); only when that fails too does
// the store start empty. A save path that is not a regular file (a folder, a device) is left
// alone: logged, and the values are kept in memory only.
//
// A write that fails is told on the main thread when the store next waits for its writer (Flush:
// a pause, the end of a run), never at a time that depends on the disk, so the log stays the same
// for the same run; the values are then unsaved again, and the next save, pause or quit writes them.
//
// Events: every Set and DeleteKey emits "pref" with "key", "value" (null for a delete) and
// "saved": false; DeleteAll emits "pref" with "all": true, "value": null, "saved": false; each Save
// that hands the values over emits one "pref" with "saved": true.
class PrefStore {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // file: the save file (the World passes DefaultPath() for a windowed run without --save). An
  // empty name keeps the values in memory only: Save updates saved() and writes nothing.
  PrefStore(World& world, std::string file);
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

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
  // Hands the values to the writer and returns at once. False (and a log line) only when the store
  // must not write its file (see the path rules above).
  bool Save();
  // Waits until what was handed over is on disk, and logs the writes that failed; a failed newest
  // write leaves the values unsaved. True when the last snapshot handed over is on disk.
  bool Flush();
  // Saves what changed since the last good save and waits for it: a pause and the end of a run.
  // True when nothing is left unsaved.
  bool SavePending();
  bool dirty() const { return dirty_; }

  // The main thread's time inside Save, the frame a save happens in pays it: wall time, and the
  // thread's own CPU time (which a busy machine's other work does not inflate).
  struct SaveTiming {
    long saves = 0;
    double lastSeconds = 0, maxSeconds = 0, totalSeconds = 0;
    double maxCpuSeconds = 0, totalCpuSeconds = 0;
  };
  const SaveTiming& saveTiming() const { return timing_; }

  // The live values, and the values as the file holds them (last load, or last save once its write
  // is through; a write known to have failed puts back what the file holds).
  const Values& values() const { return values_; }
  const Values& saved() const { return *saved_; }
  const std::string& path() const { return path_; }

  static std::string DefaultPath();
  // The previous good file kept beside a save file.
  static std::string BackupPathOf(const std::string& file) { return file + ".bak"; }
  std::string backupPath() const { return BackupPathOf(path_); }

 private:
  void Load();
  bool LoadBackup();
  void LogDropped(const std::string& file, const std::vector<std::pair<std::string, std::string>>& dropped);
  void RemoveTempFiles();
  void Set(std::string_view key, Value value);

  World& world_;
  std::string path_;
  Values values_;
  std::shared_ptr<const Values> saved_ = std::make_shared<const Values>();
  // The newest snapshot known to be on disk.
  std::shared_ptr<const Values> onDisk_ = saved_;
  // The text the file holds when it is known to be good, for the writer: it becomes the backup at
  // the first save.
  std::optional<std::string> good_;
  std::unique_ptr<SaveWriter> writer_;
  std::uint64_t lastHanded_ = 0;
  bool dirty_ = false;
  // Set when the path is not a regular file, or the file could be neither read nor moved aside:
  // saving would destroy it.
  bool saveBlocked_ = false;
  SaveTiming timing_;
};

}  // namespace engine
