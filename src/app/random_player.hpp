#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

// A test tool: a seeded player who taps whatever the screen offers. It reads the screen dump,
// taps random widgets that take taps (at their centre, through the hit test), sometimes random
// points, double taps and swipes, waits, pauses and resumes the app, opens and closes menus and
// taps skip buttons. Every action goes through the driver as a script line and is written to a
// script as it is played, so any run, a crash included, can be played again with
//   hotspring --headless [--stage N] --seed S [--save COPY] --assets DIR --script FILE

// Where a play starts: a stage as the stage select starts it, or the start-up scene and the title.
struct PlayStart {
  std::string name;  // "stage3", "title", "title-finished", ...
  int stage = -1;    // 0..7, or -1: the start-up scene, then the title
  std::string save;  // the save file's text to start from; empty: an empty save
};

// Every start the tool knows: each stage from a save with the stages before it cleared, stage 6
// after the normal end and stage 7 on the true-end route (from the walkthroughs' saves under
// assets), and the title from an empty and from a finished save.
std::vector<PlayStart> PlayStarts(const std::string& assets);

// A soft lock: 30 game seconds from the first of 20 or more taps that reached nothing that
// reacts (no delivered tap, row, sound, scene load or tween), with nothing reacting since.
class SoftLockWatch {
 public:
  static constexpr double kSeconds = 30;
  static constexpr int kTaps = 20;

  // Something reacted at t.
  void Reacted() { deadTaps_ = 0; }
  // A tap at t after which nothing reacted.
  void DeadTap(double t) {
    if (deadTaps_++ == 0) since_ = t;
  }
  bool Locked(double now) const { return deadTaps_ >= kTaps && now - since_ >= kSeconds; }
  int deadTaps() const { return deadTaps_; }
  double since() const { return since_; }

 private:
  int deadTaps_ = 0;
  double since_ = 0;
};

struct RandomPlayOptions {
  using Prepare = std::function<void(engine::World&)>;
  uint64_t seed = 1;     // the world's seed; the player's own choices come from it too
  double seconds = 180;  // game seconds to play
  std::string assets;    // the assets folder (absolute, so the script's command line works anywhere)
  std::string exe = "hotspring";  // the game's executable, for the script's command line
  std::string script;    // the script file, written line by line as the play goes
  std::string save;      // the file the run's progress goes to (a copy of the start's save); empty: in memory
  std::string shownSave; // the start's save for the script's command line (left as it is); empty: none
  std::ostream* events = nullptr;  // every event line but the screen dumps (tests compare runs)
  Prepare prepare;  // tests break the world here, before the first frame
};

struct RandomPlayResult {
  bool failed = false;
  std::string failure;  // what went wrong, with the game time
  double seconds = 0;   // game seconds played
  int taps = 0;
};

// What an event says against the run: a script error, or an error line of the debug log.
std::string EventFailure(const nlohmann::json& event);

// Plays one start with one seed. A failure: a "script" error event, an "[error]" line in the
// debug log, or a soft lock. A crash or a sanitizer report ends the process; the script then holds
// every action up to the one that brought it.
RandomPlayResult PlayRandomly(const PlayStart& start, const RandomPlayOptions& options);

// A play in a process of its own, so that a crash or a sanitizer report is a finding too.
struct PlayOutcome {
  enum class Kind { Passed, Failed, Crashed };
  Kind kind = Kind::Passed;
  std::string what;  // the failure, or how the process ended
  double seconds = 0;
  int taps = 0;
};
PlayOutcome PlayInChild(const PlayStart& start, const RandomPlayOptions& options);

}  // namespace app
