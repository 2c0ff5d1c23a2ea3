/*
 * Drives the banner half of the adverts against the fake SDK, from the draw of a network to what
 * ends up on screen. A test fills `setup` and whatever the platform, prefs or fake SDK must hold
 * first, then Build() starts the manager and steps the world once. From there ctrlShowBanner()
 * picks a slot counted from 1, the slot's controller draws a network with setDispersion(), and the
 * fake records the calls and what is visible. Tests that compare the call list clear it after
 * Build(), because the start-up makes calls of its own. The later tests cover screen scaling,
 * per-scene flags, the native canvas, the debug message and unfilled banners.
 */
#include <map>

#include "ads_fixture.hpp"
#include "engine/game_object.hpp"
#include "engine/world.hpp"

namespace ads_test {
namespace {

using game::enumAdsPosH;
using game::enumBannerType;

struct CycleCase {
  const char* name;
  int nend, zucks, adfuri;
};

class DrawCycles : public AdsTest, public ::testing::WithParamInterface<CycleCase> {};

// The draws are cut into back-to-back groups as long as the weights' sum, and each group must hold
// every network exactly as often as its weight. Weights 2, 1, 1 give groups of four with two Nend,
// one Zucks and one Adfuri, in an order the seed may change except for the opening Nend.
TEST_P(DrawCycles, EachNetworkIsDrawnItsRatePerCycleAndNendOpens) {
  const auto& c = GetParam();
  int total = c.nend + c.zucks + c.adfuri;
  for (uint64_t seed : {1u, 2u, 3u, 42u}) {
    // Each seed gets its own launch. Build() then replaces `manager` and `sdk`, so nothing taken
    // from them in one round may be kept for the next.
    Relaunch();
    w().SetRandom(std::make_unique<engine::SeededRandom>(seed));
    setup.banners = {Slot(c.nend, c.zucks, c.adfuri)};
    Build();
    sdk->calls.clear();  // the start-up's replay hides the slot
    manager->ctrlShowBanner(1, true);
    std::vector<std::string> drawn = {banner(1)->C_AdsDataBanner.strNowAdn};
    // The show made the first draw, so the loop starts at 1 and ends with five whole cycles: 20
    // draws for weights 2, 1, 1. The max() keeps five draws even when all weights are zero.
    for (int i = 1; i < 5 * std::max(total, 1); ++i) {
      banner(1)->setDispersion();
      drawn.push_back(banner(1)->C_AdsDataBanner.strNowAdn);
    }
    // This case has to leave the round here: with a total of 0 the group loop below would add 0 to
    // `start` and never end.
    if (total == 0) {
      for (auto& d : drawn) EXPECT_EQ(d, "");
      EXPECT_TRUE(sdk->calls.empty());
      EXPECT_TRUE(sdk->Visible(1).empty());
      continue;
    }
    if (c.nend > 0) {
      EXPECT_EQ(drawn[0], "Nend") << "seed " << seed;
    }
    for (size_t start = 0; start + static_cast<size_t>(total) <= drawn.size(); start += static_cast<size_t>(total)) {
      std::map<std::string, int> counts;
      // Reading a missing key from the map yields 0, so a network with weight 0 passes only if it
      // was not drawn at all.
      for (size_t i = start; i < start + static_cast<size_t>(total); ++i) ++counts[drawn[i]];
      EXPECT_EQ(counts["Nend"], c.nend) << "seed " << seed << " cycle from " << start;
      EXPECT_EQ(counts["Zucks"], c.zucks) << "seed " << seed << " cycle from " << start;
      EXPECT_EQ(counts["Adfuri"], c.adfuri) << "seed " << seed << " cycle from " << start;
    }
    // What is on screen is the last draw, alone.
    EXPECT_EQ(sdk->Visible(1), std::vector<std::string>{drawn.back()});
  }
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rates, DrawCycles,
                         ::testing::Values(CycleCase{"all_three", 2, 1, 1}, CycleCase{"nend_zucks", 1, 1, 0},
                                           CycleCase{"adfuri_only", 0, 0, 3}, CycleCase{"none", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Adfuri alone has weight, so the show and all five redraws land on it, yet only the first may
// reach the SDK.
TEST_F(AdsTest, TheSameNetworkDrawnAgainLeavesTheSdkAlone) {
  setup.banners = {Slot(0, 0, 3)};
  Build();
  sdk->calls.clear();
  manager->ctrlShowBanner(1, true);
  for (int i = 0; i < 5; ++i) banner(1)->setDispersion();
  EXPECT_EQ(sdk->calls, std::vector<std::string>{"show Adfuri 1"});
}

// Weights 1, 1, 0 make a cycle of two, which fixes the second draw as Zucks once Nend has opened.
// The change hides just those two, while a hide request also names Adfuri, which has no weight.
TEST_F(AdsTest, AChangeHidesEveryNetworkInUseThenShowsTheNewOneAndAHideStartsClean) {
  setup.banners = {Slot(1, 1, 0)};
  Build();
  sdk->calls.clear();
  manager->ctrlShowBanner(1, true);  // nend opens
  banner(1)->setDispersion();         // the rest of the cycle: Zucks
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"show Nend 1", "hide Nend 1", "hide Zucks 1", "show Zucks 1"}));
  sdk->calls.clear();
  manager->ctrlShowBanner(1, false);
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"hide Nend 1", "hide Zucks 1", "hide Adfuri 1"}));
  EXPECT_TRUE(sdk->Visible(1).empty());
  sdk->calls.clear();
  manager->ctrlShowBanner(1, true);
  ASSERT_EQ(sdk->calls.size(), 1u);
  // rfind with position 0 is a prefix test. Which network comes back is left open; what counts is
  // that no hide precedes the show.
  EXPECT_EQ(sdk->calls[0].rfind("show ", 0), 0u);
}

