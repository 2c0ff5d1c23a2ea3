/*
 * Carries rewarded-video messages from the SDK to the game. A text message is split into fields,
 * its state name becomes a number, and number, id and extra text go as a list of strings to the
 * registered object. playMovieReward marks a video as pending, and the first closing or failing
 * state spends that mark on one recovery. VideoReward handles such a list by turning the screen
 * back to portrait and having the manager reload a video.
 */
#include "ads/movie_reward.hpp"

#include <charconv>

#include "ads/ad_sdk.hpp"
#include "ads/ads_manager.hpp"
#include "ads/ads_view_seting.hpp"
#include "engine/game_object.hpp"
#include "engine/platform.hpp"
#include "engine/world.hpp"

namespace game {

// Field names are ignored and only order counts: "stateName:AdClose;appID:abc" gives "AdClose" and
// "abc". At least two fields are needed; a third becomes the extra text.
std::optional<MovieRewardMessage> ParseMovieRewardMessage(std::string_view message) {
  std::vector<std::string> values;
  size_t start = 0;
  // Running up to and including the end means that an empty message or a trailing ';' yields an
  // empty field, which has no colon and refuses the whole message.
  while (start <= message.size()) {
    size_t end = message.find(';', start);
    if (end == std::string_view::npos) end = message.size();
    std::string_view field = message.substr(start, end - start);
    size_t colon = field.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view value = field.substr(colon + 1);
    // A second colon ends the value, so "a:b:c" gives "b".
    values.emplace_back(value.substr(0, value.find(':')));
    start = end + 1;
  }
  if (values.size() < 2) return std::nullopt;
  return MovieRewardMessage{values[0], values[1], values.size() > 2 ? values[2] : ""};
}

AdfurikunMovieRewardUtility* AdfurikunMovieRewardUtility::instance() { return instance_.get(); }

void AdfurikunMovieRewardUtility::Awake() {
  if (instance() && instance() != this) {
    // The whole object goes, not just this component, so the first one carries on across scenes.
    world().Destroy(gameObject());
    return;
  }
  instance_ = this;
  world().DontDestroyOnLoad(gameObject());
}

// Capital letters are refused as well.
bool AdfurikunMovieRewardUtility::ValidAppId(std::string_view id) {
  if (id.size() != 24) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// The numbers are a contract with the receivers: MovieRewardCallback below tests 4 and 5, and
// VideoReward tests 3, 4 and 5.
std::optional<int> AdfurikunMovieRewardUtility::CodeOf(std::string_view state) {
  static const std::pair<const char*, int> table[] = {
      {"PrepareSuccess", 1}, {"StartPlaying", 2}, {"FinishedPlaying", 3}, {"FailedPlaying", 4}, {"AdClose", 5}};
  for (auto& [name, code] : table)
    if (state == name) return code;
  return std::nullopt;
}

bool AdfurikunMovieRewardUtility::IsReady() const {
  auto* sdk = AdSdk::Find(world());
  return sdk && ValidAppId(appId) && sdk->VideoPrepared(appId);
}

void AdfurikunMovieRewardUtility::playMovieReward() {
  world().events().Emit("ad", {{"kind", "video"}, {"state", "asked"}});
  if (!ValidAppId(appId)) {
    world().log().Warning("playMovieReward: the app id is not 24 hex digits");
    return;
  }
  auto* sdk = AdSdk::Find(world());
  if (!sdk || !sdk->VideoPrepared(appId)) {
    // Code 0 tells the receiver that nothing could be played. No mark is set, so no recovery
    // follows.
    Forward(0, appId, "");
    return;
  }
  world().platform().SetOrientation(engine::ScreenOrientation::AutoRotation);
  pending_ = true;
  // The video takes the app to the background: its return must not bring an interstitial.
  if (auto* view = AdsViewSeting::Instance()) view->ShowIntersView = true;
  // Called last because the app may be paused from inside this call, and the mark and
  // ShowIntersView have to be set by then.
  sdk->VideoPlay(appId);
}

void AdfurikunMovieRewardUtility::initializeMovieReward(const std::string& id) {
  if (auto* sdk = AdSdk::Find(world())) sdk->VideoInit(id, gameObject());
}

void AdfurikunMovieRewardUtility::setMovieRewardSrcObject(engine::GameObject* object) {
  callback_ = object;
  // A video may have been prepared before anyone was registered, so the new receiver is told now.
  if (IsReady()) Forward(1, appId, "");
}

void AdfurikunMovieRewardUtility::MovieRewardCallback(std::string message) {
  auto parsed = ParseMovieRewardMessage(message);
  if (!parsed) {
    world().log().Warning("MovieRewardCallback: malformed message ignored: " + message);
    return;
  }
  world().log().Info("stateName:::::" + parsed->state);
  auto code = CodeOf(parsed->state);
  if (!code) {
    world().log().Warning("MovieRewardCallback: unknown state ignored: " + parsed->state);
    return;
  }
  if (*code == 4 || *code == 5) {
    // One recovery per video asked for, even when it failed to play.
    if (pending_) {
      // If FailedPlaying is followed by AdClose, the second finds the mark cleared and recovers
      // nothing, but both are still forwarded.
      pending_ = false;
      RewardedVideo::Recover(world());
    } else {
      world().log().Info("MovieRewardCallback: no video was asked for");
    }
  }
  Forward(*code, parsed->appId, parsed->extra);
}

void AdfurikunMovieRewardUtility::Forward(int code, const std::string& id, const std::string& extra) {
  // With no live receiver the message is dropped silently.
  if (auto* target = callback_.get())
    world().SendMessage(target, "MovieRewardCallback", std::vector<std::string>{std::to_string(code), id, extra},
                        false);
}

const engine::MethodTable& AdfurikunMovieRewardUtility::Methods() const {
  static const engine::MethodTable table = [] {
    engine::MethodTable t;
    t.Add("MovieRewardCallback", &AdfurikunMovieRewardUtility::MovieRewardCallback);
    return t;
  }();
  return table;
}

void VideoReward::MovieRewardCallback(std::vector<std::string> list) {
  // Stays -1 for an empty list or text that is not a number, which the test below then ignores.
  int code = -1;
  if (!list.empty()) std::from_chars(list[0].data(), list[0].data() + list[0].size(), code);
  // An early close leaves the screen free to rotate and no video prepared, as a failure does.
  if (code != 3 && code != 4 && code != 5) return;
  // A video watched to the end sends 3 and then 5, so this part can run twice for one video.
  world().platform().SetOrientation(engine::ScreenOrientation::Portrait);
  if (auto* manager = AdsManager::instance()) manager->ReloadMovie();
}

const engine::MethodTable& VideoReward::Methods() const {
  static const engine::MethodTable table = [] {
    engine::MethodTable t;
    // Forward sends to this exact name.
    t.Add("MovieRewardCallback", &VideoReward::MovieRewardCallback);
    return t;
  }();
  return table;
}

}  // namespace game
