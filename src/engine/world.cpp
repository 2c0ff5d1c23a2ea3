/*
 * Runs a tree of objects and components one frame at a time. Step advances the clocks, then takes
 * each phase in a fixed order, over component lists rebuilt from the tree only after something
 * marked it changed. Game code may create, destroy, cancel or request a scene from inside a phase:
 * destruction is only marked and queued, wakes and starts go through weak queues, and the real
 * removal waits for RunDestroys. That is why plain pointers can be used while a phase runs. Scenes
 * and templates are builder functions run under a Construction guard, which holds back wakes until
 * the new objects are complete.
 */
#include "engine/world.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/audio.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/resources.hpp"
#include "engine/ui/input.hpp"
#include "engine/web.hpp"

namespace engine {

namespace {
// Set by the constructor and again by Step and the destructor, so with several worlds the hooks
// that run find their own one through Current().
World* g_current = nullptr;
// Waits are often given as floats (0.1f is 0.100000001): a microsecond of slack keeps them exact.
constexpr double kEps = 1e-6;

// A non-empty environment variable wins, then the path fixed at build time, then a folder relative
// to the working directory. A variable set to nothing counts as unset.
std::string DefaultAssets() {
  if (const char* env = std::getenv("HOTSPRING_ASSETS"); env && *env) return env;
#ifdef HOTSPRING_ASSETS_DIR
  return HOTSPRING_ASSETS_DIR;
#else
  return "assets";
#endif
}

// Calls each entry of a phase's list in order. In a big scene every component and object is a cache
// miss of its own, so the next few are asked for from memory while this one runs.
template <class F>
void WalkList(const std::vector<Component*>& list, F&& call) {
  constexpr size_t kAhead = 8;
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) {
      const char* next = reinterpret_cast<const char*>(list[i + kAhead]);
      __builtin_prefetch(next);
      __builtin_prefetch(next + 64);
    }
    // Reading gameObject() touches the component itself, so this looks only 4 ahead, at an entry
    // whose own memory was asked for four rounds earlier. At i = 0 entry 8 is requested, and at i
    // = 4 its object is.
    if (i + kAhead / 2 < n) __builtin_prefetch(list[i + kAhead / 2]->gameObject());
    call(*list[i]);
  }
}

// "UI/Panel" gives "Panel", and a path without a slash comes back whole.
std::string LastSegment(std::string_view path) {
  auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

World::World(WorldConfig config) : config_(std::move(config)), log_(events_) {
  if (config_.assetsRoot.empty()) config_.assetsRoot = DefaultAssets();
  events_.SetClock([this] { return std::pair<long long, double>{frame_, time_}; });
  g_current = this;
  // From here on each service is handed a world whose later services are still null pointers, so a
  // service's constructor can use only what is built above it.
  random_ = std::make_unique<SeededRandom>(config_.seed);
  // The xor makes the second seed differ from the first while both still follow from the one
  // configured seed.
  effectsRandom_ = std::make_unique<SeededRandom>(config_.seed ^ 0x5EEDull);
  resources_ = std::make_unique<Resources>(*this, config_.assetsRoot);
  audio_ = std::make_unique<AudioManager>(*this);
  // A headless run without a save file must not read or write the player's real save data.
  std::string save = config_.savePath;
  if (save.empty() && !config_.headless) save = PrefStore::DefaultPath();
  prefs_ = std::make_unique<PrefStore>(*this, save);
  web_ = std::make_unique<WebClient>(*this);
  platform_ = std::make_unique<Platform>(*this);
  input_ = std::make_unique<UIInput>(*this);
}

World::~World() {
  g_current = this;
  // The hooks run here, in the destructor's body, because the services are still there for them to
  // use; the members go only afterwards.
  for (auto* r : roots()) Destroy(r);
  RunDestroys();
  roots_.clear();
  if (g_current == this) g_current = nullptr;
}

World* World::Current() { return g_current; }

// ---- objects

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  // The parent's child list, or roots_, becomes the owner and the caller gets a borrowed pointer.
  // A null or dead parent is no error: the object becomes a root.
  auto obj = std::make_shared<GameObject>(*this, std::move(name));
  GameObject* raw = obj.get();
  if (parent && parent->alive()) {
    obj->parent_ = parent;
    obj->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(obj));
  } else {
    roots_.push_back(std::move(obj));
  }
  return raw;
}

