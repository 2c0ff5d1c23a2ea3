/*
 * Moves a factor between 0 and 1 over frame time, passes it to OnUpdate and tells listeners when a
 * one-time run ends. Play, ResetToBeginning and Restart prepare the state; TweenStep waits until
 * the frame in holdFrame_ has passed, spends the delay, advances the factor and wraps or ends it
 * by style. Only Style::Once reaches Finish, which walks a snapshot of shared entries, so
 * callbacks may add and remove listeners.
 */
#include "engine/tween/tweener.hpp"

#include <algorithm>
#include <cmath>

#include "engine/world.hpp"

namespace engine {

namespace {
// Float steps such as 0.1 / 0.3 do not add up to exactly 1; the end counts as reached this close.
constexpr float kEndEps = 1e-5f;
}  // namespace

Tweener::Tweener() { WantTweenStep(); }

// Progress and direction are copied, but the delay state and holdFrame_ are not. nextToken_ comes
// along because the copied entries keep their tokens, which a new one must not repeat.
Tweener::Tweener(const Tweener& other)
    : Component(other),
      duration(other.duration),
      delay(other.delay),
      style(other.style),
      factor_(other.factor_),
      direction_(other.direction_),
      nextToken_(other.nextToken_) {
  WantTweenStep();
  // Own entries: removing one from the copy must not touch the original's list.
  for (auto& e : other.finished_)
    if (!e->removed) finished_.push_back(std::make_shared<FinishedEntry>(*e));
}

// Enabled in frame 10, the tween first moves in frame 11, as TweenStep skips the held frame.
void Tweener::OnEnable() { holdFrame_ = world().frame(); }

void Tweener::Play(bool forward) {
  if (!alive()) return;
  // factor_ is left alone, so a reversal half way runs back from there. After a finished forward
  // run it is 1, and Play(true) ends again on its first step past the delay unless
  // ResetToBeginning comes first.
  direction_ = forward ? Direction::Forward : Direction::Reverse;
  if (!enabled()) {
    holdFrame_ = world().frame();
    SetEnabled(true);
  }
}

void Tweener::ResetToBeginning() {
  if (!alive()) return;
  factor_ = direction_ == Direction::Forward ? 0.f : 1.f;
  waiting_ = true;
  waited_ = 0;
  holdFrame_ = world().frame();
  OnUpdate(factor_, false);
}

void Tweener::Sample(float factor) {
  factor_ = std::clamp(factor, 0.f, 1.f);
  OnUpdate(factor_, false);
}

void Tweener::Restart(float seconds) {
  SetStartToCurrentValue();
  duration = seconds;
  factor_ = 0;
  direction_ = Direction::Forward;
  style = Style::Once;
  // Listeners of the former run are dropped, so add new ones after Restart. delay is kept and
  // waited out again.
  ClearOnFinished();
  waiting_ = true;
  waited_ = 0;
  holdFrame_ = world().frame();
  SetEnabled(true);
}

void Tweener::TweenStep() {
  if (holdFrame_ == world().frame()) return;
  double dt = world().deltaTime();
  if (waiting_) {
    waited_ += dt;
    if (waited_ + 1e-9 < delay) return;
    // Time beyond the delay counts for the tween: with delay 0.5, 0.48 already waited and a frame
    // of 0.1, 0.08 is left to move with.
    dt = std::max(0.0, waited_ - delay);
    waiting_ = false;
  }
  const float sign = direction_ == Direction::Forward ? 1.f : -1.f;
  // Without a duration the step is 2, which crosses the whole range from either end, so a Once
  // tween ends in one step.
  const float step = duration > 0 ? static_cast<float>(dt / duration) : 2.f;
  factor_ += sign * step;

  switch (style) {
    case Style::Once:
      if (direction_ == Direction::Forward ? factor_ >= 1 - kEndEps : factor_ <= kEndEps) {
        factor_ = direction_ == Direction::Forward ? 1.f : 0.f;
        OnUpdate(factor_, true);
        Finish();
        return;
      }
      break;
    case Style::Loop:
      // 1.25 becomes 0.25 and -0.25 becomes 0.75, so both directions wrap.
      if (factor_ > 1 || factor_ < 0) factor_ -= std::floor(factor_);
      break;
    case Style::PingPong:
      if (factor_ > 1) {
        // The overshoot is reflected: 1.2 comes back as 0.8, heading down. The clamp below catches
        // longer steps, such as 2.5, which reflects to -0.5.
        factor_ = 2 - factor_;
        direction_ = Direction::Reverse;
      } else if (factor_ < 0) {
        factor_ = -factor_;
        direction_ = Direction::Forward;
      }
      factor_ = std::clamp(factor_, 0.f, 1.f);
      break;
  }
  OnUpdate(factor_, false);
}

void Tweener::Finish() {
  // Stop first, so a callback can play the tween again; the next play waits its delay again.
  SetEnabled(false);
  waiting_ = true;
  waited_ = 0;
  if (finished_.empty()) return;
  // Keeps this tween (and so the entries' owner) in memory while callbacks may destroy it.
  auto self = shared_from_this();
  // The copy shares the entries, so a removal made by a callback shows in removed, while an entry
  // added meanwhile waits for the next finish.
  const auto snapshot = finished_;
  for (const auto& e : snapshot) {
    if (!alive()) return;
    if (e->removed) continue;
    if (e->callback) {
      e->callback();
    } else if (e->toObject) {
      if (auto* o = e->object.get()) world().SendMessage(o, e->method, {}, false);
    } else if (auto* c = e->component.get()) {
      c->Call(e->method);
    }
  }
}

Tweener::FinishedToken Tweener::AddEntry(FinishedEntry entry) {
  entry.token = ++nextToken_;
  finished_.push_back(std::make_shared<FinishedEntry>(std::move(entry)));
  return finished_.back()->token;
}

Tweener::FinishedToken Tweener::AddOnFinished(std::function<void()> callback) {
  if (!callback) return 0;
  FinishedEntry e;
  e.callback = std::move(callback);
  return AddEntry(std::move(e));
}

Tweener::FinishedToken Tweener::AddOnFinished(Component* target, std::string method) {
  if (!target || method.empty()) return 0;
  // A target and method pair is listed once; adding it again returns the token it already has.
  for (auto& e : finished_)
    if (!e->callback && !e->toObject && e->component.same(target) && e->method == method) return e->token;
  FinishedEntry e;
  e.component = Ref<Component>(target);
  e.method = std::move(method);
  return AddEntry(std::move(e));
}

Tweener::FinishedToken Tweener::AddOnFinished(GameObject* target, std::string method) {
  if (!target || method.empty()) return 0;
  for (auto& e : finished_)
    if (e->toObject && e->object.same(target) && e->method == method) return e->token;
  FinishedEntry e;
  e.toObject = true;
  e.object = Ref<GameObject>(target);
  e.method = std::move(method);
  return AddEntry(std::move(e));
}

void Tweener::Drop(std::vector<std::shared_ptr<FinishedEntry>>::iterator it) {
  (*it)->removed = true;
  // The entry is flagged as well as erased, because a Finish under way still holds it in its
  // snapshot.
  finished_.erase(it);
}

bool Tweener::RemoveOnFinished(FinishedToken token) {
  auto it = std::find_if(finished_.begin(), finished_.end(), [&](auto& e) { return e->token == token; });
  if (it == finished_.end()) return false;
  Drop(it);
  return true;
}

bool Tweener::RemoveOnFinished(const Component* target, std::string_view method) {
  auto it = std::find_if(finished_.begin(), finished_.end(), [&](auto& e) {
    return !e->callback && !e->toObject && e->component.same(target) && e->method == method;
  });
  if (it == finished_.end()) return false;
  Drop(it);
  return true;
}

bool Tweener::RemoveOnFinished(const GameObject* target, std::string_view method) {
  auto it = std::find_if(finished_.begin(), finished_.end(), [&](auto& e) {
    return e->toObject && e->object.same(target) && e->method == method;
  });
  if (it == finished_.end()) return false;
  Drop(it);
  return true;
}

// Matches component and object entries alike; those that hold a function stay.
int Tweener::RemoveOnFinishedByName(std::string_view method) {
  int removed = 0;
  for (auto& e : finished_)
    if (!e->callback && e->method == method) {
      e->removed = true;
      ++removed;
    }
  std::erase_if(finished_, [](auto& e) { return e->removed; });
  return removed;
}

void Tweener::ClearOnFinished() {
  for (auto& e : finished_) e->removed = true;
  finished_.clear();
}

}  // namespace engine
