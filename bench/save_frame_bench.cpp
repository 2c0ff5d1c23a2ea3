// What saving costs the frame, in every walkthrough: each frame's wall time (from one frame's
// updates to the next's), each save's time on the main thread (inside PrefStore::Save), and the
// flush calls (fsync of a file or a folder) made on the main thread and on the save writer's.
// A save must take at most 0.5 ms of the main thread, and the main thread must make no flush
// call; the label of each row says whether the play kept to that. Not a timed test: the figures
// are for reading.
//
// Counters per walkthrough (the worst of the iterations for maxima, the last for the rest):
//   saves            saves during the play (the end-of-run save included)
//   save_max_us      the longest save on the main thread, save_mean_us their mean
//   save_frame_max_us, save_frame_med_us   wall time of the frames with a save in them
//   frame_med_us     median wall time of the frames without one
//   main_flushes, writer_flushes           flush calls per play, by thread
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.hpp"
#include "app/script.hpp"
#include "app/walkthrough.hpp"
#include "engine/component.hpp"
#include "engine/prefs.hpp"
#include "engine/save_writer.hpp"
#include "engine/world.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kSaveBudgetSeconds = 0.5e-3;

struct Play {
  std::string name, file, assets;
  bool testStage = false;
};

std::vector<Play> Plays() {
  std::vector<Play> plays;
  fs::path assets(HOTSPRING_ASSETS_DIR);
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(assets / "walkthroughs", ec))
    if (e.path().extension() == ".txt") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) plays.push_back({f.stem().string(), f.string(), assets.string()});
  fs::path fixture = assets / ".." / "tests" / "app" / "walkthrough_fixture";
  plays.push_back({"test_stage", (fixture / "stage1.txt").string(), fixture.string(), true});
  return plays;
}

struct Measures {
  std::vector<double> frames, saveFrames;  // seconds of wall time
  long saves = 0;
  double saveMax = 0, saveTotal = 0;
  long mainFlushes = 0, writerFlushes = 0;
};

// Kept across scene loads; each Update closes the frame interval that began at the last one.
class FrameProbe : public engine::Component {
 public:
  Measures* out = nullptr;
  void Update() override {
    auto now = Clock::now();
    long saves = world().prefs().saveTiming().saves;
    if (seen_) (saves != saves_ ? out->saveFrames : out->frames).push_back(std::chrono::duration<double>(now - last_).count());
    seen_ = true;
    last_ = now;
    saves_ = saves;
  }

 private:
  bool seen_ = false;
  Clock::time_point last_;
  long saves_ = 0;
};

bool ReadText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), {});
  return true;
}

// Plays as `hotspring --walkthrough` does, with the probe in the world; false with the reason
// when the run fails its own checks.
bool PlayMeasured(const Play& p, Measures& m, std::string& why) {
  std::string text;
  app::WalkthroughHeader header;
  if (!ReadText(p.file, text) || !app::ParseWalkthroughHeader(text, header, why)) return why = "unreadable " + p.file, false;
  app::Script script;
  app::ScriptError bad;
  if (!app::ParseScript(text, script, bad)) return why = p.file + ":" + std::to_string(bad.line) + ": " + bad.message, false;
  int stage = app::WalkthroughStage(p.file);

  std::string save = (fs::temp_directory_path() / ("hotspring_save_bench_" + std::to_string(::getpid()) + "_" + p.name + ".json")).string();
  auto clean = [&] {
    std::error_code ec;
    fs::remove(save, ec);
    fs::remove(save + ".bak", ec);
  };
  clean();
  if (!header.save.empty()) fs::copy_file(fs::path(p.file).parent_path() / header.save, save);

  app::Options options;
  options.headless = true;
  options.seed = header.seed;
  options.save = save;
  options.assets = p.assets;
  options.testStage = p.testStage;
  if (!p.testStage && stage >= 0) options.stage = stage;

  std::ostringstream events, log;
  auto before = engine::FileSyncs();
  {
    auto world = app::MakeWorld(options);
    world->events().SetKeep(false);
    world->events().SetSink(&events);
    world->log().SetEcho(&log);
    world->Step();
    auto* probeObject = world->CreateObject("SaveFrameProbe");
    world->DontDestroyOnLoad(probeObject);
    probeObject->AddComponent<FrameProbe>()->out = &m;
    app::Driver driver(*world);
    driver.Run(script);
    world->prefs().SavePending();
    const auto& timing = world->prefs().saveTiming();
    m.saves = timing.saves;
    m.saveMax = timing.maxSeconds;
    m.saveTotal = timing.totalSeconds;
  }
  auto after = engine::FileSyncs();
  m.mainFlushes = after.otherThreads - before.otherThreads;
  m.writerFlushes = after.saveWriter - before.saveWriter;

  std::string saveText;
  ReadText(save, saveText);
  clean();
  bool clears = header.end.empty() && stage >= 0;
  auto failures = clears ? app::CheckWalkthroughRun(stage, events.str(), log.str(), saveText)
                         : app::CheckWalkthroughEnd(header.end, events.str(), log.str());
  for (auto& f : app::CheckWalkthroughExpectations(header, events.str(), saveText)) failures.push_back(std::move(f));
  if (!failures.empty()) return why = p.name + ": " + failures.front(), false;
  return true;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void BM_SaveFrames(benchmark::State& state, const Play& play) {
  double saveMax = 0, saveFrameMax = 0;
  Measures last;
  for (auto _ : state) {
    Measures m;
    std::string why;
    if (!PlayMeasured(play, m, why)) {
      state.SkipWithError(why.c_str());
      return;
    }
    saveMax = std::max(saveMax, m.saveMax);
    if (!m.saveFrames.empty()) saveFrameMax = std::max(saveFrameMax, *std::max_element(m.saveFrames.begin(), m.saveFrames.end()));
    last = std::move(m);
  }
  constexpr double us = 1e6;
  state.counters["saves"] = static_cast<double>(last.saves);
  state.counters["save_max_us"] = saveMax * us;
  state.counters["save_mean_us"] = last.saves ? last.saveTotal / static_cast<double>(last.saves) * us : 0;
  state.counters["save_frame_max_us"] = saveFrameMax * us;
  state.counters["save_frame_med_us"] = Median(last.saveFrames) * us;
  state.counters["frame_med_us"] = Median(last.frames) * us;
  state.counters["main_flushes"] = static_cast<double>(last.mainFlushes);
  state.counters["writer_flushes"] = static_cast<double>(last.writerFlushes);
  std::string label;
  if (saveMax > kSaveBudgetSeconds) label += "a save took over 0.5 ms of the main thread; ";
  if (last.mainFlushes > 0) label += "the main thread flushed; ";
  state.SetLabel(label.empty() ? "ok" : label);
}

const bool registered = [] {
  static const std::vector<Play> plays = Plays();
  for (const auto& p : plays)
    benchmark::RegisterBenchmark(("SaveFrames/" + p.name).c_str(), BM_SaveFrames, p)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
