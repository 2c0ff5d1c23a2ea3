#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Component;

// What a suspended routine waits for; read by the scheduler after every step.
struct WaitState {
  enum class Kind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Routine };
  Kind kind = Kind::None;
  double seconds = 0;
  std::function<bool()> until;
  std::function<bool()> childDone;
};

// A timed routine: a C++20 coroutine owned by one component. Write it as a member function that
// returns Routine and co_awaits the waits below; start it with Component::StartRoutine.
class Routine {
 public:
  struct promise_type {
    WaitState wait;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  explicit operator bool() const { return static_cast<bool>(h_); }
  Handle release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

// A handle to a started routine: tells whether it still runs, stops it, and can be awaited.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::weak_ptr<Component> owner, uint64_t id) : owner_(std::move(owner)), id_(id) {}
  bool running() const;
  uint64_t id() const { return id_; }
  const std::weak_ptr<Component>& owner() const { return owner_; }
  explicit operator bool() const { return running(); }

 private:
  std::weak_ptr<Component> owner_;
  uint64_t id_ = 0;
};

namespace detail {
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(state); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Game seconds; at least one frame even for 0, resuming on the first frame whose time reached it.
// The seconds count from when the step that waits fell due (World::scheduleTime), so a frame's
// overshoot is not carried into the next wait.
inline detail::WaitAwaiter WaitSeconds(double seconds) {
  return {{WaitState::Kind::Seconds, seconds, {}, {}}};
}
// Real-time seconds, which run on while the app is paused; the routine itself resumes only once
// the app runs again.
inline detail::WaitAwaiter WaitRealSeconds(double seconds) {
  return {{WaitState::Kind::RealSeconds, seconds, {}, {}}};
}
inline detail::WaitAwaiter NextFrame() { return {{WaitState::Kind::NextFrame, 0, {}, {}}}; }
inline detail::WaitAwaiter EndOfFrame() { return {{WaitState::Kind::EndOfFrame, 0, {}, {}}}; }
// Polled once a frame, from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {{WaitState::Kind::Until, 0, std::move(condition), {}}};
}
// Waits for a nested routine (started with StartRoutine) to end.
inline detail::WaitAwaiter WaitRoutine(RoutineHandle child) {
  return {{WaitState::Kind::Routine, 0, {}, [child] { return !child.running(); }}};
}

}  // namespace engine
