#include "stage/rewarded_video.hpp"

#include "engine/game_object.hpp"
#include "engine/world.hpp"
#include "stage/stage_base.hpp"

namespace game {

void RewardedVideo::Report(engine::World& world, std::string_view state) {
  world.events().Emit("video", {{"state", std::string(state)}});
  if (state == "PrepareSuccess" || state == "StartPlaying" || state == "FinishedPlaying") return;
  // The stage of this moment, not the one that was live when the bridge started.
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
    if (!found)
      if (auto* v = o.GetComponent<RewardedVideo>(); v && v->alive()) found = v;
  });
  return found;
}

void ScriptedRewardedVideo::Play() {
  ++plays;
  world().events().Emit("video", {{"state", "play"}, {"ready", ready}});
  if (!ready) return;  // a video that is not ready brings no report
  Invoke("SendReport", delay);
}

void ScriptedRewardedVideo::SendReport() { RewardedVideo::Report(world(), state); }

const engine::MethodTable& ScriptedRewardedVideo::Methods() const {
  static const engine::MethodTable table = [] {
    engine::MethodTable t;
    t.Add("SendReport", &ScriptedRewardedVideo::SendReport);
    return t;
  }();
  return table;
}

ScriptedRewardedVideo* ScriptedRewardedVideo::Install(engine::World& world) {
  if (auto* existing = dynamic_cast<ScriptedRewardedVideo*>(Find(world))) return existing;
  auto* obj = world.CreateObject("RewardedVideo");
  world.DontDestroyOnLoad(obj);
  return obj->AddComponent<ScriptedRewardedVideo>();
}

}  // namespace game
