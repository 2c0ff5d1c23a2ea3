#include "app/driver.hpp"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <thread>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/scenes.hpp"
#include "app/screen_dump.hpp"
#include "app/services.hpp"
#include "app/walkthrough.hpp"
#include "content/checker.hpp"
#include "content/outline.hpp"
#include "screens/gallery/gallery_content.hpp"
#include "engine/ui/ui_root.hpp"
#include "foundation/app_manager.hpp"
#include "foundation/scene_base.hpp"
#include "stage/scene_game.hpp"
#include "stage/test_stage.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/input.hpp"
#include "engine/web.hpp"
#include "engine/world.hpp"

namespace app {

const char* const kUsage =
    "usage: hotspring [--headless] [--assets DIR] [--save FILE] [--seed N] "
    "[--scene NAME | --test-stage | --stage N] [--script FILE|-] [--events FILE|-] [--ads-server URL]\n"
    "       hotspring --check-content [--assets DIR]\n"
    "       hotspring --outline TABLE [--assets DIR]\n"
    "       hotspring --walkthrough FILE [--seed N] [--assets DIR] [--test-stage]";

namespace {

bool ParseStage(const std::string& text, int& stage) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), stage);
  return ec == std::errc() && end == text.data() + text.size() && stage >= 0 && stage <= 7;
}

// Does what the stage select does, once the start-up scene has brought up the kept managers: sets
// the current stage and has the start-up loader go on to the game scene instead of the title.
class StartAtStage : public engine::Component {
 public:
  int stage = 0;
  void Start() override {
    if (auto* app = game::AppManager::instance()) app->iChallengeStgNum(stage);
    if (auto* loader = world().FindComponent<game::InitScene>()) loader->FastLoadSceneName = game::kSceneGame;
    SetEnabled(false);
  }
};

}  // namespace

bool ParseArgs(const std::vector<std::string>& args, Options& options, std::string& error) {
  options = {};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      options.headless = true;
      continue;
    }
    if (a == "--test-stage") {
      options.testStage = true;
      continue;
    }
    if (a == "--check-content") {
      options.checkContent = true;
      continue;
    }
    std::string* value = nullptr;
    std::string seed, stage;
    if (a == "--assets") value = &options.assets;
    else if (a == "--save") value = &options.save;
    else if (a == "--script") value = &options.script;
    else if (a == "--events") value = &options.events;
    else if (a == "--seed") value = &seed;
    else if (a == "--scene") value = &options.scene;
    else if (a == "--stage") value = &stage;
    else if (a == "--walkthrough") value = &options.walkthrough;
    else if (a == "--outline") value = &options.outline;
    else if (a == "--ads-server") value = &options.adsServer;
    else {
      error = "unknown option " + a;
      return false;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = a + " needs a value";
      return false;
    }
    *value = args[++i];
    if (value == &seed) {
      auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), options.seed);
      if (ec != std::errc() || end != seed.data() + seed.size()) {
        error = "--seed needs a whole number >= 0, not " + seed;
        return false;
      }
      options.seedGiven = true;
    }
    if (value == &stage && !ParseStage(stage, options.stage)) {
      error = "--stage needs a stage number from 0 to 7, not " + stage;
      return false;
    }
  }
  if (options.stage >= 0 && (options.testStage || !options.scene.empty())) {
    error = "--stage excludes --scene and --test-stage";
    return false;
  }
  if (options.testStage && !options.scene.empty()) {
    error = "--scene and --test-stage exclude each other";
    return false;
  }
  return true;
}

std::unique_ptr<engine::World> MakeWorld(const Options& options) {
  engine::WorldConfig config;
  config.assetsRoot = options.assets;
  config.savePath = options.save;
  config.seed = options.seed;
  config.headless = options.headless;
  config.deltaTime = 1.0 / 60.0;
  auto world = std::make_unique<engine::World>(config);
  game::ManagerExtras extras;
  if (options.stage >= 0) {
    extras = [stage = options.stage](engine::GameObject& managers) {
      managers.AddComponent<StartAtStage>()->stage = stage;
    };
  }
  RegisterScenes(*world, extras);
  InstallServices(*world, options);
  if (options.testStage) {
    game::PlayTestStage(*world);
  } else {
    world->LoadScene(options.scene.empty() ? kStartScene : options.scene.c_str());
  }
  return world;
}

// ---- the driver

void Driver::Run(const Script& script) {
  for (const auto& cmd : script.commands) {
    if (stopped_ || QuitRequested()) {
      stopped_ = true;
      return;
    }
    Execute(cmd);
  }
}

bool Driver::QuitRequested() const { return world_.platform().quitRequested(); }

