#pragma once
#include "content/checker.hpp"

namespace engine {
class GameObject;
}

namespace game {

// The two stories' tables for the content checker: what each player may call, the conversations
// its hooks open, and the rooms its hooks work on. The players are built on the scratch object,
// which must stay until the check has run.
void AddGalleryStories(ContentSources& sources, engine::GameObject& scratch);

}  // namespace game
