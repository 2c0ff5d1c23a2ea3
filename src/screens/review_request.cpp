/*
 * Makes a review window for a caller other than the title and rewires its close control, so that a
 * tap destroys just this copy.
 */
#include "screens/review_request.hpp"

#include "engine/audio.hpp"
#include "engine/ref.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"
#include "foundation/message_buttons.hpp"
#include "screens/scene_title.hpp"

namespace game {

engine::GameObject* OpenReviewRequest(engine::GameObject* parent) {
  if (!parent || !parent->alive()) return nullptr;
  auto& world = parent->world();
  // Played before the window is made, so it is heard even if the template gives none.
  world.audio().PlaySound("message");
  engine::GameObject* window = world.AddChild(parent, kReviewWindowTemplate);
  if (!window) return nullptr;
  if (auto* panel = window->GetComponent<engine::Panel>()) panel->depth = 102;
  if (auto* close = window->Find("Button_Close")) {
    // Here the close control closes this window, not the title's pop-up.
    if (auto* sender = close->GetComponent<BtnMng>()) world.Destroy(sender);
    engine::Ref<engine::GameObject> held = window;
    if (auto* listener = engine::UIEventListener::Get(close))
      listener->onClick.Add([held] {
        // The Ref is tested when the tap comes, as the window may have gone by then.
        if (auto* w = held.get()) w->world().Destroy(w);
      });
  }
  return window;
}

}  // namespace game