// Show and hide requests after preparation, by device and slot.
struct RouteCase {
  const char* name;
  const char* language;
  int slot;
  bool show;
  int adsViewFlg;
  enumBannerType type;
  std::vector<std::string> visible;  // slot 1 afterwards
};

class Routing : public AdsTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Routing, ShowsWhatTheDeviceAndSlotCallFor) {
  const auto& c = GetParam();
  // Language and flag are in place before Build(), so the start-up already runs with them.
  w().platform().SetSystemLanguage(c.language);
  w().prefs().SetInt("AdsViewFlg", c.adsViewFlg);
  auto slot = Slot(1, 1, 1);
  slot.data.E_BannerType = c.type;
  setup.banners = {slot, {}};  // slot 2 has no banner template
  Build();
  manager->ctrlShowBanner(c.slot, c.show);
  EXPECT_EQ(sdk->Visible(1), c.visible);
  EXPECT_TRUE(sdk->Visible(2).empty());
}

// With equal weights, the English rows show a fixed network that depends on the banner type, while
// the Japanese one goes through the draw. Slots 0 and 3 lie just outside the two configured ones.
INSTANTIATE_TEST_SUITE_P(
    Requests, Routing,
    ::testing::Values(RouteCase{"japanese_draws_nend_first", "Japanese", 1, true, 1, enumBannerType::Banner, {"Nend"}},
                      RouteCase{"other_language_adfurikun", "English", 1, true, 1, enumBannerType::Banner, {"Adfuri"}},
                      RouteCase{"other_language_rectangle_nend", "English", 1, true, 1, enumBannerType::Rectangle, {"Nend"}},
                      RouteCase{"adverts_off_hide", "Japanese", 1, true, 0, enumBannerType::Banner, {}},
                      RouteCase{"slot_zero_ignored", "Japanese", 0, true, 1, enumBannerType::Banner, {}},
                      RouteCase{"slot_past_the_end_ignored", "Japanese", 3, true, 1, enumBannerType::Banner, {}},
                      RouteCase{"slot_without_banner_ignored", "Japanese", 2, true, 1, enumBannerType::Banner, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Three ways to fail are covered: a spot id of 0, an empty template and a template without its
// component. Slot 1 loses Nend and Zucks, so its weights 2, 1, 1 become 0, 0, 1 and every draw
// gives Adfuri.
TEST_F(AdsTest, PreparationFailuresZeroTheRateAndTheSlotDrawsAmongTheOthers) {
  auto noIds = Slot(2, 1, 1);
  noIds.data.NendSpotId_Android = 0;            // nend without its spot id
  noIds.data.goZucks = {};                      // Zucks without a template
  auto noComponent = Slot(2, 1, 1, "AdsBanner2");
  // Build() calls Sdk() again, and the test relies on this setting surviving that second call.
  Sdk()->missing = {"Zucks"};                   // the Zucks template lacks its component
  setup.banners = {noIds, noComponent};
  Build();
  const auto& a = banner(1)->C_AdsDataBanner;
  EXPECT_FALSE(a.bPreparaNend);
  EXPECT_EQ(a.iRateNend, 0);
  EXPECT_FALSE(a.bPreparaZucks);
  EXPECT_EQ(a.iRateZucks, 0);
  EXPECT_TRUE(a.bUseAdfuri);
  const auto& b = banner(2)->C_AdsDataBanner;
  EXPECT_TRUE(b.bUseNend);
  EXPECT_FALSE(b.bUseZucks);
  EXPECT_EQ(b.iRateZucks, 0);
  manager->ctrlShowBanner(1, true);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(sdk->Visible(1), std::vector<std::string>{"Adfuri"});
    banner(1)->setDispersion();
  }
}

// The count of random integers stands in for redraws, one for each. Slot 1 is shown at 0 s and
// again at 1 s, so it redraws at 3 s; slot 2 redraws at 2, 4 and 6 s.
TEST_F(AdsTest, EachShownSlotRedrawsOnItsOwnTimer) {
  auto one = Slot(0, 1, 1);
  one.data.fSwitchTime = 2;
  auto two = Slot(0, 1, 1, "AdsBanner2");
  two.data.fSwitchTime = 2;
  setup.banners = {one, two};
  Build();
  // Installed after Build(), so draws made during the start-up are not counted. The world owns the
  // source; this is only a reference to it.
  auto& rng = Scripted();
  manager->ctrlShowBanner(1, true);
  manager->ctrlShowBanner(2, true);
  EXPECT_EQ(rng.intDraws(), 2);
  RunFor(1.0);
  manager->ctrlShowBanner(1, true);  // a fresh draw at once, and its timer starts again
  EXPECT_EQ(rng.intDraws(), 3);
  // The extra 0.05 s carries the clock past the 2 s mark, so the check does not sit on the timer's
  // edge.
  RunFor(1.05);
  EXPECT_EQ(rng.intDraws(), 4);  // slot 2's timer only
  RunFor(1.0);
  EXPECT_EQ(rng.intDraws(), 5);  // slot 1, two seconds after its second show
  manager->ctrlShowBanner(1, false);
  EXPECT_FALSE(banner(1)->IsInvoking("setDispersion"));
  EXPECT_TRUE(banner(2)->IsInvoking("setDispersion"));
  RunFor(4.0);
  EXPECT_EQ(rng.intDraws(), 7);  // slot 2 goes on alone
  EXPECT_TRUE(sdk->Visible(1).empty());
}

// The device's width in points, the ratio and what it does to a bottom margin of 50 and to the
// objects that make room for banners.
struct NumbersCase {
  int widthPx;
  float density;
  int points;
  float ratio;
  float margin;
  float shift;
};

class Numbers : public AdsTest, public ::testing::WithParamInterface<NumbersCase> {};

// The scaled margin is checked twice, in the controller and in the setup the SDK received, so a
// value lost on the way between them is caught.
TEST_P(Numbers, WideScreensScaleTheMargins) {
  const auto& c = GetParam();
  w().platform().SetScreenSize(c.widthPx, 1920);
  setup.metrics.density = c.density;
  auto slot = Slot(1, 0, 0);
  slot.data.iMarginBottom = 50;
  setup.banners = {slot};
  Build();
  EXPECT_EQ(manager->C_AdsDeviceInfo.iWDensity, c.points);
  EXPECT_FLOAT_EQ(manager->C_AdsDeviceInfo.fRatioCalc, c.ratio);
  EXPECT_FLOAT_EQ(banner(1)->Margins().second, c.margin);
  EXPECT_FLOAT_EQ(banner(1)->Margins().first, 0);
  manager->ctrlShowBanner(1, true);
  EXPECT_FLOAT_EQ(sdk->banners[1]["Nend"].setup.marginBottom, c.margin);
  EXPECT_NEAR(game::AdObjPos::Shift(*manager, 1), c.shift, 0.01);
}

// First row: 1080 / 2.625 is 411.43, kept as 411; 411 / 320 is 1.284375, and 50 times that is
// 64.21875. The second row comes to exactly 320 points and ratio 1. A screen without size or
// density also keeps ratio 1 and the plain margin.
INSTANTIATE_TEST_SUITE_P(Screens, Numbers,
                         ::testing::Values(NumbersCase{1080, 2.625f, 411, 1.284375f, 64.21875f, 22.14f},
                                           NumbersCase{640, 2.0f, 320, 1.0f, 50.0f, 0.0f},
                                           NumbersCase{0, 0.0f, 0, 1.0f, 50.0f, 0.0f}));

// Width over height is 0.5625 for the screen that fits and 0.625 for the one that does not; the
// limit in between is not pinned down. A zero width is refused even though its ratio would be the
// smallest.
TEST_F(AdsTest, TheIconFitsOnlyTallScreens) {
  EXPECT_TRUE(game::AdsViewSeting::IconFits(1080, 1920));
  EXPECT_FALSE(game::AdsViewSeting::IconFits(1200, 1920));
  EXPECT_FALSE(game::AdsViewSeting::IconFits(0, 0));
  EXPECT_FALSE(game::AdsViewSeting::IconFits(0, 1920));
}

TEST_F(AdsTest, ObjectsMakeRoomForBannersOnWideScreens) {
  w().platform().SetScreenSize(1080, 1920);
  setup.metrics.density = 2.625f;
  Build();
  auto* up = w().CreateObject("Up");
  up->AddComponent<game::AdObjPosUp>();
  auto* down = w().CreateObject("Down");
  // The number is set after the component is added, so it must not be read before the next step.
  // Two banners move the object down by twice the single shift: 2 x 22.14 = 44.28.
  down->AddComponent<game::AdObjPosDown>()->iAdsNum = 2;
  w().Step();
  EXPECT_NEAR(down->localPosition.y, -44.28f, 0.01);
  EXPECT_FLOAT_EQ(up->localPosition.y, 0);  // a second later
  RunFor(1.05);
  EXPECT_NEAR(up->localPosition.y, 22.14f, 0.01);
}

}  // namespace
}  // namespace ads_test

