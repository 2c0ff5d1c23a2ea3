// hotspring_random_player: plays the game's starts with random seeded players, each play in a
// process of its own, and reports every failure with its seed and the script that plays it again.
//
//   hotspring_random_player [--assets DIR] [--out DIR] [--seconds S] [--seeds FIRST[-LAST]]
//                           [--start NAME]... [--jobs N] [--keep]
//
// Without --start it plays every start (PlayStarts). Scripts go to --out (default: a folder in the
// temp folder); a play that passes has its script removed unless --keep. Exit 0 when every play
// passes, 1 when one fails, 2 for a bad command line.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/random_player.hpp"
#include "engine/prefs.hpp"

namespace {

namespace fs = std::filesystem;

// The start's name and the seed together also form the stem of the play's file names.
struct Job {
  app::PlayStart start;
  uint64_t seed = 0;
};

// Succeeds only if the whole text is digits that fit 64 bits: "12" passes, while "", "-1", " 12"
// and "12x" fail. A refused "12x" has still written 12 to value, so callers must not go on after
// false.
bool Whole(const std::string& text, uint64_t& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The test against 0 also turns away nan, which compares false with everything. Empty text needs
// no test of its own, since from_chars reports an error for it.
bool Real(const std::string& text, double& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

// Hands back the exit code, so main can print the error and leave in one return statement.
int Usage(const std::string& error) {
  std::cerr << "hotspring_random_player: " << error << "\n"
            << "usage: hotspring_random_player [--assets DIR] [--out DIR] [--seconds S] [--seeds FIRST[-LAST]]\n"
               "                               [--start NAME]... [--jobs N] [--keep]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string assets = HOTSPRING_ASSETS_DIR, out = (fs::temp_directory_path() / "hotspring_random_player").string();
  double seconds = 180;
  uint64_t first = 1, last = 4, jobs = 1;
  std::vector<std::string> names;
  bool keep = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--keep") {
      keep = true;
      continue;
    }
    // Every option but --keep takes a value, so this test comes before the option's name is looked
    // at. An unknown option at the very end is therefore reported as lacking a value.
    if (i + 1 >= args.size()) return Usage(a + " needs a value");
    const std::string& v = args[++i];
    if (a == "--assets") {
      assets = v;
    } else if (a == "--out") {
      out = v;
    } else if (a == "--seconds") {
      if (!Real(v, seconds)) return Usage("--seconds needs a number above 0, not " + v);
    } else if (a == "--seeds") {
      auto dash = v.find('-');
      // Without a dash the first substr takes the whole text, and the same text is parsed again
      // into last; otherwise last would keep its default of 4. So "7" plays seed 7 alone, "3-5"
      // plays 3, 4 and 5, and "5-3" is refused.
      if (!Whole(v.substr(0, dash), first) || (dash != std::string::npos && !Whole(v.substr(dash + 1), last)) ||
          (dash == std::string::npos && !Whole(v, last)) || last < first)
        return Usage("--seeds takes N or FIRST-LAST, not " + v);
    } else if (a == "--start") {
      names.push_back(v);
    } else if (a == "--jobs") {
      if (!Whole(v, jobs) || jobs == 0) return Usage("--jobs needs a whole number above 0, not " + v);
    } else {
      return Usage("unknown option " + a);
    }
  }
  assets = fs::absolute(assets).lexically_normal().string();
  out = fs::absolute(out).lexically_normal().string();
  // Shared with finish below, where the errors of removing files are deliberately left unread.
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) return Usage("cannot make the folder " + out);

  std::vector<app::PlayStart> starts;
  auto known = app::PlayStarts(assets);
  if (names.empty()) starts = known;
  for (const auto& name : names) {
    auto found = std::find_if(known.begin(), known.end(), [&](const app::PlayStart& s) { return s.name == name; });
    if (found == known.end()) {
      std::string all;
      for (const auto& s : known) all += " " + s.name;
      return Usage("no start named " + name + "; the starts are" + all);
    }
    starts.push_back(*found);
  }
  // Every start is paired with every seed, so two starts with seeds 1-4 make eight plays, the
  // first start's seeds coming first.
  std::vector<Job> queue;
  for (const auto& start : starts)
    for (uint64_t seed = first; seed <= last; ++seed) queue.push_back({start, seed});

