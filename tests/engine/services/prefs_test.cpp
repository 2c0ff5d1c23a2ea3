#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/prefs.hpp"
#include "engine/save_writer.hpp"
#include "engine/world.hpp"
#include "engine/services/temp_dir.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
 protected:
  // A new world on the same save file: what the next launch of the game sees.
  std::unique_ptr<World> Launch() {
    WorldConfig config;
    config.savePath = file;
    return std::make_unique<World>(config);
  }
  TempDir dir;
  std::string file = dir / "prefs.json";
};

TEST_F(PrefsTest, GettersFallBackToTheDefaultOnMissingKeysAndOtherTypes) {
  auto w = Launch();
  auto& p = w->prefs();
  p.SetInt("i", 5);
  p.SetFloat("f", 1.5f);
  p.SetString("s", "x");
  struct Row {
    const char* key;
    int i;
    float f;
    std::string s;
  };
  for (const Row& r : {Row{"i", 5, 2.5f, "d"}, Row{"f", 7, 1.5f, "d"}, Row{"s", 7, 2.5f, "x"},
                       Row{"missing", 7, 2.5f, "d"}}) {
    SCOPED_TRACE(r.key);
    EXPECT_EQ(p.GetInt(r.key, 7), r.i);
    EXPECT_EQ(p.GetFloat(r.key, 2.5f), r.f);
    EXPECT_EQ(p.GetString(r.key, "d"), r.s);
  }
  EXPECT_EQ(p.GetInt("missing"), 0);
  EXPECT_EQ(p.GetFloat("missing"), 0.0f);
  EXPECT_EQ(p.GetString("missing"), "");
  // A key changes type when written with another setter.
  p.SetString("i", "now text");
  EXPECT_EQ(p.GetInt("i", -1), -1);
}

TEST_F(PrefsTest, OnlySavedWritesSurviveTheNextLaunch) {
  {
    auto w = Launch();
    auto& p = w->prefs();
    p.SetInt("User.Review", 1);
    p.SetInt("neg", INT_MIN);
    p.SetFloat("User.HeartGuage", 0.1f);
    p.SetFloat("nan", NAN);
    p.SetFloat("inf", -INFINITY);
    p.SetString("User.Stage_Clear", "1:0:0:0:0:0:0:0");
    p.SetString("jp", "問い合わせ");
    ASSERT_TRUE(p.Save());
    p.SetInt("User.Review", 2);  // never saved: the app "crashes" here
    p.SetInt("unsaved", 1);
    EXPECT_EQ(p.saved().count("unsaved"), 0u);
    EXPECT_EQ(std::get<int>(p.saved().at("User.Review")), 1);
  }
  auto w = Launch();
  auto& p = w->prefs();
  EXPECT_EQ(p.GetInt("User.Review"), 1);
  EXPECT_FALSE(p.HasKey("unsaved"));
  EXPECT_EQ(p.GetInt("neg"), INT_MIN);
  EXPECT_EQ(p.GetFloat("User.HeartGuage"), 0.1f);
  EXPECT_TRUE(std::isnan(p.GetFloat("nan")));
  EXPECT_EQ(p.GetFloat("inf"), -INFINITY);
  EXPECT_EQ(p.GetString("User.Stage_Clear"), "1:0:0:0:0:0:0:0");
  EXPECT_EQ(p.GetString("jp"), "問い合わせ");
  EXPECT_TRUE(w->log().lines().empty());
}

TEST_F(PrefsTest, WritesEmitUnsavedEventsAndSaveEmitsOne) {
  auto w = Launch();
  auto& p = w->prefs();
  p.SetInt("a", 1);
  p.SetFloat("b", 0.7f);
  p.DeleteKey("a");
  p.DeleteAll();
  p.Save();
  auto ev = w->events().Of("pref");
  ASSERT_EQ(ev.size(), 5u);
  EXPECT_EQ(ev[0]["key"], "a");
  EXPECT_EQ(ev[0]["value"], 1);
  EXPECT_EQ(ev[0]["saved"], false);
  EXPECT_EQ(ev[1]["value"], 0.7);
  EXPECT_TRUE(ev[2]["value"].is_null());
  EXPECT_EQ(ev[3]["all"], true);
  EXPECT_EQ(ev[4]["saved"], true);
  EXPECT_FALSE(ev[4].contains("key"));
}

