#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// Flush calls (fsync of a file or of a folder) made by the file writes below, counted by the
// thread that made them: the save writer's, and every other (the frame's). A frame must make none.
struct FileSyncCounts {
  long saveWriter = 0;
  long otherThreads = 0;
};
FileSyncCounts FileSyncs();

// A file-size limit (RLIMIT_FSIZE) kills the process with SIGXFSZ at the write that crosses it.
// Ignoring the signal turns that into a failed write (EFBIG), which the writer reports like any
// other; a handler that someone else installed is left alone.
void IgnoreFileSizeSignal();

// Tells whether a path still names the very file that was read or written: same file, same size,
// same time of its last write.
struct FileIdentity {
  std::uint64_t device = 0, inode = 0;
  std::int64_t size = 0, modifiedNs = 0;
  bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> IdentifyFile(const std::string& path);

// Writes all bytes to the file, creating or replacing it, so that the file is never half-written:
// the bytes go to a temporary file in the same folder ("<file>.tmp-XXXXXX"), which is flushed and
// then renamed over the file, and the folder is flushed. The folder is created when missing. False
// with the reason in *error on failure; *written (when given) is the new file's identity.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                 FileIdentity* written = nullptr);

// Writes one save file on a thread of its own, so that no frame waits for the disk. The frame hands
// over a snapshot as a function that renders the file's text on the writer's thread; a newer one
// replaces one whose write has not begun. Each write is a ReplaceFile; the file it replaces becomes
// the backup by a hard link (no second write) while it is still the good file that was read or
// written last, else the good text is written to the backup in full. A text equal to the good one
// leaves the backup as it is. The outcomes are taken back by Wait, on the caller's thread, so that
// the caller logs them in its own order.
class SaveWriter {
 public:
  using Render = std::function<std::string()>;
  // Where the writes stand. Only the newest write tried counts: the snapshots before it are in it.
  struct Outcome {
    // The newest snapshot on disk (0: none since the writer began) and the tag it was handed with.
    std::uint64_t lastWritten = 0;
    std::shared_ptr<const void> lastWrittenTag;
    // The newest snapshot whose write was tried, and whether that write failed.
    std::uint64_t lastTried = 0;
    bool lastFailed = false;
    // Why that write failed, and the backup it could not keep; each told by one Wait only.
    std::string error, warning;
  };

  // goodText: what the file holds now, when it is known to be good (it becomes the backup at the
  // first write that changes it).
  SaveWriter(std::string path, std::string backupPath, std::optional<std::string> goodText);
  // Writes what was handed over, then stops.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Hands over a snapshot; returns its number (1, 2, ...). The tag comes back with the outcome
  // once that snapshot is on disk.
  std::uint64_t Submit(Render render, std::shared_ptr<const void> tag = {});
  // Blocks until every snapshot handed over is written or has failed; where the writes stand.
  Outcome Wait();
  // Snapshots replaced by a newer one before their write began.
  std::uint64_t replaced() const;

  const std::string& path() const { return path_; }

 private:
  void Run();
  // On the writer's thread: one snapshot to disk. False with the reason in error.
  bool Write(std::string text, std::string& error, std::string& warning);
  bool KeepBackup(std::string& why);

  const std::string path_, backup_;
  // The writer's thread only (set before it starts): the good file's text and identity.
  std::optional<std::string> goodText_;
  std::optional<FileIdentity> goodId_;

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  Render pending_;
  std::shared_ptr<const void> pendingTag_;
  std::uint64_t pendingNumber_ = 0, submitted_ = 0, replaced_ = 0;
  bool busy_ = false, stop_ = false;
  Outcome outcome_;
  std::thread thread_;
};

}  // namespace engine