void Driver::Step() {
  // The virtual clock outruns any server: while a request is out, a frame takes a little real
  // time so that a loopback server can answer within the request's time-out.
  if (world_.web().running() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  world_.Step();
}

void Driver::StepFrames(int frames) {
  for (int i = 0; i < frames && !QuitRequested(); ++i) Step();
}

void Driver::StepFor(double seconds) {
  // The same rule as World::RunFor, checked for a quit between frames: the platform's time, which
  // goes on while the app is paused and game time stands still.
  double end = world_.realtime() + seconds - 1e-9;
  while (world_.realtime() < end && !QuitRequested()) Step();
}

engine::GameObject* Driver::Resolve(const std::string& target) const {
  if (auto* hit = world_.Find(target)) return hit;
  engine::GameObject* found = nullptr;
  auto slash = target.find('/');
  if (slash == std::string::npos) {
    world_.ForEachObject([&](engine::GameObject& o) {
      if (!found && o.name == target) found = &o;
    });
    return found;
  }
  std::string_view first(target.data(), slash);
  for (auto* root : world_.roots()) {
    if (root->name != first) continue;
    if (auto* hit = root->Find(std::string_view(target).substr(slash + 1))) return hit;
  }
  return nullptr;
}

void Driver::ScriptError(const ScriptCommand& cmd, const std::string& error) {
  world_.events().Emit("script", {{"error", error}, {"line", cmd.line}});
}

void Driver::Execute(const ScriptCommand& cmd) {
  using K = ScriptCommand::Kind;
  switch (cmd.kind) {
    case K::Frames: StepFrames(cmd.frames); break;
    case K::Wait: StepFor(cmd.seconds); break;
    case K::Tap: PlayerTap(cmd, false); break;
    case K::DoubleTap: PlayerTap(cmd, true); break;
    case K::TapPoint: TapPoint(ScreenToWorld(cmd.x, cmd.y)); break;
    case K::DirectTap:
    case K::Swipe:
    case K::Send: {
      auto* target = Resolve(cmd.target);
      if (!target) {
        ScriptError(cmd, "no object named " + cmd.target);
        break;
      }
      if (cmd.kind == K::Send) {
        world_.SendMessage(target, cmd.method, cmd.arg);
      } else if (cmd.kind == K::DirectTap) {
        world_.input().Tap(target);
      } else {
        world_.input().Swipe(target, cmd.direction);
      }
      break;
    }
    case K::Pause: world_.Pause(true); break;
    case K::Resume: world_.Pause(false); break;
    case K::Dump: Dump(); break;
    case K::Quit: stopped_ = true; break;
  }
}

engine::Vec2 ScreenToWorld(float x, float y) {
  return {x - engine::kScreenWidth / 2.f, engine::kScreenHeight / 2.f - y};
}

engine::Rect WorldToScreen(const engine::Rect& r) {
  return {r.x + engine::kScreenWidth / 2.f, engine::kScreenHeight / 2.f - (r.y + r.h), r.w, r.h};
}

void Driver::PlayerTap(const ScriptCommand& cmd, bool twice) {
  auto* target = Resolve(cmd.target);
  if (!target) {
    ScriptError(cmd, "no object named " + cmd.target);
    return;
  }
  auto& input = world_.input();
  const engine::BoxCollider* collider = nullptr;
  for (auto* c : target->GetComponents<engine::BoxCollider>())
    if (!collider && c->enabled()) collider = c;
  // A hidden object, or one without a collider, is nowhere a finger could reach: the attempt is
  // logged against it and nothing takes the tap.
  if (!collider || !target->activeInHierarchy()) {
    input.Tap(target);
    return;
  }
  engine::Rect r = collider->worldRect();
  engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  if (!twice) {
    TapPoint(centre);
    return;
  }
  // As the input reads two quick taps: the second, on the same object, is also a double tap.
  auto* first = input.HitTest(centre);
  bool delivered = input.Tap(first);
  auto* second = input.HitTest(centre);
  if (input.Tap(second) && delivered && second == first) input.DoubleTap(second);
}

void Driver::TapPoint(engine::Vec2 point) { world_.input().TapAt(point); }

void Driver::Dump() { world_.events().Emit("screen", ScreenDump(world_)); }

// ---- the program

namespace {

// Read with read(), which turns a failing read into a bad stream; a stream iterator would throw
// from the file buffer instead (a folder opens, and fails only once read).
bool ReadStream(std::istream& in, std::string& text) {
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) text.append(buffer, static_cast<size_t>(in.gcount()));
  return !in.bad();
}

bool ReadAll(const std::string& path, std::istream& in, std::string& text) {
  if (path == "-") return ReadStream(in, text);
  std::ifstream file(path, std::ios::binary);
  return file && ReadStream(file, text);
}

// A path argument must be of the kind it names: a folder given for a file (or a file for a
// folder) is a bad argument, told before anything runs, not a failure met later.
bool CheckPaths(const Options& options, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  auto isFolder = [&](const std::string& path) { return fs::is_directory(path, ec); };
  for (auto [flag, path] : {std::pair{"--script", &options.script}, std::pair{"--walkthrough", &options.walkthrough},
                            std::pair{"--events", &options.events}, std::pair{"--save", &options.save}}) {
    if (path->empty() || *path == "-" || !isFolder(*path)) continue;
    error = std::string(flag) + " needs a file, not the folder " + *path;
    return false;
  }
  // The save is read and replaced whole: a pipe or a device can be neither.
  if (!options.save.empty() && fs::exists(options.save, ec) && !fs::is_regular_file(options.save, ec)) {
    error = "--save needs a regular file; " + options.save + " is not one";
    return false;
  }
  if (!options.assets.empty() && !isFolder(options.assets)) {
    error = "--assets needs a folder; " + options.assets + (fs::exists(options.assets, ec) ? " is not one" : " does not exist");
    return false;
  }
  return true;
}

// What the checker and the outline read: the world with every scene's templates and stage
// scripts, and the sources beside it (the scripts' opened indices, the rooms' layouts, the
// gallery's stories).
template <class Use>
int WithContentSources(const Options& options, std::ostream& err, Use use) {
  engine::WorldConfig config;
  config.assetsRoot = options.assets;
  config.headless = true;
  engine::World world(config);
  // Without the tables there is nothing to prove, and every name the scripts open would dangle.
  std::filesystem::path root = world.resources().root();
  std::error_code ec;
  if (!std::filesystem::is_directory(root / "CsvJP", ec)) {
    err << "hotspring: no tables to check: " << root.string()
        << (std::filesystem::is_directory(root, ec) ? " has no CsvJP folder" : " is not a folder") << '\n';
    return 2;
  }
  RegisterScenes(world);
  game::ContentSources sources{world.resources().root(), game::OpenedIndices(), game::TablesNotYetWritten(), {},
                               game::RoomLayouts()};
  // The gallery's story players, built where nothing starts them.
  engine::GameObject* stories = world.CreateObject("ContentCheckStories");
  stories->SetActive(false);
  game::AddGalleryStories(sources, *stories);
  return use(world, sources);
}

int CheckContentCommand(const Options& options, std::ostream& out, std::ostream& err) {
  return WithContentSources(options, err, [&](engine::World& world, const game::ContentSources& sources) {
    auto report = game::CheckContent(world, sources);
    for (const auto& line : report.notes) out << line << '\n';
    for (const auto& line : report.findings) out << line << '\n';
    if (report.findings.empty())
      out << "checked " << report.tables << " tables, " << report.rows << " rows: clean\n";
    return report.findings.empty() ? 0 : 1;
  });
}

int OutlineCommand(const Options& options, std::ostream& out, std::ostream& err) {
  return WithContentSources(options, err, [&](engine::World&, const game::ContentSources& sources) {
    std::string error;
    if (game::OutlineTable(sources, options.outline, out, error)) return 0;
    err << "hotspring: " << error << '\n';
    return 1;
  });
}

}  // namespace