TEST_F(PrefsTest, DeleteAllReachesTheFileOnlyWithASave) {
  {
    auto w = Launch();
    w->prefs().SetInt("a", 1);
    w->prefs().SetInt("b", 2);
    w->prefs().Save();
    w->prefs().DeleteAll();
    EXPECT_FALSE(w->prefs().HasKey("a"));
  }
  {
    auto w = Launch();
    EXPECT_EQ(w->prefs().GetInt("b"), 2);  // the delete was never saved
    w->prefs().DeleteKey("a");
    w->prefs().Save();
    w->prefs().DeleteAll();
    w->prefs().Save();
  }
  auto w = Launch();
  EXPECT_TRUE(w->prefs().values().empty());
}

TEST_F(PrefsTest, TemporaryFilesOfAKilledSaveAreRemovedOnLoad) {
  {
    auto w = Launch();
    w->prefs().SetInt("a", 1);
    ASSERT_TRUE(w->prefs().Save());
  }
  // A save that died before its rename leaves a half-written temporary file beside the real one;
  // files that only look alike are someone else's.
  WriteAll(dir / "prefs.json.tmp-Xy12ab", "{\"values\": {\"a\": {\"in");
  WriteAll(dir / "prefs.json.bak.tmp-Q1w2e3", "{");
  WriteAll(dir / "prefs.json.tmp-toolong7", "x");
  WriteAll(dir / "other.json.tmp-Xy12ab", "x");
  fs::create_directory(dir / "prefs.json.tmp-Folder");
  {
    auto w = Launch();
    EXPECT_EQ(w->prefs().GetInt("a"), 1);
    EXPECT_TRUE(w->log().Contains("prefs: removed " + dir / "prefs.json.tmp-Xy12ab"));
    w->prefs().SetInt("a", 2);
    ASSERT_TRUE(w->prefs().Save());
  }
  EXPECT_EQ(Launch()->prefs().GetInt("a"), 2);
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"other.json.tmp-Xy12ab", "prefs.json", "prefs.json.bak",
                                                       "prefs.json.tmp-Folder", "prefs.json.tmp-toolong7"}));
}

// A save cut short for real: a child process whose file-size limit is below the size of the new
// file. The limit's signal would kill the game inside the save; the save must fail instead, be
// logged like any failed save, leave the old save whole, and be written once the limit is gone.
TEST_F(PrefsTest, AFileSizeLimitFailsTheSaveWithoutKillingTheGame) {
  {
    auto w = Launch();
    w->prefs().SetInt("a", 1);
    ASSERT_TRUE(w->prefs().Save());
  }
  const std::string old = ReadAll(file);
  struct Case {
    const char* name;
    void (*disposition)(int);
  };
  for (const Case& c : {Case{"signal at its default", SIG_DFL}, Case{"signal ignored already", SIG_IGN}}) {
    SCOPED_TRACE(c.name);
    fs::remove(file + ".bak");
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::signal(SIGXFSZ, c.disposition);
      auto w = Launch();
      w->prefs().SetInt("a", 2);
      w->prefs().SetString("big", std::string(256 * 1024, 'x'));
      rlimit was{};
      ::getrlimit(RLIMIT_FSIZE, &was);
      rlimit low{4096, was.rlim_max};
      ::setrlimit(RLIMIT_FSIZE, &low);
      int code = 0;
      if (!w->prefs().Save()) code |= 1;             // handed over
      if (w->prefs().Flush()) code |= 2;             // ... and failed
      if (!w->log().Contains("prefs: save failed")) code |= 4;
      if (!w->log().Contains("File too large")) code |= 8;
      if (!w->prefs().dirty()) code |= 16;           // unsaved again
      if (ReadAll(file) != old) code |= 32;
      if (dir.Files() != std::vector<std::string>{"prefs.json", "prefs.json.bak"}) code |= 64;
      ::setrlimit(RLIMIT_FSIZE, &was);
      if (!w->prefs().SavePending()) code |= 128;   // tried again, as any failed save
      ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    auto w = Launch();
    EXPECT_EQ(w->prefs().GetInt("a"), 2);
    EXPECT_EQ(w->prefs().GetString("big").size(), 256u * 1024);
    // The old save went to the backup first, whole.
    EXPECT_EQ(ReadAll(file + ".bak"), old);
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"prefs.json", "prefs.json.bak"}));
    WriteAll(file, old);
  }
}

