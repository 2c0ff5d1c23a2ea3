#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform.hpp"
#include "engine/world.hpp"
#include "engine/services/temp_dir.hpp"

namespace engine {
namespace {

TEST(EscapeUriComponent, OnlyUnreservedBytesStayAsTheyAre) {
  struct Row {
    const char* in;
    const char* out;
  };
  for (const Row& r : {
           Row{"AZaz09-_.~", "AZaz09-_.~"},
           Row{"a b", "a%20b"},
           Row{"!*'();:@&=+$,/?#[]%", "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%23%5B%5D%25"},
           Row{"\n\t", "%0A%09"},
           Row{"日本", "%E6%97%A5%E6%9C%AC"},
           Row{"[問い合わせ:", "%5B%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B%3A"},
           Row{"：", "%EF%BC%9A"},
           Row{"", ""},
       }) {
    SCOPED_TRACE(r.in);
    EXPECT_EQ(Platform::EscapeUriComponent(r.in), r.out);
  }
}

class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest() {
    WorldConfig config;
    config.savePath = dir / "prefs.json";
    world = std::make_unique<World>(config);
  }
  TempDir dir;
  std::unique_ptr<World> world;
  Platform& platform() { return world->platform(); }
};

TEST_F(PlatformTest, DialogButtonRunsItsCallbackOnce) {
  int pressed = 0;
  platform().ShowDialog("サーバーと通信ができませんでした。", "OK", [&] { ++pressed; });
  EXPECT_TRUE(platform().dialogOpen());
  EXPECT_EQ(pressed, 0);  // nothing presses it by itself
  world->RunFrames(10);
  EXPECT_EQ(pressed, 0);
  EXPECT_TRUE(platform().PressDialogButton());
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(platform().dialogOpen());
  EXPECT_FALSE(platform().PressDialogButton());
  EXPECT_EQ(pressed, 1);

  auto ev = world->events().Of("dialog");
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0]["message"], "サーバーと通信ができませんでした。");
  EXPECT_EQ(ev[0]["button"], "OK");
  EXPECT_EQ(ev[1]["pressed"], true);
}

