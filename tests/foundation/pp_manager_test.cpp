/*
 * Checks the manager that keeps progress, settings and flags in the preference store, both through
 * its getters and through what reaches the save file. Tests wake the managers with Launch, and
 * those about stored data seed the store first, because the lists are read and repaired at wake.
 * SavedText looks at saved values while the getters look at memory, which is how a plain write is
 * told from a save. Relaunch puts a new world on the same save file, so pointers into the old
 * world, the manager included, must be fetched again after it.
 */
#include <gtest/gtest.h>

#include "engine/prefs.hpp"
#include "foundation/app_manager.hpp"
#include "foundation/pp_manager.hpp"
#include "foundation/startup.hpp"
#include "support.hpp"

namespace game {
namespace {

using engine::GameObject;

class PPManagerTest : public testkit::WorldTest {
 protected:
  engine::PrefStore& prefs() { return w().prefs(); }
  // Usable only after Launch, since the instance is dereferenced unchecked. It is looked up on
  // each call, so it stays right after a Relaunch.
  PPManager& pp() { return *PPManager::instance(); }
  // Wakes the managers on whatever the store holds now.
  PPManager& Launch() {
    BuildManagerObject(w());
    return pp();
  }
  // The value as written to the file, or a marker when the file lacks it.
  std::string SavedText(const std::string& key) {
    auto it = prefs().saved().find(key);
    if (it == prefs().saved().end()) return "<missing>";
    // A string comes back bare and a number with its type in front, so the string "9" and the int
    // 9 ("int 9") cannot be confused in an expectation.
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    if (auto* i = std::get_if<int>(&it->second)) return "int " + std::to_string(*i);
    // std::to_string prints six decimals, so 0.75f is expected as "float 0.750000".
    return "float " + std::to_string(std::get<float>(it->second));
  }
  // Changes the store in memory only; a null text removes the key, while "" stores an empty list.
  // Call Save as well if the value has to survive a Relaunch.
  void StoreList(const char* key, const char* text) {
    if (text) {
      prefs().SetString(key, text);
    } else {
      prefs().DeleteKey(key);
    }
  }
};

// The test never saves, so finding both lists in the file shows that the wake itself writes them:
// eight stage entries and seven item entries.
TEST_F(PPManagerTest, FirstLaunchCreatesAndSavesBothLists) {
  Launch();
  EXPECT_EQ(SavedText("True_End_Item"), "0:0:0:0:0:0:0");
  EXPECT_EQ(SavedText("User.Stage_Clear"), "0:0:0:0:0:0:0:0");
  EXPECT_EQ(pp().Stage_Clear.size(), 8u);
  EXPECT_EQ(pp().True_End_Item.size(), 7u);
}

TEST_F(PPManagerTest, LaterLaunchKeepsTheLists) {
  Launch();
  pp().SaveEDItemGet(3);
  // SetClearStage takes no argument; it reads the stage from AppManager, so the number has to be
  // set first.
  AppManager::instance()->iChallengeStgNum(0);
  pp().SetClearStage();
  Relaunch();
  Launch();
  EXPECT_EQ(SavedText("True_End_Item"), "0:0:0:1:0:0:0");
  EXPECT_EQ(SavedText("User.Stage_Clear"), "1:0:0:0:0:0:0:0");
  EXPECT_TRUE(pp().isEDItemGet(3));
  EXPECT_EQ(AppManager::instance()->iChallengeStgNum(), -1);  // the stage number is not saved
}

// Stages 0 to 6 are recorded, stage 7 is accepted without a record or a log line, and numbers
// outside that range are logged and change nothing. A list of the wrong length is brought to eight
// entries first: "1:1" is padded with zeros, then entry 5 is set, giving "1:1:0:0:0:1:0:0".
TEST_F(PPManagerTest, SetClearStage) {
  struct Case {
    const char* stored;  // before the wake; null for missing
    int stage;
    // Compared only for stages 0 to 6; the other rows are checked against the stored text.
    const char* expected;  // saved afterwards
    bool logged;
  };
  const std::vector<Case> cases = {
      {"1:1:0:0:0:0:0:0", 2, "1:1:1:0:0:0:0:0", false},
      {"1:1:1:1:1:1:1:0", 7, "1:1:1:1:1:1:1:0", false},  // the last stage records nothing
      {"0:0:0:0:0:0:0:0", 6, "0:0:0:0:0:0:1:0", false},
      {"0:0:0:0:0:0:0:0", -1, "0:0:0:0:0:0:0:0", true},
      {"0:0:0:0:0:0:0:0", 9, "0:0:0:0:0:0:0:0", true},
      {"1:1", 5, "1:1:0:0:0:1:0:0", false},  // damaged short list
      {"", 0, "1:0:0:0:0:0:0:0", false},
      {"1:1:1:1:1:1:1:1:1", 0, "1:1:1:1:1:1:1:1", false},  // too long: cut
  };
  for (const auto& c : cases) {
    Relaunch();
    StoreList("User.Stage_Clear", c.stored);
    prefs().Save();
    Launch();
    AppManager::instance()->iChallengeStgNum(c.stage);
    // Cleared after the launch, so that only lines from SetClearStage itself can count.
    w().log().Clear();
    pp().SetClearStage();
    std::string label = std::string(c.stored) + " stage " + std::to_string(c.stage);
    if (c.stage <= 6 && c.stage >= 0) {
      EXPECT_EQ(SavedText("User.Stage_Clear"), c.expected) << label;
    } else {
      // Reads memory rather than the file, to show that the list was not touched even without a
      // save.
      EXPECT_EQ(prefs().GetString("User.Stage_Clear"), c.stored) << label;
    }
    EXPECT_EQ(w().log().Contains("SetClearStage: no stage"), c.logged) << label;
  }
}

// The maximum counts the "1" entries wherever they stand and stops at 7. In "1:x:1" the unreadable
// middle entry counts as not cleared but does not end the count, so the result is 2; eight ones
// still give 7.
TEST_F(PPManagerTest, ClearedStageCounts) {
  struct Case {
    const char* stored;
    int maxAble;
    std::vector<int> cleared;
  };
  const std::vector<Case> cases = {
      {"1:1:1:1:1:1:1:1", 7, {1, 1, 1, 1, 1, 1, 1, 1}},
      {"1:1:1:1:1:1:1:0", 7, {1, 1, 1, 1, 1, 1, 1, 0}},
      {"1:1:1:1:0:0:0:0", 4, {1, 1, 1, 1, 0, 0, 0, 0}},
      {"1:1:1:0:0:0:0:0", 3, {1, 1, 1, 0, 0, 0, 0, 0}},
      {nullptr, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"", 0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"1:x:1", 2, {1, 0, 1, 0, 0, 0, 0, 0}},
      // Too long (a damaged or hand-written list): never a stage past the last.
      {"1:1:1:1:1:1:1:1:1", 7, {1, 1, 1, 1, 1, 1, 1, 1}},
  };
  // One launch serves all rows. The lists are changed behind the manager's back after the wake, so
  // both getters have to follow the store and not a copy taken at wake.
  Launch();
  for (const auto& c : cases) {
    StoreList("User.Stage_Clear", c.stored);
    std::string label = c.stored ? c.stored : "<missing>";
    EXPECT_EQ(pp().GetMaxAbleStage(), c.maxAble) << label;
    EXPECT_EQ(pp().getClearStage(), c.cleared) << label;
  }
}

TEST_F(PPManagerTest, CompleteRateInSinglePrecision) {
  Launch();
  // The rate is the share of seven items in percent, cut down and not rounded: 2 of 7 is 28.57 and
  // gives 28, 6 of 7 is 85.71 and gives 85.
  const int expected[] = {0, 14, 28, 42, 57, 71, 85, 100};
  for (int n = 0; n <= 7; ++n) {
    EXPECT_EQ(pp().getCompleteRate(), expected[n]) << n;
    EXPECT_EQ(pp().isEDItemComp(), n == 7) << n;
    // Saved after the checks, so round n sees exactly n items. Item 7 does not exist, hence the
    // guard in the last round.
    if (n < 7) pp().SaveEDItemGet(n);
  }
  EXPECT_FLOAT_EQ(pp().getEDItemComp(), 1.f);
  EXPECT_EQ(SavedText("True_End_Item"), "1:1:1:1:1:1:1");
}

// Only an entry that is exactly "1" counts as an item: the "2" in the third row leaves six of
// seven, or 85. Missing entries count as not held and an eighth is dropped, so each list ends up
// with seven entries.
TEST_F(PPManagerTest, DamagedItemListsAreNotComplete) {
  struct Case {
    const char* stored;
    bool complete;
    int rate;
  };
  for (auto c : {Case{"", false, 0}, Case{"1:1:1:1:1:1", false, 85}, Case{"1:1:1:1:1:1:2", false, 85},
                 Case{"1:1:1:1:1:1:1:0", true, 100}, Case{"x:1", false, 14}}) {
    Relaunch();
    // No save is needed here, because Launch wakes the manager in this same world, on the store in
    // memory.
    StoreList("True_End_Item", c.stored);
    Launch();
    EXPECT_EQ(pp().True_End_Item.size(), 7u) << c.stored;
    EXPECT_EQ(pp().isEDItemComp(), c.complete) << c.stored;
    EXPECT_EQ(pp().getCompleteRate(), c.rate) << c.stored;
  }
}

TEST_F(PPManagerTest, ItemNumbersOutOfRangeDoNothing) {
  Launch();
  for (int n : {-1, 7, 100}) {
    w().log().Clear();
    pp().SaveEDItemGet(n);
    EXPECT_FALSE(pp().isEDItemGet(n));
    // One line comes from SaveEDItemGet and one from isEDItemGet, so reading a bad number is
    // reported just as writing one is.
    EXPECT_EQ(w().log().Count("no item"), 2) << n;
  }
  EXPECT_EQ(SavedText("True_End_Item"), "0:0:0:0:0:0:0");
}

// The flags do not share one test for being set: a stored 2 counts as reviewed under
// "User.Review", but does not count as reached under "Normal_End".
TEST_F(PPManagerTest, Flags) {
  Launch();
  prefs().SetInt("User.Review", 2);
  prefs().SetInt("Normal_End", 2);
  prefs().SetInt("True_End", 1);
  prefs().SetInt("Gallery.Profile_3", 1);
  EXPECT_TRUE(pp().isUserReviewed());
  EXPECT_FALSE(pp().isNormalEndGet());
  EXPECT_TRUE(pp().isTrueEndGet());
  EXPECT_TRUE(pp().isProfileGet(3));
  EXPECT_FALSE(pp().isProfileGet(2));
  EXPECT_FALSE(pp().IsShowReviewAfterStory());
  pp().SetShowReviewAfterStory();
  EXPECT_TRUE(pp().IsShowReviewAfterStory());
  // Nothing here calls a save, so SetShowReviewAfterStory must write its flag and save it at once.
  EXPECT_EQ(SavedText("Gallery.Read_AfterStory"), "int 1");
}

TEST_F(PPManagerTest, ReviewFlagIsWrittenWithoutASave) {
  Launch();
  pp().SetIsReviewed();
  // The getter already sees the flag in memory while the file still lacks it; an explicit SAVE
  // carries it over.
  EXPECT_TRUE(pp().isUserReviewed());
  EXPECT_EQ(SavedText("User.Review"), "<missing>");
  pp().SAVE();
  EXPECT_EQ(SavedText("User.Review"), "int 1");
}

TEST_F(PPManagerTest, AFailedSaveIsLoggedKeptAndSavedLater) {
  // A file where the save folder should be: no save can be written.
  scratch.Write("save", "in the way");
  Launch();
  AppManager::instance()->iChallengeStgNum(2);
  w().log().Clear();
  pp().SetClearStage();
  // The write fails on the save writer's thread, and is told where the store waits for it.
  EXPECT_FALSE(prefs().Flush());
  EXPECT_EQ(w().log().Count("prefs: save failed: "), 1);
  EXPECT_EQ(w().log().Count("the values stay in memory, unsaved, and are saved again at the next save, pause or quit"), 1);
  // A failed write must not roll back memory: the player keeps the cleared stage for the rest of
  // the session.
  EXPECT_EQ(pp().getClearStage(), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(SavedText("User.Stage_Clear"), "<missing>");
  // The folder is free again: the next pause writes what the failed saves left.
  std::filesystem::remove(scratch.path("save"));
  w().Pause(true);
  Relaunch();
  // The new world has only the file to start from, so stage 2 shows up here only if the earlier
  // value was written in the end.
  EXPECT_EQ(Launch().getClearStage(), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(pp().True_End_Item, std::vector<std::string>(7, "0"));
}

TEST_F(PPManagerTest, HeartGaugeAndAudio) {
  Launch();
  EXPECT_FLOAT_EQ(pp().getHeartGuage(), 1.0f);
  // Despite its name the call lowers the gauge by its argument: 1.0 and 0.25 leave 0.75. The
  // result is saved at once.
  pp().addHeartGuage(0.25f);
  EXPECT_FLOAT_EQ(pp().getHeartGuage(), 0.75f);
  EXPECT_EQ(SavedText("User.HeartGuage"), "float 0.750000");

  // The getter returns its result through iAudioSetting, which reads 1 after a first launch.
  pp().getPPAudioSetting();
  EXPECT_EQ(pp().iAudioSetting, 1);
  pp().setPPAudioSetting(0);
  EXPECT_EQ(pp().iAudioSetting, 0);
  EXPECT_EQ(SavedText("Audio"), "int 0");
}

TEST_F(PPManagerTest, SetPPForms) {
  Launch();
  auto* app = AppManager::instance();
  // The argument's type picks the form of setPP. The float form also updates the matching volume
  // in AppManager, so the running game and the saved value agree.
  pp().setPP("BGMVolume", 0.25f);
  pp().setPP("SEVolume", 0.5f);
  EXPECT_FLOAT_EQ(app->fBGMVolme, 0.25f);
  EXPECT_FLOAT_EQ(app->fSEVolme, 0.5f);
  EXPECT_EQ(SavedText("BGMVolume"), "float 0.250000");

  struct Case {
    const char* text;
    int flag;
  };
  // The text has to be a number as a whole, apart from spaces around it: " -3 " gives -3, but "7x"
  // gives 0 and not 7. The text itself is stored unchanged, spaces included.
  for (auto c : {Case{"12", 12}, Case{" -3 ", -3}, Case{"abc", 0}, Case{"", 0}, Case{"7x", 0}}) {
    pp().setPP("Review", std::string(c.text));
    EXPECT_EQ(pp().iReviewFlg, c.flag) << c.text;
    EXPECT_EQ(SavedText("Review"), c.text);
  }
  pp().setPP("NextStg", std::string("4"));
  // Other keys must leave the review flag alone; a leak from "NextStg" would show as 4.
  EXPECT_EQ(pp().iReviewFlg, 0);
  pp().setPP("Review", 9);
  EXPECT_EQ(SavedText("Review"), "int 9");
  // getPP also delivers through the field: "Review" loads the stored 9 into iReviewFlg, and
  // another key leaves it as it was.
  pp().getPP("Review");
  EXPECT_EQ(pp().iReviewFlg, 9);
  pp().getPP("Other");
  EXPECT_EQ(pp().iReviewFlg, 9);
}

// A progress key stored as another type reads as its default: a save with "User.Stage_Clear" as
// an int starts the title at stage 0. Every key the manager reads, with every wrong type, is named
// at wake; the right type is not.
TEST_F(PPManagerTest, AProgressKeyOfTheWrongTypeIsNamedAtWake) {
  enum Kind { Int, Float, Text };
  const std::pair<const char*, Kind> keys[] = {
      {"User.Stage_Clear", Text}, {"True_End_Item", Text},     {"Normal_End", Int},
      {"True_End", Int},          {"Gallery.Profile_1", Int},  {"Gallery.Profile_2", Int},
      {"Gallery.Profile_3", Int}, {"Gallery.Profile_4", Int},  {"Gallery.Read_AfterStory", Int},
      {"User.Review", Int},       {"Audio", Int},              {"User.HeartGuage", Float},
  };
  // Writes a valid value of the wanted type, so the type is the only thing that can be wrong.
  auto store = [&](const char* key, Kind kind) {
    if (kind == Int) prefs().SetInt(key, 1);
    if (kind == Float) prefs().SetFloat(key, 1.0f);
    if (kind == Text) prefs().SetString(key, "1:1:1:1:1:1:1:1");
  };
  for (auto [key, right] : keys) {
    for (Kind stored : {Int, Float, Text}) {
      SCOPED_TRACE(std::string(key) + " stored as kind " + std::to_string(stored));
      Relaunch();
      // Removes what the previous round left, so that no other key of the wrong type is in the
      // store.
      prefs().DeleteAll();
      store(key, stored);
      prefs().Save();
      // A second new world makes the value come from the file, as it does for a player, and brings
      // a log of its own.
      Relaunch();
      Launch();
      // The closing quote belongs to the search: without it, a line about "True_End_Item" would
      // also match "True_End".
      bool named = w().log().Contains(std::string("PPManager: the save data's \"") + key + "\" is ");
      EXPECT_EQ(named, stored != right);
      if (stored != right) {
        EXPECT_TRUE(w().log().Contains("; it reads as if it were missing"));
      }
    }
  }
}

TEST_F(PPManagerTest, ReviewValueIsReadAtWake) {
  // Set before Launch, because it is the wake that copies "Review" into iReviewFlg.
  prefs().SetInt("Review", 4);
  Launch();
  EXPECT_EQ(pp().iReviewFlg, 4);
}

// The tester's operations change progress under the open screens: each but the full reset tells
// whoever follows the save data, once.
TEST_F(PPManagerTest, TesterOperationsRaiseProgressChanged) {
  Launch();
  struct Case {
    const char* name;
    std::function<void(PPManager&)> op;
    bool raises;
  };
  const std::vector<Case> cases = {
      {"GalleryReset", [](PPManager& p) { p.GalleryReset(); }, true},
      {"debugReleaseProfile", [](PPManager& p) { p.debugReleaseProfile(); }, true},
      {"debugReleaseAfterStory", [](PPManager& p) { p.debugReleaseAfterStory(); }, true},
      {"debugGetProfile", [](PPManager& p) { p.debugGetProfile(2); }, true},
      {"debugAllReset", [](PPManager& p) { p.debugAllReset(); }, false},
  };
  for (const auto& c : cases) {
    w().log().Clear();
    c.op(pp());  // nobody follows: nothing to tell, nothing logged
    EXPECT_TRUE(w().log().lines().empty()) << c.name;
    int raised = 0;
    auto token = pp().ProgressChanged.Add([&] { ++raised; });
    // The same operation has already run once, so it mostly rewrites equal values; the event must
    // be raised all the same, whether or not anything changed.
    c.op(pp());
    EXPECT_EQ(raised, c.raises ? 1 : 0) << c.name;
    EXPECT_TRUE(pp().ProgressChanged.Remove(token)) << c.name;
  }
}

TEST_F(PPManagerTest, TesterWritesAndSaves) {
  Launch();
  pp().debugGetProfile(4);
  pp().debugReleaseProfile();
  pp().debugReleaseAfterStory();
  EXPECT_EQ(SavedText("Gallery.Profile_4"), "int 1");
  EXPECT_EQ(SavedText("Normal_End"), "int 1");
  EXPECT_EQ(SavedText("True_End"), "int 1");
  // The reset stores zeros and does not delete the keys, so the file is expected to hold "int 0"
  // for each.
  pp().GalleryReset();
  for (const char* key : {"Gallery.Profile_1", "Gallery.Profile_2", "Gallery.Profile_3", "Gallery.Profile_4",
                          "Normal_End", "True_End"})
    EXPECT_EQ(SavedText(key), "int 0") << key;
  pp().debugAllReset();
  // The full reset reaches the file too, and does not put the two default lists back.
  EXPECT_TRUE(prefs().saved().empty());
}

// The memory copies follow every write and delete of their keys, so a later clear or item
// cannot bring back old flags.
TEST_F(PPManagerTest, MemoryCopiesFollowTesterWrites) {
  Launch();
  auto* app = AppManager::instance();
  pp().OpenAllStage();
  EXPECT_EQ(pp().GetMaxAbleStage(), 7);
  EXPECT_EQ(pp().getClearStage(), (std::vector<int>(8, 1)));
  app->iChallengeStgNum(2);
  // The saved list is built from the current one, so recording a stage that is already cleared has
  // to keep the other seven ones.
  pp().SetClearStage();
  EXPECT_EQ(SavedText("User.Stage_Clear"), "1:1:1:1:1:1:1:1");

  pp().CloseAllStage();
  pp().SetClearStage();
  // Stage 2 is still the current one in AppManager. Ones left over from OpenAllStage would show up
  // beside it.
  EXPECT_EQ(SavedText("User.Stage_Clear"), "0:0:1:0:0:0:0:0");

  pp().SaveEDItemGet(0);
  pp().DELETE_ALL();
  EXPECT_FALSE(pp().isEDItemGet(0));
  EXPECT_EQ(pp().getCompleteRate(), 0);
  // Writes the whole item list again; item 0, deleted just before, must not return with it.
  pp().SaveEDItemGet(1);
  EXPECT_EQ(SavedText("True_End_Item"), "0:1:0:0:0:0:0");

  // The last argument 0 means no save, yet the manager's own view of the list has to change at
  // once, even through this generic setter.
  pp().SetString("True_End_Item", "1:1:1:1:1:1:1", 0);
  EXPECT_TRUE(pp().isEDItemComp());
  pp().DELETE_KEY("True_End_Item");
  EXPECT_FALSE(pp().isEDItemComp());
  pp().SetClearStage();
  pp().debugAllReset();
  pp().SetClearStage();
  EXPECT_EQ(SavedText("User.Stage_Clear"), "0:0:1:0:0:0:0:0");
}

TEST_F(PPManagerTest, GenericHelpers) {
  Launch();
  pp().SetInt("a", 3, 0);
  pp().SetFloat("b", 1.5f, 0);
  pp().SetString("c", "x", 0);
  EXPECT_EQ(SavedText("a"), "<missing>");
  // With 1 as last argument the whole store is saved, so "b", written earlier without a save,
  // reaches the file as well.
  pp().SetInt("a", 4, 1);
  EXPECT_EQ(SavedText("a"), "int 4");
  EXPECT_EQ(SavedText("b"), "float 1.500000");
  EXPECT_EQ(pp().GetInt("a", 0), 4);
  EXPECT_FLOAT_EQ(pp().GetFloat("b", 0), 1.5f);
  EXPECT_EQ(pp().GetString("c", ""), "x");
  EXPECT_EQ(pp().GetInt("none", 8), 8);
  EXPECT_TRUE(pp().HasKey("c"));
  pp().DELETE_KEY("c");
  EXPECT_FALSE(pp().HasKey("c"));
  EXPECT_EQ(SavedText("c"), "x");  // deletes are not saved by themselves
}

// These lists hold one character per entry with no separator, unlike the colon lists of stages and
// items.
TEST_F(PPManagerTest, OneCharacterEntries) {
  Launch();
  pp().InitStringArray("k", "0", 5);
  EXPECT_EQ(SavedText("k"), "00000");
  pp().SetStringArrayPrefs("k", 2, '1');
  // The range is clipped to the text: 4 to 99 touches only the last of five entries. With entry 2
  // set before, that gives "00101" and a count of 2.
  pp().upDateStringPrefs("k", 4, 99, '1');
  EXPECT_EQ(SavedText("k"), "00101");
  EXPECT_EQ(pp().checkStrAryData("k", '1'), 2);
  EXPECT_EQ(pp().getStringArrayData("k", 2), "1");
  EXPECT_EQ(pp().getStringArrayData("k", 9), "");
  // Updating a key that does not exist must not create it.
  pp().upDateStringPrefs("missing", 0, 1, '1');
  EXPECT_FALSE(pp().HasKey("missing"));
  pp().SetStringArrayPrefs("missing", 0, '1');  // nothing to replace
  EXPECT_FALSE(pp().HasKey("missing"));
  EXPECT_TRUE(w().log().Contains("SetStringArrayPrefs: no entry 0 in missing"));
}

TEST_F(PPManagerTest, SecondManagerDestroysItsObject) {
  Launch();
  engine::Ref<PPManager> first = PPManager::instance();
  auto* copy = w().CreateObject("copy");
  copy->AddComponent<PPManager>();
  // The copy is dead without any Step, so the check for an existing manager runs while the
  // component is being added.
  EXPECT_FALSE(copy->alive());
  EXPECT_EQ(PPManager::instance(), first.get());
}

// Callers can name these methods as text, with an int argument or none, so the message names must
// go on matching when a method is renamed.
TEST_F(PPManagerTest, ReachableByMessage) {
  Launch();
  auto* managers = w().FindWithTag("AppManager");
  EXPECT_TRUE(w().SendMessage(managers, "debugGetProfile", 1));
  EXPECT_TRUE(pp().isProfileGet(1));
  EXPECT_TRUE(w().SendMessage(managers, "SaveEDItemGet", 6));
  EXPECT_TRUE(pp().isEDItemGet(6));
  EXPECT_TRUE(w().SendMessage(managers, "DELETE_ALL"));
  EXPECT_FALSE(pp().isEDItemGet(6));
}

}  // namespace
}  // namespace game
