// The save writer on its own: no world, so that it also builds alone under ThreadSanitizer.
#include "engine/save_writer.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/temp_dir.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Holds a render on the writer's thread until the test lets it go.
class Gate {
 public:
  void Enter() {
    std::unique_lock lock(mutex_);
    entered_ = true;
    cv_.notify_all();
    cv_.wait(lock, [this] { return open_; });
  }
  void AwaitEntered() {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [this] { return entered_; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    cv_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool entered_ = false, open_ = false;
};

ino_t Inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class SaveWriterTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string file = dir / "prefs.json";
  std::string backup = file + ".bak";
};

// A snapshot handed over while a write is under way waits for it; a newer one replaces it before
// its write begins, so only the newest reaches the disk after the one under way.
TEST_F(SaveWriterTest, ANewerSnapshotReplacesOneNotYetWritten) {
  Gate gate;
  std::atomic<int> secondRendered{0};
  SaveWriter writer(file, backup, std::nullopt);
  writer.Submit([&] {
    gate.Enter();
    return std::string("first");
  });
  gate.AwaitEntered();  // the first write is under way
  writer.Submit([&] {
    ++secondRendered;
    return std::string("second");
  });
  auto third = std::make_shared<int>(3);
  EXPECT_EQ(writer.Submit([] { return std::string("third"); }, third), 3u);
  gate.Open();
  auto outcome = writer.Wait();
  EXPECT_EQ(secondRendered.load(), 0);
  EXPECT_EQ(writer.replaced(), 1u);
  EXPECT_EQ(ReadAll(file), "third");
  EXPECT_EQ(outcome.lastWritten, 3u);
  EXPECT_EQ(outcome.lastWrittenTag, third);
  EXPECT_EQ(outcome.lastTried, 3u);
  EXPECT_FALSE(outcome.lastFailed);
  EXPECT_TRUE(outcome.error.empty());
  // The first write replaced nothing good; the third kept the first as the backup.
  EXPECT_EQ(ReadAll(backup), "first");
}

// Wait returns only once the last snapshot is on disk (a pause and the end of a run rely on it);
// so does the writer's end.
TEST_F(SaveWriterTest, WaitAndTheEndReturnOnlyWithTheLastSnapshotOnDisk) {
  auto slow = [](std::string text) {
    return [text] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      return text;
    };
  };
  {
    SaveWriter writer(file, backup, std::nullopt);
    writer.Submit(slow("one"));
    writer.Wait();
    EXPECT_EQ(ReadAll(file), "one");
    writer.Submit(slow("two"));
  }
  EXPECT_EQ(ReadAll(file), "two");
  // Nothing handed over: Wait returns at once and reports nothing.
  SaveWriter idle(file, backup, std::nullopt);
  auto outcome = idle.Wait();
  EXPECT_EQ(outcome.lastTried, 0u);
  EXPECT_TRUE(outcome.error.empty());
}

// A failed write is reported back with its reason, the good file is left as it was, and the next
// snapshot is written once the way is clear.
TEST_F(SaveWriterTest, AFailedWriteIsReportedAndTheNextOneWritten) {
  std::string blocked = dir / "blocked";
  std::string inside = blocked + "/prefs.json";
  WriteAll(blocked, "in the way");
  SaveWriter writer(inside, inside + ".bak", std::nullopt);
  writer.Submit([] { return std::string("a"); });
  writer.Submit([] { return std::string("b"); });
  auto failed = writer.Wait();
  EXPECT_TRUE(failed.lastFailed);
  EXPECT_EQ(failed.lastWritten, 0u);
  EXPECT_NE(failed.error.find("cannot create a temporary file beside " + inside), std::string::npos) << failed.error;
  EXPECT_EQ(ReadAll(blocked), "in the way");
  // The reason is told once; the state stays.
  auto again = writer.Wait();
  EXPECT_TRUE(again.error.empty());
  EXPECT_TRUE(again.lastFailed);

  fs::remove(blocked);
  auto tag = std::make_shared<int>(0);
  auto retried = writer.Submit([] { return std::string("b"); }, tag);
  auto outcome = writer.Wait();
  EXPECT_FALSE(outcome.lastFailed);
  EXPECT_EQ(outcome.lastWritten, retried);
  EXPECT_EQ(outcome.lastWrittenTag, tag);
  EXPECT_EQ(ReadAll(inside), "b");
}

// The good file becomes the backup by a second name for it (no second write); a text the same as
// the good one leaves the backup alone; a file changed from outside is not taken for the good one.
TEST_F(SaveWriterTest, TheReplacedFileBecomesTheBackupWithoutASecondWrite) {
  WriteAll(file, "good");
  ino_t good = Inode(file);
  auto before = FileSyncs();
  {
    SaveWriter writer(file, backup, std::string("good"));
    writer.Submit([] { return std::string("new"); });
    writer.Wait();
    EXPECT_EQ(ReadAll(file), "new");
    EXPECT_EQ(ReadAll(backup), "good");
    EXPECT_EQ(Inode(backup), good);
    auto after = FileSyncs();
    // One flush of the file and one of the folder, both on the writer's thread.
    EXPECT_EQ(after.saveWriter - before.saveWriter, 2);
    EXPECT_EQ(after.otherThreads, before.otherThreads);

    writer.Submit([] { return std::string("new"); });
    writer.Wait();
    EXPECT_EQ(ReadAll(backup), "good");

    WriteAll(file, "changed from outside");
    writer.Submit([] { return std::string("newer"); });
    writer.Wait();
    EXPECT_EQ(ReadAll(file), "newer");
    EXPECT_EQ(ReadAll(backup), "new");
  }
  // No temporary file is left beside them.
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"prefs.json", "prefs.json.bak"}));
}

// Snapshots handed over as fast as the frame can while the writer works: every one is either
// written or replaced, and the newest is what the file holds.
TEST_F(SaveWriterTest, ManySnapshotsWhileTheWriterWorks) {
  SaveWriter writer(file, backup, std::nullopt);
  constexpr int kSnapshots = 200;
  std::atomic<int> rendered{0};
  for (int i = 1; i <= kSnapshots; ++i) {
    writer.Submit([i, &rendered] {
      ++rendered;
      return "snapshot " + std::to_string(i);
    });
  }
  auto outcome = writer.Wait();
  EXPECT_EQ(ReadAll(file), "snapshot " + std::to_string(kSnapshots));
  EXPECT_EQ(outcome.lastWritten, static_cast<std::uint64_t>(kSnapshots));
  EXPECT_EQ(static_cast<std::uint64_t>(rendered.load()) + writer.replaced(), static_cast<std::uint64_t>(kSnapshots));
}

}  // namespace
}  // namespace engine