// Only marks and queues. The object stays in the tree, skipped by walks, until RunDestroys, and
// the shared pointer in dying_ keeps it valid for code still holding a plain one. Null or an
// object already marked does nothing.
void World::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  object->MarkDestroyed();
  dying_.push_back(object->shared_from_this());
  MarkTreeChanged();
}

void World::Destroy(Component* component) {
  if (!component || !component->alive()) return;
  component->removed_ = true;
  dyingComponents_.push_back(component->shared_from_this());
  MarkTreeChanged();
}

void World::Destroy(GameObject* object, double seconds) {
  if (!object || object->destroyed_) return;
  // The weak pointer lets the object go earlier by other means. Counting from scheduleTime() keeps
  // the beat: in a step due at 2.00 but run at 2.01, a delay of 0.5 falls due at 2.50.
  timedDestroys_.push_back({object->weak_from_this(), scheduleTime() + seconds});
}

void World::DontDestroyOnLoad(GameObject* object) {
  // The mark goes on the root because RunSceneLoad looks at roots only, so keeping a child keeps
  // its whole tree.
  if (object && object->alive()) object->root()->kept_ = true;
}

// The result is a snapshot, so a caller may destroy or create roots while looping over it.
std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_)
    if (!r->destroyed_) out.push_back(r.get());
  return out;
}

template <class F>
void World::WalkTree(std::vector<GameObject*>& stack, F&& visit) const {
  stack.clear();
  // Pushed in reverse so that the first root is popped first. With roots A (children B, C) and D
  // the stack holds D, A; after A come C, B on top of D, and the order is A, B, C, D.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
    if (!(*it)->destroyed_) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject& o = *stack.back();
    stack.pop_back();
    // Checked again on popping, as an earlier visit may have destroyed an object already on the
    // stack.
    if (o.destroyed_ || !visit(o)) continue;
    for (auto it = o.children_.rbegin(); it != o.children_.rend(); ++it)
      if (!(*it)->destroyed_) stack.push_back(it->get());
  }
}

void World::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
  // A stack of its own: a visit may walk again.
  std::vector<GameObject*> stack;
  WalkTree(stack, [&](GameObject& o) {
    // Looking at the object's own flag is enough: a false return prunes the subtree, so an object
    // is reached only when everything above it is active.
    if (!includeInactive && !o.active_) return false;
    visit(o);
    return true;
  });
}

GameObject* World::Find(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return nullptr;
  if (nameOrPath.find('/') != std::string_view::npos) {
    auto slash = nameOrPath.find('/');
    auto first = nameOrPath.substr(0, slash);
    // Several roots may share a name, so a miss or an inactive hit under one goes on to the next.
    for (auto* r : roots()) {
      if (r->name != first) continue;
      auto* hit = r->Find(nameOrPath.substr(slash + 1));
      if (hit && hit->activeInHierarchy()) return hit;
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& o) {
    // The walk cannot stop early, so the guard keeps the first match in scene order, and a lookup
    // costs a pass over the active tree even when the match comes first.
    if (!found && o.name == nameOrPath) found = &o;
  }, false);
  return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& o) {
    if (!found && o.tag == tag) found = &o;
  }, false);
  return found;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  ForEachObject([&](GameObject& o) {
    if (o.tag == tag) out.push_back(&o);
  }, false);
  return out;
}

bool World::SendMessage(GameObject* target, std::string_view method, const Arg& arg, bool requireReceiver) {
  bool received = false;
  if (target && target->alive()) {
    for (auto* c : target->components()) {
      if (!c->alive() || !c->enabled()) continue;
      if (c->Call(method, arg)) received = true;
    }
  }
  if (!received && requireReceiver)
    log_.Error("SendMessage " + std::string(method) + " has no receiver!");
  return received;
}

// ---- wakes and starts

World::Construction::Construction(World& w) : world(w) { ++world.construction_; }

// The counter lets builders nest: a template that instantiates another goes 1, 2, 1, 0, and only
// the outermost guard wakes the lot.
World::Construction::~Construction() {
  if (--world.construction_ == 0) world.FlushWakes();
}

void World::QueueWake(Component* c) {
  if (construction_ > 0) {
    pendingWakes_.push_back(c->weak_from_this());
  } else {
    WakeComponent(c);
  }
}

