/*
 * Plays the game headless with random taps, swipes, pauses and waits, and judges the play by the
 * events it emits. Each action becomes a line of driver script that is written out, parsed and
 * run, so the script left behind replays the play. After each line the event sink is drained,
 * which records failures, reactions and adverts that cover the screen; a turn then ends by
 * checking for a soft lock. PlayRandomly writes the script's header and runs one play in this
 * process, while PlayInChild does so in a forked one, so that a crash comes back as an outcome.
 */
#include "app/random_player.hpp"

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "app/driver.hpp"
#include "app/screen_dump.hpp"
#include "app/script.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "engine/tween/tweener.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/web.hpp"
#include "engine/world.hpp"
#include "foundation/game_const.hpp"
#include "foundation/pp_manager.hpp"

namespace app {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that cannot be read gives an empty string, the same as a start without a save.
std::string ReadText(const fs::path& path) { return engine::ReadFile(path.string()).value_or(""); }

// A save in which the stages before the given one are cleared: for stage 2 the list begins
// "1:1:0", with one entry for each of kStages.
std::string ClearedBefore(int stage) {
  std::string list;
  for (int i = 0; i < game::PPManager::kStages; ++i) list += std::string(i ? ":" : "") + (i < stage ? "1" : "0");
  return R"({"version": 1, "values": {")" + std::string(game::GameConst::User_Stage_Clear) + R"(": {"string": ")" +
         list + R"("}}})";
}

std::string Seconds(double t) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", t);
  return text;
}

// A widget a finger can take: it has a collider, a tap at its centre reaches it, and the centre
// is on the screen.
struct Target {
  std::string path;
  float x = 0, y = 0;  // screen pixels
};

// Only centres inside the screen count: x and y start at 0 and must stay below the width and the
// height.
std::vector<Target> Targets(const Screen& screen) {
  std::vector<Target> out;
  for (const auto& w : screen.widgets) {
    if (!w.item.taps || !w.tapHere) continue;
    float x = w.rect.x + w.rect.w / 2, y = w.rect.y + w.rect.h / 2;
    if (x < 0 || y < 0 || x >= engine::kScreenWidth || y >= engine::kScreenHeight) continue;
    out.push_back({w.item.path, x, y});
  }
  return out;
}

// The last part of a path.
std::string Leaf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Whether a tween of the toolkit is on its way somewhere. A looping one moves forever and says
// nothing, nor does the fog, which drifts across the game scene whatever the player does.
bool TweenInFlight(engine::World& world) {
  // The walk cannot be broken off, so once a moving tween is found the remaining objects are
  // skipped one by one.
  bool moving = false;
  world.ForEachObject([&](engine::GameObject& o) {
    if (moving) return;
    for (auto* t : o.GetComponents<engine::Tweener>())
      if (t->enabled() && t->style == engine::Tweener::Style::Once && o.path().find("/Fogs/") == std::string::npos)
        moving = true;
  }, false);
  return moving;
}

// One play of one start. Execute sets off each action and Drain reads what came of it into
// reacted_, the advert flags and result_, which Turn and Run then act on.
class Play {
 public:
  // The player draws from its own generator, so its choices take nothing from the world's random
  // sequence. The start, the options and the script stream are kept by reference and must outlive
  // the play.
  Play(const PlayStart& start, const RandomPlayOptions& options, std::ostream& script)
      : start_(start), options_(options), script_(script), random_(options.seed ^ 0x9A7E5EEDull) {}

  RandomPlayResult Run() {
    Options o;
    o.headless = true;
    o.seed = options_.seed;
    o.assets = options_.assets;
    o.save = options_.save;
    // A stage of -1 leaves the option unset, and the world opens its usual start-up scene.
    o.stage = start_.stage;
    world_ = MakeWorld(o);
    if (options_.prepare) options_.prepare(*world_);
    world_->events().SetKeep(false);
    // The sink is set before the first step, so that what the start-up scene emits is judged too.
    world_->events().SetSink(&sink_);
    std::ostringstream echo;  // the log's lines come as "log" events too
    world_->log().SetEcho(&echo);
    // As the driver's command line does: the start-up scene is in place before the first line.
    world_->Step();
    driver_ = std::make_unique<Driver>(*world_);
    Drain();

    // Game time stands still while the app is paused, so real time bounds the loop as well: a play
    // of 600 s ends after 720 s of the platform's time at the latest, give or take the last turn.
    while (!result_.failed && world_->time() < options_.seconds && !driver_->stopped() &&
           world_->realtime() < options_.seconds + kCoveredSeconds * 2) {
      Turn();
      // Emptied each turn, or the echoed log would grow for the whole play.
      echo.str("");
    }
    result_.seconds = world_->time();
    if (result_.failed) script_ << "# It failed here: " << result_.failure << '\n';
    script_.flush();
    world_->prefs().SavePending();
    // The world must go before Run returns: its log points at the local echo, and it still writes
    // to sink_ on its way out. Time and prefs are read before this for the same reason.
    world_.reset();
    // What the world wrote as it went.
    if (options_.events) {
      // These last lines are passed on but not searched for failures.
      std::istringstream rest(sink_.str());
      for (std::string line; std::getline(rest, line);) *options_.events << line << '\n';
    }
    return result_;
  }

