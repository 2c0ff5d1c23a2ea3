// CPU time to play each walkthrough on the virtual clock, from the start-up scene to the stage
// clear, the run's own checks included. Until the stages ship, the test stage's fixture
// walkthrough stands in.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/driver.hpp"
#include "app/walkthrough.hpp"
#include "walkthrough_plays.hpp"

namespace {

struct Play {
  std::string name;
  app::Options options;
};

std::vector<Play> Plays() {
  std::vector<Play> plays;
  for (const auto& w : bench::WalkthroughPlays()) {
    Play p{w.name, {}};
    p.options.walkthrough = w.file;
    p.options.assets = w.assets;
    p.options.testStage = w.testStage;
    plays.push_back(p);
  }
  return plays;
}

bool PlayOnce(const Play& p) {
  std::ostringstream out, err;
  return app::RunWalkthrough(p.options, out, err) == 0;
}

void BM_Playthrough(benchmark::State& state, const Play& play) {
  for (auto _ : state)
    if (!PlayOnce(play)) state.SkipWithError("the walkthrough did not clear its stage");
}

void BM_AllPlaythroughs(benchmark::State& state, const std::vector<Play>& plays) {
  for (auto _ : state)
    for (const auto& p : plays)
      if (!PlayOnce(p)) state.SkipWithError(("did not clear: " + p.name).c_str());
}

const bool registered = [] {
  static const std::vector<Play> plays = Plays();
  for (const auto& p : plays)
    benchmark::RegisterBenchmark(("Playthrough/" + p.name).c_str(), BM_Playthrough, p)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Playthrough/all", BM_AllPlaythroughs, plays)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
