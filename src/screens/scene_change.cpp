#include "screens/scene_change.hpp"

#include "engine/ui/input.hpp"
#include "engine/world.hpp"

namespace game {

void SceneLoadAfter::Start() { StartRoutine(Run(), "Run"); }

engine::Routine SceneLoadAfter::Run() {
  co_await engine::WaitSeconds(seconds);
  auto& w = world();
  // A load already pending turns input back on when it comes; only a scene that is not there
  // leaves nothing to do it.
  if (!w.HasScene(scene)) {
    w.log().Error("SceneLoadAfter: no scene " + scene + "; taps back on");
    w.input().SetEnabled(true);
  } else {
    w.LoadScene(scene);
  }
  w.Destroy(gameObject());
}

void LoadSceneAfter(engine::World& world, std::string scene, double seconds) {
  auto* loader = world.CreateObject("SceneLoadAfter")->AddComponent<SceneLoadAfter>();
  loader->scene = std::move(scene);
  loader->seconds = seconds;
}

}  // namespace game
