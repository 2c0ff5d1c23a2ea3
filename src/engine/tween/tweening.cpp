/*
 * Moves and shakes objects through a per-object driver that keeps the rest position apart from the
 * shake's offset. MoveTo and ShakePosition fetch or add the driver, sync it with the object's
 * present position and fill in a record. The driver's step then advances both records, places the
 * object at rest plus offset and last sends the move's completion. Sync has to run before the
 * records change, since their flags decide how it reads the position.
 */
#include "engine/tween/tweening.hpp"

#include <cmath>

#include "engine/game_object.hpp"
#include "engine/world.hpp"

namespace engine::tweening {

namespace {

Driver* DriverOf(GameObject* object, bool create) {
  if (!object || !object->alive()) return nullptr;
  auto* d = object->GetComponent<Driver>();
  if (!d && create) d = object->AddComponent<Driver>();
  return d;
}

float Draw(World& world, float amount) {
  if (amount == 0) return 0;
  float a = std::fabs(amount);
  return world.effectsRandom().Range(-a, a);
}

}  // namespace

// While something runs, only the difference from the last written position counts: rest x 8,
// written 10 and found 13 gives rest 11, so the shake's own 2 never enters the rest.
void Driver::Sync() {
  GameObject* o = gameObject();
  if (!move_.on && !shake_.on) {
    rest_ = o->localPosition;
    offset_ = {};
    written_ = rest_;
  } else if (!(o->localPosition == written_)) {
    // Someone else moved it: the rest moves with them and the shake goes on around it.
    rest_ = rest_ + (o->localPosition - written_);
    written_ = o->localPosition;
  }
}

// Sets the local position to the rest plus the shake's world offset.
void Driver::Place() {
  GameObject* o = gameObject();
  o->localPosition = rest_;
  // The local position already holds the rest here, so worldPosition() is the rest in world space.
  // With no offset the conversion is skipped and the rest stays exact.
  if (!(offset_ == Vec3{})) o->SetWorldPosition(o->worldPosition() + offset_);
  written_ = o->localPosition;
}

void Driver::TweenStep() {
  if (!move_.on && !shake_.on) return;
  World& w = world();
  Sync();
  const long long frame = w.frame();
  const double dt = w.deltaTime();
  bool arrived = false;
  if (move_.on && move_.since != frame) {
    move_.elapsed += dt;
    // The slack absorbs rounding in the summed frame times. A move of 0 seconds arrives here too
    // and never reaches the division below.
    if (move_.elapsed + 1e-9 >= move_.seconds) {
      rest_ = move_.to;
      move_.on = false;
      arrived = true;
    } else {
      rest_ = Lerp(move_.from, move_.to, static_cast<float>(move_.elapsed / move_.seconds));
    }
  }
  if (shake_.on && shake_.since != frame) {
    shake_.elapsed += dt;
    if (shake_.elapsed + 1e-9 >= shake_.seconds) {
      shake_.on = false;
      offset_ = {};
    } else {
      float left = 1 - static_cast<float>(shake_.elapsed / shake_.seconds);
      // Braces evaluate left to right, so the draws come in x, y, z order. With amount 10 and a
      // quarter of the time gone, left is 0.75 and the offset lies within 7.5.
      offset_ = {Draw(w, shake_.amount.x) * left, Draw(w, shake_.amount.y) * left, Draw(w, shake_.amount.z) * left};
    }
  }
  Place();
  if (arrived && !move_.method.empty()) {
    // Taken out first: the completion may start the next move on this object.
    Ref<GameObject> target = std::move(move_.target);
    std::string method = std::move(move_.method);
    move_.target.reset();
    move_.method.clear();
    if (auto* t = target.get()) w.SendMessage(t, method, {}, false);
  }
}

void MoveTo(GameObject* object, const Vec3& to, float seconds, GameObject* completeTarget, std::string onComplete) {
  Driver* d = DriverOf(object, true);
  if (!d) return;
  d->Sync();
  d->move_ = {};
  d->move_.on = true;
  d->move_.from = d->rest_;
  d->move_.to = to;
  d->move_.seconds = seconds;
  d->move_.since = d->world().frame();
  d->move_.target = Ref<GameObject>(completeTarget);
  d->move_.method = std::move(onComplete);
}

void ShakePosition(GameObject* object, const Vec3& amount, float seconds) {
  Driver* d = DriverOf(object, true);
  if (!d) return;
  d->Sync();
  d->shake_ = {};
  d->shake_.on = true;
  d->shake_.amount = amount;
  d->shake_.seconds = seconds;
  d->shake_.since = d->world().frame();
}

void Stop(GameObject* object) {
  Driver* d = DriverOf(object, false);
  if (!d) return;
  d->Sync();
  // Read before the records are cleared. Without a shake the object already stands at its rest and
  // needs no placing.
  bool wasShaking = d->shake_.on;
  d->move_ = {};
  d->shake_ = {};
  d->offset_ = {};
  if (wasShaking) d->Place();
}

}  // namespace engine::tweening
