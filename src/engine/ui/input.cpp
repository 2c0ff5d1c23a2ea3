/*
 * Turns queued pointer events and direct calls into taps, double taps and swipes on the world's
 * objects. Frame sorts each press and release by distance and time and passes the result to Tap,
 * DoubleTap or Swipe, with HitTest finding the object under a point. Taps must pass the rules in
 * Check and are logged before their handlers and messages run. The on/off switch lives in the
 * world's UIInput and is written by UICamera, while colliders and NoTaps marks are looked up
 * afresh for each attempt.
 */
#include "engine/ui/input.hpp"

#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

#include "engine/game_object.hpp"
#include "engine/world.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

// ---- BoxCollider

Vec2 BoxCollider::size() const {
  // A size that was set wins even if it is zero. The widget is read on each call, so resizing it
  // changes the tap area at once.
  if (size_) return *size_;
  if (auto* w = gameObject() ? gameObject()->GetComponent<Widget>() : nullptr) return {w->width, w->height};
  return {};
}

Rect BoxCollider::worldRect() const {
  Vec3 p = gameObject()->worldPosition();
  Vec3 s = gameObject()->lossyScale();
  Vec2 sz = size();
  // The absolute value keeps mirrored objects tappable. Size 100 by 40 at (10, 0) with scale (-2,
  // 1) gives w 200 and h 40, so the rectangle starts at (-90, -20).
  float w = std::fabs(sz.x * s.x), h = std::fabs(sz.y * s.y);
  return {p.x - w / 2, p.y - h / 2, w, h};
}

// ---- UIEventListener, UIButton

UIEventListener* UIEventListener::Get(GameObject* object) {
  if (!object || !object->alive()) return nullptr;
  if (auto* l = object->GetComponent<UIEventListener>()) return l;
  return object->AddComponent<UIEventListener>();
}

const MethodTable& UIButton::Methods() const {
  // Built on the first call and shared by all buttons. The name must stay equal to the message
  // that UIInput::Tap sends, or taps no longer reach the button.
  static const MethodTable table = [] {
    MethodTable t;
    t.Add("OnClick", &UIButton::OnClick);
    return t;
  }();
  return table;
}

void UIButton::OnClick() { onClick.Raise(gameObject()); }

// ---- UICamera

void UICamera::SetEnabled(bool enabled) {
  Component::SetEnabled(enabled);
  if (alive()) world().input().SetEnabled(enabled);
}

void UICamera::Awake() {
  // Only the disabled case is handled here; switching input on is left to OnEnable.
  if (!enabled()) world().input().SetEnabled(false);
}

void UICamera::OnEnable() { world().input().SetEnabled(true); }

void UICamera::OnDisable() {
  // Only a real switch-off: destruction and deactivation also come through here.
  if (!enabled()) world().input().SetEnabled(false);
}

// ---- NoTaps

void NoTaps::Set(GameObject* object, bool on) {
  if (!object || !object->alive()) return;
  auto* mark = object->GetComponent<NoTaps>();
  // Switching off never creates a mark, and an existing one is disabled rather than removed, so a
  // later call finds it and enables it again.
  if (on && !mark) mark = object->AddComponent<NoTaps>();
  if (mark) mark->SetEnabled(on);
}

bool NoTaps::Covers(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (auto* mark : o->GetComponents<NoTaps>())
      if (mark->enabled()) return true;
  return false;
}

// ---- swipe directions

namespace {
// The order is relied on in both directions: the index is the enum value, and DirectionOf numbers
// its sectors the same way, clockwise from up. Reordering one without the others mislabels swipes.
constexpr const char* kDirectionNames[] = {"up", "upright", "right", "downright",
                                           "down", "downleft", "left", "upleft"};
}

const char* SwipeDirectionName(SwipeDirection direction) {
  return kDirectionNames[static_cast<int>(direction)];
}

std::optional<SwipeDirection> ParseSwipeDirection(std::string_view name) {
  std::string key;
  // Separators are dropped wherever they stand, so "Up-Right" becomes "upright" and matches index
  // 1. The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char c : name)
    if (c != '-' && c != '_') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (int i = 0; i < 8; ++i)
    if (key == kDirectionNames[i]) return static_cast<SwipeDirection>(i);
  return std::nullopt;
}

