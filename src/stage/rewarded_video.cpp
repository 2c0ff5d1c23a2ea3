/*
 * Hands an earned recovery to the stage found through the scene tag at that moment, and finds the
 * bridge by scanning objects. Both look up afresh on each call and keep no pointer.
 */
#include "stage/rewarded_video.hpp"

#include "engine/game_object.hpp"
#include "engine/world.hpp"
#include "stage/stage_base.hpp"

namespace game {

void RewardedVideo::Recover(engine::World& world) {
  auto* manager = world.FindWithTag("SceneManager");
  auto* stage = manager ? manager->GetComponent<StageBase>() : nullptr;
  if (!stage) {
    world.log().Warning("video report without a live stage");
    return;
  }
  stage->viewMovieAdDoneH();
}

RewardedVideo* RewardedVideo::Find(engine::World& world) {
  RewardedVideo* found = nullptr;
  world.ForEachObject([&](engine::GameObject& o) {
    // The first live match wins; later objects are passed over.
    if (!found)
      if (auto* v = o.GetComponent<RewardedVideo>(); v && v->alive()) found = v;
  });
  return found;
}

}  // namespace game
