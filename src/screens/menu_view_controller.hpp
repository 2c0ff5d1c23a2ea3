#pragma once
#include <functional>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "foundation/extended_behavior.hpp"

namespace game {

// Stand-in for the options menu until the menu is built: a title button and a close button,
// both playing "cancel" and then raising OnClose.
class MenuViewController : public ExtendedBehavior {
 public:
  engine::Ref<engine::GameObject> oButtonTitle;
  engine::Ref<engine::GameObject> oButtonClose;
  std::function<void()> OnClose;

  void Start() override;
  void SetupButton();

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