// A kill at any moment of saving, the writer's thread in the middle of a write or not, leaves a
// whole save: the last good one or the new one, never a torn or a mixed file.
TEST_F(PrefsTest, AKillAtAnyMomentLeavesAWholeSave) {
  auto pad = [](int n) { return std::string(static_cast<size_t>(40000 + n % 13), static_cast<char>('a' + n % 26)); };
  for (int round = 0; round < 16; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(ready[0]);
      auto w = Launch();
      auto& p = w->prefs();
      for (int i = 1;; ++i) {
        p.SetInt("n", i);
        p.SetString("pad", pad(i));
        p.SetInt("check", i);
        p.Save();
        if (i % 4 == 0) p.Flush();
        if (i == 4 && ::write(ready[1], "r", 1) != 1) ::_exit(1);  // one save is on disk: kill me
      }
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    // Kills at varied moments of the saves that follow.
    ::usleep(static_cast<useconds_t>(round * 400));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    auto w = Launch();
    auto& p = w->prefs();
    for (const auto& line : w->log().lines()) EXPECT_EQ(line.text.find("corrupt"), std::string::npos) << line.text;
    int n = p.GetInt("n");
    EXPECT_GE(n, 4);
    EXPECT_EQ(p.GetInt("check"), n);
    EXPECT_EQ(p.GetString("pad"), pad(n));
  }
}

