#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui/event_list.hpp"
#include "foundation/widgets.hpp"

namespace game {

// The eight-toggle board of stage 3, shown inside the item view.
class BoardGameController : public engine::Component {
 public:
  engine::EventList WinCallback;
  engine::EventList ShowHitCallBack;
  engine::Ref<MyButton> oGo01, oGo02, oGo03, oGo04, oGo05, oGo06, oGo07, oGo08;

  void Start() override;
  // Raises WinCallback when the toggles show the solution.
  void CheckBoard();
  bool IsSolved() const;

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
