#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace engine {

// The UI toolkit's tween: a component that drives one value of its object from `from` to `to` by a
// factor in [0, 1]. One per kind per object. Being enabled is being played: a tween that reaches its
// end (style Once) disables itself, and enabling a tween plays it on from its factor. It advances
// only while its object is active, in the tween phase of the frame, and first in the frame after
// the one in which its play began.
//
// Kinds derive from TweenOf<V> (tweens.hpp); a custom kind overrides OnUpdate and the two
// set-to-current operations (and calls Tweener::OnEnable if it overrides OnEnable).
class Tweener : public Component {
 public:
  enum class Style { Once, Loop, PingPong };
  enum class Direction { Reverse = -1, Forward = 1 };
  using FinishedToken = uint64_t;

  // Seconds for the factor to go from 0 to 1; may change while it runs (the rate follows at once).
  float duration = 1;
  // Seconds of play before the factor starts to move: for the first play, and again after every
  // finish, Begin and ResetToBeginning. Read when it runs, so setting it just after Begin counts.
  float delay = 0;
  Style style = Style::Once;

  Tweener();
  Tweener(const Tweener& other);

  float factor() const { return factor_; }
  Direction direction() const { return direction_; }

  // Plays towards 1 (forward) or 0 (reverse) from the current factor. Already at that end, it
  // finishes on the next update.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Back to the start of the current direction (factor 0 forward, 1 in reverse), value applied,
  // delay counted again. Does not change whether it plays.
  void ResetToBeginning();
  // Puts the factor there and applies the value, without finishing anything.
  void Sample(float factor);

  // from := the value now / to := the value now.
  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  // ---- the finished list. It runs once each time a Once tween reaches the end it plays towards,
  // after the end value is applied, from a snapshot: entries added meanwhile run next time, entries
  // removed meanwhile do not run. Entries stay across plays until removed.
  FinishedToken AddOnFinished(std::function<void()> callback);
  // Called by name when it runs (Component::Call / SendMessage); a dead target is skipped. Adding
  // the same target and name twice keeps one entry.
  FinishedToken AddOnFinished(Component* target, std::string method);
  FinishedToken AddOnFinished(GameObject* target, std::string method);
  bool RemoveOnFinished(FinishedToken token);
  bool RemoveOnFinished(const Component* target, std::string_view method);
  bool RemoveOnFinished(const GameObject* target, std::string_view method);
  // Every entry calling that method name, whatever its target. Returns how many went.
  int RemoveOnFinishedByName(std::string_view method);
  void ClearOnFinished();
  int onFinishedCount() const { return static_cast<int>(finished_.size()); }

  // The shared part of the kinds' Begin helpers: the object's tween of kind T, or a new one, with
  // from := the value now, the duration, factor 0, style Once, an empty finished list, playing
  // forward. The caller sets `to`. None for an absent object.
  template <class T>
  static T* Begin(GameObject* object, float duration) {
    if (!object || !object->alive()) return nullptr;
    T* tween = object->GetComponent<T>();
    if (!tween) tween = object->AddComponent<T>();
    static_cast<Tweener*>(tween)->Restart(duration);
    return tween;
  }

 protected:
  // Applies the value for this factor; finished is true on the update that ends a Once play.
  virtual void OnUpdate(float factor, bool finished) = 0;
  void OnEnable() override;
  void TweenStep() override;

 private:
  struct FinishedEntry {
    FinishedToken token = 0;
    std::function<void()> callback;
    Ref<Component> component;
    Ref<GameObject> object;
    bool toObject = false;
    std::string method;
    bool removed = false;
  };
  void Restart(float seconds);
  void Finish();
  FinishedToken AddEntry(FinishedEntry entry);
  void Drop(std::vector<std::shared_ptr<FinishedEntry>>::iterator it);

  float factor_ = 0;
  Direction direction_ = Direction::Forward;
  bool waiting_ = true;   // the delay of this play has not run out yet
  double waited_ = 0;     // seconds of it so far
  long long holdFrame_ = -1;  // a play that began in this frame moves from the next one
  FinishedToken nextToken_ = 0;
  std::vector<std::shared_ptr<FinishedEntry>> finished_;
};

}  // namespace engine