TEST_F(PlatformTest, ServiceCallsAreRecorded) {
  EXPECT_TRUE(platform().isDesktop());
  EXPECT_EQ(platform().screenWidth(), 640);
  EXPECT_EQ(platform().screenHeight(), 1136);
  EXPECT_EQ(platform().orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(platform().systemLanguage(), "Japanese");
  EXPECT_EQ(platform().lineBreak(), "\n");

  platform().SetResolution(512, 909, false);
  platform().SetVSyncCount(1);
  platform().OpenURL("mailto:a@example.com?subject=%5B");
  platform().Share("text", "", "/pics/a.png");
  platform().StartCrashReport("project-1");
  platform().StartCrashReport("project-2");  // started once: later starts are not calls
  platform().Quit();
  platform().Quit();
  EXPECT_TRUE(platform().quitRequested());
  EXPECT_EQ(platform().screenWidth(), 512);

  auto& events = world->events();
  EXPECT_EQ(events.Of("window").at(0)["height"], 909);
  EXPECT_EQ(events.Of("window").at(0)["fullScreen"], false);
  EXPECT_EQ(events.Of("vsync").at(0)["count"], 1);
  EXPECT_EQ(events.Of("url").at(0)["url"], "mailto:a@example.com?subject=%5B");
  EXPECT_EQ(events.Of("share").at(0)["picture"], "/pics/a.png");
  ASSERT_EQ(events.Of("crash_report").size(), 1u);
  EXPECT_EQ(events.Of("crash_report").at(0)["project"], "project-1");
  EXPECT_EQ(events.Of("quit").size(), 1u);
}

// A URL that the opener would read as an option of its own, or none at all, is logged as refused
// and opens nothing, in the window build as headless; a good one is logged as opened.
TEST(PlatformOpenURL, ARefusedUrlIsLoggedAsRefused) {
  TempDir dir;
  for (bool headless : {true, false}) {
    for (const char* url : {"-h", "--help", "", "-"}) {
      SCOPED_TRACE(std::string(headless ? "headless " : "window ") + "\"" + url + "\"");
      WorldConfig config;
      config.headless = headless;
      config.savePath = dir / "prefs.json";
      World world(config);
      world.platform().OpenURL(url);
      auto urls = world.events().Of("url");
      ASSERT_EQ(urls.size(), 1u);
      EXPECT_EQ(urls[0]["url"], url);
      EXPECT_EQ(urls[0].value("refused", false), true);
      EXPECT_TRUE(world.log().Contains(std::string("OpenURL: refused \"") + url + "\""));
    }
  }
  World world;
  world.platform().OpenURL("https://example.com/-h");
  auto urls = world.events().Of("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_FALSE(urls[0].contains("refused"));
  EXPECT_TRUE(world.log().lines().empty());
}

// Headless, a blank picture of the screen's size; with a window, the pixels it reads. Either
// way a PNG that a decoder accepts is there at once, as the share code expects.
TEST_F(PlatformTest, CaptureWritesAPictureOfTheScreenInTheDataFolder) {
  ASSERT_TRUE(platform().CaptureScreenshot("PicSNSimg.png"));
  std::string path = dir / "PicSNSimg.png";
  std::string png = ReadAll(path);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x04\x70", 8));  // 640 x 1136
  auto capture = world->events().Of("capture").at(0);
  EXPECT_EQ(capture["path"], path);
  EXPECT_EQ(capture["width"], 640);
  EXPECT_EQ(capture["height"], 1136);
  EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");

  platform().SetScreenReader([](std::vector<std::uint8_t>& rgba, int& w, int& h) {
    w = 2;
    h = 1;
    rgba = {255, 0, 0, 255, 0, 0, 255, 255};
    return true;
  });
  ASSERT_TRUE(platform().CaptureScreenshot(dir / "shot.png"));
  EXPECT_EQ(ReadAll(dir / "shot.png"), Platform::EncodePng({255, 0, 0, 255, 0, 0, 255, 255}, 2, 1));
  EXPECT_EQ(world->events().Of("capture").at(1)["width"], 2);
}

// A known picture through the encoder: the chunk checksums and the zlib stream are exact.
TEST(EncodePng, OnePixelMatchesAReferenceEncoding) {
  std::string png = Platform::EncodePng({0, 0, 0, 0}, 1, 1);
  // IDAT of one transparent pixel with a stored block: 78 01 | 01 05 00 fa ff | 00 00 00 00 00 | adler.
  const std::string idat("\x78\x01\x01\x05\x00\xfa\xff\x00\x00\x00\x00\x00\x00\x05\x00\x01", 16);
  EXPECT_NE(png.find(idat), std::string::npos);
  // CRC of "IEND" is the well-known ae426082.
  EXPECT_EQ(png.substr(png.size() - 12), std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12));
  // CRC of the 1x1 RGBA header.
  EXPECT_EQ(png.substr(29, 4), "\x1f\x15\xc4\x89");
}

TEST_F(PlatformTest, ShareGoesToTheLogAndAFileBesideTheSaveData) {
  platform().Share("テキスト\t [Android]url", "", dir / "PicSNSimg.png");
  platform().Share("two", "link", "");
  auto ev = world->events().Of("share");
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0]["text"], "テキスト\t [Android]url");
  EXPECT_EQ(ev[0]["picture"], dir / "PicSNSimg.png");
  EXPECT_EQ(ev[1]["link"], "link");
  std::string file = ReadAll(dir / "shares.jsonl");
  // Each share a line of its own: what the share sheet was given.
  auto line = [](const nlohmann::json& e) {
    return nlohmann::json{{"text", e["text"]}, {"link", e["link"]}, {"picture", e["picture"]}}.dump() + "\n";
  };
  EXPECT_EQ(file, line(ev[0]) + line(ev[1]));
}

TEST_F(PlatformTest, TheOsDescriptionCanFailToRead) {
  std::string text, error;
  platform().SetDevice("Android OS 14 / API-34", "Pixel 8");
  EXPECT_TRUE(platform().ReadOsDescription(text, error));
  EXPECT_EQ(text, "Android OS 14 / API-34");
  EXPECT_EQ(platform().deviceModel(), "Pixel 8");
  platform().SetDevice("x", "y", "no access");
  EXPECT_FALSE(platform().ReadOsDescription(text, error));
  EXPECT_EQ(error, "no access");
}

}  // namespace
}  // namespace engine
