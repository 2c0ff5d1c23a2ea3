/*
 * Keeps a fog picture moving by rewriting one position tween between passes. Awake copies the
 * tween's end points into fields, Start launches the first pass, and from then on each finished
 * pass calls TweenPosSetEvent, which picks a height and launches the next. Paths are computed from
 * the fields and not from the tween's current values, so mirroring one pass does not carry over
 * into the next.
 */
#include "stage/bars/fog_mng.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/world.hpp"

namespace game {

void FogMng::Awake() {
  if (!Twp) Twp = gameObject()->GetComponent<engine::TweenPosition>();
  auto* tween = Twp.get();
  if (!tween) {
    world().log().Error("FogMng: no position tween on " + gameObject()->name);
    return;
  }
  FromPositionX = tween->from.x;
  FromPositionY = tween->from.y;
  ToPositionX = tween->to.x;
  ToPositionY = tween->to.y;
}

void FogMng::Start() { FastPostion(); }

// The first pass starts at a random x, so the fog does not begin at its usual edge. An even side
// mirrors both ends: startX 100 with ToPositionX 900 runs from -100 to -900.
void FogMng::FastPostion() {
  auto* tween = Twp.get();
  if (!tween) return;
  auto& random = world().random();
  float startX = static_cast<float>(random.Range(-400, 380));
  int side = random.Range(1, 7);
  RivaseFlg = side % 2 == 0;
  float sign = RivaseFlg ? -1.0f : 1.0f;
  tween->from = {sign * startX, FromPositionY, tween->from.z};
  tween->to = {sign * ToPositionX, ToPositionY, tween->to.z};
  creatNewSpeed();
  tween->PlayForward();
}

void FogMng::TweenPosSetEvent() {
  float height = static_cast<float>(world().random().Range(-200, 200));
  FromPositionY = height;
  // The same height at both ends keeps the drift level.
  ToPositionY = height;
  creatNewtweenPosition();
}

void FogMng::creatNewtweenPosition() {
  auto* tween = Twp.get();
  if (!tween) return;
  int side = world().random().Range(1, 7);
  RivaseFlg = side % 2 == 0;
  float sign = RivaseFlg ? -1.0f : 1.0f;
  // Later passes start at the tween's own start x (or its mirror), not at the first pass's.
  tween->from = {sign * FromPositionX, FromPositionY, tween->from.z};
  tween->to = {sign * ToPositionX, ToPositionY, tween->to.z};
  creatNewSpeed();
  // The tween stands at its end after a pass; without the rewind there would be nothing left to
  // play.
  tween->ResetToBeginning();
  tween->PlayForward();
}

// Sets the seconds one pass takes, so a larger number means slower fog.
void FogMng::creatNewSpeed() {
  if (auto* tween = Twp.get()) tween->duration = static_cast<float>(world().random().Range(15, 20));
}

const engine::MethodTable& FogMng::Methods() const {
  using T = FogMng;
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("TweenPosSetEvent", &T::TweenPosSetEvent)
        .Add("FastPostion", &T::FastPostion)
        .Add("creatNewtweenPosition", &T::creatNewtweenPosition)
        .Add("creatNewSpeed", &T::creatNewSpeed);
    return t;
  }();
  return table;
}

}  // namespace game