 private:
  static constexpr double kCoveredSeconds = 60;

  // The app paused (in the background, or under an advert's own screen), or an advert up as its
  // events tell.
  bool covered() const { return world_->paused() || videoUp_ || intersUp_; }

  // One look at the screen, one action and what it brought.
  void Turn() {
    reacted_ = false;
    taps_ = 0;
    // A full-screen advert, or the app in the background, leaves nothing to tap: a phone's
    // player waits it out.
    if (covered()) {
      // Measured in real time, because game time would not advance under a pause.
      if (coveredSince_ < 0) coveredSince_ = world_->realtime();
      Execute("wait " + Number(random_.Range(0.3f, 2.f)), false);
      if (reacted_) watch_.Reacted();
      // Asked again after the wait, which may have seen the cover go away.
      if (covered() && world_->realtime() - coveredSince_ >= kCoveredSeconds)
        Fail("a full-screen advert or the app's pause has kept the game covered for " + Seconds(kCoveredSeconds));
      return;
    }
    coveredSince_ = -1;
    auto targets = Targets(ReadScreen(*world_));
    Choose(targets);
    if (result_.failed) return;
    if (TweenInFlight(*world_)) reacted_ = true;
    if (reacted_) {
      watch_.Reacted();
    } else {
      // A turn without a reaction counts each of its tap lines as dead. A turn that only waited
      // adds none, so waiting alone never builds up a lock.
      for (int i = 0; i < taps_; ++i) watch_.DeadTap(world_->time());
    }
    if (watch_.Locked(world_->time()))
      Fail("soft lock: " + std::to_string(watch_.deadTaps()) + " taps from " + Seconds(watch_.since()) +
           " reached nothing that reacts (no delivered tap, row, sound, scene load or tween); the last: " + lastWhy_);
  }

  // Takes one action by a single draw r. A branch that finds no widget to act on falls through to
  // the later ones: with r at 0.56 and nothing to tap, the double tap and the swipe are passed
  // over and the app is paused; with r at 0.66 and no menu button, a skip button is tried and then
  // a plain wait.
  void Choose(const std::vector<Target>& targets) {
    // Gives a random widget among those that pass the test, or null when none does. The pointer
    // leads into the caller's list.
    auto pick = [&](auto&& keep) -> const Target* {
      std::vector<const Target*> some;
      for (const auto& t : targets)
        if (keep(t)) some.push_back(&t);
      return some.empty() ? nullptr : some[static_cast<size_t>(random_.Range(0, static_cast<int>(some.size())))];
    };
    // An open menu is closed again most times: a player who took every menu's way out would leave
    // each stage for the title at once.
    bool menuOpen = std::any_of(targets.begin(), targets.end(),
                                [](const Target& t) { return t.path.find("MenuView") != std::string::npos; });
    // When no close button can be reached, the menu is treated like any other screen.
    if (menuOpen && random_.Value() < 0.85f)
      if (const Target* close = pick([](const Target& t) {
            return t.path.find("MenuView") != std::string::npos && Leaf(t.path) == "Button_Close";
          }))
        return TapAt(*close);
    float r = random_.Value();
    if (r < 0.45f) {
      if (const Target* t = pick([](const Target&) { return true; })) return TapAt(*t);
      return TapAnywhere();
    }
    if (r < 0.55f) return TapAnywhere();
    if (r < 0.58f) {
      if (const Target* t = pick([](const Target&) { return true; })) {
        Execute("doubletap " + t->path, true);
        return ShortWait();
      }
    }
    if (r < 0.62f) {
      static const char* const kDirections[] = {"up", "upright", "right", "downright",
                                                "down", "downleft", "left", "upleft"};
      if (const Target* t = pick([](const Target&) { return true; })) {
        Execute("swipe " + t->path + " " + kDirections[random_.Range(0, 8)], true);
        return ShortWait();
      }
    }
    if (r < 0.65f) {
      // Pause and resume fall within one turn, so the next turn does not find the game covered by
      // this pause.
      Execute("pause", false);
      Execute("wait " + Number(random_.Range(0.5f, 8.f)), false);
      Execute("resume", false);
      return;
    }
    if (r < 0.70f) {
      if (const Target* menu = pick([](const Target& t) { return Leaf(t.path) == "Button_Menu"; })) return TapAt(*menu);
    }
    if (r < 0.75f) {
      if (const Target* skip = pick([](const Target& t) { return Leaf(t.path).find("Skip") != std::string::npos; }))
        return TapAt(*skip);
    }
    // Mostly a moment to read; now and then a long look.
    float seconds = random_.Value() < 0.1f ? random_.Range(3.f, 10.f) : random_.Range(0.2f, 3.f);
    Execute("wait " + Number(seconds), false);
  }

