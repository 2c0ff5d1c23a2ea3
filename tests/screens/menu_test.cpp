#include <string>
#include <vector>

#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/tween/tweens.hpp"
#include "screens/inquiry_mail.hpp"
#include "screens/menu_view_controller.hpp"
#include "screens/scene_title.hpp"
#include "screens_fixture.hpp"

namespace screens_test {
namespace {

using engine::GameObject;
using game::MenuViewController;

class OptionsMenuTest : public ScreensTest {
 protected:
  OptionsMenuTest() {
    game::RegisterTitleScene(world);  // the privacy policy and the tester's panel
    // Each hook notes the sound played just before it.
    game::ScreenServices::call_SNS_Default = [this] { calls.push_back("share after " + LastSound()); };
    game::ScreenServices::call_ReviewURL = [this] { calls.push_back("review after " + LastSound()); };
    view = Open(game::kMenuViewTemplate);
    menu = view->GetComponent<MenuViewController>();
    menu->makerURL = "https://maker.example/application-developer-dept/";
    menu->OnClose = [this] { calls.push_back("close after " + LastSound()); };
    world.events().Clear();
  }
  ~OptionsMenuTest() override { game::ScreenServices::call_ReviewURL = nullptr; }

  std::string LastSound() {
    auto s = Sounds();
    return s.empty() ? "nothing" : s.back();
  }
  float Alpha(const engine::Ref<GameObject>& o) { return o->GetComponent<engine::Widget>()->alpha(); }

  GameObject* view = nullptr;
  MenuViewController* menu = nullptr;
};

// Every button: its sound, then its action.
TEST_F(OptionsMenuTest, EachButtonPlaysItsSoundThenActs) {
  struct Case {
    engine::Ref<GameObject> MenuViewController::*button;
    const char* sound;
    std::vector<std::string> calls;
    const char* url;
  };
  const Case cases[] = {
      {&MenuViewController::oButtonTitle, "cancel", {"close after cancel"}, nullptr},
      {&MenuViewController::oButtonClose, "cancel", {"close after cancel"}, nullptr},
      {&MenuViewController::oButtonReview, "button", {"review after button"}, nullptr},
      {&MenuViewController::oButtonTw, "button", {"share after button"}, nullptr},
      {&MenuViewController::oButtonLine, "button", {"share after button"}, nullptr},
      {&MenuViewController::oButtonMaker, "button", {}, "https://maker.example/application-developer-dept/"},
      {&MenuViewController::oButtonReport, "button", {}, nullptr},
      // Last: the menu page it fades away takes no more taps.
      {&MenuViewController::oButtonHTP, "button", {}, nullptr},
  };
  for (const Case& c : cases) {
    calls.clear();
    world.events().Clear();
    ASSERT_TRUE(Tap((menu->*c.button).get()));
    EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound});
    EXPECT_EQ(calls, c.calls);
    auto urls = world.events().Of("url");
    EXPECT_EQ(urls.size(), c.url ? 1u : 0u);
    if (c.url && !urls.empty()) {
      EXPECT_EQ(urls[0]["url"], c.url);
    }
  }
}

// The how-to-play page and the menu page cross-fade; the menu page stays active at alpha 0. A
// quick change of mind ends as the last tap says.
TEST_F(OptionsMenuTest, HowToPlayCrossFadesWithTheMenuPage) {
  ASSERT_TRUE(Tap(menu->oButtonHTP.get()));
  world.RunFor(0.55);
  EXPECT_TRUE(menu->oTextureHTP->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(menu->oTextureHTP), 1);
  EXPECT_FLOAT_EQ(Alpha(menu->oTextuteMenu), 0);
  EXPECT_TRUE(menu->oTextuteMenu->activeSelf());
  EXPECT_FALSE(menu->oTextureHTP->GetComponent<engine::TweenAlpha>());

  ASSERT_TRUE(Tap(menu->oHTPClose.get()));
  world.RunFor(0.55);
  EXPECT_FALSE(menu->oTextureHTP->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(menu->oTextuteMenu), 1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"button", "cancel"}));

  struct Case {
    const char* name;
    bool closeFirst;
    bool pageShown;
    float menuAlpha;
  };
  for (const Case& c : {Case{"open, then close at once", false, false, 1},
                        Case{"close, then open at once", true, true, 0}}) {
    SCOPED_TRACE(c.name);
    if (c.closeFirst) {
      ASSERT_TRUE(Tap(menu->oButtonHTP.get()));
      world.RunFor(0.6);
      ASSERT_TRUE(Tap(menu->oHTPClose.get()));
      world.RunFor(0.2);
      ASSERT_TRUE(Tap(menu->oButtonHTP.get()));
    } else {
      ASSERT_TRUE(Tap(menu->oButtonHTP.get()));
      world.RunFor(0.2);
      ASSERT_TRUE(Tap(menu->oHTPClose.get()));
    }
    world.RunFor(0.6);
    EXPECT_EQ(menu->oTextureHTP->activeSelf(), c.pageShown);
    EXPECT_FLOAT_EQ(Alpha(menu->oTextuteMenu), c.menuAlpha);
    if (c.pageShown) {
      ASSERT_TRUE(Tap(menu->oHTPClose.get()));
    }
    world.RunFor(0.6);
  }
}

