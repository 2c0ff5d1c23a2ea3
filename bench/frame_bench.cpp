// The cost of one frame of a busy scene: 1,000 objects, 200 of them animating.
#include <benchmark/benchmark.h>

#include "engine/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"

namespace {

using engine::GameObject;
using engine::World;

constexpr int kObjects = 1000;
constexpr int kAnimated = 200;

void BuildScene(World& world) {
  auto* root = world.CreateObject("UI Root");
  GameObject* row = nullptr;
  for (int i = 0; i < kObjects; ++i) {
    // Rows of 20 keep the tree a few levels deep, as real screens are.
    if (i % 20 == 0) row = world.CreateObject("Row" + std::to_string(i / 20), root);
    auto* o = world.CreateObject("Item" + std::to_string(i), row);
    o->localPosition = {static_cast<float>(i % 20) * 30 - 300, static_cast<float>(i / 20) * 20 - 500, 0};
    o->AddComponent<engine::Widget>();
    if (i % (kObjects / kAnimated) != 0) continue;
    // Half move, half fade; ping-pong keeps them running for as long as the benchmark does.
    engine::Tweener* tween = nullptr;
    if ((i / (kObjects / kAnimated)) % 2 == 0)
      tween = engine::TweenPosition::Begin(o, 1.5f, o->localPosition + engine::Vec3{0, 40, 0});
    else
      tween = engine::TweenAlpha::Begin(o, 1.f, 0.f);
    tween->style = engine::Tweener::Style::PingPong;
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
  // Shows that the scene is what it claims to be at the end of the run.
  int objects = 0, running = 0;
  world.ForEachObject([&](GameObject& o) {
    if (o.GetComponent<engine::Widget>()) ++objects;
    if (auto* t = o.GetComponent<engine::Tweener>(); t && t->enabled()) ++running;
  });
  state.counters["objects"] = objects;
  state.counters["tweens"] = running;
}
BENCHMARK(BM_Frame);

}  // namespace
