#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/arg.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"

namespace engine {

class AudioManager;
class PrefStore;
class WebClient;
class Platform;
class Resources;
class UIInput;

struct WorldConfig {
  std::string assetsRoot;     // empty: $HOTSPRING_ASSETS or the source tree's assets/
  std::string savePath;       // empty: the user's data folder; headless, kept in memory only
  std::string dataFolder;     // persistent data; empty: beside the save file
  std::string cacheFolder;    // temporary cache; empty: under the system temp folder
  uint64_t seed = 1;
  double deltaTime = 1.0 / 60.0;
  bool headless = true;
};

// A reference to an object template, as an editor-set field holds it.
struct TemplateRef {
  std::string path;
  explicit operator bool() const { return !path.empty(); }
};

// The engine: objects, scenes, templates, the frame loop and the services. One frame, in order:
//   1. time advances; pending Starts run
//   2. input (queued pointer events) and web requests are pumped
//   3. Update of every active, enabled, started component
//   4. routine steps (at most one resume each)
//   5. delayed calls that are due, in the order they were scheduled
//   6. tweens advance and fire their finished callbacks
//   7. routines waiting for the end of the frame
//   8. destroyed objects and components are detached, OnDestroy runs, memory goes
//   9. a requested scene load takes effect
// While the app is paused (see Pause) a frame is the platform's alone: real time, input and web
// requests go on, and so do the components that keep platform time; nothing else of the list.
class World {
 public:
  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that game code runs in (the last one created and not yet gone).
  static World* Current();

  const WorldConfig& config() const { return config_; }

  // ---- objects
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Owned by the engine: runs even when the caller has forgotten the object.
  void Destroy(GameObject* object, double seconds);
  void DontDestroyOnLoad(GameObject* object);
  // Live roots in creation order.
  std::vector<GameObject*> roots() const;
  // The first live active object by name, or by slash path from a root ("UI Root/Camera").
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  // Depth-first, scene order; every live object (active or not) when includeInactive.
  void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = true) const;
  template <class T>
  T* FindComponent() const {
    T* found = nullptr;
    ForEachObject([&](GameObject& o) {
      if (!found && o.activeInHierarchy())
        if (auto* c = o.GetComponent<T>(); c && c->enabled()) found = c;
    }, false);
    return found;
  }

  // ---- messages: every live, enabled component of the target with that method, in order.
  // With requireReceiver and none found, one error line.
  bool SendMessage(GameObject* target, std::string_view method, const Arg& arg = {},
                   bool requireReceiver = true);

  // ---- scenes
  using SceneBuilder = std::function<void(World&)>;
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Takes effect at the end of this frame; a second request while one is pending is ignored.
  bool LoadScene(std::string_view name);
  bool loadPending() const { return !pendingScene_.empty(); }
  const std::string& sceneName() const { return sceneName_; }

  // ---- templates
  using TemplateBuilder = std::function<void(GameObject& root)>;
  void RegisterTemplate(std::string path, TemplateBuilder builder);
  bool HasTemplate(std::string_view path) const;
  // At the root with the template's own transform; none (and a log line) for a missing path.
  GameObject* Instantiate(std::string_view path);
  GameObject* Instantiate(const TemplateRef& ref) { return Instantiate(ref.path); }
  // A deep copy of a live object, components and their fields included, at the root.
  GameObject* Instantiate(GameObject& original);
  // Under the parent at local position 0, no rotation, unit scale, the parent's layer.
  GameObject* AddChild(GameObject* parent, std::string_view path);
  GameObject* AddChild(GameObject* parent, const TemplateRef& ref) { return AddChild(parent, ref.path); }

  // ---- time
  void Step();
  void Step(double dt);
  void RunFrames(int frames);
  // Steps frames of the default delta until at least this much real time has passed: through a
  // pause as well, in which game time stands still.
  void RunFor(double seconds);
  // Game time: what the game's waits, delayed calls, tweens and updates go by. It stands still
  // while the app is paused.
  double time() const { return time_; }
  // The platform's clock: it runs on through a pause.
  double realtime() const { return realtime_; }
  // The game time this frame added (0 in a paused frame).
  double deltaTime() const { return dt_; }
  long long frame() const { return frame_; }
  void SetDeltaTime(double dt) { config_.deltaTime = dt; }
  // The moment that a wait or a delayed call made now counts from. A routine step after a wait of
  // more than 0 s, or a delayed call made with a delay, runs on the first frame at or past its due
  // time; inside it this is the due time, so that the frame's overshoot is not added to the next
  // wait and a chain of waits keeps its beat whatever the frame times. Anywhere else (a 0 only asks
  // for the next frame or pass) it is time(), or realtime() for the real-time waits.
  double scheduleTime() const { return dueTime_ ? *dueTime_ : time_; }
  double scheduleRealtime() const { return dueRealtime_ ? *dueRealtime_ : realtime_; }