void World::FlushWakes() {
  while (!pendingWakes_.empty()) {
    // Taken into a local batch because an Awake may build something itself, and the end of that
    // construction flushes again while this loop is running. A component on an inactive object is
    // dropped here and needs a new wake later.
    auto batch = std::move(pendingWakes_);
    pendingWakes_.clear();
    for (auto& w : batch)
      if (auto c = w.lock(); c && c->alive() && c->owner_->activeInHierarchy()) WakeComponent(c.get());
  }
}

void World::WakeComponent(Component* c) {
  if (c->awoken_ || !c->alive()) return;
  // Set before the call, so that an Awake which leads back here does not run twice.
  c->awoken_ = true;
  c->Awake();
  QueueStart(c);
  // Everything is tested again because Awake may have destroyed, disabled or deactivated its own
  // component. enabledCalled_ records that OnEnable ran, which RunDestroys needs to pair it with
  // OnDisable.
  if (c->alive() && c->enabled_ && !c->enabledCalled_ && c->owner_->activeInHierarchy()) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

void World::QueueStart(Component* c) { pendingStarts_.push_back(c->weak_from_this()); }

// Repeats so that a component created in a Start gets its own Start in the same frame. Disabled or
// inactive ones wait for a later call, and a round that starts nothing ends the loop, which would
// otherwise spin on them forever.
void World::RunStarts() {
  bool progressed = true;
  while (progressed && !pendingStarts_.empty()) {
    progressed = false;
    auto batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    std::vector<std::weak_ptr<Component>> waiting;
    for (auto& w : batch) {
      auto c = w.lock();
      if (!c || !c->alive() || c->started_) continue;
      if (!c->enabled_ || !c->owner_->activeInHierarchy()) {
        waiting.push_back(w);
        continue;
      }
      c->started_ = true;
      c->Start();
      progressed = true;
    }
    // Put in front of what the Starts have just queued, so older components keep their place.
    pendingStarts_.insert(pendingStarts_.begin(), waiting.begin(), waiting.end());
  }
}

// ---- the frame

std::vector<std::shared_ptr<Component>> World::LiveComponents(bool activeOnly) const {
  // Shared pointers, so that a hook which destroys components cannot free one that the caller has
  // yet to reach.
  std::vector<std::shared_ptr<Component>> out;
  ForEachObject([&](GameObject& o) {
    for (auto& c : o.components_)
      if (!c->removed_) out.push_back(c);
  }, !activeOnly);
  return out;
}

void World::RefreshPhases() {
  if (!phasesDirty_) return;
  phasesDirty_ = false;
  updateList_.clear();
  scheduledList_.clear();
  tweenList_.clear();
  WalkTree(walkStack_, [this](GameObject& o) {
    const bool active = o.activeInHierarchy_;
    for (auto& c : o.components_) {
      if (c->removed_) continue;
      // Taken before the activity test: routines and delayed calls go on while their object is
      // inactive, updates and tweens do not.
      if (c->scheduled_) scheduledList_.push_back(c.get());
      if (!active) continue;
      if (c->updates_) updateList_.push_back(c.get());
      if (c->tweenStep_) tweenList_.push_back(c.get());
    }
    return true;
  });
}

void World::ClearPhases() {
  updateList_.clear();
  scheduledList_.clear();
  tweenList_.clear();
  phasesDirty_ = true;
}

void World::Step() { Step(config_.deltaTime); }

void World::Step(double dt) {
  g_current = this;
  ++frame_;
  realtime_ += dt;
  // A frame that begins paused belongs to the platform alone, and a pause that comes during a
  // frame (an advert taking the screen) ends the game's part of it.
  const bool begunPaused = paused();
  // Asked anew before each phase. begunPaused keeps a resume in mid-frame from starting the later
  // phases of a frame whose earlier ones were skipped.
  auto game = [&] { return !begunPaused && !paused(); };
  dt_ = begunPaused ? 0 : dt;
  time_ += dt_;
  if (game()) RunStarts();
  input_->Frame();
  web_->Frame();
  // Not gated like its neighbours, since components on platform time update through a pause;
  // RunUpdates sorts out the others itself. RunDestroys is ungated too, so what they destroy still
  // goes.
  RunUpdates();
  if (game()) RunRoutines(false);
  if (game()) RunDelayedCalls();
  if (game()) RunTweens();
  if (game()) audio_->Frame();
  if (game()) RunRoutines(true);
  if (game()) RunTimedDestroys();
  RunDestroys();
  if (game()) RunSceneLoad();
}

void World::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void World::RunFor(double seconds) {
  // The slack stops rounding from adding a frame: 0.1 s at 1/60 is 6 steps even if the sum lands a
  // hair below 0.1. For 0 seconds no frame runs.
  double end = realtime_ + seconds - kEps;
  while (realtime_ < end) Step();
}

void World::RunUpdates() {
  RefreshPhases();
  WalkList(updateList_, [this](Component& c) {
    // Tested per entry, so a pause raised by one Update already holds back the ones after it.
    if (!c.platformTime_ && paused()) return;
    if (c.alive() && c.started_ && c.enabled_ && c.owner_->activeInHierarchy()) c.Update();
  });
}

void World::RunRoutines(bool endOfFrame) {
  RefreshPhases();
  for (auto* c : scheduledList_) {
    if (c->routines_.empty()) continue;
    // By index with the size read each time, because a resumed routine may start another on the
    // same component and grow the vector.
    for (size_t i = 0; i < c->routines_.size(); ++i) {
      if (!c->alive()) break;
      auto& rec = *c->routines_[i];
      if (rec.finished || rec.running) continue;
      using K = WaitState::Kind;
      bool ready = false;
      if (endOfFrame) {
        // No test of since here: a routine that reaches this wait in the frame's first pass
        // resumes in its last one.
        ready = rec.kind == K::EndOfFrame;
      } else if (rec.since < frame_) {
        const auto& wait = rec.handle.promise().wait;
        switch (rec.kind) {
          case K::Seconds: ready = time_ + kEps >= rec.due; break;
          case K::RealSeconds: ready = realtime_ + kEps >= rec.due; break;
          case K::Until: ready = !wait.until || wait.until(); break;
          case K::Routine: ready = !wait.childDone || wait.childDone(); break;
          case K::EndOfFrame: break;
          case K::NextFrame:
          case K::None: ready = true; break;
        }
      }
      if (!ready) continue;
      // A step that runs late schedules from when it fell due.
      auto savedTime = dueTime_, savedRealtime = dueRealtime_;
      // A wait due at 1.00 that resumes at 1.01 sets 1.00 as the base, so a following wait of 0.5
      // ends at 1.50, not 1.51. Only the clock of the finished wait is moved back.
      if (rec.timed && rec.kind == K::Seconds && time_ - rec.due > kEps) dueTime_ = rec.due;
      if (rec.timed && rec.kind == K::RealSeconds && realtime_ - rec.due > kEps) dueRealtime_ = rec.due;
      c->ResumeRoutine(rec);
      dueTime_ = savedTime;
      dueRealtime_ = savedRealtime;
    }
    c->Reap();
  }
}

void World::RunDelayedCalls() {
  RefreshPhases();
  auto& due = dueCalls_;
  due.clear();
  uint64_t passStart = seq_;
  // Calls are noted by owner and number, not by pointer, since running one may add or cancel
  // others and shift the vectors. Calls made during the pass are not in the list and wait for the
  // next one.
  for (auto* c : scheduledList_)
    for (auto& call : c->invokes_)
      if (call.seq <= passStart && call.due <= time_ + kEps) due.push_back({c, call.seq});
  // Numbers are drawn from one counter for the whole world, so sorting by them gives scheduling
  // order across components.
  std::sort(due.begin(), due.end(), [](const DueCall& a, const DueCall& b) { return a.seq < b.seq; });
  for (const auto& d : due) {
    auto& calls = d.owner->invokes_;
    auto it = std::find_if(calls.begin(), calls.end(), [&](auto& x) { return x.seq == d.seq; });
    if (it == calls.end() || !d.owner->alive()) continue;  // cancelled meanwhile
    // Copied out because the entry may be erased below, or moved by what the call does.
    std::string method = it->method;
    const double fellDue = it->due;
    const bool late = it->timed && time_ - fellDue > kEps;
    // A negative interval means a single call, erased before it runs. A repeating one is
    // rescheduled first, so that the method can cancel it. With interval 0.1, due at 1.0 and run
    // at 1.5, it is next due at 1.1: it runs once a pass and catches up over later frames.
    if (it->interval >= 0) {
      // From the frame's time when on time, so that float rates do not build up into a late frame.
      it->due = (late ? fellDue : time_) + std::max(it->interval, 1e-6);
      it->timed = it->interval > 0;
      // The new number puts the repeat behind calls scheduled before this moment.
      it->seq = NextSeq();
    } else {
      calls.erase(it);
    }
    // A call that runs late schedules from when it fell due, as a routine step does.
    auto saved = dueTime_;
    if (late) dueTime_ = fellDue;
    d.owner->Call(method);
    dueTime_ = saved;
  }
}

void World::RunTweens() {
  RefreshPhases();
  WalkList(tweenList_, [](Component& c) {
    // Unlike an update, a tween does not need Start to have run.
    if (c.alive() && c.enabled_ && c.owner_->activeInHierarchy()) c.TweenStep();
  });
}

void World::RunTimedDestroys() {
  auto list = std::move(timedDestroys_);
  timedDestroys_.clear();
  for (auto& t : list) {
    auto o = t.object.lock();
    if (!o || o->destroyed_) continue;
    if (t.due <= time_ + kEps) {
      Destroy(o.get());
    } else {
      timedDestroys_.push_back(t);
    }
  }
}

void World::RunDestroys() {
  // OnDisable comes before OnDestroy and only where OnEnable was delivered. A component that never
  // woke gets neither.
  auto finish = [](Component& c) {
    if (c.enabledCalled_) {
      c.enabledCalled_ = false;
      c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
  };
  // The lists hold plain pointers to what is about to go.
  if (!dying_.empty() || !dyingComponents_.empty()) ClearPhases();
  // Hooks may destroy more, so this goes on until both queues stay empty. Each batch is moved out
  // first, which leaves the queues free to take new entries.
  while (!dying_.empty() || !dyingComponents_.empty()) {
    auto comps = std::move(dyingComponents_);
    dyingComponents_.clear();
    for (auto& c : comps) {
      finish(*c);
      std::erase(c->owner_->components_, c);
    }
    auto objs = std::move(dying_);
    dying_.clear();
    for (auto& o : objs) {
      o->DetachFromParent();
      o->RefreshActive();
      std::function<void(GameObject&)> walk = [&](GameObject& g) {
        // Walks copies, as hooks may change the lists. Components already marked removed are
        // skipped because their hooks come through dyingComponents_. A parent's components finish
        // before its children's.
        for (auto& c : std::vector<std::shared_ptr<Component>>(g.components_))
          if (!c->removed_) {
            c->removed_ = true;
            finish(*c);
          }
        for (auto& ch : std::vector<std::shared_ptr<GameObject>>(g.children_)) walk(*ch);
      };
      walk(*o);
    }
  }
}

// ---- scenes

void World::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool World::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

// The name is checked now because RunSceneLoad uses the lookup's result without a test; a
// registered scene must therefore stay registered. The pending name is also the flag, so it cannot
// be empty.
bool World::LoadScene(std::string_view name) {
  if (!pendingScene_.empty()) {
    log_.Warning("scene load ignored, " + pendingScene_ + " is already pending: " + std::string(name));
    return false;
  }
  if (!HasScene(name)) {
    log_.Error("no scene named " + std::string(name));
    return false;
  }
  pendingScene_ = std::string(name);
  return true;
}

void World::RunSceneLoad() {
  if (pendingScene_.empty()) return;
  std::string name = std::move(pendingScene_);
  // Cleared before any hook or builder runs, so that either may request the next scene, which then
  // loads at the end of a later frame.
  pendingScene_.clear();
  for (auto* r : roots())
    if (!r->kept_) Destroy(r);
  // The old scene's OnDestroy hooks finish before the builder creates anything, so old and new
  // objects do not meet.
  RunDestroys();
  sceneName_ = name;
  events_.Emit("scene", {{"name", name}});
  // A scene starts with input on, as under a fresh UI camera; one built switched off turns it off.
  input_->SetEnabled(true);
  // A copy, so that the builder stays whole even if its scene is registered again while it runs.
  auto builder = scenes_.find(name)->second;
  {
    // The block ends before RunStarts on purpose: closing it runs the wakes, and those queue the
    // Starts.
    Construction building(*this);
    builder(*this);
  }
  RunStarts();
}

// ---- templates

void World::RegisterTemplate(std::string path, TemplateBuilder builder) { templates_[std::move(path)] = std::move(builder); }

bool World::HasTemplate(std::string_view path) const { return templates_.find(path) != templates_.end(); }

GameObject* World::Build(std::string_view path, const TemplateBuilder& builder) {
  GameObject* root = CreateObject(LastSegment(path));
  builder(*root);
  // Added after the builder, which sees the plain name: "UI/Panel" is built as "Panel" and ends as
  // "Panel(Clone)".
  root->name += "(Clone)";
  return root;
}

GameObject* World::Instantiate(std::string_view path) {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    log_.Error("template not found: " + std::string(path));
    return nullptr;
  }
  auto builder = it->second;
  // The guard closes after Build but before the caller has the result, so Awake has already run on
  // active objects unless an outer construction is open.
  Construction building(*this);
  return Build(path, builder);
}

GameObject* World::AddChild(GameObject* parent, std::string_view path) {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    log_.Error("template not found: " + std::string(path));
    return nullptr;
  }
  // Checked before building, so a failed call leaves no stray object at the root.
  if (!parent || !parent->alive()) {
    log_.Error("AddChild without a live parent: " + std::string(path));
    return nullptr;
  }
  auto builder = it->second;
  Construction building(*this);
  GameObject* obj = Build(path, builder);
  obj->SetParent(parent, false);
  obj->localPosition = {};
  obj->localEulerAngles = {};
  obj->localScale = {1, 1, 1};
  // Set on the template's root alone; this does not touch the layers of its children.
  obj->layer = parent->layer;
  return obj;
}

