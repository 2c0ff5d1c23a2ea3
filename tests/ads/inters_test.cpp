#include "ads_fixture.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/world.hpp"

namespace ads_test {
namespace {

class IntersTest : public AdsTest {
 protected:
  void Resume() {
    w().Pause(true);
    w().Pause(false);
  }
  // The times at which interstitials were asked of the SDK.
  std::vector<double> AskedAt() {
    std::vector<double> out;
    for (auto& e : w().events().Of("ad"))
      if (e.value("kind", "") == "inters" && e.value("state", "") == "asked") out.push_back(e["t"].get<double>());
    return out;
  }
};

TEST_F(IntersTest, EveryThirdCountedRequestShowsAndResumesAreNotCounted) {
  setup.inters = Inters(1, 0, 0, 0);
  setup.inters.data.iFrequency = 3;
  Build();
  std::vector<size_t> shown;
  for (int i = 0; i < 6; ++i) {
    manager->ctrlShowInters(true, 0.5f);
    RunFor(1.0);
    shown.push_back(sdk->interstitials.size());
  }
  EXPECT_EQ(shown, (std::vector<size_t>{0, 0, 1, 1, 1, 2}));
  manager->ctrlShowInters(true, 0.5f);
  Resume();  // shows at once, and the count of one stays
  RunFor(2.0);
  EXPECT_EQ(sdk->interstitials.size(), 3u);
  EXPECT_EQ(inters()->C_AdsDataInters.iCountFrequency, 1);
}

TEST_F(IntersTest, ARequestWhileOneIsPendingIsDroppedUncounted) {
  setup.inters = Inters(1, 0, 0, 0);
  setup.inters.data.iFrequency = 2;
  Build();
  manager->ctrlShowInters(true, 1.0f);  // counted, nothing yet
  manager->ctrlShowInters(true, 1.0f);  // second: pending
  manager->ctrlShowInters(true, 1.0f);  // dropped
  EXPECT_EQ(inters()->C_AdsDataInters.iCountFrequency, 0);
  RunFor(3.0);
  EXPECT_EQ(sdk->interstitials, std::vector<std::string>{"Nend"});
}

TEST_F(IntersTest, AResumeShowsNendAfterTheConfiguredInterval) {
  setup.inters = Inters(1, 0, 0, 0);
  Build();
  RunFor(1.0);
  double resumed = w().time();
  Resume();
  RunFor(3.0);
  ASSERT_EQ(AskedAt().size(), 1u);
  EXPECT_NEAR(AskedAt()[0] - resumed, 1.4, 1.5 * w().deltaTime());
  EXPECT_EQ(sdk->interstitials, std::vector<std::string>{"Nend"});
}

// Another system language: Adfurikun when it is in use, else the draw among the others.
struct LanguageCase {
  const char* name;
  int adfuriRate;
  const char* shown;
};

class OtherLanguage : public IntersTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(OtherLanguage, AResumeAsksAdfurikunFirst) {
  w().platform().SetSystemLanguage("English");
  setup.inters = Inters(1, 0, 0, GetParam().adfuriRate);
  Build();
  double resumed = w().time();
  Resume();
  RunFor(3.0);
  EXPECT_EQ(sdk->interstitials, std::vector<std::string>{GetParam().shown});
  ASSERT_EQ(AskedAt().size(), 1u);
  EXPECT_NEAR(AskedAt()[0] - resumed, 1.4, 2.5 * w().deltaTime());
}

INSTANTIATE_TEST_SUITE_P(Adfurikun, OtherLanguage,
                         ::testing::Values(LanguageCase{"in_use", 1, "Adfuri"}, LanguageCase{"not_in_use", 0, "Nend"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Weights on networks that cannot show never reach a draw.
struct WeightCase {
  const char* name;
  int nend, im, zucks;
  std::vector<std::string> shown;  // after three requests
};

class Weights : public IntersTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(Weights, OnlyNetworksInUseWithWeightAreDrawn) {
  const auto& c = GetParam();
  setup.inters = Inters(c.nend, c.im, c.zucks, 0);
  // Each one closed before the next request: Zucks's takes the app away while it is up.
  Sdk()->closeAfter = 0.1f;
  Build();
  for (int i = 0; i < 3; ++i) {
    manager->ctrlShowInters(false, 0.2f);
    RunFor(0.5);
  }
  EXPECT_EQ(sdk->interstitials, c.shown);
  EXPECT_FALSE(inters()->C_AdsDataInters.bOnDisp);  // nothing left drawing frame after frame
}

INSTANTIATE_TEST_SUITE_P(
    Draws, Weights,
    ::testing::Values(WeightCase{"imobile_alone_is_dropped", 0, 2, 0, {}},
                      WeightCase{"imobile_never_drawn", 0, 2, 1, {"Zucks", "Zucks", "Zucks"}},
                      WeightCase{"nend_only", 1, 0, 0, {"Nend", "Nend", "Nend"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The resume hook, by its switch, the pause before it and the app's own full-screen advert.
struct ResumeCase {
  const char* name;
  bool enabled, paused, ownAdvert;
  size_t shown;
};

class ResumeHook : public IntersTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeHook, AsksOnlyAfterARealPause) {
  const auto& c = GetParam();
  setup.inters = Inters(1, 0, 0, 0);
  Build();
  auto* hook = game::AdsViewSeting::Instance();
  ASSERT_NE(hook, nullptr);
  hook->ApplicationPauseAdView = c.enabled;
  hook->ShowIntersView = c.ownAdvert;
  if (c.paused) w().Pause(true);
  w().Pause(false);
  RunFor(2.0);
  EXPECT_EQ(sdk->interstitials.size(), c.shown);
  if (c.enabled) {
    EXPECT_FALSE(hook->ShowIntersView);
    EXPECT_FALSE(hook->ApplicationPauseFLg);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ResumeHook,
                         ::testing::Values(ResumeCase{"after_a_pause", true, true, false, 1},
                                           ResumeCase{"switched_off", false, true, false, 0},
                                           ResumeCase{"no_pause_before", true, false, false, 0},
                                           ResumeCase{"after_own_advert", true, true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IntersTest, AZucksInterstitialKeepsTheNextResumeQuiet) {
  setup.inters = Inters(0, 0, 1, 0);
  Build();
  manager->ctrlShowInters(false, 0.1f);
  RunFor(0.5);
  EXPECT_EQ(sdk->interstitials, std::vector<std::string>{"Zucks"});
  EXPECT_TRUE(game::AdsViewSeting::Instance()->ShowIntersView);
  Resume();
  RunFor(2.0);
  EXPECT_EQ(sdk->interstitials.size(), 1u);
  EXPECT_FALSE(game::AdsViewSeting::Instance()->ShowIntersView);
  Resume();
  RunFor(2.0);
  EXPECT_EQ(sdk->interstitials.size(), 2u);
}

// An interstitial with a screen of its own takes the app away while it is up: game time stands
// still until it closes. One drawn over the running app leaves it running. Either way, the close
// asks for no interstitial of its own.
struct ScreenCase {
  const char* network;
  int nend, zucks, adfuri;
  bool pauses;
};

class OwnScreen : public IntersTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(OwnScreen, PausesTheAppOnlyForAScreenOfItsOwn) {
  const auto& c = GetParam();
  engine::CreateUIRoot(w());
  setup.inters = Inters(c.nend, 0, c.zucks, c.adfuri);
  Sdk()->closeAfter = 1.0f;
  Build();
  manager->ctrlShowInters(false, 0.1f);
  RunFor(0.3);
  ASSERT_EQ(sdk->interstitials, std::vector<std::string>{c.network});
  ASSERT_TRUE(sdk->intersOpen);
  EXPECT_EQ(w().paused(), c.pauses);
  const double t = w().time();
  RunFor(0.5);
  EXPECT_EQ(w().time() == t, c.pauses);
  RunFor(1.0);
  EXPECT_FALSE(sdk->intersOpen);
  EXPECT_FALSE(w().paused());
  EXPECT_EQ(w().events().Of("resume").size(), c.pauses ? 1u : 0u);
  RunFor(3.0);
  EXPECT_EQ(sdk->interstitials.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Networks, OwnScreen,
                         ::testing::Values(ScreenCase{"Nend", 1, 0, 0, false}, ScreenCase{"Adfuri", 0, 0, 1, false},
                                           ScreenCase{"Zucks", 0, 1, 0, true}),
                         [](const auto& info) { return std::string(info.param.network); });

class Blocker : public IntersTest {
 protected:
  Blocker() {
    engine::CreateUIRoot(w());
    setup.inters = Inters(0, 0, 0, 1);
  }
  engine::GameObject* blocker() { return inters()->goTmpDummyCollider.get(); }
  bool up() { return blocker() && blocker()->activeSelf(); }
  void Ask() {
    manager->ctrlShowInters(false, 0.1f);
    RunFor(0.15);  // asked, no answer yet
  }
};

TEST_F(Blocker, GoesUpOnceShownAndDownOnClose) {
  Sdk()->closeAfter = 1.0f;
  Build();
  Ask();
  EXPECT_EQ(sdk->interstitials, std::vector<std::string>{"Adfuri"});
  EXPECT_FALSE(up());
  RunFor(0.1);
  ASSERT_TRUE(up());
  EXPECT_EQ(blocker()->parent(), w().Find("UI Root/Camera"));
  EXPECT_EQ(w().input().HitTest({0, 0}), blocker());  // every tap lands on it
  RunFor(1.0);
  EXPECT_FALSE(up());
  EXPECT_EQ(w().input().HitTest({0, 0}), nullptr);
  // The next one uses the same blocker again.
  engine::Ref<engine::GameObject> first = blocker();
  Ask();
  RunFor(0.1);
  EXPECT_TRUE(up());
  EXPECT_EQ(blocker(), first.get());
}

TEST_F(Blocker, NeverStaysUpWithoutNews) {
  Sdk()->closeAfter = -1;  // the SDK never reports the close
  Build();
  Ask();
  RunFor(0.1);
  ASSERT_TRUE(up());
  RunFor(game::AdsManagerInters::kBlockerTimeOut);
  EXPECT_FALSE(up());
  // Up again, then the app comes back from the background: down.
  Ask();
  RunFor(0.1);
  ASSERT_TRUE(up());
  w().Pause(true);
  w().Pause(false);
  EXPECT_FALSE(up());
  // A failed show never raises it.
  sdk->noFill = {"Adfuri"};
  RunFor(2.0);
  sdk->interstitials.clear();
  Ask();
  RunFor(0.5);
  EXPECT_EQ(sdk->interstitials, std::vector<std::string>{"Adfuri"});
  EXPECT_FALSE(up());
}

}  // namespace
}  // namespace ads_test

namespace ads_test {
namespace {

TEST_F(IntersTest, ASecondAdvertObjectOrResumeHookStaysOutOfTheWay) {
  w().platform().SetSystemLanguage("English");  // no pending guard on this path
  setup.inters = Inters(1, 0, 0, 1);
  Build();
  auto* again = w().CreateObject("AdsManager");
  engine::Ref<engine::GameObject> copy = again;
  again->AddComponent<game::AdsManager>()->Begin();
  EXPECT_FALSE(copy);
  EXPECT_EQ(game::AdsManager::instance(), manager);
  w().CreateObject("AdsViewSeting2")->AddComponent<game::AdsViewSeting>();
  Resume();
  RunFor(2.0);
  EXPECT_EQ(sdk->interstitials.size(), 1u);  // one request, from the first hook
}

}  // namespace
}  // namespace ads_test
