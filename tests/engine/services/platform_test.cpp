#include <gtest/gtest.h>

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
  platform().Share("text", "/pics/a.png");
  platform().StartCrashReport("project-1");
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
  EXPECT_EQ(events.Of("crash_report").at(0)["project"], "project-1");
  EXPECT_EQ(events.Of("quit").size(), 1u);
}

TEST_F(PlatformTest, CaptureWritesAPlaceholderInTheDataFolder) {
  ASSERT_TRUE(platform().CaptureScreenshot("PicSNSimg.png"));
  std::string path = dir / "PicSNSimg.png";
  EXPECT_EQ(ReadAll(path).substr(0, 4), "\x89PNG");  // there at once, as the share code expects
  EXPECT_EQ(world->events().Of("capture").at(0)["path"], path);
}

}  // namespace
}  // namespace engine
