#pragma once
#include <string_view>

#include "screens/scene_title.hpp"

namespace engine {
class GameObject;
class World;
}

namespace game {

// The gallery's template paths; the view's (kGalleryViewTemplate) is the title's, which opens it.
inline constexpr std::string_view kShortStoryTemplate = "Prefabs/Gallery/ShortStory";
inline constexpr std::string_view kAfterStoryTemplate = "Prefabs/Gallery/AfterStory";

// What both stories carry, without the story itself: a panel over a full-screen blocker, the
// holder (SceneGameController) with the background, middle and top layers, the front-image
// layer, the window ("Conversation": "Container_Stand", "Container_Window", the text, the name
// plate, "Button_Next", "Button_Skip"), the navigation ("Sprite_Left", "Sprite_Right") and the
// room name.
void BuildStoryView(engine::GameObject& root);

// The gallery view that the title opens over itself, the two stories with their panels and the
// profile picture. The review window is the title's.
void RegisterGallery(engine::World& world);

}  // namespace game
