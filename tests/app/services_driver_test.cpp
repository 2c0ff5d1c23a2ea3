// The outside services as a player meets them, through the executable's driver with player actions
// only: the title's banner against a loopback settings server, the recovery video after a game
// over, and the menu's share and review buttons.
#include <set>

#include "ads/settings_server.hpp"
#include "run_driver.hpp"

namespace app_test {
namespace {

struct BannerChange {
  double t;
  std::string network;
  bool shown;
};

std::vector<BannerChange> BannerChanges(const std::string& events, int slot) {
  std::vector<BannerChange> out;
  for (auto& e : Of(events, "ad"))
    if (e.value("kind", "") == "banner" && e["slot"] == slot)
      out.push_back({e["t"].get<double>(), e.value("network", ""), e["shown"].get<bool>()});
  return out;
}

// The title's banner with the server's weights and switch time in place of the data file's (Nend 2,
// Zucks 1, Adfuri 1 every 20 s): Nend first, then Nend and Zucks once each per cycle of two draws,
// a draw every 5 s. A draw of the network already up changes nothing, so the slot changes every 5
// or 10 s, never slower, and Adfuri, weighted 0 by the server, never shows.
TEST(ServicesDriver, TheTitleBannerRotatesAtTheServersPace) {
  ads_test::SettingsServer server;
  const std::string base = "/AdsWWW/";
  server.Set(base + "Pub/Android_Ver.txt", "3\n");
  server.Set(base + "Pub/Android_Setting.json",
             R"([{"adType":"banner","number":1,"switchTime":5,"rateNend":1,"rateZucks":1,"rateAdfuri":0}])");
  auto r = RunDriver({"--headless", "--seed", "1", "--save", TempPath("title_banner.save"), "--ads-server",
                      server.url() + base, "--script", "-"},
                     "wait 61\n");
  ASSERT_EQ(r.code, 0) << r.err;
  auto scenes = Of(r.events, "scene");
  ASSERT_FALSE(scenes.empty());
  EXPECT_EQ(scenes.back()["name"], "SceneTitle");
  EXPECT_EQ(server.hits(base + "Pub/Android_Setting.json"), 1);

  auto changes = BannerChanges(r.events, 1);
  ASSERT_GE(changes.size(), 3u) << r.events;
  EXPECT_EQ(changes[0].network, "Nend");
  EXPECT_GE(changes[0].t, scenes.back()["t"].get<double>());
  EXPECT_TRUE(changes[0].shown);
  std::vector<double> shows;
  std::string up;
  for (const auto& c : changes) {
    SCOPED_TRACE(c.t);
    EXPECT_NE(c.network, "Adfuri");
    if (c.shown) {
      // The one up goes before the next comes, and only for a different network.
      EXPECT_TRUE(up.empty());
      up = c.network;
      shows.push_back(c.t);
    } else {
      EXPECT_EQ(c.network, up);
      up.clear();
    }
  }
  // From the first show to the run's end (61 s) at least five changes fit.
  ASSERT_GE(shows.size(), 6u) << r.events;
  for (size_t i = 1; i < shows.size(); ++i) {
    double gap = shows[i] - shows[i - 1];
    EXPECT_TRUE(std::abs(gap - 5) < 1e-6 || std::abs(gap - 10) < 1e-6) << "gap " << gap << " before show " << i;
  }
  // The other slot stays down: the title asks for slot 1 only.
  EXPECT_TRUE(BannerChanges(r.events, 2).empty());
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

// The test stage's tables and the shipped advert settings, in a folder of this test's own.
fs::path TestStageAssetsWithAdverts() {
  fs::path dir = TempPath("stage_assets");
  fs::path source = fs::path(HOTSPRING_ASSETS_DIR) / ".." / "tests" / "stage" / "assets";
  std::error_code error;
  fs::remove_all(dir, error);
  fs::copy(source, dir, fs::copy_options::recursive, error);
  fs::create_directories(dir / "config", error);
  fs::copy_file(fs::path(HOTSPRING_ASSETS_DIR) / "config" / "ads.json", dir / "config" / "ads.json", error);
  EXPECT_FALSE(error) << error.message();
  return dir;
}

// Room after room until the gauge runs out: each step takes 0.005, the monsters' bites more, and
// their notices are tapped away. Taps while the arrows or the window are down reach nothing.
std::string WalkUntilGameOver() {
  std::string script = "wait 6\n";
  for (int i = 0; i < 3; ++i) script += "tap Button_Next\nwait 1.5\n";
  for (int i = 0; i < 300; ++i) script += "tap Sprite_Right\nwait 0.5\ntap Button_Next\nwait 0.5\n";
  return script;
}

std::vector<std::string> VideoStates(const std::string& events) {
  std::vector<std::string> out;
  for (auto& e : Of(events, "ad"))
    if (e.value("kind", "") == "video") out.push_back(e.value("state", ""));
  return out;
}

// A game over reached by play, the advert form's watch button tapped twice: one video plays (the
// second tap reaches nothing: the video has the screen, and the app's trip to the background
// during it is no news to the game). Its close is the return to the game, which brings no
// interstitial; then what the video sent meanwhile reaches the game, and the close restores the
// gauge by half once, and the next video is prepared. A later return from the background brings
// an interstitial again.
TEST(ServicesDriver, TheWatchedVideoAfterAGameOverRestoresTheGaugeOnce) {
  const std::string watch = "tap UI Root/Middle/GameOver(Clone)/Ads/Button_Watch\n";
  std::string script = WalkUntilGameOver() + watch + "wait 1.5\npause\nresume\n" + watch + "wait 5\n" +
                       "pause\nresume\nwait 2\n";
  // Seed 2 draws the advert form at the game over.
  fs::path assets = TestStageAssetsWithAdverts();
  auto r = RunDriver({"--headless", "--test-stage", "--assets", assets.string(), "--seed", "2",
                      "--script", "-"},
                     script);
  ASSERT_EQ(r.code, 0) << r.err;
  auto over = Of(r.events, "game_over");
  ASSERT_EQ(over.size(), 1u) << "no game over";
  EXPECT_EQ(over[0]["form"], "advert");
  auto gauge = Of(r.events, "gauge");
  ASSERT_FALSE(gauge.empty());
  double overAt = over[0]["t"];

  EXPECT_EQ(VideoStates(r.events),
            (std::vector<std::string>{"init", "PrepareSuccess", "asked", "play", "StartPlaying", "FinishedPlaying",
                                      "init", "AdClose", "init", "PrepareSuccess"}))
      << r.events;
  auto recover = Of(r.events, "recover");
  ASSERT_EQ(recover.size(), 1u) << r.events;
  EXPECT_DOUBLE_EQ(recover[0]["amount"].get<double>(), 0.5);
  double recoverAt = recover[0]["t"];
  // The gauge stood at 0 from the game over until the recovery, and at a half after it.
  for (auto& g : gauge) {
    double t = g["t"], value = g["value"];
    if (t >= overAt && t < recoverAt) {
      EXPECT_EQ(value, 0.0) << g.dump();
    }
  }
  EXPECT_DOUBLE_EQ(gauge.back()["value"].get<double>(), 0.5);
  EXPECT_DOUBLE_EQ(gauge.back()["t"].get<double>(), recoverAt);

  // The video's close is a quiet return, in the moment of the recovery (game time stood still
  // through the video); the later one brings an interstitial.
  std::vector<double> resumes, inters;
  for (auto& e : Of(r.events, "resume")) resumes.push_back(e["t"]);
  for (auto& e : Of(r.events, "ad"))
    if (e.value("kind", "") == "inters" && e.value("state", "") == "asked") inters.push_back(e["t"]);
  double playAt = -1;
  for (auto& e : Of(r.events, "ad"))
    if (e.value("kind", "") == "video" && e.value("state", "") == "play") playAt = e["t"];
  auto pauses = Of(r.events, "pause");
  ASSERT_FALSE(pauses.empty());
  EXPECT_EQ(pauses[0]["t"].get<double>(), playAt);  // the video takes the screen
  ASSERT_EQ(resumes.size(), 2u);
  ASSERT_EQ(inters.size(), 1u) << r.events;
  EXPECT_EQ(resumes[0], recoverAt);
  EXPECT_GE(inters[0], resumes[1]);
  // Rotated for the video, and back to portrait once it is over.
  std::vector<std::string> orientations;
  for (auto& e : Of(r.events, "orientation")) orientations.push_back(e.value("value", ""));
  ASSERT_FALSE(orientations.empty());
  EXPECT_EQ(orientations.front(), "autoRotation");
  EXPECT_EQ(orientations.back(), "portrait");
  fs::remove_all(assets);
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

// From launch through the title's menu with taps only, on the shipped settings: the share button
// shares the shipped text and picture, the review button opens the store page. Both are in the
// event log, and the share also in a file beside the save data, with the picture copied there.
TEST(ServicesDriver, TheMenuSharesAndOpensTheReviewPage) {
  fs::path dir = TempPath("menu_share");
  fs::create_directories(dir);
  const std::string menu = "tap UI Root/Middle/MenuView(Clone)/Menu/";
  auto r = RunDriver({"--headless", "--save", (dir / "save.json").string(), "--script", "-"},
                     "wait 3\ntap UI Root/MainView/Buttons/Button_Menu\nwait 0.6\n" + menu + "Button_TW\nframes 5\n" +
                         menu + "Button_Review\nwait 0.5\n" + menu + "Button_Close\nwait 0.6\n");
  ASSERT_EQ(r.code, 0) << r.err;
  for (auto& e : Of(r.events, "script")) ADD_FAILURE() << e.dump();

  auto config = json::parse(ReadFile(std::string(HOTSPRING_ASSETS_DIR) + "/config/ads.json"))["social"];
  const std::string store = config["Android_URL"];
  const std::string text = config["PushText"][0].get<std::string>() + "\t [Android]" + store + " " +
                           config["HashTag"][0].get<std::string>() + " ";
  const std::string picture = (dir / "PicSNSimg.png").string();

  auto shares = Of(r.events, "share");
  ASSERT_EQ(shares.size(), 1u) << r.events;
  EXPECT_EQ(shares[0]["text"], text);
  EXPECT_EQ(shares[0]["picture"], picture);
  EXPECT_EQ(ReadFile(picture), ReadFile(std::string(HOTSPRING_ASSETS_DIR) + "/Share/share_main.png"));
  auto kept = Lines(ReadFile((dir / "shares.jsonl").string()));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]["text"], text);
  EXPECT_EQ(kept[0]["picture"], picture);

  auto urls = Of(r.events, "url");
  ASSERT_EQ(urls.size(), 1u) << r.events;
  EXPECT_EQ(urls[0]["url"], store);
  for (auto& e : Of(r.events, "log")) EXPECT_NE(e["level"], "error") << e.dump();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace app_test