TEST_F(PrefsTest, ACorruptFileIsMovedAsideAndTheGameStartsFresh) {
  const char* cases[] = {
      "",
      "{not json",
      "[]",
      "{\"values\": 3}",
      "{\"version\": 1}",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    fs::remove(dir / "prefs.json.corrupt");
    WriteAll(file, text);
    auto w = Launch();
    EXPECT_TRUE(w->prefs().values().empty());
    EXPECT_TRUE(w->log().Contains("moved aside to " + file + ".corrupt"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ReadAll(dir / "prefs.json.corrupt"), text);
  }
  // A second corrupt file does not replace the first one set aside; saving starts a new file.
  WriteAll(file, "garbage");
  auto w = Launch();
  EXPECT_EQ(ReadAll(dir / "prefs.json.corrupt-2"), "garbage");
  w->prefs().SetInt("a", 1);
  EXPECT_TRUE(w->prefs().Save());
  EXPECT_TRUE(w->prefs().Flush());
  EXPECT_EQ(Launch()->prefs().GetInt("a"), 1);
}

// One malformed entry costs only itself: the others load, it is named by its key, and the file
// stays where it is (the next save writes it without the entry).
TEST_F(PrefsTest, AMalformedEntryIsLeftOutAndTheRestLoads) {
  struct Case {
    const char* entry;
    const char* why;
  };
  const Case cases[] = {
      {"{\"int\": \"1\"}", "not a 32-bit int: \"1\""},
      {"{\"int\": 2147483648}", "not a 32-bit int: 2147483648"},
      {"{\"int\": -2147483649}", "not a 32-bit int: -2147483649"},
      {"{\"int\": 1.5}", "not a 32-bit int: 1.5"},
      {"{\"float\": \"x\"}", "not a float: \"x\""},
      {"{\"string\": 5}", "not a text: 5"},
      {"{\"int\": 1, \"float\": 1}", "not one typed value"},
      {"{}", "not one typed value"},
      {"3", "not one typed value"},
      {"{\"bool\": true}", "unknown type \"bool\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    fs::remove(file + ".bak");
    WriteAll(file, std::string("{\"version\": 1, \"values\": {\"User.Stage_Clear\": {\"string\": \"1:1:0:0:0:0:0:0\"}, ") +
                       "\"bad\": " + c.entry + ", \"Normal_End\": {\"int\": 1}, \"f\": {\"float\": 0.5}}}");
    {
      auto w = Launch();
      auto& p = w->prefs();
      EXPECT_EQ(p.GetString("User.Stage_Clear"), "1:1:0:0:0:0:0:0");
      EXPECT_EQ(p.GetInt("Normal_End"), 1);
      EXPECT_EQ(p.GetFloat("f"), 0.5f);
      EXPECT_FALSE(p.HasKey("bad"));
      EXPECT_EQ(p.values().size(), 3u);
      EXPECT_EQ(w->log().lines().size(), 1u);
      EXPECT_TRUE(w->log().Contains("prefs: " + file + ": left out the malformed entry \"bad\" (" + c.why + ")"));
      EXPECT_FALSE(fs::exists(file + ".corrupt"));
      p.SetInt("Normal_End", 2);
      ASSERT_TRUE(p.Save());
    }
    auto w = Launch();
    EXPECT_EQ(w->prefs().GetInt("Normal_End"), 2);
    EXPECT_EQ(w->prefs().GetString("User.Stage_Clear"), "1:1:0:0:0:0:0:0");
    EXPECT_TRUE(w->log().lines().empty());
  }
  // The backup standing in for a broken file is read the same way.
  WriteAll(file, "{broken");
  WriteAll(file + ".bak", "{\"values\": {\"a\": {\"int\": 1}, \"b\": {\"int\": \"2\"}}}");
  auto w = Launch();
  EXPECT_EQ(w->prefs().GetInt("a"), 1);
  EXPECT_FALSE(w->prefs().HasKey("b"));
  EXPECT_TRUE(w->log().Contains("prefs: " + file + ".bak: left out the malformed entry \"b\""));
  EXPECT_TRUE(w->log().Contains("loaded the backup"));
}

TEST_F(PrefsTest, APauseSavesWhatIsUnsaved) {
  auto w = Launch();
  auto& p = w->prefs();
  p.SetInt("version", 3);  // written without a save, as the bundle download does
  w->Pause(false);
  EXPECT_TRUE(p.dirty());
  EXPECT_FALSE(fs::exists(file));
  w->Pause(true);
  EXPECT_FALSE(p.dirty());
  // The next launch reads it while this one still runs: it is on disk, not only in memory.
  EXPECT_EQ(Launch()->prefs().GetInt("version"), 3);
  // Nothing unsaved: a pause writes nothing.
  size_t saves = w->events().Of("pref").size();
  w->Pause(true);
  EXPECT_EQ(w->events().Of("pref").size(), saves);
  p.DeleteKey("version");
  w->Pause(true);
  EXPECT_FALSE(Launch()->prefs().HasKey("version"));
}

// A save costs the frame a copy of the values: the writing and its flushes happen on the
// writer's thread. A pause, and the end of the world, wait until the last save is on disk.
TEST_F(PrefsTest, TheFrameHandsTheSaveOverAndAPauseWaitsForIt) {
  auto w = Launch();
  auto& p = w->prefs();
  auto before = FileSyncs();
  for (int i = 1; i <= 50; ++i) {
    p.SetInt("a", i);
    ASSERT_TRUE(p.Save());
  }
  EXPECT_FALSE(p.dirty());
  EXPECT_EQ(std::get<int>(p.saved().at("a")), 50);
  EXPECT_EQ(FileSyncs().otherThreads, before.otherThreads);  // no flush on this thread
  w->Pause(true);
  // On disk now, read by a second launch while this one still runs.
  EXPECT_EQ(Launch()->prefs().GetInt("a"), 50);
  EXPECT_GE(FileSyncs().saveWriter - before.saveWriter, 2);
  EXPECT_EQ(FileSyncs().otherThreads, before.otherThreads);
  p.SetInt("a", 51);
  p.Save();
  w.reset();
  EXPECT_EQ(Launch()->prefs().GetInt("a"), 51);
}

// A failed write is told when the store waits for its writer, in order, whatever the disk's speed:
// the same run logs the same lines at the same frame.
TEST_F(PrefsTest, AFailedWriteIsLoggedWhereTheStoreWaits) {
  file = dir / "blocked/prefs.json";
  WriteAll(dir / "blocked", "not a folder");
  auto w = Launch();
  auto& p = w->prefs();
  p.SetInt("a", 1);
  p.Save();
  p.SetInt("a", 2);
  p.Save();
  w->RunFrames(30);
  EXPECT_FALSE(w->log().Contains("prefs: save failed"));
  long long frame = w->frame();
  w->Pause(true);  // collects the failures, then tries once more
  auto lines = w->events().Of("log");
  ASSERT_EQ(lines.size(), 2u);  // the last save's failure, then the pause's own try
  for (const auto& line : lines) {
    EXPECT_EQ(line["frame"], frame);
    EXPECT_NE(line["text"].get<std::string>().find("prefs: save failed"), std::string::npos);
  }
  EXPECT_TRUE(p.dirty());
  EXPECT_EQ(p.GetInt("a"), 2);
}

TEST_F(PrefsTest, AFailedSaveKeepsTheValuesAndIsTriedAgain) {
  // The save folder's place is taken by a file: no save can be written until it goes.
  file = dir / "blocked/prefs.json";
  WriteAll(dir / "blocked", "not a folder");
  auto w = Launch();
  auto& p = w->prefs();
  p.SetInt("User.Stage_Clear", 1);
  EXPECT_TRUE(p.Save());  // handed over; the write fails on the writer's thread
  EXPECT_FALSE(w->log().Contains("prefs: save failed"));
  EXPECT_FALSE(p.Flush());
  EXPECT_EQ(w->log().Count("prefs: save failed: cannot create a temporary file beside " + file), 1);
  EXPECT_TRUE(p.saved().empty());
  EXPECT_EQ(p.GetInt("User.Stage_Clear"), 1);
  EXPECT_TRUE(p.dirty());
  EXPECT_FALSE(p.SavePending());  // still in the way
  fs::remove(dir / "blocked");
  w->Pause(true);
  EXPECT_FALSE(p.dirty());
  EXPECT_EQ(Launch()->prefs().GetInt("User.Stage_Clear"), 1);
}

TEST_F(PrefsTest, ASavePathThatIsNoRegularFileIsLeftAlone) {
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"folder", [&] { fs::create_directory(file); WriteAll(file + "/inside", "keep"); }},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"link to a folder", [&] { fs::create_directory(dir / "elsewhere"); fs::create_directory_symlink(dir / "elsewhere", file); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file);
    fs::remove_all(dir / "elsewhere");
    c.make();
    auto type = fs::symlink_status(file).type();
    auto w = Launch();
    auto& p = w->prefs();
    EXPECT_TRUE(w->log().Contains("is not a regular file"));
    p.SetInt("a", 1);
    EXPECT_FALSE(p.Save());
    w->Pause(true);
    EXPECT_EQ(p.GetInt("a"), 1);  // kept in memory
    EXPECT_EQ(fs::symlink_status(file).type(), type);
    EXPECT_FALSE(fs::exists(file + ".corrupt"));
    if (type == fs::file_type::directory) {
      EXPECT_EQ(ReadAll(file + "/inside"), "keep");
    }
  }
}