// One privacy policy at a time, under the menu page; its close button closes it with "cancel".
TEST_F(OptionsMenuTest, PrivacyPolicyOpensOnceAndCloses) {
  ASSERT_TRUE(Tap(menu->oButtonReport.get()));
  engine::Ref<GameObject> first = menu->oPrivacyPolicy;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->parent(), menu->oTextuteMenu.get());
  ASSERT_TRUE(Tap(menu->oButtonReport.get()));
  EXPECT_EQ(menu->oPrivacyPolicy.get(), first.get());
  int copies = 0;
  for (auto* child : menu->oTextuteMenu->children())
    if (child->name.find("PrivacyPolicy") != std::string::npos) ++copies;
  EXPECT_EQ(copies, 1);

  world.events().Clear();
  ASSERT_TRUE(Tap(first->Find("Button_Close")));
  EXPECT_FALSE(first);
  EXPECT_FALSE(menu->oPrivacyPolicy);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"cancel"});
  ASSERT_TRUE(Tap(menu->oButtonReport.get()));
  EXPECT_TRUE(menu->oPrivacyPolicy);
}

// ---- the inquiry mail

// The exact address the mail client gets, for one fixed device.
TEST_F(OptionsMenuTest, InquiryMailGolden) {
  world.platform().SetDevice("Android OS 14 / API-34", "Pixel 8");
  EXPECT_EQ(game::InquiryMailUrl(world.platform(), "a@b"),
            "mailto:a@b?subject=%5B%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B%3Ahotspring%20%280.1.0%29%5D"
            "&body=%3D%3D%3D%3D%3D%3D%3D%3D%3D%0A%5BOSVer%EF%BC%9AAndroid%20OS%2014%20%5D%0A%5B%E7%AB%AF%E6%9C%AB"
            "%EF%BC%9APixel%208%5D%0A%3D%3D%3D%3D%3D%3D%3D%3D%3D%0A%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B"
            "%E5%86%85%E5%AE%B9%E3%82%92%E3%81%8A%E9%A1%98%E3%81%84%E3%81%97%E3%81%BE%E3%81%99");
}

// The operating-system line: cut before the first "/" (a blank before it kept), whole without
// one, and the reason when it cannot be read. An empty address leaves nothing before "?".
TEST_F(OptionsMenuTest, InquiryMailOsLineAndAddress) {
  struct Case {
    const char* os;
    const char* error;
    const char* email;
    const char* osLine;  // encoded "[OSVer：...]"
    const char* start;
  };
  const Case cases[] = {
      {"Linux 6.1.0/x86_64/a", "", "a@b", "%5BOSVer%EF%BC%9ALinux%206.1.0%5D", "mailto:a@b?subject=%5B"},
      {"Linux 6.1.0", "", "", "%5BOSVer%EF%BC%9ALinux%206.1.0%5D", "mailto:?subject=%5B"},
      {"/leading", "", "", "%5BOSVer%EF%BC%9A%5D", "mailto:?subject="},
      {"ignored", "no permission", "x@y.z", "%5BOSVer%EF%BC%9AUnknown%20no%20permission%5D", "mailto:x@y.z?subject="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.os);
    world.platform().SetDevice(c.os, "Pixel 8", c.error);
    std::string url = game::InquiryMailUrl(world.platform(), c.email);
    EXPECT_EQ(url.rfind(c.start, 0), 0u) << url;
    EXPECT_NE(url.find("%0A" + std::string(c.osLine) + "%0A"), std::string::npos) << url;
    // The body ends with its last line, no line break after it.
    EXPECT_EQ(url.substr(url.size() - 9), "%E3%81%99");
  }
}

