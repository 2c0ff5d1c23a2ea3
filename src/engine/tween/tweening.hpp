#pragma once
#include <string>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"

namespace engine {

class GameObject;

// The move-and-shake tweening library, apart from the UI toolkit's tweens. Each object has at most
// one move and one shake; both advance in the tween phase of frames in which the object is active,
// first in the frame after the call, and compose (the shake is an offset around the moving rest).
namespace tweening {

// Moves the local position in a straight line to `to` over `seconds`. On arrival, after the end
// position is set, `onComplete` is sent by name to `completeTarget` (SendMessage; nothing when the
// target is gone). A new move on the object replaces a running one, whose completion never comes.
void MoveTo(GameObject* object, const Vec3& to, float seconds, GameObject* completeTarget = nullptr,
            std::string onComplete = {});

// Shakes the object around its rest position for `seconds`: every frame a new random offset per
// axis in [-amount, amount] (world units, from world.effectsRandom(), so game draws stay
// countable; an axis with amount 0 draws nothing), shrinking linearly to nothing; at the end it is back exactly at rest. A new shake
// replaces a running one and keeps the same rest.
void ShakePosition(GameObject* object, const Vec3& amount, float seconds);

// Ends the move and the shake on the object: a shake puts it back at rest, a move leaves it where
// it got to. No completion runs.
void Stop(GameObject* object);

// The component behind the functions above, added to the object on first use.
class Driver : public Component {
 public:
  Driver() { WantTweenStep(); }
  // A copy of a moving object starts still.
  Driver(const Driver& other) : Component(other) { WantTweenStep(); }

  bool moving() const { return move_.on; }
  bool shaking() const { return shake_.on; }

 protected:
  void TweenStep() override;

 private:
  friend void tweening::MoveTo(GameObject*, const Vec3&, float, GameObject*, std::string);
  friend void tweening::ShakePosition(GameObject*, const Vec3&, float);
  friend void tweening::Stop(GameObject*);
  // Takes up an outside change of the position as a new rest.
  void Sync();
  void Place();

  struct Move {
    bool on = false;
    Vec3 from, to;
    float seconds = 0;
    double elapsed = 0;
    long long since = 0;
    Ref<GameObject> target;
    std::string method;
  } move_;
  struct Shake {
    bool on = false;
    Vec3 amount;
    float seconds = 0;
    double elapsed = 0;
    long long since = 0;
  } shake_;
  Vec3 rest_;     // the position without the shake
  Vec3 offset_;   // the shake's offset, in world units
  Vec3 written_;  // the local position this driver set last
};

}  // namespace tweening
}  // namespace engine