TEST_F(PrefsTest, TheBackupStandsInForADamagedFile) {
  auto saveTwice = [&] {
    fs::remove(file);
    fs::remove(file + ".bak");
    auto w = Launch();
    w->prefs().SetInt("a", 1);
    ASSERT_TRUE(w->prefs().Save());
    ASSERT_TRUE(w->prefs().Flush());  // else the next save may replace it before it is written
    w->prefs().SetInt("a", 2);
    ASSERT_TRUE(w->prefs().Save());
  };
  struct Case {
    const char* name;
    const char* main;  // nullptr: removed
    const char* backup;  // nullptr: as the saves left it
    int a;  // -1: started fresh
    const char* logged;
  };
  const Case cases[] = {
      {"good file", "", nullptr, 2, nullptr},
      {"corrupt file", "{broken", nullptr, 1, "loaded the backup"},
      {"missing file", nullptr, nullptr, 1, "loaded the backup"},
      {"both corrupt", "{broken", "[]", -1, "no usable backup; starting fresh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    saveTwice();
    EXPECT_NE(ReadAll(file + ".bak").find("\"int\": 1"), std::string::npos);
    if (!c.main) {
      fs::remove(file);
    } else if (*c.main) {
      WriteAll(file, c.main);
    }
    if (c.backup) WriteAll(file + ".bak", c.backup);
    auto w = Launch();
    EXPECT_EQ(w->prefs().GetInt("a", -1), c.a);
    if (c.logged) {
      EXPECT_TRUE(w->log().Contains(c.logged));
    } else {
      EXPECT_TRUE(w->log().lines().empty());
    }
    fs::remove(file + ".corrupt");
  }
  // Restored from the backup, the main file is written again at the next pause, and the backup
  // is not replaced by a file that never was good.
  saveTwice();
  WriteAll(file, "{broken");
  {
    auto w = Launch();
    w->Pause(true);
  }
  EXPECT_EQ(Launch()->prefs().GetInt("a"), 1);
  EXPECT_NE(ReadAll(file + ".bak").find("\"int\": 1"), std::string::npos);
}

TEST(PrefsPath, DefaultFileFollowsXdg) {
  std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_DATA_HOME", "/xdg/data", 1);
  EXPECT_EQ(PrefStore::DefaultPath(), "/xdg/data/hotspring/prefs.json");
  setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(PrefStore::DefaultPath(), "/home/player/.local/share/hotspring/prefs.json");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(PrefStore::DefaultPath(), "/home/player/.local/share/hotspring/prefs.json");
  oldXdg.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
  setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
}  // namespace engine

// A headless world without a save file never touches the player's real save data.
TEST(PrefStoreMemory, HeadlessWithoutFileKeepsValuesInMemory) {
  engine::World world;  // headless, no savePath
  EXPECT_TRUE(world.prefs().path().empty());
  world.prefs().SetInt("User.Review", 1);
  EXPECT_TRUE(world.prefs().Save());
  EXPECT_EQ(std::get<int>(world.prefs().saved().at("User.Review")), 1);
}
