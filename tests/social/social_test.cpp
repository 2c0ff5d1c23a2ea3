#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/platform.hpp"
#include "engine/ui/input.hpp"
#include "engine/world.hpp"
#include "foundation/startup.hpp"
#include "screens/inquiry_mail.hpp"
#include "screens/scene_title.hpp"
#include "screens/screen_links.hpp"
#include "screens/social_settings.hpp"
#include "social/social_manager.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A port that takes connections and never answers: a request to it only ends by a time-out.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) == 0 && ::listen(fd_, 4) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
      port_ = ntohs(addr.sin_port);
  }
  ~SilentServer() { ::close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A world with its assets, save data and data folder in a scratch folder, and the social
// manager on two packaged pictures.
class SocialTest : public ::testing::Test {
 protected:
  SocialTest() {
    root = fs::temp_directory_path() / ("hs_social_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(root);
    WriteAll(root / "assets/Share/share_main.jpg", "JPEG bytes");
    WriteAll(root / "assets/Share/second.png", "PNG bytes");
    engine::WorldConfig config;
    config.assetsRoot = (root / "assets").string();
    config.savePath = (root / "save/prefs.json").string();
    config.dataFolder = (root / "data").string();
    world = std::make_unique<engine::World>(config);
    world->audio().RegisterItem("button", 0.5);
    social = world->CreateObject("SocialManager")->AddComponent<SocialManager>();
    social->Android_URL = "https://store.example/app";
    social->PushText = {"湯けむりの向こうで。", "二つ目"};
    social->PicturePath = {"share_main.jpg", "second.png"};
    social->HashTag = {"#a", "#b"};
    world->RunFrames(1);
  }
  ~SocialTest() override {
    world.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  std::vector<nlohmann::json> Shares() { return world->events().Of("share"); }
  bool Logged(const std::string& text) {
    for (auto& e : world->events().Of("log"))
      if (e["text"].get<std::string>().find(text) != std::string::npos) return true;
    return false;
  }

  static inline int counter = 0;
  fs::path root;
  std::unique_ptr<engine::World> world;
  SocialManager* social = nullptr;
};

TEST(ShareMessage, TextTabStoreAndHashTags) {
  struct Case {
    std::vector<std::string> tags;
    const char* expected;
  };
  const Case cases[] = {
      {{""}, "本文\t [Android]https://s.example/a  "},
      {{"#a", "#b"}, "本文\t [Android]https://s.example/a #a #b "},
      {{}, "本文\t [Android]https://s.example/a"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SocialManager::ShareMessage("本文", "https://s.example/a", c.tags), c.expected);
}

// A packaged picture is copied beside the save data under the share's name with its own
// extension, and the share sheet gets that copy; a second picture of another kind leaves the
// first copy in place.
TEST_F(SocialTest, PackagedPicturesAreCopiedBeforeTheShare) {
  social->call_SNS_Default();
  world->RunFrames(5);
  auto shares = Shares();
  ASSERT_EQ(shares.size(), 1u);
  fs::path jpg = root / "data/PicSNSimg.jpg";
  EXPECT_EQ(shares[0]["text"], "湯けむりの向こうで。\t [Android]https://store.example/app #a #b ");
  EXPECT_EQ(shares[0]["link"], "");
  EXPECT_EQ(shares[0]["picture"], jpg.string());
  EXPECT_EQ(ReadAll(jpg), "JPEG bytes");

  social->call_SNS(1, " おまけ");
  world->RunFrames(5);
  shares = Shares();
  ASSERT_EQ(shares.size(), 2u);
  EXPECT_EQ(shares[1]["text"], "二つ目 おまけ\t [Android]https://store.example/app #a #b ");
  EXPECT_EQ(shares[1]["picture"], (root / "data/PicSNSimg.png").string());
  EXPECT_EQ(ReadAll(root / "data/PicSNSimg.png"), "PNG bytes");
  EXPECT_EQ(ReadAll(jpg), "JPEG bytes");
  // The share file beside the save data has both.
  std::string file = ReadAll(root / "data/shares.jsonl");
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2);
}

// One share at a time: a second tap while one is prepared is dropped; whatever way a share ends
// (shared, a missing picture, a picture that does not come in time, an index no list has),
// sharing is possible again.
TEST_F(SocialTest, OneShareAtATimeAndTheGuardAlwaysComesBack) {
  social->call_SNS_Default();
  social->call_SNS_Default();
  EXPECT_FALSE(social->SNSshareFlg);
  world->RunFrames(5);
  EXPECT_EQ(Shares().size(), 1u);
  EXPECT_TRUE(social->SNSshareFlg);

  SilentServer silent;
  ASSERT_NE(silent.port(), 0);
  struct Case {
    const char* name;
    std::function<void()> setUp;
    int index;
    const char* log;
    double seconds;
  };
  const Case cases[] = {
      {"missing picture", [&] { social->PicturePath[0] = "missing.png"; }, 0, "DEBUG www.error", 0.2},
      {"no answer in 10 s",
       [&] { social->packageUrl = "http://127.0.0.1:" + std::to_string(silent.port()) + "/"; }, 0,
       "WWW_TimeOutCheck TimeOut", 10.2},
      {"index past the lists", [] {}, 5, "no share text or picture 5", 0},
      {"negative index", [] {}, -1, "no share text or picture -1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp();
    world->events().Clear();
    social->call_SNS(c.index, "");
    if (c.seconds > 9) {
      world->RunFor(9.5);
      EXPECT_FALSE(social->SNSshareFlg);  // still waiting for the picture
    }
    world->RunFor(c.seconds + 0.1);
    EXPECT_TRUE(Logged(c.log));
    EXPECT_TRUE(Shares().empty());
    EXPECT_TRUE(social->SNSshareFlg);
  }
  // And a share goes through again.
  social->packageUrl = "file://" + (root / "assets").string() + "/";
  social->PicturePath[0] = "share_main.jpg";
  world->events().Clear();
  social->call_SNS_Default();
  world->RunFrames(5);
  EXPECT_EQ(Shares().size(), 1u);
}

// A screenshot share: the capture is written first, then shared from beside the save data.
TEST_F(SocialTest, ScreenshotShareUsesTheWrittenCapture) {
  social->call_SNS_SS_Default();
  EXPECT_TRUE(world->events().Of("capture").empty());
  world->RunFrames(4);
  auto captures = world->events().Of("capture");
  auto shares = Shares();
  ASSERT_EQ(captures.size(), 1u);
  ASSERT_EQ(shares.size(), 1u);
  fs::path png = root / "data/PicSNSimg.png";
  EXPECT_EQ(shares[0]["picture"], png.string());
  EXPECT_LT(captures[0]["frame"].get<int>(), shares[0]["frame"].get<int>());
  EXPECT_EQ(ReadAll(png).substr(1, 3), "PNG");
  EXPECT_FALSE(social->SS_Mode);
  EXPECT_TRUE(social->SNSshareFlg);
}

// The screens' calls reach the manager: share and review from the menu and the stage clear, the
// store page for the title; the mail is the one inquiry mail.
TEST_F(SocialTest, ScreensReachTheManager) {
  world->platform().SetDevice("Linux 6.1.0", "PC");
  social->email = "support@example.com";
  ScreenServices::Share();
  world->RunFrames(5);
  EXPECT_EQ(Shares().size(), 1u);
  ScreenServices::Review();
  EXPECT_EQ(ScreenServices::StoreUrl(), "https://store.example/app");
  social->Call_Mall();
  auto urls = world->events().Of("url");
  ASSERT_EQ(urls.size(), 2u);
  EXPECT_EQ(urls[0]["url"], "https://store.example/app");
  EXPECT_EQ(urls[1]["url"], InquiryMailUrl(world->platform(), "support@example.com"));
  EXPECT_EQ(world->events().Of("sound").size(), 1u);
}

// One manager for the run: a second one removes itself; the hooks follow the first.
TEST_F(SocialTest, ASecondManagerRemovesItself) {
  engine::Ref<engine::GameObject> second = world->CreateObject("SocialManager2");
  second->AddComponent<SocialManager>();
  world->RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(SocialManager::Instance(), social);
  EXPECT_EQ(ScreenServices::StoreUrl(), "https://store.example/app");
}

// The settings come from the advert data file's "social" section and the small social file;
// what is missing keeps its default.
TEST_F(SocialTest, SettingsFromTheDataFiles) {
  WriteAll(root / "assets/config/ads.json",
           R"({"server": {}, "social": {"Android_URL": "https://s/a", "email": "m@x", "HashTag": ["#h"],
               "PushText": ["t0", "t1"], "PicturePath": ["p0.png", 3], "MainPath": "Pics/"}})");
  WriteAll(root / "assets/config/social.json", R"({"makerURL": "https://maker/application-developer-dept/"})");
  SocialSettings s = ReadSocialSettings(*world);
  EXPECT_EQ(s.Android_URL, "https://s/a");
  EXPECT_EQ(s.email, "m@x");
  EXPECT_EQ(s.HashTag, std::vector<std::string>{"#h"});
  EXPECT_EQ(s.PushText, (std::vector<std::string>{"t0", "t1"}));
  EXPECT_EQ(s.PicturePath, std::vector<std::string>{""});  // a list with a number in it
  EXPECT_EQ(s.MainPath, "Pics/");
  EXPECT_EQ(s.makerURL, "https://maker/application-developer-dept/");
  EXPECT_EQ(s.crashReportProject, "");

  fs::remove(root / "assets/config/ads.json");
  WriteAll(root / "assets/config/social.json", "not json");
  s = ReadSocialSettings(*world);
  EXPECT_EQ(s.Android_URL, "");
  EXPECT_EQ(s.HashTag, std::vector<std::string>{""});
  EXPECT_EQ(s.MainPath, "Share/");
  EXPECT_TRUE(Logged("no config/ads.json"));
  EXPECT_TRUE(Logged("config/social.json is not a JSON object"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// From launch to the title and through its menu with taps only: the menu's share and review
// buttons reach the social manager that the start-up scene made.
TEST_F(SocialTest, FromLaunchThroughTheTitleMenu) {
  WriteAll(root / "assets/config/ads.json",
           R"({"social": {"Android_URL": "https://store.example/hs", "PushText": ["遊んでいます"],
               "PicturePath": ["share_main.jpg"], "HashTag": ["#湯"], "MainPath": "Share/"}})");
  world.reset();
  engine::WorldConfig config;
  config.assetsRoot = (root / "assets").string();
  config.savePath = (root / "save/prefs.json").string();
  config.dataFolder = (root / "data").string();
  world = std::make_unique<engine::World>(config);
  RegisterTitleScene(*world);
  RegisterFoundation(*world, [](engine::GameObject& managers) { InstallSocial(managers.world()); });
  world->LoadScene(kStartupScene);
  world->RunFor(3);
  ASSERT_EQ(world->sceneName(), kTitleScene);
  auto tap = [&](const char* path) {
    engine::GameObject* target = world->Find(path);
    return target && world->input().Tap(target);
  };
  ASSERT_TRUE(tap("UI Root/MainView/Buttons/Button_Menu"));
  world->RunFor(0.6);
  ASSERT_TRUE(tap("UI Root/Middle/MenuView(Clone)/Menu/Button_TW"));
  world->RunFrames(5);
  ASSERT_TRUE(tap("UI Root/Middle/MenuView(Clone)/Menu/Button_Review"));
  ASSERT_TRUE(tap("UI Root/Middle/MenuView(Clone)/Menu/Button_Close"));
  world->RunFor(0.6);
  EXPECT_FALSE(world->Find("UI Root/Middle/MenuView(Clone)"));

  auto shares = Shares();
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0]["text"], "遊んでいます\t [Android]https://store.example/hs #湯 ");
  EXPECT_EQ(shares[0]["picture"], (root / "data/PicSNSimg.jpg").string());
  auto urls = world->events().Of("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0]["url"], "https://store.example/hs");
  std::vector<std::string> audio;
  for (auto& e : world->events().entries()) {
    std::string ev = e["ev"];
    if (ev == "sound" || ev == "music") audio.push_back(e["name"]);
  }
  EXPECT_EQ(audio, (std::vector<std::string>{"bgm_title", "button", "button", "button", "cancel", "cancel"}));
  for (auto& e : world->events().Of("log")) EXPECT_NE(e["level"], "error") << e.dump();
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A run that keeps its save data in memory writes no files: a packaged picture is shared from
// the package, and a screenshot, which has nowhere to go, is not shared.
TEST_F(SocialTest, ARunWithoutSaveDataWritesNoFiles) {
  world.reset();
  engine::WorldConfig config;
  config.assetsRoot = (root / "assets").string();
  world = std::make_unique<engine::World>(config);
  social = world->CreateObject("SocialManager")->AddComponent<SocialManager>();
  social->PicturePath = {"share_main.jpg"};
  world->RunFrames(1);
  fs::path cwd = fs::current_path();
  social->call_SNS_Default();
  world->RunFrames(5);
  auto shares = Shares();
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0]["picture"], "file://" + (root / "assets/Share/share_main.jpg").string());
  social->call_SNS_SS_Default();
  world->RunFrames(5);
  EXPECT_EQ(Shares().size(), 1u);
  EXPECT_TRUE(social->SNSshareFlg);
  EXPECT_FALSE(fs::exists(cwd / "PicSNSimg.jpg"));
  EXPECT_FALSE(fs::exists(cwd / "PicSNSimg.png"));
  EXPECT_FALSE(fs::exists(cwd / "shares.jsonl"));
}

}  // namespace
}  // namespace game