SwipeDirection DirectionOf(Vec2 drag) {
  // Clockwise from up, in 45-degree sectors centred on each direction.
  double degrees = std::atan2(drag.x, drag.y) * 180.0 / std::numbers::pi;
  // With x passed first, atan2 gives 0 for up and grows clockwise, but the left half comes out
  // negative. A drag of (-10, 10) gives -45, which becomes 315 and lands in sector 7, "upleft".
  if (degrees < 0) degrees += 360;
  // The half-sector shift centres each direction, and the remainder folds the last stretch back to
  // up: 350 gives 372.5 / 45, floored to 8, then 0.
  int sector = static_cast<int>(std::floor((degrees + 22.5) / 45.0)) % 8;
  return static_cast<SwipeDirection>(sector);
}

// ---- UIInput

UIInput::UIInput(World& world) : world_(world) {}

namespace {
bool HasEnabledCollider(const GameObject& o) {
  for (auto* c : o.GetComponents<BoxCollider>())
    if (c->enabled()) return true;
  return false;
}

std::string PathOf(const GameObject* o) { return o ? o->path() : std::string(); }
}  // namespace

std::string UIInput::WhyNot(const GameObject* object) const { return Check(object, true); }

// The first rule that fails names the reason, so the order decides what the log shows; the null
// and alive tests must precede those that use the object. Swipe passes false for withSwitch to
// judge the start object alone.
const char* UIInput::Check(const GameObject* object, bool withSwitch) const {
  if (!object) return "nothing there";
  if (!object->alive()) return "destroyed";
  // A paused app is in the background or under a full-screen advert: no finger reaches it.
  if (withSwitch && world_.paused()) return "paused";
  if (withSwitch && !enabled_) return "input off";
  if (!object->activeInHierarchy()) return "inactive";
  if (NoTaps::Covers(*object)) return "closing";
  if (!HasEnabledCollider(*object)) return "no collider";
  return "";
}

GameObject* UIInput::HitTest(Vec2 point) const { return HitTest(std::vector<Vec2>{point}).front(); }

std::vector<GameObject*> UIInput::HitTest(const std::vector<Vec2>& points) const {
  struct Key {
    int panel, depth, order;
  };
  std::vector<GameObject*> best(points.size(), nullptr);
  // An entry here means something only once best at the same index is set.
  std::vector<Key> bestKey(points.size());
  int order = 0;
  // Live objects that are active in the hierarchy, in tree order.
  world_.ForEachObject([&](GameObject& o) {
    ++order;
    auto colliders = o.GetComponents<BoxCollider>();
    if (colliders.empty()) return;
    // Filled on the first point that hits and reused for the rest, so the panel and widget lookups
    // are skipped for objects that no point touches.
    std::optional<Key> key;
    for (size_t i = 0; i < points.size(); ++i) {
      bool hit = false;
      for (auto* c : colliders)
        if (c->enabled() && c->worldRect().Contains(points[i])) hit = true;
      if (!hit) continue;
      if (!key) {
        auto* panel = o.GetComponentInParent<Panel>();
        auto* widget = o.GetComponent<Widget>();
        key = Key{panel ? panel->depth : 0, widget ? widget->depth : 0, order};
      }
      const Key& b = bestKey[i];
      // Compared field by field: panel 1 with depth 0 beats panel 0 with depth 50. The order value
      // is unique to each object, so there are no ties and the later object in the tree wins.
      if (!best[i] || std::tie(key->panel, key->depth, key->order) > std::tie(b.panel, b.depth, b.order)) {
        best[i] = &o;
        bestKey[i] = *key;
      }
    }
  }, false);
  return best;
}

void UIInput::Emit(std::string_view ev, const GameObject* object, std::string_view why, bool isDouble) const {
  nlohmann::json fields = {{"object", PathOf(object)}};
  if (isDouble) fields["double"] = true;
  if (why.empty()) {
    fields["delivered"] = true;
  } else {
    fields["why"] = std::string(why);
  }
  world_.events().Emit(ev, std::move(fields));
}

