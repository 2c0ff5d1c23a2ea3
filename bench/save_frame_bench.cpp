// What saving costs the frame, in every walkthrough: each frame's wall time (from one frame's
// updates to the next's), each save's time on the main thread (inside PrefStore::Save), and the
// flush calls (fsync of a file or a folder) made on the main thread and on the save writer's.
// A save must take at most 0.5 ms of the main thread, and the main thread must make no flush
// call; the label of each row says whether the play kept to that. Not a timed test: the figures
// are for reading.
//
// Counters per walkthrough (the worst of the iterations for maxima, the last for the rest):
//   saves            saves during the play (the end-of-run save included)
//   save_max_us      the longest save on the main thread (wall time), save_med_us the median
//   save_cpu_max_us  the longest save in the main thread's own CPU time (a busy machine's other
//                    work, which can stall any stretch of a frame, left out)
//   save_frame_max_us, save_frame_med_us   wall time of the frames with a save in them
//   frame_med_us, frame_max_us             wall time of the frames without one
//   main_flushes, writer_flushes           flush calls per play, by thread
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/driver.hpp"
#include "app/script.hpp"
#include "app/walkthrough.hpp"
#include "engine/component.hpp"
#include "engine/prefs.hpp"
#include "engine/save_writer.hpp"
#include "engine/web.hpp"
#include "engine/world.hpp"
#include "walkthrough_plays.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kSaveBudgetSeconds = 0.5e-3;

using Play = bench::WalkthroughPlay;

struct Measures {
  std::vector<double> frames, saveFrames;  // seconds of wall time
  std::vector<double> saveTimes;           // each save's wall time on the main thread
  long saves = 0;
  double saveMax = 0, saveCpuMax = 0;
  long mainFlushes = 0, writerFlushes = 0;
};

// Kept across scene loads; each Update closes the frame interval that began at the last one.
class FrameProbe : public engine::Component {
 public:
  Measures* out = nullptr;
  void Update() override {
    auto now = Clock::now();
    const auto& timing = world().prefs().saveTiming();
    if (seen_) {
      (timing.saves != saves_ ? out->saveFrames : out->frames).push_back(std::chrono::duration<double>(now - last_).count());
      // Saves in one frame share its time inside Save evenly; one a frame is the rule.
      for (long n = timing.saves - saves_, i = 0; i < n; ++i)
        out->saveTimes.push_back((timing.totalSeconds - total_) / static_cast<double>(n));
    }
    seen_ = true;
    last_ = now;
    saves_ = timing.saves;
    total_ = timing.totalSeconds;
  }

 private:
  bool seen_ = false;
  Clock::time_point last_;
  long saves_ = 0;
  double total_ = 0;
};

bool ReadText(const std::string& path, std::string& text) {
  auto bytes = engine::ReadFile(path);
  if (!bytes) return false;
  text = std::move(*bytes);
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
    fs::remove(engine::PrefStore::BackupPathOf(save), ec);
    for (const char* suffix : {".events", ".log"}) fs::remove(save + suffix, ec);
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

  // The logs go to files, as a run with --events FILE writes them.
  std::string eventsFile = save + ".events", logFile = save + ".log";
  auto before = engine::FileSyncs();
  {
    std::ofstream events(eventsFile, std::ios::binary | std::ios::trunc), log(logFile, std::ios::binary | std::ios::trunc);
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
    m.saveCpuMax = timing.maxCpuSeconds;
  }
  auto after = engine::FileSyncs();
  m.mainFlushes = after.otherThreads - before.otherThreads;
  m.writerFlushes = after.saveWriter - before.saveWriter;

  std::string saveText, events, log;
  ReadText(save, saveText);
  ReadText(eventsFile, events);
  ReadText(logFile, log);
  clean();
  auto failures = app::CheckWalkthroughPlay(header, stage, events, log, saveText);
  if (!failures.empty()) return why = p.name + ": " + failures.front(), false;
  return true;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void BM_SaveFrames(benchmark::State& state, const Play& play) {
  double saveMax = 0, saveCpuMax = 0, saveFrameMax = 0, frameMax = 0;
  Measures last;
  auto maxOf = [](const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); };
  for (auto _ : state) {
    Measures m;
    std::string why;
    if (!PlayMeasured(play, m, why)) {
      state.SkipWithError(why.c_str());
      return;
    }
    saveMax = std::max(saveMax, m.saveMax);
    saveCpuMax = std::max(saveCpuMax, m.saveCpuMax);
    saveFrameMax = std::max(saveFrameMax, maxOf(m.saveFrames));
    frameMax = std::max(frameMax, maxOf(m.frames));
    last = std::move(m);
  }
  constexpr double us = 1e6;
  state.counters["saves"] = static_cast<double>(last.saves);
  state.counters["save_max_us"] = saveMax * us;
  state.counters["save_med_us"] = Median(last.saveTimes) * us;
  state.counters["save_cpu_max_us"] = saveCpuMax * us;
  state.counters["save_frame_max_us"] = saveFrameMax * us;
  state.counters["save_frame_med_us"] = Median(last.saveFrames) * us;
  state.counters["frame_med_us"] = Median(last.frames) * us;
  state.counters["frame_max_us"] = frameMax * us;
  state.counters["main_flushes"] = static_cast<double>(last.mainFlushes);
  state.counters["writer_flushes"] = static_cast<double>(last.writerFlushes);
  std::string label;
  if (saveCpuMax > kSaveBudgetSeconds) label += "a save took over 0.5 ms of the main thread's time; ";
  if (last.mainFlushes > 0) label += "the main thread flushed; ";
  state.SetLabel(label.empty() ? "ok" : label);
}

const bool registered = [] {
  static const std::vector<Play> plays = bench::WalkthroughPlays();
  for (const auto& p : plays)
    benchmark::RegisterBenchmark(("SaveFrames/" + p.name).c_str(), BM_SaveFrames, p)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
