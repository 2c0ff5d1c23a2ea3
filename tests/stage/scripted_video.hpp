#pragma once
#include <string>

#include "engine/game_object.hpp"
#include "engine/world.hpp"
#include "stage/rewarded_video.hpp"

namespace game::testkit {

// The stage's view of a video, without the advert services: ready or not, and the state the
// video ends in a while after Play. "AdClose" and "FailedPlaying" earn the recovery once.
class ScriptedRewardedVideo : public RewardedVideo {
 public:
  bool ready = true;
  std::string state = "AdClose";
  float delay = 1.0f;
  int plays = 0;

  bool IsReady() const override { return ready; }
  void Play() override {
    ++plays;
    if (!ready) return;  // a video that is not ready brings no report
    asked_ = true;
    Invoke("SendReport", delay);
  }
  void SendReport() {
    if (!asked_ || (state != "AdClose" && state != "FailedPlaying")) return;
    asked_ = false;
    RewardedVideo::Recover(world());
  }
  const engine::MethodTable& Methods() const override {
    static const engine::MethodTable table = [] {
      engine::MethodTable t;
      t.Add("SendReport", &ScriptedRewardedVideo::SendReport);
      return t;
    }();
    return table;
  }

  static ScriptedRewardedVideo* Install(engine::World& world) {
    if (auto* existing = dynamic_cast<ScriptedRewardedVideo*>(Find(world))) return existing;
    auto* obj = world.CreateObject("RewardedVideo");
    world.DontDestroyOnLoad(obj);
    return obj->AddComponent<ScriptedRewardedVideo>();
  }

 private:
  bool asked_ = false;
};

}  // namespace game::testkit