  // Two decimals, as the script will hold them. The driver runs the parsed text and not the float,
  // so 0.3333 waits 0.33 s both here and in a replay.
  static std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
  }

  // Taps by coordinates, as a finger does; the path goes into the script only as a remark for the
  // reader.
  void TapAt(const Target& t) {
    script_ << "# " << t.path << '\n';
    char line[64];
    std::snprintf(line, sizeof line, "tap %.1f %.1f", t.x, t.y);
    Execute(line, true);
    ShortWait();
  }

  void TapAnywhere() {
    char line[64];
    std::snprintf(line, sizeof line, "tap %.1f %.1f", random_.Range(0.f, engine::kScreenWidth - 1.f),
                  random_.Range(0.f, engine::kScreenHeight - 1.f));
    Execute(line, true);
    ShortWait();
  }

  void ShortWait() { Execute("wait " + Number(random_.Range(0.05f, 0.8f)), false); }

  // Written before it runs: a crash in it leaves it as the script's last line.
  void Execute(const std::string& line, bool tap) {
    Script one;
    ScriptError bad;
    // Parsed before it is written, so a line the driver refuses fails the play without spoiling
    // the script.
    if (!ParseScript(line, one, bad)) {
      Fail("the player wrote a line the driver does not take: " + line);
      return;
    }
    script_ << line << '\n' << std::flush;
    if (tap) {
      // taps_ counts for this turn and result_.taps for the whole play; a double tap or a swipe
      // counts as one in both.
      ++taps_;
      ++result_.taps;
    }
    driver_->Run(one);
    Drain();
  }

  // Takes the sink's text and empties it, so each event is read once.
  void Drain() {
    std::string text = sink_.str();
    sink_.str("");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      // Parsed without exceptions: a line that is not JSON comes back as no object and is skipped.
      auto e = json::parse(line, nullptr, false);
      if (!e.is_object()) continue;
      std::string ev = e.value("ev", "");
      if (options_.events) *options_.events << line << '\n';
      // The first failure among the events is kept; later ones do not replace it.
      if (auto failure = EventFailure(e); !failure.empty() && !result_.failed) Fail(failure);
      if ((ev == "tap" || ev == "swipe") && e.contains("why")) lastWhy_ = e.value("object", "") + ": " + e.value("why", "");
      // An input event with a "why" was not delivered, so it is no reaction; it only supplies the
      // reason shown in a soft lock's message.
      if (((ev == "tap" || ev == "swipe") && !e.contains("why")) || ev == "row" || ev == "sound" || ev == "scene")
        reacted_ = true;
      if (ev == "ad") {
        std::string kind = e.value("kind", ""), state = e.value("state", "");
        if (kind == "video" && state == "play") videoUp_ = true;
        if (kind == "video" && (state == "AdClose" || state == "FailedPlaying")) videoUp_ = false;
        if (kind == "inters" && state == "shown") intersUp_ = true;
        if (kind == "inters" && (state == "closed" || state == "failed")) intersUp_ = false;
      }
    }
  }

  // Only records the failure; Turn and Run look at the flag and stop. It reads the world's clock,
  // so the world must still exist.
  void Fail(const std::string& what) {
    result_.failed = true;
    result_.failure = "at " + Seconds(world_->time()) + ": " + what;
  }

  const PlayStart& start_;
  const RandomPlayOptions& options_;
  std::ostream& script_;
  engine::SeededRandom random_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<Driver> driver_;
  std::ostringstream sink_;
  SoftLockWatch watch_;
  RandomPlayResult result_;
  // Real time at which the present cover was first seen; negative while there is none.
  double coveredSince_ = -1;
  bool reacted_ = false;
  bool videoUp_ = false, intersUp_ = false;
  int taps_ = 0;
  std::string lastWhy_ = "(none)";
};

}  // namespace

