#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The gallery's request for a review: the gallery music starts first and only then the review
// window opens with its "message", so nothing cuts that sound. The window goes under the parent
// at panel depth 102 and its close control destroys it. None without a parent or a window.
engine::GameObject* OpenReviewRequest(engine::GameObject* parent);

}  // namespace game
