/*
 * Plays scripted headless runs of the game against a loopback settings server and checks which
 * adverts the event log reports. Each test publishes a version text and a settings JSON, or takes
 * the server away, then hands RunDriver the server's address and a script. AdEvents boils the log
 * down to short strings that are compared in order. The weights are chosen so that the expected
 * interstitial network is the one with a nonzero rate, which keeps the draw from mattering.
 */
#include "ads/settings_server.hpp"
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "run_driver.hpp"

namespace app_test {
namespace {

// Banner events are dropped here, so rotation cannot disturb the expected lists. A missing field
// reads as an empty string and shows up as a mismatch instead of throwing.
std::vector<std::string> AdEvents(const std::string& events) {
  std::vector<std::string> out;
  for (auto& e : Of(events, "ad")) {
    std::string kind = e.value("kind", "");
    if (kind == "settings") out.push_back("settings " + e.value("source", ""));
    if (kind == "inters") out.push_back("inters " + e.value("network", "") + " " + e.value("state", ""));
  }
  return out;
}

// A launch against a loopback settings server: the server's weights decide the interstitial that
// a return from the background brings.
TEST(AdsServer, TheFetchedSettingsDecideTheInterstitialOnResume) {
  ads_test::SettingsServer server;
  const std::string base = "/AdsWWW/";
  server.Set(base + "Pub/Android_Ver.txt", "1\n");
  server.Set(base + "Pub/Android_Setting.json",
             R"([{"adType":"inters","frequency":1,"interval":0.5,"rateNend":0,"rateZucks":2,"rateAdfuri":0,"rateIm":0}])");
  auto r = RunDriver({"--headless", "--ads-server", server.url() + base, "--script", "-"},
                     "wait 3\npause\nresume\nwait 1\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(AdEvents(r.events), (std::vector<std::string>{"settings server", "inters Zucks asked", "inters Zucks shown"}))
      << r.events;
  // One hit for the whole run: the pause and resume did not fetch the settings again.
  EXPECT_EQ(server.hits(base + "Pub/Android_Setting.json"), 1);
}

// A run without save data keeps its settings cache in memory, like its save: the cache folder
// the player's own runs use (under the temp folder) is left as it was.
TEST(AdsServer, ARunWithoutSaveDataLeavesThePlayersCacheAlone) {
  const std::string temp = TempPath("players_temp");
  const std::string players = temp + "/hotspring-" + std::to_string(::getuid());
  fs::create_directories(players);
  // Replaces the mode outright, so the folder is 0700 whatever the umask was.
  fs::permissions(players, fs::perms::owner_all);
  const std::string cached = players + "/Android_Setting.json";
  // Differs from the server's settings on purpose: this copy would bring Nend, the server's brings
  // Zucks, so both reading the cache and overwriting it would show.
  const std::string own = R"([{"adType":"inters","frequency":1,"interval":0.5,"rateNend":1,"rateZucks":0,"rateAdfuri":0,"rateIm":0}])";
  std::ofstream(cached) << own;

  ads_test::SettingsServer server;
  const std::string base = "/AdsWWW/";
  server.Set(base + "Pub/Android_Ver.txt", "1\n");
  server.Set(base + "Pub/Android_Setting.json",
             R"([{"adType":"inters","frequency":1,"interval":0.5,"rateNend":0,"rateZucks":2,"rateAdfuri":0,"rateIm":0}])");
  const char* before = std::getenv("TMPDIR");
  // Copied because setenv may invalidate the pointer getenv returned; afterwards `before` only
  // tells whether the variable was set.
  std::string saved = before ? before : "";
  ::setenv("TMPDIR", temp.c_str(), 1);
  // No --save here, which is the condition under test.
  auto r = RunDriver({"--headless", "--ads-server", server.url() + base, "--script", "-"}, "wait 3\npause\nresume\nwait 1\n");
  // Restored ahead of the assertions, since a failing ASSERT returns at once and would leave later
  // tests with the changed TMPDIR.
  before ? ::setenv("TMPDIR", saved.c_str(), 1) : ::unsetenv("TMPDIR");
  ASSERT_EQ(r.code, 0) << r.err;
  // The server's settings were fetched and applied all the same.
  EXPECT_EQ(AdEvents(r.events), (std::vector<std::string>{"settings server", "inters Zucks asked", "inters Zucks shown"}))
      << r.events;
  EXPECT_EQ(ReadFile(cached), own);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(players)) names.push_back(e.path().filename().string());
  // Catches added files too, such as a stored version text.
  EXPECT_EQ(names, std::vector<std::string>{"Android_Setting.json"});
  fs::remove_all(temp);
}

TEST(AdsServer, WithTheServerDownTheDataFileDecides) {
  std::string url;
  {
    // The inner block destroys the server before the run, while the copied url still names its
    // address.
    ads_test::SettingsServer gone;
    url = gone.url();
  }
  auto r = RunDriver({"--headless", "--ads-server", url + "/AdsWWW", "--script", "-"}, "wait 1\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(AdEvents(r.events), std::vector<std::string>{"settings editor"}) << r.events;
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty string, which the caller has to check.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The prologue played to its clear with the server's settings: the stage-clear screen's banner
// rotates at the server's pace, and a return from the background brings an interstitial.
TEST(AdsServer, ThePrologueClearRotatesTheServersBanner) {
  ads_test::SettingsServer server;
  const std::string base = "/AdsWWW/";
  server.Set(base + "Pub/Android_Ver.txt", "2");
  server.Set(base + "Pub/Android_Setting.json",
             R"([{"adType":"banner","number":2,"switchTime":10,"rateNend":1,"rateZucks":1,"rateAdfuri":0},)"
             R"({"adType":"inters","frequency":1,"interval":1,"rateNend":1,"rateZucks":0,"rateAdfuri":0,"rateIm":0}])");
  std::string script = ReadText(std::string(HOTSPRING_ASSETS_DIR) + "/walkthroughs/stage0.txt");
  ASSERT_FALSE(script.empty());
  // With switchTime 10, the 10.5 second wait covers one switch but not a second: Nend is shown,
  // then hidden for Zucks.
  script += "\nwait 10.5\npause\nresume\nwait 2\n";
  auto r = RunDriver({"--headless", "--stage", "0", "--seed", "1", "--save", TempPath("ads_stage0.save"),
                      "--ads-server", server.url() + base, "--script", "-"},
                     script);
  ASSERT_EQ(r.code, 0) << r.err;
  // The log also carries banner events for other slots, so only slot 2 is kept, in log order.
  std::vector<std::string> slot2;
  for (auto& e : Of(r.events, "ad"))
    if (e.value("kind", "") == "banner" && e["slot"] == 2)
      slot2.push_back(e.value("network", "") + (e["shown"].get<bool>() ? " shown" : " hidden"));
  EXPECT_EQ(slot2, (std::vector<std::string>{"Nend shown", "Nend hidden", "Zucks shown"})) << r.events;
  auto ads = AdEvents(r.events);
  // front() and back() on an empty vector are undefined, so this must stop the test first.
  ASSERT_FALSE(ads.empty());
  EXPECT_EQ(ads.front(), "settings server");
  EXPECT_EQ(ads.back(), "inters Nend shown");
}

}  // namespace
}  // namespace app_test
