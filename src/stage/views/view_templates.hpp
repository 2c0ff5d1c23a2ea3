#pragma once
#include <string>

#include "engine/world.hpp"
#include "stage/views/bottom_view_controller.hpp"
#include "engine/ui/label.hpp"

namespace game {

// Template paths of the conversation window's own pictures and views.
inline constexpr const char* kCharacterStandPrefab = "Prefabs/GameScene/CharacterStand";
inline constexpr const char* kCharacterWindowPrefab = "Prefabs/GameScene/CharacterWindow";
inline constexpr const char* kItemTexturePrefab = "Prefabs/GameScene/ItemTexture";
inline constexpr const char* kBoardGameViewPrefab = "Prefabs/GameScene/BoardGameView";
inline constexpr const char* kKarakuriBoxPrefab = "Prefabs/Stage/KarakuriBox";
// The full-screen tap blocker under the conversation window.
inline constexpr const char* kRayBlockPrefab = "Common/RayBlock";
// Its depth: over every room and what the stages lay on rooms, under the window's own parts and
// what rooms open inside the window (the bg25 door close-up).
inline constexpr int kRayBlockDepth = 23;
// Makes the object a transparent full-screen tap blocker at that depth: a bare widget draws
// nothing, and its collider takes the screen's size from it.
void MakeTapBlocker(engine::GameObject& object);

// The seven part colliders of the trick box, in the order the swipe cameras are set.
inline constexpr const char* kKarakuriBoxColliders[] = {
    "Under1/Parts1/Collider1", "Under1/Parts2/Collider2", "Under1/Parts3/Collider3", "Parts5/Collider5",
    "Under2/Parts8/Collider8", "Under2/Parts9/Collider9", "Under2/Parts10/Collider10",
};

// Registers the templates above. Safe to call again (a later call replaces them).
void RegisterViewTemplates(engine::World& world);

// What the scene builder needs to fill the scene reference holder.
struct BottomViewObjects {
  engine::GameObject* root = nullptr;  // "BottomView", carries the controller
  BottomViewController* controller = nullptr;
  engine::GameObject* conversation = nullptr;  // goConversation (starts inactive)
  engine::GameObject* navigation = nullptr;    // goNavigation
  engine::GameObject* itemView = nullptr;      // goItemView
  engine::GameObject* buttonSkip = nullptr;    // the next button
  engine::GameObject* buttonSkipConversation = nullptr;
  engine::GameObject* buttonZoomout = nullptr;
  engine::Label* typing = nullptr;      // lb_Typing
  engine::Label* name = nullptr;        // lb_name; its parent is the name plate
  engine::Label* itemDetail = nullptr;  // oLabelItemDetail; its parent is the text frame
};

struct BottomViewOptions {
  // The item pictures' template; the scene may point it at its own plain texture.
  std::string texturePrefab = kItemTexturePrefab;
};

// Builds the bottom panel under the parent with every name the window looks up: "Conversation"
// ("Container_Stand", "Container_Window", the text, the name plate, the two buttons, and the
// full-screen blocker that keeps taps off what lies behind while a talk is open),
// "Navigation" ("Sprite_Left", "Sprite_Right") and "ItemView" ("Container", the close button,
// the detail text in its frame). Meant to run inside a scene builder.
BottomViewObjects BuildBottomView(engine::GameObject* parent, const BottomViewOptions& options = {});

}  // namespace game