  // Each play runs in a child of its own; up to --jobs of them at once, each one through
  // PlayInChild in a process that only waits for it.
  int failures = 0;
  // Index of the first job not launched yet; everything before it is running or finished.
  size_t next = 0;
  struct Running {
    pid_t pid;
    Job job;
  };
  std::vector<Running> live;
  // In order: the script, the start's save, the save the run writes to, and the result passed back
  // to the parent. Stage3 with seed 2 gets the stem stage3-seed2. Parent and child both work the
  // paths out from the job, so nothing has to be sent between them.
  auto paths = [&](const Job& job) {
    std::string stem = (fs::path(out) / (job.start.name + "-seed" + std::to_string(job.seed))).string();
    return std::vector<std::string>{stem + ".txt", stem + ".save.json", stem + ".run.json", stem + ".result"};
  };
  auto launch = [&](const Job& job) {
    auto p = paths(job);
    // Text still in the buffer at the fork would be copied into the child and could be printed
    // twice.
    std::cout << std::flush;
    pid_t pid = ::fork();
    // The parent leaves here with the child's id, or with -1 when the fork failed. Only the child,
    // which sees 0, runs the rest.
    if (pid != 0) return pid;
    app::RandomPlayOptions options;
    options.seed = job.seed;
    options.seconds = seconds;
    options.assets = assets;
    options.exe = HOTSPRING_EXE;
    options.script = p[0];
    if (!job.start.save.empty()) {
      // The save is written twice because the run changes its own copy, while the script's command
      // line needs the start's save as it was.
      std::ofstream(p[1], std::ios::binary) << job.start.save;
      std::ofstream(p[2], std::ios::binary) << job.start.save;
      options.shownSave = p[1];
      options.save = p[2];
    }
    app::PlayOutcome o = app::PlayInChild(job.start, options);
    std::ofstream result(p[3], std::ios::binary);
    // The first line holds the kind as a number, the seconds and the taps; the text comes last
    // because it may span several lines. finish reads it in this order.
    result << static_cast<int>(o.kind) << ' ' << o.seconds << ' ' << o.taps << '\n' << o.what;
    result.close();
    // The child must end here, or it would return into the parent's launch loop. _Exit runs no
    // destructors, which is why the result is closed by hand first.
    std::_Exit(0);
  };
  auto finish = [&](const Running& r) {
    auto p = paths(r.job);
    std::ifstream in(p[3], std::ios::binary);
    // 2 is Crashed. A missing or empty result file leaves it unchanged, so a child that died
    // before writing its result counts as a failure.
    int kind = 2;
    double played = 0;
    int taps = 0;
    std::string what;
    in >> kind >> played >> taps;
    // Eats the line break after the taps. The next getline stops only at a null character, so it
    // takes the whole text with its line breaks.
    std::getline(in, what);
    std::getline(in, what, '\0');
    in.close();
    fs::remove(p[3], ec);
    fs::remove(p[2], ec);
    fs::remove(engine::PrefStore::BackupPathOf(p[2]), ec);
    std::string label = r.job.start.name + " seed " + std::to_string(r.job.seed);
    if (kind == static_cast<int>(app::PlayOutcome::Kind::Passed)) {
      std::cout << label << ": passed (" << played << " game seconds, " << taps << " taps)\n";
      // On a failure the script and the start's save both stay, as playing it again needs the two.
      if (!keep) {
        fs::remove(p[0], ec);
        fs::remove(p[1], ec);
      }
      return;
    }
    ++failures;
    std::cout << label << ": " << (kind == static_cast<int>(app::PlayOutcome::Kind::Crashed) ? "crashed: " : "")
              << what << "\n  its script: " << p[0] << '\n';
  };
  // Fills the free places first, then blocks until one child ends, which frees a place for the
  // next job.
  while (next < queue.size() || !live.empty()) {
    while (next < queue.size() && live.size() < jobs) {
      pid_t pid = launch(queue[next]);
      if (pid < 0) {
        std::cerr << "hotspring_random_player: cannot start a play\n";
        return 2;
      }
      live.push_back({pid, queue[next]});
      ++next;
    }
    int status = 0;
    pid_t done = ::wait(&status);
    if (done < 0) break;
    for (auto it = live.begin(); it != live.end(); ++it)
      if (it->pid == done) {
        finish(*it);
        // Erasing invalidates the iterator, so the loop has to stop straight after.
        live.erase(it);
        break;
      }
  }
  std::cout << "random player: " << queue.size() << " plays, " << failures << " failed\n";
  return failures ? 1 : 0;
}
