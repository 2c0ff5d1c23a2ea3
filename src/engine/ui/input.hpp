#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/arg.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/ui/event_list.hpp"

namespace engine {

class World;

// The tap area of an object. Without a size of its own it takes the size of the widget on its
// object (none: empty). Disabling it stops taps on the object.
class BoxCollider : public Component {
 public:
  void SetSize(Vec2 size) { size_ = size; }
  Vec2 size() const;
  // Centred on the object, scaled by its world scale.
  Rect worldRect() const;

 private:
  std::optional<Vec2> size_;
};

// The tap handlers of one object. Each handler gets the tapped object. While this component is
// disabled its handlers do not run.
class UIEventListener : public Component {
 public:
  // The object's listener, added when it has none; none for an absent object.
  static UIEventListener* Get(GameObject* object);

  EventList onClick;
  EventList onDoubleClick;
};

// A button whose taps raise an event list bound in data.
class UIButton : public Component {
 public:
  EventList onClick;
  const MethodTable& Methods() const override;

 private:
  void OnClick();
};

// The game's handle on the UI input switch (world.input()). Enabling it turns input on and
// disabling it turns input off. Being destroyed or deactivated with its scene leaves the switch
// alone, so a transition that turned input off is not undone by the old scene going, and the
// new scene's camera turns it on when it wakes.
class UICamera : public Component {
 public:
  // Also writes the switch when the component is already in that state (last writer wins).
  void SetEnabled(bool enabled);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// Marks a subtree on its way out (a view in its closing fade): while this component is enabled,
// a tap on its object or anything under it is refused ("closing"). Its colliders still cover
// what lies beneath, so a tap meant for the view on its way out starts nothing else either.
class NoTaps : public Component {
 public:
  // Marks the object (on) or takes an earlier mark away (off); nothing for an absent object.
  static void Set(GameObject* object, bool on);
  // Whether the object or one of its parents carries an enabled mark.
  static bool Covers(const GameObject& object);
};

// Sends each recognised swipe as the message "OnSwipe" (a SwipeGesture) to its receiver, or to
// its own object when it names none.
class SwipeRecognizer : public Component {
 public:
  Ref<GameObject> receiver;
};

// "up", "upright", "right", "downright", "down", "downleft", "left", "upleft".
const char* SwipeDirectionName(SwipeDirection direction);
// Accepts the names above in any case, with or without '-' or '_' ("up-right").
std::optional<SwipeDirection> ParseSwipeDirection(std::string_view name);
// The nearest of the 8 directions to a drag (y up).
SwipeDirection DirectionOf(Vec2 drag);

// UI input: one switch for all taps and swipes (a plain bool, the last writer wins), taps on an
// object or at a point, swipes, and the pointer events of a window backend.
//
// A tap reaches an object only while the app is not paused and the switch is on, the object is
// live and active in the hierarchy, no NoTaps mark covers it and it has an enabled collider;
// alpha plays no part. A tap at a point goes to the single topmost collider there by draw order
// (panel depth, then the depth of the widget on the collider's object, 0 without one, then tree
// order); nothing bubbles up to parents. A delivered tap runs the object's listener handlers
// (onClick) and then sends "OnClick" to its components.
// Every attempt is logged as a "tap" event with "delivered" or "why" not.
class UIInput {
 public:
  explicit UIInput(World& world);

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // True when the tap was delivered.
  bool Tap(GameObject* object);
  bool TapAt(Vec2 point);
  // Runs onDoubleClick and sends "OnDoubleClick", under the tap rules.
  bool DoubleTap(GameObject* object);
  // The start object is the object given or the one under the point, under the tap rules (none
  // when it does not qualify). Delivered to every active SwipeRecognizer; none while input is off
  // or the app paused.
  bool Swipe(GameObject* start, SwipeDirection direction);
  bool Swipe(Vec2 start, SwipeDirection direction);

  // The object a tap at this point would go to (the switch aside); none when no collider is there.
  GameObject* HitTest(Vec2 point) const;
  // The same for many points at once, in one walk of the world.
  std::vector<GameObject*> HitTest(const std::vector<Vec2>& points) const;
  // Why a tap on this object would not reach it now: "paused" (the app is), "input off",
  // "inactive", "closing", "no collider", "destroyed", "nothing there"; empty when it would.
  std::string WhyNot(const GameObject* object) const;

  // Pointer events from a window backend, in world units; handled in Frame(). A press released
  // within swipeThreshold of where it began (and within tapMaxSeconds) is a tap at the press
  // point; a second tap on the same object within doubleTapSeconds is also a double tap. A
  // drag further than swipeThreshold is a swipe from the press point.
  void QueuePointerDown(Vec2 point);
  void QueuePointerUp(Vec2 point);
  void Frame();

  float swipeThreshold = 40;
  double tapMaxSeconds = 1.0;
  double doubleTapSeconds = 0.35;

 private:
  struct PointerEvent {
    bool down;
    Vec2 point;
    double time;
  };
  // The tap rules; "" when they let a tap through.
  const char* Check(const GameObject* object, bool withSwitch) const;
  void Emit(std::string_view ev, const GameObject* object, std::string_view why, bool isDouble) const;

  World& world_;
  bool enabled_ = true;
  std::vector<PointerEvent> queue_;
  std::optional<PointerEvent> press_;
  Ref<GameObject> lastTap_;
  double lastTapTime_ = -1e9;
};

}  // namespace engine
