// The cost of one frame: a busy scene (1,000 objects, 200 of them animating), the same scene at
// rest, and both grown to 100,000 objects to show that the frame follows the work it has.
#include <benchmark/benchmark.h>

#include "engine/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"

namespace {

using engine::GameObject;
using engine::World;

// One object in five animates in a busy scene, as in the stage scene's busiest moments.
constexpr int kAnimatedShare = 5;

void BuildScene(World& world, int objects, bool animated) {
  auto* root = world.CreateObject("UI Root");
  GameObject* row = nullptr;
  for (int i = 0; i < objects; ++i) {
    // Rows of 20 keep the tree a few levels deep, as real screens are.
    if (i % 20 == 0) row = world.CreateObject("Row" + std::to_string(i / 20), root);
    auto* o = world.CreateObject("Item" + std::to_string(i), row);
    o->localPosition = {static_cast<float>(i % 20) * 30 - 300, static_cast<float>(i / 20) * 20 - 500, 0};
    o->AddComponent<engine::Widget>();
    if (!animated || i % kAnimatedShare != 0) continue;
    // Half move, half fade; ping-pong keeps them running for as long as the benchmark does.
    engine::Tweener* tween = nullptr;
    if ((i / kAnimatedShare) % 2 == 0)
      tween = engine::TweenPosition::Begin(o, 1.5f, o->localPosition + engine::Vec3{0, 40, 0});
    else
      tween = engine::TweenAlpha::Begin(o, 1.f, 0.f);
    tween->style = engine::Tweener::Style::PingPong;
  }
}

void RunFrames(benchmark::State& state, bool animated) {
  const int objects = static_cast<int>(state.range(0));
  engine::WorldConfig config;
  config.headless = true;
  World world(config);
  world.events().SetKeep(false);
  BuildScene(world, objects, animated);
  world.Step();  // starts run once, outside the measured frames
  for (auto _ : state) world.Step();
  // Shows that the scene is what it claims to be at the end of the run.
  int widgets = 0, running = 0;
  world.ForEachObject([&](GameObject& o) {
    if (o.GetComponent<engine::Widget>()) ++widgets;
    if (auto* t = o.GetComponent<engine::Tweener>(); t && t->enabled()) ++running;
  });
  state.counters["objects"] = widgets;
  state.counters["tweens"] = running;
  state.SetComplexityN(objects);
}

void BM_Frame(benchmark::State& state) { RunFrames(state, true); }
void BM_IdleFrame(benchmark::State& state) { RunFrames(state, false); }

// 1,000 objects is the case to watch; the growth to 100,000, with the fitted curve and its error,
// shows whether the cost stays linear.
BENCHMARK(BM_Frame)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Arg(100000)->Complexity(benchmark::oN);
BENCHMARK(BM_IdleFrame)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Arg(100000)->Complexity(benchmark::oN);

}  // namespace
