/*
 * Follows a reward video from the advert SDK to the stage. The fake SDK sends the states in its
 * script as text messages; the bridge parses them, gives the stage its recovery, forwards a
 * numeric code to the advert object and prepares the next video. VideoTest builds this chain
 * around a stage in play, and ForwardRecorder collects what is forwarded. Tests either let the
 * script run or clear it and send the states themselves. The message and app ID formats are tested
 * without a stage.
 */
#include <algorithm>
#include <optional>

#include "ads/ads_install.hpp"
#include "ads/ads_view_seting.hpp"
#include "ads/fake_ad_sdk.hpp"
#include "ads/movie_reward.hpp"
#include "ads_fixture.hpp"
#include "engine/platform.hpp"
#include "screens/game_over_view_controller.hpp"
#include "stage/stage_fixture.hpp"

namespace ads_test {
namespace {

using game::AdfurikunMovieRewardUtility;

// When ok is false the three expected fields are not compared.
struct ParseCase {
  const char* message;
  bool ok;
  const char* state;
  const char* appId;
  const char* extra;
};

class MessageParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(MessageParse, FieldsAfterTheirFirstColon) {
  const auto& c = GetParam();
  auto parsed = game::ParseMovieRewardMessage(c.message);
  // Must be fatal: the lines below read the parsed value, which does not exist when parsing
  // failed.
  ASSERT_EQ(parsed.has_value(), c.ok);
  if (!c.ok) return;
  EXPECT_EQ(parsed->state, c.state);
  EXPECT_EQ(parsed->appId, c.appId);
  EXPECT_EQ(parsed->extra, c.extra);
}

// Fields are separated by semicolons, and a field's value is the part between its first and second
// colon, so "appID:a:b" gives "a". The state and the app ID are both required, each with its
// colon; a missing third field leaves extra empty.
INSTANTIATE_TEST_SUITE_P(Messages, MessageParse,
                         ::testing::Values(ParseCase{"stateName:AdClose;appID:abc", true, "AdClose", "abc", ""},
                                           ParseCase{"stateName:Failed;appID:abc;adnetworkKey:6000", true, "Failed", "abc", "6000"},
                                           ParseCase{"stateName:AdClose;appID:a:b", true, "AdClose", "a", ""},
                                           ParseCase{"stateName:AdClose", false, "", "", ""},
                                           ParseCase{"stateName:AdClose;appID", false, "", "", ""},
                                           ParseCase{"", false, "", "", ""},
                                           ParseCase{"garbage", false, "", "", ""}));

// Records what the bridge forwards to the advert object.
class ForwardRecorder : public engine::Component {
 public:
  // One entry for each call, each a list of code, app ID and extra.
  std::vector<std::vector<std::string>> got;
  void MovieRewardCallback(std::vector<std::string> list) { got.push_back(std::move(list)); }
  const engine::MethodTable& Methods() const override {
    // Built on the first call and shared by all recorders. The text has to match the name under
    // which the method is called.
    static const engine::MethodTable table = [] {
      engine::MethodTable t;
      t.Add("MovieRewardCallback", &ForwardRecorder::MovieRewardCallback);
      return t;
    }();
    return table;
  }
};

// A stage in play with the advert services in place of the stage's own stand-in video.
class VideoTest : public stage_test::StageTest {
 protected:
  // These pointers do not own what they point to; the objects belong to the world.
  game::AdsManager* manager = nullptr;
  game::FakeAdSdk* sdk = nullptr;
  AdfurikunMovieRewardUtility* bridge = nullptr;
  ForwardRecorder* forwarded = nullptr;

