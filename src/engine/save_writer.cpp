/*
 * Replaces a file by way of a flushed temporary, and does so for one save file on a background
 * thread. Submit leaves a render function in a single pending slot under mutex_ and wakes Run,
 * which takes it, renders and writes with the lock released, then records the outcome that Wait
 * collects. When the text changes, Write has KeepBackup preserve the good file before it calls
 * ReplaceFile. goodText_ and goodId_ belong to the writer's thread once it runs, so they need no
 * lock.
 */
#include "engine/save_writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::atomic<long> g_writerSyncs{0}, g_otherSyncs{0};
thread_local bool t_saveWriter = false;

std::string Errno(std::string_view what) { return std::string(what) + ": " + std::strerror(errno); }

// Counts the attempt, whether or not fsync succeeds, for the kind of thread that makes it; Run
// sets the flag on the writer's thread.
bool Sync(int fd) {
  (t_saveWriter ? g_writerSyncs : g_otherSyncs).fetch_add(1, std::memory_order_relaxed);
  return ::fsync(fd) == 0;
}

FileIdentity IdentityOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::int64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Points `to` at the file that `from` names, replacing whatever `to` was, in one step: a new link
// under a temporary name, renamed over `to`.
bool LinkOver(const std::string& from, const std::string& to, std::string& why) {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::minstd_rand pick{std::random_device{}()};
  std::string temp;
  for (int attempt = 0;; ++attempt) {
    temp = to + ".tmp-";
    for (int i = 0; i < 6; ++i) temp += kChars[pick() % (sizeof kChars - 1)];
    // link never overwrites, so a taken name gives EEXIST and another is picked, up to 21 tries;
    // any other error ends it at once.
    if (::link(from.c_str(), temp.c_str()) == 0) break;
    if (errno != EEXIST || attempt == 20) return why = Errno("cannot link " + from + " to " + temp), false;
  }
  if (std::rename(temp.c_str(), to.c_str()) != 0) {
    why = Errno("cannot replace " + to);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

FileSyncCounts FileSyncs() {
  return {g_writerSyncs.load(std::memory_order_relaxed), g_otherSyncs.load(std::memory_order_relaxed)};
}

void IgnoreFileSizeSignal() {
  // Asked each time (one system call): whoever set it back to the default since must not be
  // able to have a save kill the game.
  struct sigaction old {};
  if (::sigaction(SIGXFSZ, nullptr, &old) == 0 && !(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_DFL)
    std::signal(SIGXFSZ, SIG_IGN);
}

std::optional<FileIdentity> IdentifyFile(const std::string& path) {
  struct stat st {};
  // lstat does not follow a symbolic link, so a link at the path has no identity and KeepBackup
  // writes the text out instead.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return IdentityOf(st);
}

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string* error, FileIdentity* written) {
  IgnoreFileSizeSignal();
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  fs::path dir = fs::path(path).parent_path();
  if (dir.empty()) dir = ".";
  std::error_code ec;
  fs::create_directories(dir, ec);

  std::string temp = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(Errno("cannot create a temporary file beside " + path));
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The reason is taken before close and unlink, which may change errno.
      std::string why = Errno("cannot write " + temp);
      ::close(fd);
      ::unlink(temp.c_str());
      return fail(why);
    }
    // A write may take fewer bytes than asked: with 4 of 10 taken, the loop goes on at p + 4 with
    // 6 left.
    p += n;
    left -= static_cast<size_t>(n);
  }
  struct stat st {};
  // Flushed before the rename, or a crash could leave the real name on a file whose bytes never
  // reached the disk. The identity can be read here because the rename keeps the inode, size and
  // write time.
  bool flushed = Sync(fd) && ::fstat(fd, &st) == 0;
  if (::close(fd) != 0) flushed = false;
  if (!flushed) {
    std::string why = Errno("cannot flush " + temp);
    ::unlink(temp.c_str());
    return fail(why);
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::string why = Errno("cannot replace " + path);
    ::unlink(temp.c_str());
    return fail(why);
  }
  // Set before the folder is flushed, so a failed folder sync returns false with *written filled
  // and the new file in place.
  if (written) *written = IdentityOf(st);
  // The rename itself is durable only once the folder is flushed.
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  bool synced = dirFd >= 0 && Sync(dirFd);
  if (dirFd >= 0) ::close(dirFd);
  if (!synced) return fail(Errno("written, but cannot sync the folder of " + path));
  return true;
}

