/*
 * Runs a component's enable callbacks, its calls by name, its coroutines and its list of delayed
 * calls. A started coroutine runs at once up to its first suspension, and its wait is then stored
 * in its record as a due time. Stopping only marks a record finished; Reap destroys the coroutine
 * frame later, so a routine can stop itself or its siblings from inside its own body.
 */
#include "engine/component.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "engine/world.hpp"

namespace engine {

Component::~Component() {
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
}

World& Component::world() const { return owner_->world(); }

bool Component::alive() const { return !removed_ && owner_ && owner_->alive(); }

bool Component::isActiveAndEnabled() const { return alive() && enabled_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!alive() || !awoken_ || !owner_->activeInHierarchy()) return;
  // enabledCalled_ keeps OnEnable and OnDisable strictly paired. It changes before the callback,
  // so a callback that calls SetEnabled again sees the new state.
  if (enabled && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnable();
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

void Component::WantTweenStep() {
  tweenStep_ = true;
  if (owner_) world().MarkTreeChanged();
}

void Component::Scheduled() {
  if (scheduled_) return;
  scheduled_ = true;
  world().MarkTreeChanged();
}

const MethodTable& Component::Methods() const {
  static const MethodTable none;
  return none;
}

// The lookup uses both the name and the kind of the argument, so a text argument does not reach an
// entry for an int. True means an entry was found; a routine entry may still be suspended by then.
bool Component::Call(std::string_view method, const Arg& arg) {
  if (!alive()) return false;
  const auto* entry = Methods().Find(method, KindOf(arg));
  if (!entry) return false;
  if (entry->call) {
    entry->call(*this, arg);
  } else if (entry->routine) {
    StartRoutine(entry->routine(*this, arg), std::string(method));
  }
  return true;
}

// ---- routines

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  // From here on the raw handle is owned by this function, then by the record, so the early exit
  // for a dead component has to destroy it.
  auto handle = routine.release();
  if (!handle) return {};
  if (!alive()) {
    handle.destroy();
    return {};
  }
  auto rec = std::make_unique<detail::RoutineRec>();
  rec->id = world().NextSeq();
  rec->name = std::move(name);
  rec->handle = handle;
  // The record sits behind a unique_ptr, so this pointer stays valid when the resumed body starts
  // more routines and the vector grows.
  auto* raw = rec.get();
  routines_.push_back(std::move(rec));
  Scheduled();
  RoutineHandle result(weak_from_this(), raw->id);
  ResumeRoutine(*raw);
  return result;
}

RoutineHandle Component::StartRoutine(std::string_view method, const Arg& arg) {
  const auto* entry = Methods().Find(method, KindOf(arg));
  if (!entry || !entry->routine) {
    world().log().Warning("no routine named " + std::string(method));
    return {};
  }
  return StartRoutine(entry->routine(*this, arg), std::string(method));
}

void Component::ResumeRoutine(detail::RoutineRec& rec) {
  // The running flag blocks re-entry: resuming a coroutine that is not suspended is undefined
  // behaviour.
  if (rec.finished || rec.running) return;
  rec.running = true;
  rec.since = world().frame();
  rec.handle.resume();
  rec.running = false;
  if (rec.handle.done()) rec.finished = true;
  // Also true when the body stopped itself before suspending; its last wait is then ignored.
  if (rec.finished) return;
  auto& wait = rec.handle.promise().wait;
  rec.kind = wait.kind;
  if (wait.kind == WaitState::Kind::Seconds) rec.due = world().scheduleTime() + wait.seconds;
  if (wait.kind == WaitState::Kind::RealSeconds) rec.due = world().scheduleRealtime() + wait.seconds;
  rec.timed = wait.seconds > 0;
}

void Component::StopRoutine(const RoutineHandle& handle) {
  // Handles of other components, and empty ones, are ignored.
  if (handle.owner().lock().get() != this) return;
  for (auto& r : routines_)
    if (r->id == handle.id()) r->finished = true;
}

void Component::StopRoutine(std::string_view name) {
  for (auto& r : routines_)
    if (r->name == name) r->finished = true;
}

void Component::StopAllRoutines() {
  for (auto& r : routines_) r->finished = true;
}

void Component::Reap() {
  std::erase_if(routines_, [](const std::unique_ptr<detail::RoutineRec>& r) {
    // A stopped routine that is still executing is kept until a later pass, since its frame is in
    // use.
    if (!r->finished || r->running) return false;
    r->handle.destroy();
    return true;
  });
}

bool RoutineHandle::running() const {
  auto owner = owner_.lock();
  if (!owner || !owner->alive()) return false;
  for (auto& r : owner->routines_)
    if (r->id == id_) return !r->finished;
  return false;
}

// ---- delayed calls

void Component::Invoke(std::string_view method, double seconds) { InvokeRepeating(method, seconds, -1); }

// A negative delay counts as 0: at schedule time 5, a delay of 2 is due at 7 and one of -3 at 5.
// Invoke passes a rate of -1 for a single call. The name is not checked here, and repeated
// requests for one method are stored side by side.
void Component::InvokeRepeating(std::string_view method, double seconds, double rate) {
  if (!alive()) return;
  invokes_.push_back(
      {std::string(method), world().scheduleTime() + std::max(0.0, seconds), rate, seconds > 0, world().NextSeq()});
  Scheduled();
}

bool Component::IsInvoking(std::string_view method) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& c) { return c.method == method; });
}

void Component::CancelInvoke(std::string_view method) {
  std::erase_if(invokes_, [&](const auto& c) { return c.method == method; });
}

void Component::CancelInvoke() { invokes_.clear(); }

}  // namespace engine
