#pragma once
#include <string>

#include "engine/component.hpp"
#include "engine/routine.hpp"

namespace engine {
class World;
}

namespace game {

// A scene load after a wait, run by an object of its own at the root of the scene: it lives
// until the scene goes, so the view that asked for the load may go first and the load still
// comes (and the next scene's camera turns input back on).
class SceneLoadAfter : public engine::Component {
 public:
  std::string scene;
  double seconds = 0;
  void Start() override;

 private:
  engine::Routine Run();
};

// Loads the scene after the seconds through a SceneLoadAfter; a scene that cannot be loaded
// gives input back, with a log line, so the screen is not left without taps.
void LoadSceneAfter(engine::World& world, std::string scene, double seconds);

}  // namespace game