// ---- the writer

SaveWriter::SaveWriter(std::string path, std::string backupPath, std::optional<std::string> goodText)
    : path_(std::move(path)), backup_(std::move(backupPath)), goodText_(std::move(goodText)) {
  IgnoreFileSizeSignal();
  if (goodText_) goodId_ = IdentifyFile(path_);
  // Started last, since Run uses the members set above.
  thread_ = std::thread([this] { Run(); });
}

SaveWriter::~SaveWriter() {
  {
    // stop_ changes under the lock, so the writer cannot test it and then miss the wake-up.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

std::uint64_t SaveWriter::Submit(Render render, std::shared_ptr<const void> tag) {
  std::uint64_t number;
  {
    std::lock_guard lock(mutex_);
    // If 2 and 3 arrive while 1 is being written, 3 takes the place of 2: 1 and 3 are tried, and
    // replaced_ goes up by one.
    if (pending_) ++replaced_;
    pending_ = std::move(render);
    pendingTag_ = std::move(tag);
    number = pendingNumber_ = ++submitted_;
  }
  wake_.notify_one();
  return number;
}

SaveWriter::Outcome SaveWriter::Wait() {
  std::unique_lock lock(mutex_);
  // Run empties pending_ before it writes, so without busy_ a write under way would look idle.
  idle_.wait(lock, [this] { return !pending_ && !busy_; });
  Outcome out = outcome_;
  outcome_.error.clear();
  outcome_.warning.clear();
  return out;
}

std::uint64_t SaveWriter::replaced() const {
  std::lock_guard lock(mutex_);
  return replaced_;
}

void SaveWriter::Run() {
  t_saveWriter = true;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stop_; });
    if (!pending_) return;  // stopped, and nothing left to write
    Render render = std::move(pending_);
    // A moved-from std::function need not be empty, and pending_ doubles as the sign of work.
    pending_ = nullptr;
    auto tag = std::move(pendingTag_);
    std::uint64_t number = pendingNumber_;
    busy_ = true;
    lock.unlock();

    std::string error, warning;
    bool ok = Write(render(), error, warning);
    render = nullptr;

    lock.lock();
    busy_ = false;
    outcome_.lastTried = number;
    outcome_.lastFailed = !ok;
    if (ok) {
      outcome_.lastWritten = number;
      outcome_.lastWrittenTag = std::move(tag);
    }
    outcome_.error = std::move(error);
    outcome_.warning = std::move(warning);
    if (!pending_) idle_.notify_all();
  }
}

bool SaveWriter::KeepBackup(std::string& why) {
  auto now = IdentifyFile(path_);
  if (now && goodId_ && *now == *goodId_ && LinkOver(path_, backup_, why)) return true;
  // The file changed behind our back, or links do not work here: the good text in full.
  std::string linkWhy = why;
  if (ReplaceFile(backup_, *goodText_, &why)) return true;
  if (!linkWhy.empty()) why = linkWhy + "; " + why;
  return false;
}

// With good text A, writing B makes A the backup, and writing C then makes it B. A backup that
// cannot be kept only gives a warning; the save goes on.
bool SaveWriter::Write(std::string text, std::string& error, std::string& warning) {
  // The file about to be replaced becomes the backup first, so that a write cut short anywhere
  // leaves the good file twice over.
  if (std::string why; goodText_ && *goodText_ != text && !KeepBackup(why)) warning = "cannot keep a backup: " + why;
  FileIdentity written;
  if (!ReplaceFile(path_, text, &error, &written)) return false;
  // Updated on success only, so after a failed write the last good text is still the one to back
  // up.
  goodText_ = std::move(text);
  goodId_ = written;
  return true;
}

}  // namespace engine
