#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/script.hpp"
#include "engine/math.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

// hotspring [--headless] [--assets DIR] [--save FILE] [--seed N]
//           [--scene NAME | --test-stage | --stage N] [--script FILE|-] [--events FILE|-]
//           [--ads-server URL]
// hotspring --check-content [--assets DIR]
// hotspring --outline TABLE [--assets DIR]
// hotspring --walkthrough FILE [--seed N] [--assets DIR] [--test-stage]
struct Options {
  bool headless = false;
  std::string assets;   // empty: the engine's default assets folder
  std::string save;     // empty: the save file in the user's data folder
  uint64_t seed = 1;
  bool seedGiven = false;  // --seed was on the command line (a walkthrough's own seed gives way)
  std::string scene;    // empty: the game's start-up scene
  bool testStage = false;  // play the stage engine's test stage (assets: tests/stage/assets)
  int stage = -1;          // 0..7: start as the stage select does, on that stage
  bool checkContent = false;  // prove the shipped tables and exit
  std::string walkthrough;    // play a walkthrough and check that it clears its stage
  std::string outline;        // print one table's story ("Stage1") and exit
  std::string script;   // "-": standard input; empty: no script
  std::string events;   // "-": standard output; empty: standard output headless, none in the window
  std::string adsServer;  // the advert settings server's base URL; empty: no settings fetch
};

// False, with a message, for an unknown option or a missing or bad value.
bool ParseArgs(const std::vector<std::string>& args, Options& options, std::string& error);
extern const char* const kUsage;

// The world both front ends run: the configured services, every scene registered and the
// start-up scene requested (it takes effect at the end of the first frame).
std::unique_ptr<engine::World> MakeWorld(const Options& options);

// A screen point (pixels from the top left of the screen the game is laid out for) in world
// units, and a world rectangle as a screen one (left, top, width, height).
engine::Vec2 ScreenToWorld(float x, float y);
engine::Rect WorldToScreen(const engine::Rect& rect);

// Plays a parsed script on a world with the virtual clock.
class Driver {
 public:
  explicit Driver(engine::World& world) : world_(world) {}

  // Runs the commands in order until the script ends, a "quit" line, or the platform asks to
  // quit. A line that names no object emits a "script" event and the run goes on.
  void Run(const Script& script);
  // Whether the run was ended early ("quit" or the platform).
  bool stopped() const { return stopped_; }

 private:
  void Execute(const ScriptCommand& cmd);
  void Step();
  void StepFrames(int frames);
  void StepFor(double seconds);
  bool QuitRequested() const;
  // The first live active object by name or path; else the first live inactive one, so that
  // the input can say why it did not deliver.
  engine::GameObject* Resolve(const std::string& target) const;
  void ScriptError(const ScriptCommand& cmd, const std::string& error);
  // A player's tap (or double tap) aimed at the centre of the object's collider.
  void PlayerTap(const ScriptCommand& cmd, bool twice);
  void TapPoint(engine::Vec2 point);
  void Dump();

  engine::World& world_;
  bool stopped_ = false;
};

// The desktop front end: runs the world in a window until it closes. Returns the exit code.
using WindowRunner = std::function<int(engine::World&)>;

// The whole program with its streams passed in, so tests can run it in-process. Headless, the
// first frame runs before the script, so the start-up scene is in place for its first line.
// Exit codes: 0 after a run (the script ended, "quit", or the platform quit); 2, with a message
// on err and before anything runs, for a bad command line, a malformed script line, a script
// that cannot be read or an event log that cannot be written.
int RunApp(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           const WindowRunner& window = {});

}  // namespace app
