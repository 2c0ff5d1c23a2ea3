#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/arg.hpp"
#include "engine/methods.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"

namespace engine {

class GameObject;
class World;

namespace detail {
struct RoutineRec {
  uint64_t id = 0;
  std::string name;
  Routine::Handle handle;
  WaitState::Kind kind = WaitState::Kind::None;
  double due = 0;             // for the seconds waits
  bool timed = false;         // a seconds wait of more than 0 (a 0 only asks for the next frame)
  long long since = 0;        // frame of the last resume (or of the start)
  bool running = false;       // inside a resume now
  bool finished = false;
};
struct DelayedCall {
  std::string method;
  double due = 0;
  double interval = -1;  // < 0: once
  bool timed = false;    // the due time is a delay past the asking (not 0: "the next pass")
  uint64_t seq = 0;
};
// False only for a kind that plainly inherits the empty Update, so that it stays off the world's
// update list. An Update the check cannot see (not public, overloaded) counts as one.
template <class T>
constexpr bool kHasUpdate = !requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
}  // namespace detail

// A behaviour attached to a scene object. Lifecycle, in order:
//   Awake     inside instantiate / AddComponent (or when the object is first activated);
//   Start     once, after the creating code returned, before the first Update;
//   Update    every frame while the object is active and the component enabled;
//   OnDestroy at the end of the frame in which it or its object was destroyed.
// OnApplicationPause reaches every live component. Routines and delayed calls belong to the
// component and end with it; deactivating the object does not stop them. While the app is paused
// none of this runs, except the Update of a component that keeps platform time.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  // Copies (for cloning live objects) take the fields, never the running state.
  Component(const Component& other)
      : std::enable_shared_from_this<Component>(),
        enabled_(other.enabled_),
        updates_(other.updates_),
        tweenStep_(other.tweenStep_),
        platformTime_(other.platformTime_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject* gameObject() const { return owner_; }
  World& world() const;
  // Not removed, and its object not destroyed.
  bool alive() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }

  // The methods this class lets data reach by name (see MethodTable).
  virtual const MethodTable& Methods() const;
  // Calls a method of this component by name now. False when it has none of that name and kind.
  bool Call(std::string_view method, const Arg& arg = {});

  // Timed routines. The first step runs inside the start call.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  RoutineHandle StartRoutine(std::string_view method, const Arg& arg = {});
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutine(std::string_view name);  // every routine of that name on this component
  void StopAllRoutines();

  // Delayed calls by method name, resolved when they fire.
  void Invoke(std::string_view method, double seconds);
  void InvokeRepeating(std::string_view method, double seconds, double rate);
  bool IsInvoking(std::string_view method) const;
  void CancelInvoke(std::string_view method);
  void CancelInvoke();

  template <class T = Component>
  Ref<T> ref() {
    return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
  }

 protected:
  // Tweens and other per-frame animators advance in their own phase, after routines and delayed
  // calls; they opt in here.
  void WantTweenStep();
  virtual void TweenStep() {}
  // For a service of the platform (an advert network's SDK), which goes on while the app is
  // paused: its Update runs in every frame, paused or not, and it keeps its time by
  // world().realtime().
  void KeepPlatformTime() { platformTime_ = true; }

 private:
  friend class World;
  friend class GameObject;
  friend class RoutineHandle;
  void ResumeRoutine(detail::RoutineRec& rec);
  void Reap();
  // Joins the world's list of components that have routines or delayed calls to look at.
  void Scheduled();

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool updates_ = true;    // has an Update of its own (see AddComponent)
  bool scheduled_ = false; // has had a routine or a delayed call
  bool awoken_ = false;
  bool started_ = false;
  bool removed_ = false;
  bool tweenStep_ = false;
  bool platformTime_ = false;
  bool enabledCalled_ = false;  // OnEnable has run and OnDisable not since
  std::vector<std::unique_ptr<detail::RoutineRec>> routines_;
  std::vector<detail::DelayedCall> invokes_;
  std::shared_ptr<Component> (*cloner_)(const Component&) = nullptr;
};

}  // namespace engine
