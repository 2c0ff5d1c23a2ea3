#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The title's review window asked for by another view (the gallery): "message", then the window
// under the parent at panel depth 102, its close control closing that window alone instead of the
// title's pop-up. Its review control still goes to the title. None without a parent or a window.
engine::GameObject* OpenReviewRequest(engine::GameObject* parent);

}  // namespace game
