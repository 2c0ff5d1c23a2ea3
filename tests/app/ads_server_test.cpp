#include "ads/settings_server.hpp"
#include "run_driver.hpp"

namespace app_test {
namespace {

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
  EXPECT_EQ(server.hits(base + "Pub/Android_Setting.json"), 1);
}

TEST(AdsServer, WithTheServerDownTheDataFileDecides) {
  std::string url;
  {
    ads_test::SettingsServer gone;
    url = gone.url();
  }
  auto r = RunDriver({"--headless", "--ads-server", url + "/AdsWWW", "--script", "-"}, "wait 1\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(AdEvents(r.events), std::vector<std::string>{"settings editor"}) << r.events;
}

}  // namespace
}  // namespace app_test