namespace ads_test {
namespace {

// The per-scene flags, by the scene they are refreshed in.
struct SceneCase {
  const char* scene;
  int adsViewFlg;
  std::vector<int> shown;  // slots with a banner on screen
  bool icon;
};

class SceneFlags : public AdsTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(SceneFlags, ARefreshShowsTheScenesBanners) {
  const auto& c = GetParam();
  w().prefs().SetInt("AdsViewFlg", c.adsViewFlg);
  // The scene is empty because only its name matters here.
  w().RegisterScene(c.scene, [](engine::World&) {});
  // Nend is the only network with weight in each slot, so whether a slot is visible depends on the
  // scene's flags and not on a draw.
  setup.banners = {Slot(1, 0, 0), Slot(1, 0, 0, "AdsBanner2"), Slot(1, 0, 0, "AdsBanner3")};
  Build();
  // `manager` and `sdk` are still used after this, so the advert objects have to outlive a scene
  // change.
  w().LoadScene(c.scene);
  w().Step();
  auto* flags = game::AdsViewSeting::Instance();
  flags->Ads_Refresh();
  flags->Ads_Refresh();  // a second refresh replaces the first
  RunFor(0.6);
  std::vector<int> shown;
  for (int slot = 1; slot <= 3; ++slot)
    if (!sdk->Visible(slot).empty()) shown.push_back(slot);
  EXPECT_EQ(shown, c.shown);
  auto* canvas = manager->goNendAdNative.get();
  // The canvas may never have been made, and a null one counts as no icon.
  EXPECT_EQ(canvas && canvas->activeSelf(), c.icon);
  EXPECT_EQ(manager->IsInvoking("NendAdNative_Reflesh"), c.icon);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneFlags,
                         ::testing::Values(SceneCase{"SceneTop", 1, {1, 3}, true}, SceneCase{"ScenePlay", 1, {}, false},
                                           SceneCase{"SceneResults", 1, {1}, true}, SceneCase{"SceneOther", 1, {}, false},
                                           SceneCase{"SceneTop", 0, {}, false}),
                         [](const auto& info) {
                           // SceneTop is listed twice, and the suffix keeps the two test names
                           // apart.
                           return std::string(info.param.scene) + (info.param.adsViewFlg ? "" : "_adverts_off");
                         });

// A rate of 0 is held to kMinNativeRefresh. The checks fall 0.1 s before and 0.1 s after that
// time, and the old canvas must be gone once the new one exists.
TEST_F(AdsTest, TheNativeCanvasIsMadeAgainOnItsTimerOnly) {
  Build();
  manager->iNendAdNativeRefleshRate = 0;  // would refresh every frame
  manager->NendAdNative_View(true);
  manager->NendAdNative_View(true);
  // The Ref turns false when its object is destroyed, which is how the replacement is noticed
  // below.
  engine::Ref<engine::GameObject> first = manager->goNendAdNative;
  ASSERT_TRUE(first);
  RunFor(game::AdsManager::kMinNativeRefresh - 0.1);
  EXPECT_EQ(manager->goNendAdNative.get(), first.get());
  RunFor(0.2);
  EXPECT_FALSE(first);
  EXPECT_TRUE(manager->goNendAdNative);
  int canvases = 0;
  // Counts objects by name prefix, so a leftover canvas from the second view call or from the
  // refresh would show up here.
  w().ForEachObject([&](engine::GameObject& o) { canvases += o.name.rfind("NendAdNative_Canvas", 0) == 0; });
  EXPECT_EQ(canvases, 1);
}

}  // namespace
}  // namespace ads_test