int RunApp(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           const WindowRunner& window) {
  Options options;
  std::string error;
  if (!ParseArgs(args, options, error)) {
    err << "hotspring: " << error << '\n' << kUsage << '\n';
    return 2;
  }
  if (!CheckPaths(options, error)) {
    err << "hotspring: " << error << '\n';
    return 2;
  }
  if (options.checkContent) return CheckContentCommand(options, out, err);
  if (!options.outline.empty()) return OutlineCommand(options, out, err);
  if (!options.walkthrough.empty()) return RunWalkthrough(options, out, err);
  if (!options.headless) {
    if (!window) {
      err << "hotspring: this build has no window; run it with --headless\n";
      return 2;
    }
    if (!options.script.empty()) {
      err << "hotspring: --script needs --headless\n";
      return 2;
    }
  }

  Script script;
  if (!options.script.empty()) {
    std::string text;
    std::string shown = options.script == "-" ? "<stdin>" : options.script;
    if (!ReadAll(options.script, in, text)) {
      err << "hotspring: cannot read the script " << shown << '\n';
      return 2;
    }
    ScriptError bad;
    if (!ParseScript(text, script, bad)) {
      err << "hotspring: " << shown << ':' << bad.line << ": " << bad.message << '\n';
      return 2;
    }
  }

  std::ofstream eventsFile;
  // Headless, the event log is the run's output; in the window only a player who asks for it
  // gets it, or their terminal fills with a line every banner rotation.
  std::ostream* events = options.headless || !options.events.empty() ? &out : nullptr;
  if (!options.events.empty() && options.events != "-") {
    eventsFile.open(options.events, std::ios::binary | std::ios::trunc);
    if (!eventsFile) {
      err << "hotspring: cannot write the event log " << options.events << '\n';
      return 2;
    }
    events = &eventsFile;
  }

  auto world = MakeWorld(options);
  if (!options.scene.empty() && !world->HasScene(options.scene)) {
    err << "hotspring: no scene named " << options.scene << "\n";
    return 2;
  }
  world->events().SetKeep(false);
  world->events().SetSink(events);
  world->log().SetEcho(&err);

  int code = 0;
  if (options.headless) {
    world->Step();  // the start-up scene is in place before the first line runs
    Driver driver(*world);
    driver.Run(script);
  } else {
    code = window(*world);
  }
  // Whatever ended the run (the script, "quit", the platform, a closed window), what the game
  // left unsaved is written before the world goes.
  world->prefs().SavePending();
  if (events) events->flush();
  // The world still writes while it goes (destroy hooks may log).
  world.reset();
  if (events) events->flush();
  return code;
}

}  // namespace app