// Stage 0 and the plain title start without a save, and stages 1 to 7 with the stages before them
// cleared. The others read their saves from the assets folder.
std::vector<PlayStart> PlayStarts(const std::string& assets) {
  fs::path saves = fs::path(assets) / "walkthroughs" / "saves";
  std::vector<PlayStart> starts;
  for (int stage = 0; stage <= 7; ++stage)
    starts.push_back({"stage" + std::to_string(stage), stage, stage ? ClearedBefore(stage) : ""});
  starts.push_back({"stage6-card", 6, ReadText(saves / "stage6-card.json")});
  starts.push_back({"stage7-true", 7, ReadText(saves / "true-route.json")});
  starts.push_back({"title", -1, ""});
  starts.push_back({"title-finished", -1, ReadText(saves / "finished.json")});
  return starts;
}

std::string EventFailure(const json& e) {
  std::string ev = e.value("ev", "");
  if (ev == "script") return "script line " + std::to_string(e.value("line", 0)) + ": " + e.value("error", "");
  if (ev == "log" && e.value("level", "") == "error") return "[error] " + e.value("text", "");
  return "";
}

RandomPlayResult PlayRandomly(const PlayStart& start, const RandomPlayOptions& options) {
  std::ofstream script(options.script, std::ios::binary | std::ios::trunc);
  script << "# A random player's play of " << start.name << ", seed " << options.seed << ", up to "
         << Seconds(options.seconds) << " of game time.\n# Played again with: ";
  std::string save;
  if (!options.shownSave.empty()) {
    // The replay command works on a copy, so that playing it does not change the save it started
    // from.
    save = (fs::temp_directory_path() / "hotspring-random-start.json").string();
    script << "cp " << options.shownSave << ' ' << save << " && ";
  }
  script << options.exe << " --headless";
  if (start.stage >= 0) script << " --stage " << start.stage;
  script << " --seed " << options.seed;
  if (!save.empty()) script << " --save " << save;
  // Flushed before the play begins, so even a crash at start-up leaves the command to repeat it.
  script << " --assets " << options.assets << " --script " << options.script << " --events -\n" << std::flush;
  Play play(start, options, script);
  return play.Run();
}

PlayOutcome PlayInChild(const PlayStart& start, const RandomPlayOptions& options) {
  PlayOutcome outcome;
  int fds[2];
  if (::pipe(fds) != 0) {
    outcome.kind = PlayOutcome::Kind::Crashed;
    outcome.what = "no pipe for the play's process";
    return outcome;
  }
  // Output still buffered would be copied into the child by the fork and written a second time
  // when it exits.
  std::fflush(nullptr);
  pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    outcome.kind = PlayOutcome::Kind::Crashed;
    outcome.what = "the play's process could not start";
    return outcome;
  }
  // The child leaves through exit and never returns from here, or the caller's code would run in
  // both processes.
  if (child == 0) {
    ::close(fds[0]);
    RandomPlayResult r = PlayRandomly(start, options);
    // The report's first line holds the seconds and the taps, as in "12.500000 34"; all that
    // follows is the failure text.
    std::string report = std::to_string(r.seconds) + " " + std::to_string(r.taps) + "\n" + r.failure;
    // One write may take only part of the report, so it goes on from where the last one ended.
    for (size_t done = 0; done < report.size();) {
      ssize_t n = ::write(fds[1], report.data() + done, report.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::close(fds[1]);
    // A normal exit, so that the leak checker has its say.
    std::exit(r.failed ? 3 : 0);
  }
  ::close(fds[1]);
  std::string report;
  char buffer[4096];
  // Read to the end before waiting for the child: one with more to say than the pipe holds would
  // block in its write and never exit. The end comes only once every write end is closed, the
  // parent's own included.
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  std::istringstream in(report);
  in >> outcome.seconds >> outcome.taps;
  // The first getline takes what is left of the line with the numbers, the second everything after
  // it, so a failure text of several lines stays whole.
  std::getline(in, outcome.what);
  std::getline(in, outcome.what, '\0');
  if (WIFSIGNALED(status)) {
    outcome.kind = PlayOutcome::Kind::Crashed;
    outcome.what = std::string("the process died of signal ") + std::to_string(WTERMSIG(status)) + " (" +
                   strsignal(WTERMSIG(status)) + ")";
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
    // Exit code 3 is the child's own sign for a failed play; the text read from the pipe stays as
    // the reason.
    outcome.kind = PlayOutcome::Kind::Failed;
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    outcome.kind = PlayOutcome::Kind::Crashed;
    outcome.what = "the process ended with exit code " + std::to_string(WEXITSTATUS(status)) +
                   " (a sanitizer's report is on its standard error)";
  }
  return outcome;
}

}  // namespace app
