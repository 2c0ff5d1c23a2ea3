#pragma once

#include "engine/component.hpp"

namespace engine {
class World;
}

namespace game {

// The rewarded-video bridge as the stage sees it: is a video ready, play one. The bridge (with
// the advert services) decides when a video has earned the recovery and calls Recover. It sits
// on a kept object; the stage finds it by type.
class RewardedVideo : public engine::Component {
 public:
  virtual bool IsReady() const = 0;
  virtual void Play() = 0;

  // Grants the recovery to the stage that is live now (the one on the object tagged
  // "SceneManager"), not the one that was live when the video began. Without one, a log line.
  static void Recover(engine::World& world);
  // The bridge on a live object, or none.
  static RewardedVideo* Find(engine::World& world);
};

}  // namespace game