namespace ads_test {
namespace {

TEST_F(AdsTest, TheDebugConsoleShowsAndHidesBySlotText) {
  setup.banners = {Slot(1, 0, 0)};
  Build();
  // Goes through the message name and text arguments, so the manager itself has to turn the slot
  // text into a number.
  auto send = [&](std::vector<std::string> args) {
    w().SendMessage(manager->gameObject(), "testCtrlBanner", args);
  };
  send({"Show", "1"});
  EXPECT_EQ(sdk->Visible(1), std::vector<std::string>{"Nend"});
  send({"Show", "1x"});
  send({"Hide"});
  // Slot 1 is already up, so this shows that a Hide without a slot does not take it down.
  EXPECT_EQ(sdk->Visible(1), std::vector<std::string>{"Nend"});
  send({"Hide", "1"});
  EXPECT_TRUE(sdk->Visible(1).empty());
}

}  // namespace
}  // namespace ads_test

namespace ads_test {
namespace {

TEST_F(AdsTest, ABannerTheNetworkCannotFillShowsNothingAndSaysSo) {
  setup.banners = {Slot(1, 0, 0)};
  Sdk()->noFill = {"Nend"};
  Build();
  manager->ctrlShowBanner(1, true);
  EXPECT_TRUE(sdk->Visible(1).empty());
  EXPECT_EQ(w().Find("AdBanner1 Nend"), nullptr);
  auto events = w().events().Of("ad");
  // Stops the test before back() is called on an empty list, which would be undefined.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()["filled"], false);
  EXPECT_EQ(events.back()["shown"], false);
  // Clearing the script changes nothing on screen by itself; the banner is asked for again by the
  // hide and show that follow.
  sdk->noFill.clear();
  manager->ctrlShowBanner(1, false);  // the slot leaves and comes back: filled this time
  manager->ctrlShowBanner(1, true);
  EXPECT_EQ(sdk->Visible(1), std::vector<std::string>{"Nend"});
  EXPECT_NE(w().Find("AdBanner1 Nend"), nullptr);
}

}  // namespace
}  // namespace ads_test
