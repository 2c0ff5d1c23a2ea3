// The cost of one frame of a busy scene: 1,000 objects, 200 of them animating.
#include <benchmark/benchmark.h>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/world.hpp"

namespace {

using engine::Component;
using engine::GameObject;
using engine::World;

constexpr int kObjects = 1000;
constexpr int kAnimated = 200;

// Stands in for a running tween until the tween components are on main.
class Drift : public Component {
 public:
  void Update() override {
    auto* o = gameObject();
    o->localPosition.x += 0.5f;
    if (o->localPosition.x > 300) o->localPosition.x = -300;
  }
};

void BuildScene(World& world) {
  auto* root = world.CreateObject("UI Root");
  GameObject* row = nullptr;
  for (int i = 0; i < kObjects; ++i) {
    // Rows of 20 keep the tree a few levels deep, as real screens are.
    if (i % 20 == 0) row = world.CreateObject("Row" + std::to_string(i / 20), root);
    auto* o = world.CreateObject("Item" + std::to_string(i), row);
    o->localPosition = {static_cast<float>(i % 20) * 30 - 300, static_cast<float>(i / 20) * 20 - 500, 0};
    if (i % (kObjects / kAnimated) == 0) o->AddComponent<Drift>();
  }
}

void BM_Frame(benchmark::State& state) {
  engine::WorldConfig config;
  config.headless = true;
  World world(config);
  world.events().SetKeep(false);
  BuildScene(world);
  world.Step();  // starts run once, outside the measured frames
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Frame);

}  // namespace
