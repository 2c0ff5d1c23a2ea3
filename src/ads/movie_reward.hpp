#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/rewarded_video.hpp"

namespace game {

// A state message of the rewarded-video SDK: "stateName:AdClose;appID:...[;extra:...]".
struct MovieRewardMessage {
  std::string state, appId, extra;
};
// None for fewer than two fields or a field without ":".
std::optional<MovieRewardMessage> ParseMovieRewardMessage(std::string_view message);

// The rewarded-video SDK's bridge: one instance, kept across loads. The stage asks it to play; its
// state callback grants the recovery to the stage that is live when the video ends, once per
// video the stage asked for, and forwards the state's code to the callback object.
class AdfurikunMovieRewardUtility : public RewardedVideo {
 public:
  std::string appId;  // the Android app id: 24 characters of 0-9 and a-f

  static AdfurikunMovieRewardUtility* instance();
  void Awake() override;

  bool IsReady() const override;
  void Play() override { playMovieReward(); }
  void playMovieReward();
  void initializeMovieReward(const std::string& id);
  void setMovieRewardSrcObject(engine::GameObject* object);
  void MovieRewardCallback(std::string message);

  // The code a state is forwarded with; none for a state outside the table.
  static std::optional<int> CodeOf(std::string_view state);
  static bool ValidAppId(std::string_view id);
  bool pending() const { return pending_; }

  const engine::MethodTable& Methods() const override;

 private:
  void Forward(int code, const std::string& id, const std::string& extra);

  static inline engine::Ref<AdfurikunMovieRewardUtility> instance_;
  engine::Ref<engine::GameObject> callback_;
  bool pending_ = false;
};

// On the advert object: after a video, the screen goes back to portrait and the next video is
// prepared.
class VideoReward : public engine::Component {
 public:
  void MovieRewardCallback(std::vector<std::string> list);
  void Get_RewardItem() {}
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