// Copies depth first and leaves linking the result to the caller. It must run under a
// Construction, or components would wake before the tree is complete. A component without a cloner
// is left out with a warning and the rest is still copied.
std::shared_ptr<GameObject> World::CloneTree(GameObject& original, GameObject* parent) {
  auto copy = std::make_shared<GameObject>(*this, original.name);
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->localPosition = original.localPosition;
  copy->localScale = original.localScale;
  copy->localEulerAngles = original.localEulerAngles;
  copy->active_ = original.active_;
  copy->parent_ = parent;
  copy->RefreshActive();
  for (auto& c : original.components_) {
    if (c->removed_) continue;
    if (!c->cloner_) {
      log_.Warning("component cannot be copied on " + original.name);
      continue;
    }
    copy->Attach(c->cloner_(*c));
  }
  for (auto* ch : original.children()) copy->children_.push_back(CloneTree(*ch, copy.get()));
  return copy;
}

GameObject* World::Instantiate(GameObject& original) {
  if (!original.alive()) return nullptr;
  Construction building(*this);
  auto copy = CloneTree(original, nullptr);
  copy->name = original.name + "(Clone)";
  // The copy has no parent, so the original's world values become its local ones: local 2 under an
  // unscaled, unrotated parent at 10 gives 12. Only the z rotation is converted.
  copy->localPosition = original.worldPosition();
  copy->localScale = original.lossyScale();
  copy->localEulerAngles.z = original.worldRotationZ();
  GameObject* raw = copy.get();
  roots_.push_back(std::move(copy));
  return raw;
}

// ---- pause

void World::Pause(bool paused) {
  // Stored before the delivery, so hooks that ask paused() get the new state.
  background_ = paused;
  // Under another screen the game was paused when it came, and stays so until it goes.
  if (!covered_) DeliverPause(paused);
}

// The two flags overlap into one pause for the game. Covered, then background, then uncovered,
// then foreground delivers a pause at the first step and a resume at the last, with nothing
// between.
void World::SetCovered(bool covered) {
  if (covered_ == covered) return;
  covered_ = covered;
  if (!background_) DeliverPause(covered);
}

void World::DeliverPause(bool paused) {
  events_.Emit(paused ? "pause" : "resume");
  // Inactive objects are included. The check in the loop passes over components that an earlier
  // hook destroyed.
  for (auto& c : LiveComponents(false))
    if (c->alive()) c->OnApplicationPause(paused);
  // As a phone's store does: what the game left unsaved reaches the file before the app may die.
  if (paused) prefs_->SavePending();
}

}  // namespace engine
