#pragma once
#include <string>
#include <string_view>

#include "engine/component.hpp"

namespace engine {
class World;
}

namespace game {

// The rewarded-video bridge as the stage sees it: is a video ready, play one. The bridge reports
// the video's end state back on the main thread through Report(), which applies the recovery to
// the stage that is live at that moment. It sits on a kept object; the stage finds it by type.
class RewardedVideo : public engine::Component {
 public:
  virtual bool IsReady() const = 0;
  virtual void Play() = 0;

  // The bridge's report. "AdClose", "FailedPlaying" and any state the bridge does not know
  // recover the live stage (the one on the object tagged "SceneManager"); "PrepareSuccess",
  // "StartPlaying" and "FinishedPlaying" do nothing. Without a live stage nothing happens.
  static void Report(engine::World& world, std::string_view state);
  // The bridge on a live object, or none.
  static RewardedVideo* Find(engine::World& world);
};

// A stand-in bridge for tests and the driver: ready or not, and the state it reports a while
// after Play.
class ScriptedRewardedVideo : public RewardedVideo {
 public:
  bool ready = true;
  std::string state = "AdClose";
  float delay = 1.0f;
  int plays = 0;

  bool IsReady() const override { return ready; }
  void Play() override;
  void SendReport();
  const engine::MethodTable& Methods() const override;

  // A kept object carrying a stand-in, made once per world.
  static ScriptedRewardedVideo* Install(engine::World& world);
};

}  // namespace game