bool UIInput::Tap(GameObject* object) {
  std::string why = WhyNot(object);
  // Logged before the handlers run, so this event comes ahead of any they emit themselves.
  Emit("tap", object, why, false);
  if (!why.empty()) return false;
  // Handlers run on a snapshot of the listeners; one may destroy the object, and the rest of
  // this tap still runs (nothing new reaches a dead object).
  for (auto* l : object->GetComponents<UIEventListener>())
    if (l->enabled()) l->onClick.Raise(object);
  world_.SendMessage(object, "OnClick", {}, false);
  return true;
}

bool UIInput::TapAt(Vec2 point) { return Tap(HitTest(point)); }

bool UIInput::DoubleTap(GameObject* object) {
  std::string why = WhyNot(object);
  Emit("tap", object, why, true);
  if (!why.empty()) return false;
  for (auto* l : object->GetComponents<UIEventListener>())
    if (l->enabled()) l->onDoubleClick.Raise(object);
  world_.SendMessage(object, "OnDoubleClick", {}, false);
  return true;
}

bool UIInput::Swipe(GameObject* start, SwipeDirection direction) {
  // A non-empty reason only clears the start object; the swipe itself goes on and recognizers get
  // a gesture without a target.
  GameObject* target = *Check(start, false) ? nullptr : start;
  nlohmann::json fields = {{"object", PathOf(target)}, {"direction", SwipeDirectionName(direction)}};
  if (world_.paused() || !enabled_) {
    fields["why"] = world_.paused() ? "paused" : "input off";
    world_.events().Emit("swipe", std::move(fields));
    return false;
  }
  // Collected before anything is sent, so handlers do not change the world in the middle of the
  // walk. Holding Refs lets the loop below skip a receiver that an earlier handler destroyed.
  std::vector<Ref<GameObject>> receivers;
  world_.ForEachObject([&](GameObject& o) {
    for (auto* r : o.GetComponents<SwipeRecognizer>())
      if (r->enabled()) receivers.push_back(r->receiver ? r->receiver : o.ref());
  }, false);
  if (receivers.empty()) {
    fields["why"] = "no recognizer";
    world_.events().Emit("swipe", std::move(fields));
    return false;
  }
  fields["delivered"] = true;
  world_.events().Emit("swipe", std::move(fields));
  SwipeGesture gesture{direction, Ref<GameObject>(target)};
  for (auto& r : receivers)
    if (auto* o = r.get()) world_.SendMessage(o, "OnSwipe", gesture);
  return true;
}

bool UIInput::Swipe(Vec2 start, SwipeDirection direction) { return Swipe(HitTest(start), direction); }

// Stamped on arrival rather than in Frame, so a slow frame does not lengthen a press.
void UIInput::QueuePointerDown(Vec2 point) { queue_.push_back({true, point, world_.realtime()}); }

void UIInput::QueuePointerUp(Vec2 point) { queue_.push_back({false, point, world_.realtime()}); }

void UIInput::Frame() {
  // Taken out first, so events that handlers queue meanwhile wait for the next Frame and cannot
  // disturb this loop.
  auto events = std::move(queue_);
  queue_.clear();
  for (const auto& e : events) {
    if (e.down) {
      // Kept across frames until its release comes; a second press before that replaces the first.
      press_ = e;
      continue;
    }
    if (!press_) continue;  // a release with no press
    PointerEvent press = *press_;
    press_.reset();
    Vec2 drag{e.point.x - press.point.x, e.point.y - press.point.y};
    // Tested before the time limit, so a slow drag is still a swipe. With the default of 40, a
    // drag of (30, 20) is about 36 long and goes on to the tap test.
    if (std::hypot(drag.x, drag.y) > swipeThreshold) {
      Swipe(press.point, DirectionOf(drag));
      continue;
    }
    if (e.time - press.time > tapMaxSeconds) continue;
    GameObject* hit = HitTest(press.point);
    bool delivered = Tap(hit);
    // If the tap's own handlers destroyed the object, the Ref yields null and no double tap
    // follows.
    if (delivered && lastTap_.get() == hit && e.time - lastTapTime_ <= doubleTapSeconds) {
      // Forgetting the tap makes a third quick one start a new pair: releases at 0, 0.2 and 0.4
      // seconds on one object give a single double tap, at 0.2.
      lastTap_.reset();
      DoubleTap(hit);
    } else if (delivered) {
      lastTap_ = Ref<GameObject>(hit);
      lastTapTime_ = e.time;
    }
  }
}

}  // namespace engine