  // The app goes to the background (true) or comes back, as the phone reports it: delivers the
  // hook to every live component, and a pause then saves the preferences left unsaved. While
  // another screen covers the app (SetCovered) the game is paused already and hears nothing of it.
  //
  // From a pause to its resume game time stands still: no start, update, routine, delayed call,
  // tween, timed destroy or scene load runs, and taps reach nothing. A pause that comes in the
  // middle of a frame stops the rest of that frame; a resume takes effect with the next frame.
  void Pause(bool paused);
  // Another app's screen over this one (an advert network's full-screen view) comes up or goes.
  // To the game it is a pause and then a resume, unless the app is in the background anyway.
  void SetCovered(bool covered);
  bool paused() const { return background_ || covered_; }

  // ---- services
  Random& random() { return *random_; }
  void SetRandom(std::unique_ptr<Random> random) { random_ = std::move(random); }
  // A separate source for visual noise (shakes), so that it never uses up the game's draws.
  Random& effectsRandom() { return *effectsRandom_; }
  void SetEffectsRandom(std::unique_ptr<Random> random) { effectsRandom_ = std::move(random); }
  EventLog& events() { return events_; }
  DebugLog& log() { return log_; }
  Resources& resources() { return *resources_; }
  AudioManager& audio() { return *audio_; }
  PrefStore& prefs() { return *prefs_; }
  WebClient& web() { return *web_; }
  Platform& platform() { return *platform_; }
  UIInput& input() { return *input_; }

  // ---- internals for GameObject / Component
  // While a builder runs, wakes are held back so editor-set fields are in place first.
  struct Construction {
    explicit Construction(World& w);
    ~Construction();
    World& world;
  };
  void QueueWake(Component* c);
  void QueueStart(Component* c);
  uint64_t NextSeq() { return ++seq_; }
  void WakeComponent(Component* c);
  // Something that the frame's lists depend on changed (components, parents, activity,
  // destruction); they are rebuilt when the next phase begins.
  void MarkTreeChanged() { phasesDirty_ = true; }

 private:
  friend class GameObject;
  void RunStarts();
  void RunUpdates();
  void RunRoutines(bool endOfFrame);
  void RunDelayedCalls();
  void RunTweens();
  void RunDestroys();
  void RunSceneLoad();
  void RunTimedDestroys();
  void FlushWakes();
  void DeliverPause(bool paused);
  std::vector<std::shared_ptr<Component>> LiveComponents(bool activeOnly) const;
  void RefreshPhases();
  void ClearPhases();
  // Depth first in scene order on the given stack, skipping what is destroyed. Each object's
  // children are taken just after its visit, as they stand then; a visit returning false skips
  // them.
  template <class F>
  void WalkTree(std::vector<GameObject*>& stack, F&& visit) const;
  GameObject* Build(std::string_view path, const TemplateBuilder& builder);
  std::shared_ptr<GameObject> CloneTree(GameObject& original, GameObject* parent);

  WorldConfig config_;
  EventLog events_;
  DebugLog log_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Random> effectsRandom_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<AudioManager> audio_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<WebClient> web_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<UIInput> input_;

  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<std::shared_ptr<GameObject>> dying_;
  std::vector<std::shared_ptr<Component>> dyingComponents_;
  struct TimedDestroy {
    std::weak_ptr<GameObject> object;
    double due;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<std::weak_ptr<Component>> pendingStarts_;
  std::vector<std::weak_ptr<Component>> pendingWakes_;
  int construction_ = 0;

  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::string sceneName_;
  std::string pendingScene_;

  // The frame's lists, in scene order: what each phase walks. A phase works on the list as it was
  // when the phase began (a change meanwhile only marks it), and checks each entry again before
  // it calls it. The entries are never freed while listed: memory goes only in RunDestroys, which
  // empties the lists first.
  std::vector<Component*> updateList_;     // with an Update, on active objects
  std::vector<Component*> scheduledList_;  // with routines or delayed calls, active or not
  std::vector<Component*> tweenList_;      // tween steppers, on active objects
  bool phasesDirty_ = true;
  std::vector<GameObject*> walkStack_;
  struct DueCall {
    Component* owner;
    uint64_t seq;
  };
  std::vector<DueCall> dueCalls_;

  double time_ = 0, realtime_ = 0, dt_ = 0;
  // Set while a routine step or a delayed call that fell due before this frame's time runs.
  std::optional<double> dueTime_, dueRealtime_;
  bool background_ = false, covered_ = false;
  long long frame_ = 0;
  uint64_t seq_ = 0;
  bool inDelayedPass_ = false;
};

// Shorthand for game code that runs inside the world.
inline World& TheWorld() { return *World::Current(); }

}  // namespace engine
