/*
 * Launches the adverts against a loopback settings server and checks which values they end up
 * with: the server's, a cached file's or those of the setup, reported as "server", "cache" and
 * "editor". A test puts its answers on the server, its stored version in the prefs and its cache
 * file in place, and then calls Fetch, which builds the adverts and steps the world until they are
 * prepared. That order matters, because the launch reads all three. The Apply and AdsVersion tests
 * leave the network out and call the parsing and applying functions directly.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "ads/ads_www.hpp"
#include "ads_fixture.hpp"
#include "engine/web.hpp"
#include "engine/world.hpp"
#include "settings_server.hpp"

namespace ads_test {
namespace {

// Path without scheme or host, since the server keys its answers and hit counts by request path.
// The closing slash lets folder and file names be joined straight on.
constexpr const char* kBase = "/app-dev/AdsWWW/v1.2/test/";
const std::string kVer = std::string(kBase) + "Pub/Android_Ver.txt";
const std::string kJson = std::string(kBase) + "Pub/Android_Setting.json";

// Server values that differ from the slot's and the controller's own.
const char* const kSettings =
    R"([{"adType":"banner","number":1,"switchTime":10,"rateNend":0,"rateZucks":3,"rateAdfuri":0},)"
    R"({"adType":"inters","frequency":2,"interval":0.5,"rateNend":0,"rateIm":0,"rateZucks":1,"rateAdfuri":0},)"
    R"({"adType":"webView","webViewUrl":"https://example.com/w"}])";
// The values a cached file carries.
const char* const kCached = R"([{"adType":"banner","number":1,"switchTime":7,"rateNend":1,"rateZucks":0,"rateAdfuri":5}])";

// Holds the server and the launch steps shared by the tests. The default setup has one banner slot
// with all three rates at 1. The Zucks rate is 3 in kSettings and 0 in kCached, so reading that
// one rate after a launch tells which source was applied.
class FetchTest : public AdsTest {
 protected:
  // A member, so it is already running when the constructor body asks for its url(), and it lives
  // through a Relaunch within one test.
  SettingsServer server;

  FetchTest() {
    setup.www.bUseWWW = true;
    setup.www.fTimeOut = 3.0f;  // frames take a millisecond of real time: ample for a loopback answer
    setup.www.URL = server.url() + kBase;
    setup.banners = {Slot(1, 1, 1)};
    setup.inters = Inters(1, 0, 0, 0);
  }
  std::string CachePath() { return w().web().cacheFolder() + "/Android_Setting.json"; }
  // The assertion returns from this helper alone, which is why the helper is void; the calling
  // test goes on with the failure recorded.
  void Cache(const std::string& text) { ASSERT_TRUE(engine::WriteFile(CachePath(), text)); }
  // Empty when there is no cached file, which callers use to tell "nothing cached" from "something
  // cached".
  std::optional<std::string> Cached() { return engine::ReadFile(CachePath()); }
  // A missing key reads as 0, the same as a stored 0. Where the difference matters, ask HasKey
  // instead.
  int Stored(const char* key = "AdsVer_AndroidPub") { return w().prefs().GetInt(key, 0); }
  // Builds and plays frames (each with a little real time for the server) until the adverts
  // are prepared; then a few seconds more, to see that nothing comes twice.
  bool Fetch(int maxFrames = 1200) {
    Sdk();
    manager = game::BuildAds(w(), setup);
    int frames = 0;
    // The frame limit ends a launch that never prepares its adverts; the count is then still 0 and
    // the result false.
    while (manager->awakeCount() == 0 && frames++ < maxFrames) {
      w().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Nine seconds with the time-out of 3. A second request would have time to run into its own
    // time-out, and a second preparation would raise the count to 2 and make the result false.
    RunFor(setup.www.fTimeOut * 3);
    return manager->awakeCount() == 1;
  }
  // The single outcome reported for the launch. With none or several it returns a text such as "(2
  // outcomes)", which matches no expected source and so shows the count in the failure message.
  std::string Source() {
    auto s = Ads("settings");
    return s.size() == 1 ? s[0] : "(" + std::to_string(s.size()) + " outcomes)";
  }
};

// The launch outcomes: what the version, the stored version and the cache lead to.
struct OutcomeCase {
  // Becomes part of the test's name, so it must be unique and hold letters, digits and underscores
  // only.
  const char* name;
  int serverVersion;  // 0: the version file is missing (404)
  int stored;
  const char* cache;  // nullptr: no cached file
  // When false the settings path is left unset, and the server answers it with its default 404.
  bool jsonUp;
  const char* source;
  int storedAfter;
  // Requests made for the settings file, whether or not they succeeded: the server counts a hit
  // before it looks up the answer, so a 404 counts too.
  int jsonHits;
  int rateZucks;  // slot 1 after the start-up
};

class Outcomes : public FetchTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Sets up one launch from the row, runs it, and compares the source, the stored version, the
// number of downloads and the rate that reached the slot.
TEST_P(Outcomes, OneAwakeAndTheRightSettings) {
  const auto& c = GetParam();
  // The line break imitates a text file's ending; the version parser has to accept it.
  if (c.serverVersion) server.Set(kVer, std::to_string(c.serverVersion) + "\n");
  if (c.jsonUp) server.Set(kJson, kSettings);
  w().prefs().SetInt("AdsVer_AndroidPub", c.stored);
  if (c.cache) Cache(c.cache);
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(Source(), c.source);
  EXPECT_EQ(Stored(), c.storedAfter);
  EXPECT_EQ(server.hits(kJson), c.jsonHits);
  EXPECT_EQ(banner(1)->C_AdsDataBanner.iRateZucks, c.rateZucks);
  // Whatever is cached parses.
  if (auto cached = Cached()) {
    EXPECT_TRUE(game::ParseAdsSettings(*cached));
  }
}

// A server version above the stored one downloads, as 5 over 4 does; an equal or lower one uses
// the cache. A cache that is missing or does not parse leads to a download even at the same
// version, and even when the version file is missing, but then 4 stays stored because no new
// version is known. If the download for version 5 fails, the setup's values are used rather than
// the old cache, and 4 stays stored so that a later launch still sees 5 as newer.
INSTANTIATE_TEST_SUITE_P(
    Launches, Outcomes,
    ::testing::Values(
        OutcomeCase{"first_launch_offline", 0, 0, nullptr, false, "editor", 0, 0, 1},
        OutcomeCase{"offline_with_a_cache", 0, 4, kCached, false, "cache", 4, 0, 0},
        OutcomeCase{"same_version_uses_the_cache", 4, 4, kCached, true, "cache", 4, 0, 0},
        OutcomeCase{"lower_version_uses_the_cache", 3, 4, kCached, true, "cache", 4, 0, 0},
        OutcomeCase{"newer_version_downloads", 5, 4, kCached, true, "server", 5, 1, 3},
        OutcomeCase{"cache_emptied_downloads_again", 4, 4, nullptr, true, "server", 4, 1, 3},
        OutcomeCase{"broken_cache_downloads_again", 4, 4, "[{\"adType\":", true, "server", 4, 1, 3},
        OutcomeCase{"offline_version_no_cache_download_stores_nothing", 0, 4, nullptr, true, "server", 4, 1, 3},
        OutcomeCase{"newer_version_but_no_download", 5, 4, kCached, false, "editor", 4, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Two launches in one test: the first downloads, caches and stores version 5, the second finds 5
// on the server again and reads the file the first one wrote.
TEST_F(FetchTest, ADownloadIsCachedBeforeItsVersionIsStoredAndTheCacheServesTheNextLaunch) {
  server.Set(kVer, "5");
  server.Set(kJson, kSettings);
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(Cached(), std::string(kSettings));
  EXPECT_EQ(Stored(), 5);
  EXPECT_EQ(w().prefs().saved().count("AdsVer_AndroidPub"), 1u);  // saved at once
  EXPECT_EQ(banner(1)->C_AdsDataBanner.fSwitchTime, 10);
  EXPECT_EQ(inters()->C_AdsDataInters.iFrequency, 2);
  EXPECT_FLOAT_EQ(inters()->C_AdsDataInters.fInterval, 0.5f);
  EXPECT_EQ(manager->webViewUrl, "https://example.com/w");
  EXPECT_TRUE(w().log().Contains("C_adsData.iRateZucks:: 3"));
  // The next launch: same version, no download.
  auto saved = w().prefs().values();
  // The saved values are a copy taken before the relaunch and put back after it. Without the
  // stored 5 the second launch would compare the server's 5 with 0 and download again.
  Relaunch();
  for (auto& [key, value] : saved)
    if (auto* i = std::get_if<int>(&value)) w().prefs().SetInt(key, *i);
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(Source(), "cache");
  // The count runs over both launches, so 1 means that the second added none.
  EXPECT_EQ(server.hits(kJson), 1);
  EXPECT_EQ(banner(1)->C_AdsDataBanner.iRateZucks, 3);
}

// No frame is stepped after Build, so the preparation has to happen during the build itself.
TEST_F(FetchTest, WithoutTheFetchNothingIsAskedAndTheAdvertsArePreparedAtOnce) {
  setup.www.bUseWWW = false;
  Build();
  EXPECT_EQ(manager->awakeCount(), 1);
  EXPECT_TRUE(manager->bAdAwake);
  EXPECT_EQ(server.hits(kVer), 0);
}

// The public version is set to 9, above the development folder's 2. If both shared one stored
// version, 2 would count as older and nothing would be downloaded under it; here 2 is stored under
// its own key and 9 stays.
TEST_F(FetchTest, TheDevelopmentFolderHasItsOwnVersion) {
  setup.www.bModeDev = true;
  std::string dev = std::string(kBase) + "Dev/";
  server.Set(dev + "Android_Ver.txt", "2");
  server.Set(dev + "Android_Setting.json", kSettings);
  w().prefs().SetInt("AdsVer_AndroidPub", 9);
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(Source(), "server");
  EXPECT_EQ(Stored("AdsVer_AndroidDev"), 2);
  EXPECT_EQ(Stored("AdsVer_AndroidPub"), 9);
  EXPECT_EQ(server.hits(kVer), 0);
}

TEST_F(FetchTest, TheDebugSwitchForgetsTheStoredVersionsFirst) {
  setup.debugLog = true;
  for (const char* key : {"AdsVer_AndroidDev", "AdsVer_iOSDev", "AdsVer_AndroidPub", "AdsVer_iOSPub"})
    w().prefs().SetInt(key, 3);
  server.Set(kVer, "3");
  server.Set(kJson, kSettings);
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(Source(), "server");  // 3 over a forgotten 0
  // The key of the folder in use, AdsVer_AndroidPub, cannot be checked like this, because the
  // download stores 3 there again.
  EXPECT_FALSE(w().prefs().HasKey("AdsVer_iOSPub"));
  EXPECT_FALSE(w().prefs().HasKey("AdsVer_AndroidDev"));
  EXPECT_TRUE(w().log().Contains("Ver ConnectURL => " + setup.www.URL + "Pub/Android_Ver.txt"));
}

// Steps frames without sleeping, since no answer has to arrive; the time measured is the world's
// own clock. The limit of 10 seconds ends the loop if the time-out does not.
TEST_F(FetchTest, ARequestThatNeverAnswersFailsAtTheTimeOut) {
  server.Fault(kVer, Answer::Hang);
  double t0 = w().realtime();
  Sdk();
  manager = game::BuildAds(w(), setup);
  while (manager->awakeCount() == 0 && w().realtime() - t0 < 10) w().Step();
  // The time-out is noticed on a frame, not between frames, so the moment may be off by a frame or
  // two.
  EXPECT_NEAR(w().realtime() - t0, 3.0, 2.5 * w().deltaTime());
  EXPECT_EQ(Source(), "editor");
}

// Faults of the network, for each file. The version rows start with a stored version and a good
// cache, so their fall-back is the cache (a newer version taken for good would download); the
// settings rows with an older stored version, so theirs is the editor values. Where a fault
// carries a body, it is one that would be taken if the fault went unnoticed.
struct FaultCase {
  // The name "refused" is also compared in the test body, where it swaps the server for a stopped
  // one. Renaming that row alone would make it a plain good answer of 9.
  const char* name;
  bool onVersion;
  Answer answer;
  // Used with Answer::Body only. Fault stores its own status, so the other rows leave 0 here.
  int status;
  const char* body;
};

class NetworkFaults : public FetchTest, public ::testing::WithParamInterface<FaultCase> {};

// Both files are first set up as good and then one of them is replaced by the fault, so whatever
// goes wrong comes from that file alone.
TEST_P(NetworkFaults, FallBackOnceAndKeepTheCacheSound) {
  const auto& c = GetParam();
  const std::string& path = c.onVersion ? kVer : kJson;
  server.Set(kVer, "5");
  server.Set(kJson, kSettings);
  if (c.answer == Answer::Body) {
    server.Set(path, c.body, c.status);
  } else {
    server.Fault(path, c.answer, c.body);
  }
  if (std::string(c.name) == "refused") {
    // Started to obtain a port that was in use a moment ago. The address is copied out before the
    // server goes at the end of the scope.
    SettingsServer gone;
    std::string url = gone.url();
    setup.www.URL = url + kBase;  // the server stops with this scope: nothing listens there
  }
  // With 5 stored, the server's 5 is not newer; a faulty answer taken as 9 would be, and the
  // source would become "server". With 4 stored, the good version 5 is newer, so the settings file
  // is asked for and its fault is met.
  int stored = c.onVersion ? 5 : 4;
  w().prefs().SetInt("AdsVer_AndroidPub", stored);
  Cache(kCached);
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(Source(), c.onVersion ? "cache" : "editor");
  // A failed download must leave the stored version alone. If 5 were stored beside the old cache,
  // the next launch would take that cache for version 5.
  EXPECT_EQ(Stored(), stored);
  EXPECT_EQ(Cached(), std::string(kCached));
  EXPECT_EQ(banner(1)->C_AdsDataBanner.iRateZucks, c.onVersion ? 0 : 1);
}

// The huge rows pad a valid body with two megabytes of spaces. Spaces around a version are
// allowed, so "9" would still parse, and size is the one reason to refuse it. In
// settings_wrong_types the record is a valid object, but it is not inside an array.
INSTANTIATE_TEST_SUITE_P(
    Faults, NetworkFaults,
    ::testing::Values(
        FaultCase{"refused", true, Answer::Body, 200, "9"},
        FaultCase{"version_time_out", true, Answer::Hang, 0, ""},
        FaultCase{"version_404", true, Answer::Body, 404, "9"},
        FaultCase{"version_500", true, Answer::Body, 500, "9"},
        FaultCase{"version_truncated", true, Answer::Truncated, 0, "9"},
        FaultCase{"version_not_a_number", true, Answer::Body, 200, "<html>captive portal</html>"},
        FaultCase{"version_wrong_type", true, Answer::Body, 200, "9.5"},
        FaultCase{"version_huge", true, Answer::Huge, 0, "9"},
        FaultCase{"version_slow_drip", true, Answer::Drip, 0, ""},
        FaultCase{"version_redirect_loop", true, Answer::RedirectLoop, 0, ""},
        FaultCase{"version_redirect_to_file", true, Answer::RedirectFile, 0, ""},
        FaultCase{"settings_time_out", false, Answer::Hang, 0, ""},
        FaultCase{"settings_404", false, Answer::Body, 404, kSettings},
        FaultCase{"settings_500", false, Answer::Body, 500, kSettings},
        FaultCase{"settings_truncated", false, Answer::Truncated, 0, kSettings},
        FaultCase{"settings_cut_json", false, Answer::Body, 200, "[{\"adType\":\"banner\","},
        FaultCase{"settings_not_json", false, Answer::Body, 200, "<html>captive portal</html>"},
        FaultCase{"settings_wrong_types", false, Answer::Body, 200, R"({"adType":"banner","number":1})"},
        FaultCase{"settings_array_of_numbers", false, Answer::Body, 200, "[1,2,3]"},
        FaultCase{"settings_deep_nesting", false, Answer::Body, 200,
                  "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"},
        FaultCase{"settings_huge", false, Answer::Huge, 0, kSettings},
        FaultCase{"settings_slow_drip", false, Answer::Drip, 0, ""},
        FaultCase{"settings_redirect_loop", false, Answer::RedirectLoop, 0, ""},
        FaultCase{"settings_redirect_to_file", false, Answer::RedirectFile, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Server values are checked before they replace the data file's.
struct ApplyCase {
  // The fields after the records are what slot 1 and the interstitial hold once the records are
  // applied.
  const char* name;
  const char* records;
  float switchTime;
  int rateNend, rateZucks, rateAdfuri;
  int frequency;
  float interval;
};

// Starts from known values: switch time 20, rates 1, frequency 4 and interval 1.4. A row that
// expects these numbers says that the record was skipped or the field kept.
class Apply : public AdsTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(Apply, RecordsLandInTheirSlotWithSaneValues) {
  const auto& c = GetParam();
  auto slot = Slot(1, 1, 1);
  slot.data.fSwitchTime = 20;
  // Two slots make number 3 the first one out of range, and let the test see that a record for
  // slot 1 leaves slot 2 alone.
  setup.banners = {slot, Slot(1, 1, 1, "AdsBanner2")};
  setup.inters = Inters(1, 0, 0, 0);
  setup.inters.data.iFrequency = 4;
  setup.inters.data.fInterval = 1.4f;
  Sdk();
  manager = game::BuildAds(w(), setup);  // without the fetch: prepared at once
  auto records = game::ParseAdsSettings(c.records);
  ASSERT_TRUE(records);
  game::ApplyAdsSettings(*manager, *records);
  const auto& b = banner(1)->C_AdsDataBanner;
  EXPECT_FLOAT_EQ(b.fSwitchTime, c.switchTime);
  EXPECT_EQ(b.iRateNend, c.rateNend);
  EXPECT_EQ(b.iRateZucks, c.rateZucks);
  EXPECT_EQ(b.iRateAdfuri, c.rateAdfuri);
  EXPECT_EQ(banner(2)->C_AdsDataBanner.iRateZucks, 1);
  EXPECT_EQ(inters()->C_AdsDataInters.iFrequency, c.frequency);
  EXPECT_FLOAT_EQ(inters()->C_AdsDataInters.fInterval, c.interval);
}

// A record replaces the whole slot: a rate it lacks becomes 0, so after two records for slot 1 the
// first one's rateNend of 2 is gone. Negative rates become 0, while a switch time of 0 or less
// keeps the 20. An interstitial record without a usable frequency gives 1, and without a usable
// interval 0. A banner whose number is missing, out of range or given as text is skipped.
INSTANTIATE_TEST_SUITE_P(
    Records, Apply,
    ::testing::Values(
        ApplyCase{"no_banner_or_inters", R"([{"adType":"webView","webViewUrl":"x"},{"adType":"wall"}])", 20, 1, 1, 1, 4, 1.4f},
        ApplyCase{"slot_numbers_out_of_range", R"([{"adType":"banner","number":0,"rateNend":9},{"adType":"banner","number":3,"rateNend":9},{"adType":"banner","rateNend":9}])", 20, 1, 1, 1, 4, 1.4f},
        ApplyCase{"the_later_record_wins", R"([{"adType":"banner","number":1,"switchTime":5,"rateNend":2},{"adType":"banner","number":1,"switchTime":6,"rateZucks":4}])", 6, 0, 4, 0, 4, 1.4f},
        ApplyCase{"negative_rates_and_times", R"([{"adType":"banner","number":1,"switchTime":-3,"rateNend":-2,"rateZucks":2,"rateAdfuri":-1},{"adType":"inters","frequency":0,"interval":-1}])", 20, 0, 2, 0, 1, 0},
        ApplyCase{"zero_switch_time_keeps_the_file", R"([{"adType":"banner","number":1,"switchTime":0,"rateNend":3}])", 20, 3, 0, 0, 4, 1.4f},
        ApplyCase{"wrong_types_count_as_missing", R"([{"adType":"banner","number":1,"switchTime":"9","rateNend":"5","rateZucks":1.5,"rateAdfuri":2},{"adType":"inters","frequency":"3","interval":"2"}])", 20, 0, 0, 2, 1, 0},
        ApplyCase{"number_given_as_text_skips", R"([{"adType":"banner","number":"1","rateNend":7}])", 20, 1, 1, 1, 4, 1.4f}),
    [](const auto& info) { return std::string(info.param.name); });

// White space around the number is allowed and so is a minus sign. A plus sign, a fraction, inner
// spaces, hexadecimal and a value too large for an int give no version at all.
TEST(AdsVersion, WholeNumbersOnly) {
  EXPECT_EQ(game::ParseAdsVersion("5\n"), 5);
  EXPECT_EQ(game::ParseAdsVersion(" 12 \r\n"), 12);
  EXPECT_EQ(game::ParseAdsVersion("-1"), -1);
  for (const char* bad : {"", " ", "5.0", "v5", "5 6", "99999999999", "+5", "0x5"})
    EXPECT_FALSE(game::ParseAdsVersion(bad)) << bad;
}

}  // namespace
}  // namespace ads_test

namespace ads_test {
namespace {

// The hanging version request keeps the adverts unprepared while the banner requests come in. Each
// slot has a rate for one network only, so the network's name in a show call confirms the slot.
TEST_F(FetchTest, BannerRequestsBeforeTheFetchEndsAreReplayedLastOnePerSlotInOrder) {
  server.Fault(kVer, Answer::Hang);
  setup.banners = {Slot(1, 0, 0), Slot(0, 1, 0, "AdsBanner2"), Slot(0, 0, 1, "AdsBanner3")};
  Sdk();
  manager = game::BuildAds(w(), setup);
  manager->ctrlShowBanner(1, true);
  manager->ctrlShowBanner(2, true);
  // Slot 1 ends hidden although it was shown first, and slot 3 ends shown although it was hidden
  // first. Slot 1's hide came after slot 2's show and is still replayed before it, so the replay
  // does not follow the time of the last requests.
  manager->ctrlShowBanner(1, false);
  manager->ctrlShowBanner(3, false);
  manager->ctrlShowBanner(3, true);
  RunFor(0.5);
  EXPECT_TRUE(sdk->calls.empty());  // nothing before preparation
  while (manager->awakeCount() == 0 && w().time() < 10) w().Step();  // the version times out
  EXPECT_TRUE(sdk->Visible(1).empty());
  EXPECT_EQ(sdk->Visible(2), std::vector<std::string>{"Zucks"});
  EXPECT_EQ(sdk->Visible(3), std::vector<std::string>{"Adfuri"});
  // Slot 1's hide came first, then slot 2's and slot 3's shows.
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"hide Nend 1", "hide Zucks 1", "hide Adfuri 1", "show Zucks 2",
                                                  "show Adfuri 3"}));
}

}  // namespace
}  // namespace ads_test