// The menu's mail: "button", then the one address through the platform's opener.
TEST_F(OptionsMenuTest, CallMallOpensTheInquiryMail) {
  world.platform().SetDevice("Linux 6.1.0", "PC");
  menu->email = "support@example.com";
  world.SendMessage(view, "Call_Mall");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"button"});
  auto urls = world.events().Of("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0]["url"], game::InquiryMailUrl(world.platform(), "support@example.com"));
}

// ---- the tester's panel

class TestersPanelTest : public ScreensTest {
 protected:
  TestersPanelTest() {
    game::RegisterTitleScene(world);
    view = Open("Prefabs/Title/DebugView");
    panel = view->GetComponent<game::DebugViewController>();
    pp = game::PPManager::instance();
  }
  GameObject* view = nullptr;
  game::DebugViewController* panel = nullptr;
  game::PPManager* pp = nullptr;
};

// Each button's change to the save data, saved at once.
TEST_F(TestersPanelTest, EachButtonChangesTheSaveData) {
  struct Case {
    engine::Ref<GameObject> game::DebugViewController::*button;
    const char* key;
    std::string expected;
  };
  const Case cases[] = {
      {&game::DebugViewController::oButtonOpenStage, "User.Stage_Clear", "1:1:1:1:1:1:1:1"},
      {&game::DebugViewController::oButtonResetStage, "User.Stage_Clear", "0:0:0:0:0:0:0:0"},
      {&game::DebugViewController::oButtonOpenTRUEEND, "True_End", "1"},
      {&game::DebugViewController::oButtonResetTRUEEND, "True_End", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(Tap((panel->*c.button).get()));
    std::string value = std::string(c.key) == "True_End" ? std::to_string(world.prefs().GetInt(c.key, -1))
                                                         : world.prefs().GetString(c.key);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(world.prefs().saved(), world.prefs().values());
  }
  EXPECT_TRUE(Sounds().empty());
}

// Reset all: every key goes, advert and audio settings too; the lists come back at their
// defaults, saved, and the memory copies and the open views follow, so the next start is a
// fresh game.
TEST_F(TestersPanelTest, ResetAllLeavesAFreshSavedGame) {
  pp->OpenAllStage();
  for (const char* key : {"True_End", "Normal_End", "Audio", "AdsSettingVersion"}) world.prefs().SetInt(key, 1);
  world.prefs().SetString("True_End_Item", "1:1:1:1:1:1:1");
  world.prefs().Save();
  ASSERT_EQ(pp->GetMaxAbleStage(), 7);
  // An open view that follows the save data hears of it once, the fresh game already in place.
  std::vector<int> heard;
  auto token = pp->ProgressChanged.Add([&] { heard.push_back(pp->GetMaxAbleStage()); });

  ASSERT_TRUE(Tap(panel->oButtonResetAll.get()));
  EXPECT_EQ(heard, std::vector<int>{0});
  pp->ProgressChanged.Remove(token);
  auto& values = world.prefs().values();
  EXPECT_EQ(values.size(), 2u);
  EXPECT_EQ(world.prefs().GetString("User.Stage_Clear"), "0:0:0:0:0:0:0:0");
  EXPECT_EQ(world.prefs().GetString("True_End_Item"), "0:0:0:0:0:0:0");
  EXPECT_EQ(world.prefs().saved(), values);
  EXPECT_EQ(pp->GetMaxAbleStage(), 0);
  EXPECT_EQ(pp->Stage_Clear, std::vector<std::string>(8, "0"));
  EXPECT_EQ(pp->True_End_Item, std::vector<std::string>(7, "0"));
  EXPECT_FALSE(pp->isTrueEndGet());
}

TEST_F(TestersPanelTest, GalleryMusicAndClose) {
  world.audio().RegisterItem("bgm_title", 60);
  world.audio().RegisterItem("bgm_gallery", 60);
  world.audio().PlayMusic("bgm_title");
  world.events().Clear();
  ASSERT_TRUE(Tap(panel->oButtonPlayGBGM.get()));
  EXPECT_EQ(Audio(), (std::vector<std::string>{"stop all", "music bgm_gallery"}));
  int closed = 0;
  panel->OnClose = [&closed] { ++closed; };
  ASSERT_TRUE(Tap(panel->oButtonClose.get()));
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace screens_test
