#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/arg.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/world.hpp"

namespace game {

class Stage4;

// One step of the trick box: the swipe that opens it a little further.
struct BoxStep {
  std::array<engine::SwipeDirection, 2> directions;
  std::array<std::string_view, 3> areas;  // start areas; "" for fewer than three
  std::string_view part;                  // under the box root
  float x, y;                             // the part's local position after the move
};

// The twelve steps in the order the box opens.
const std::array<BoxStep, 12>& BoxSteps();
// The step s matches the swipe; none when it does not (or s is past the last step).
const BoxStep* MatchBoxStep(int s, engine::SwipeDirection direction, std::string_view area);

// The trick box's puzzle: it takes the swipes made on the box view, moves the part of the step
// that matches and counts the step in Stage4. A new box starts from the template's picture, so
// the count starts again whenever a box is made, and whenever one goes other than with its key.
class BoxSwipe : public engine::Component {
 public:
  engine::Ref<Stage4> stage4Class;
  engine::Ref<engine::GameObject> goMoveTarget;
  float fSpeed = 0.5f;
  // Set when the box goes because its key was taken: the count stays.
  bool keyTaken = false;

  void Awake() override;
  void OnDestroy() override;

  void OnSwipe(engine::SwipeGesture gesture);
  engine::GameObject* setMoveTarget(std::string_view path);
  void MoveToTargetPos(float x, float y);
  void playEndSound();

  const engine::MethodTable& Methods() const override;

 private:
  // The moves under way and the step each one makes; a part moved again drops its older move,
  // whose end never comes.
  struct Move {
    engine::Ref<engine::GameObject> part;
    int step;
  };
  std::vector<Move> moves_;
};

// The box view with its sliding parts, their swipe areas and the puzzle on its root.
void RegisterKarakuriBox(engine::World& world);

}  // namespace game