  VideoTest() {
    if (!world.HasScene("SceneTitle")) world.RegisterScene("SceneTitle", [](engine::World&) {});
    // The stage's own video goes first, so that it cannot answer in place of the SDK; the pointer
    // is cleared because its object is gone.
    world.Destroy(video->gameObject());
    video = nullptr;
    sdk = game::FakeAdSdk::Install(world);
    game::AdsSetup setup;
    setup.videoAppId = kVideoId;
    setup.inters = Inters(1, 0, 0, 0);
    setup.banners = {Slot(1, 1, 1), Slot(1, 1, 0, "AdsBanner2")};
    manager = game::BuildAds(world, setup);
    // Sits on the manager's object, because that is where the bridge forwards its codes.
    forwarded = manager->gameObject()->AddComponent<ForwardRecorder>();
    bridge = AdfurikunMovieRewardUtility::instance();
    world.Step();
  }
  void Ready() {
    PastTheFirstConversation();
    bottom()->RemoveCharacterImage();
  }
  // Writes the bar directly, without any damage or recovery, so that a test starts from an exact
  // level.
  void SetGauge(float v) { gauge()->gameObject()->GetComponent<engine::ProgressBar>()->SetValue(v); }
  float Gauge() { return gauge()->CurrentProgressBarValue(); }
  // Counts over the whole event log, so callers compare the count before and after a step.
  int VideoInits() {
    int n = 0;
    for (auto& e : world.events().Of("ad"))
      if (e.value("kind", "") == "video" && e.value("state", "") == "init") ++n;
    return n;
  }
  std::string Message(const std::string& state) { return "stateName:" + state + ";appID:" + kVideoId; }
};

struct BridgeCase {
  const char* name;
  // Whether Play was called before the message arrives.
  bool asked;
  std::string message;  // the state name, or a whole message when it holds a ";"
  int recoveries;
  // Empty means that nothing at all may be forwarded.
  std::optional<int> code;  // forwarded
  bool reload;
};

class BridgeMessages : public VideoTest, public ::testing::WithParamInterface<BridgeCase> {};

// Sends one state by hand to the bridge and checks its effects: recovery, forwarded code,
// preparation of the next video and screen orientation.
TEST_P(BridgeMessages, GrantOnlyForTheVideoAskedForAndForwardTheCode) {
  const auto& c = GetParam();
  Ready();
  SetGauge(0.2f);
  sdk->videoScript.clear();  // the states come from the test
  ASSERT_TRUE(bridge->IsReady());
  if (c.asked) bridge->Play();
  EXPECT_EQ(world.platform().orientation(), c.asked ? engine::ScreenOrientation::AutoRotation
                                                    : engine::ScreenOrientation::Portrait);
  int inits = VideoInits();
  // Drops what start-up and Play have forwarded, so that the list holds the answer to this message
  // alone.
  forwarded->got.clear();
  bridge->MovieRewardCallback(c.message.find(';') == std::string::npos ? Message(c.message) : c.message);
  EXPECT_EQ(Count("recover"), c.recoveries);
  if (c.code) {
    // A reload that finds a video still prepared also forwards its "prepared".
    std::vector<std::string> want{std::to_string(*c.code), kVideoId, ""};
    // Looks for one matching entry rather than one entry in total, since a reload may add its own.
    EXPECT_EQ(std::count(forwarded->got.begin(), forwarded->got.end(), want), 1);
  } else {
    EXPECT_TRUE(forwarded->got.empty());
  }
  EXPECT_EQ(VideoInits() - inits, c.reload ? 1 : 0);
  if (c.reload) {
    EXPECT_EQ(world.platform().orientation(), engine::ScreenOrientation::Portrait);
  }
}

// AdClose and FailedPlaying each bring the recovery; FinishedPlaying does not, though it prepares
// the next video. A close that no Play asked for is still forwarded as 5 and still reloads, but
// recovers nothing.
INSTANTIATE_TEST_SUITE_P(
    States, BridgeMessages,
    ::testing::Values(BridgeCase{"close", true, "AdClose", 1, 5, true},
                      BridgeCase{"failed", true, "FailedPlaying", 1, 4, true},
                      BridgeCase{"finished", true, "FinishedPlaying", 0, 3, true},
                      BridgeCase{"prepared", false, "PrepareSuccess", 0, 1, false},
                      BridgeCase{"started", true, "StartPlaying", 0, 2, false},
                      BridgeCase{"unknown_state", true, "SomethingNew", 0, std::nullopt, false},
                      BridgeCase{"malformed", true, "stateName:AdClose;appID", 0, std::nullopt, false},
                      BridgeCase{"close_never_asked_for", false, "AdClose", 0, 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoTest, TheWatchButtonPlaysTheVideoAndRecoversOnce) {
  Ready();
  auto& rng = Script();
  // Nearly empty, so that a single damage ends the play and leads to the game over screen.
  SetGauge(0.005f);
  stage()->AddDamagePercent();
  RunFor(5.9);
  // Queued only shortly before the panel appears, so that no earlier draw uses it up.
  rng.PushFloat(0.9f);  // the panel offers the video
  RunFor(0.2);
  auto* view = stage()->gameOverView();
  ASSERT_NE(view, nullptr);
  auto* panel = view->GetComponent<game::GameOverViewController>();
  ASSERT_TRUE(Tap(panel->oViewAdsButton.get()));
  EXPECT_EQ(sdk->videoPlays, 1);
  EXPECT_TRUE(world.paused());  // the video has the screen
  sdk->videoScript = {"StartPlaying", "FailedPlaying", "AdClose"};  // used by the next play only
  RunFor(3.5);  // StartPlaying, FinishedPlaying, AdClose a second apart
  EXPECT_FALSE(world.paused());
  EXPECT_EQ(Count("recover"), 1);
  // The recovery adds half a gauge: 0 becomes 0.5 here, and 0.1 becomes 0.6 further down.
  EXPECT_FLOAT_EQ(Gauge(), 0.5f);
  EXPECT_EQ(world.platform().orientation(), engine::ScreenOrientation::Portrait);
  EXPECT_TRUE(bridge->IsReady());  // the next video is prepared
  // The video took the app away: the player is back before the states it sent meanwhile reach the
  // game, and the return brings no interstitial.
  EXPECT_EQ(Count("resume"), 1);
  // Index of the first event with this name and value, an event without a value counting as "". If
  // none matches it returns the log's size, so a missing "resume" fails the comparisons below.
  auto at = [&](const std::string& ev, const std::string& value = "") {
    const auto& all = world.events().entries();
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i].value("ev", "") == ev && all[i].value("value", "") == value) return i;
    return all.size();
  };
  EXPECT_LT(at("resume"), at("recover"));
  EXPECT_LT(at("resume"), at("orientation", "portrait"));  // after "FinishedPlaying"
  // Leaves time for an interstitial after the return, which would then show in the list.
  RunFor(2.0);
  EXPECT_TRUE(sdk->interstitials.empty());
  // A failed video followed by its close still recovers once.
  SetGauge(0.1f);
  // Runs the script set earlier. FailedPlaying and AdClose would each recover by themselves, but
  // together they raise the count by one only, from 1 to 2.
  bridge->Play();
  RunFor(3.5);
  EXPECT_EQ(Count("recover"), 2);
  EXPECT_NEAR(Gauge(), 0.6f, 1e-5);
}

// The recovery goes to the stage that is live when the close is reported, not to the one from
// which the video was started: the new stage goes from 0.2 to 0.7.
TEST_F(VideoTest, TheStageLiveWhenTheVideoEndsGetsTheRecovery) {
  Ready();
  sdk->videoScript.clear();  // the screen closes with no word from the SDK yet
  bridge->Play();
  RunFor(1.5);
  ASSERT_FALSE(world.paused());
  Load();  // the stage is played again before the close is reported
  ASSERT_NE(stage(), nullptr);
  SetGauge(0.2f);
  sdk->SendVideoState("AdClose");
  RunFor(0.5);
  EXPECT_EQ(Count("recover"), 1);
  EXPECT_FLOAT_EQ(Gauge(), 0.7f);
}

TEST_F(VideoTest, AVideoThatIsNotReadyTellsOnlyTheAdvertObject) {
  Ready();
  // From here on no new video can be prepared. The one already prepared still plays, and the
  // reload after it finds nothing.
  sdk->videoFill = false;
  bridge->Play();  // uses the prepared one
  RunFor(3.5);
  EXPECT_FALSE(bridge->IsReady());
  forwarded->got.clear();
  bridge->Play();
  RunFor(3.5);
  // The second Play forwards code 0 and nothing more; the counts of plays and recoveries stay at 1
  // from the first video.
  ASSERT_EQ(forwarded->got.size(), 1u);
  EXPECT_EQ(forwarded->got[0][0], "0");
  EXPECT_EQ(sdk->videoPlays, 1);
  EXPECT_EQ(Count("recover"), 1);
}

// Slot 2 has rates for Nend and Zucks, so it starts with Nend and has changed to Zucks 20 seconds
// later. The strip in the window has to change with it, leaving no old strip behind.
TEST_F(VideoTest, TheStageClearScreenShowsSlotTwoAndItRotates) {
  Ready();
  manager->ctrlShowBanner(1, true);
  EXPECT_EQ(sdk->Visible(1), std::vector<std::string>{"Nend"});
  stage()->ShowConversationAtIndex("3");  // ends in the stage clear
  RunFor(1.5);
  TapNext();
  RunFor(3.0);
  EXPECT_TRUE(sdk->Visible(1).empty());
  EXPECT_EQ(sdk->Visible(2), std::vector<std::string>{"Nend"});
  EXPECT_NE(world.Find("AdBanner2 Nend"), nullptr);  // the strip in the window
  RunFor(20.0);
  EXPECT_EQ(sdk->Visible(2), std::vector<std::string>{"Zucks"});
  EXPECT_EQ(world.Find("AdBanner2 Nend"), nullptr);
  EXPECT_NE(world.Find("AdBanner2 Zucks"), nullptr);
}

// Exactly 24 digits in lower case: the second ID fails for its capitals, the third because it has
// 23.
TEST(AppId, TwentyFourHexDigits) {
  EXPECT_TRUE(AdfurikunMovieRewardUtility::ValidAppId(kVideoId));
  EXPECT_FALSE(AdfurikunMovieRewardUtility::ValidAppId("0123456789ABCDEF01234567"));
  EXPECT_FALSE(AdfurikunMovieRewardUtility::ValidAppId("0123456789abcdef0123456"));
  EXPECT_FALSE(AdfurikunMovieRewardUtility::ValidAppId(""));
}

}  // namespace
}  // namespace ads_test
