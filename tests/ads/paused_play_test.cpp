#include <functional>
#include <string>

#include "ads/ads_install.hpp"
#include "ads/fake_ad_sdk.hpp"
#include "content/stages/content_fixture.hpp"
#include "content/stages/stage3.hpp"
#include "content/stages/stage5.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/widget.hpp"

namespace ads_test {
namespace {

using content_test::ShippedStageTest;
using engine::GameObject;
using game::GlobalData;
using game::StageScene;

// How the app goes away and comes back.
struct AwayCase {
  const char* name;
  bool video;  // the recovery video, through the advert SDK; else the player leaves for 60 s
};

const AwayCase kAways[] = {{"a_minute_in_the_background", false}, {"the_recovery_video", true}};

// A shipped stage with the advert services as the game has them. The clocks of the game must stand
// where they were while the app is away, and go on from there when it is back.
template <class S>
class PausedPlay : public ShippedStageTest<S>, public ::testing::WithParamInterface<AwayCase> {
 protected:
  using Base = ShippedStageTest<S>;
  PausedPlay() {
    this->world.RegisterScene("SceneTitle", [](engine::World&) {});
    game::InstallAds(this->world);
    sdk = dynamic_cast<game::FakeAdSdk*>(game::AdSdk::Find(this->world));
  }

  // The screen fade of a room change, a fifth of a second in.
  void StartFade() {
    this->stage()->FadeOutInScreenAnimation(nullptr, nullptr);
    this->RunFor(0.2);
    ASSERT_NE(fade(), nullptr);
  }
  engine::Widget* fade() const {
    GameObject* texture = this->stage()->mTextureFadeOut.get();
    return texture ? texture->template GetComponent<engine::Widget>() : nullptr;
  }

  // The app goes away as the case says and comes back.
  void Away() {
    auto& world = this->world;
    const double real = world.realtime();
    if (GetParam().video) {
      this->stage()->ShowMovieRecover();
      ASSERT_EQ(sdk->videoPlays, 1);
      ASSERT_TRUE(world.paused());
      while (world.paused() && world.realtime() < real + 30) world.Step();
      ASSERT_FALSE(world.paused());
      EXPECT_EQ(this->Count("recover"), 1);
    } else {
      world.Pause(true);
      this->RunFor(60);
      world.Pause(false);
    }
    EXPECT_GT(world.realtime() - real, 2.5);
  }

  // Game time on: through whatever an interstitial after the return does to the app.
  void PlayFor(double seconds) {
    auto& world = this->world;
    const double end = world.time() + seconds, guard = world.realtime() + seconds + 60;
    while (world.time() + 1e-9 < end && world.realtime() < guard) world.Step();
  }

  game::FakeAdSdk* sdk = nullptr;
};

using Stage3Paused = PausedPlay<game::Stage3>;

// The chase's four seconds, the label that shows them and a fade all stand while the app is away;
// back in the game the countdown runs out when its time left has passed, and not before.
TEST_P(Stage3Paused, TheChaseCountdownStandsWhileTheAppIsAway) {
  stage()->isShowConversation17 = true;
  Visit(StageScene::Scene04, &GlobalData::Map_Floor2_Outsite, 0);
  stage()->CustomFunc09();
  RunFor(1.5);
  ASSERT_TRUE(holder()->lb_TestTimer->gameObject()->activeSelf());  // the chase is on
  StartFade();
  auto* bar = holder()->mProgressBar.get();
  const float left = bar->mPlayDuration;
  const std::string shown = holder()->lb_TestTimer->text;
  const float alpha = fade()->alpha();
  const double t = world.time();
  ASSERT_GT(left, 1.0f);
  ASSERT_GT(alpha, 0.0f);
  ASSERT_LT(alpha, 1.0f);
  world.events().Clear();

  Away();
  EXPECT_DOUBLE_EQ(world.time(), t);
  EXPECT_EQ(bar->mPlayDuration, left);
  EXPECT_EQ(holder()->lb_TestTimer->text, shown);
  ASSERT_NE(fade(), nullptr);
  EXPECT_EQ(fade()->alpha(), alpha);
  EXPECT_EQ(Heard("dotadota"), 0);

  PlayFor(left - 0.1);
  EXPECT_EQ(Heard("dotadota"), 0);
  PlayFor(0.2);
  EXPECT_EQ(Heard("dotadota"), 1);
}

INSTANTIATE_TEST_SUITE_P(Aways, Stage3Paused, ::testing::ValuesIn(kAways),
                         [](const auto& info) { return std::string(info.param.name); });

using Stage5Paused = PausedPlay<game::Stage5>;

// The three minutes of the far room: the time gone by and the gauge that shows the time left
// stand while the app is away, and a fade with them.
TEST_P(Stage5Paused, TheThreeMinutesStandWhileTheAppIsAway) {
  EndTalks();
  Visit(StageScene::Scene01, &GlobalData::Map_FloorSecet, 7);  // bg28, where the minutes start
  EndTalks();
  ASSERT_TRUE(stage()->isGuageStart);
  RunFor(20);
  StartFade();
  auto* bar = holder()->mProgressBar.get();
  const float passed = bar->fPassageTime;
  const float alpha = fade()->alpha();
  const double t = world.time();
  ASSERT_GT(passed, 20.0f);

  Away();
  EXPECT_DOUBLE_EQ(world.time(), t);
  EXPECT_EQ(bar->fPassageTime, passed);
  ASSERT_NE(fade(), nullptr);
  EXPECT_EQ(fade()->alpha(), alpha);
  PlayFor(0.05);
  // The recovery's half gauge does not outlast a frame: the gauge shows the time left again.
  EXPECT_NEAR(bar->CurrentProgressBarValue(), 1 - bar->fPassageTime / 180, 1e-4);
  EXPECT_NEAR(bar->fPassageTime, passed + 0.05, 0.02);
  EXPECT_FALSE(stage()->isOver);

  PlayFor(180 - passed - 0.2);
  EXPECT_FALSE(stage()->isOver);
  PlayFor(0.3);
  EXPECT_TRUE(stage()->isOver);
}

INSTANTIATE_TEST_SUITE_P(Aways, Stage5Paused, ::testing::ValuesIn(kAways),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ads_test
