#pragma once
#include <string>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace game {

class SceneGameController;

// ---- what the rooms outside share at run time
// The holder on the object tagged "SceneManager"; none (with a log line naming the room) outside
// the game scene.
SceneGameController* FindSceneHolder(engine::World& world, const std::string& room);
// Keeps the widget on the object where it is against the bottom view, so that it stays clear of
// the bottom bar; nothing without a holder or a widget.
void AnchorToBottomView(engine::GameObject* object, SceneGameController* holder);
// An ED item or a profile card is only ever switched once the normal end has been reached.
void ShowCollectible(const engine::Ref<engine::GameObject>& collectible, bool on);

// ---- template pieces
// The room's full-screen picture "BG/<room>" on the root, which is tagged with the room.
void RoomPicture(engine::GameObject& root, const std::string& room);
engine::GameObject* RoomSprite(engine::GameObject& parent, const std::string& name, const std::string& atlas,
                               const std::string& sprite, int depth, float width, float height, float x, float y);
// A way out: a tap sends "Button_Go_Clicked" with the go-to target's name to the stage.
engine::GameObject* GoButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                             const std::string& target, float x, float y);
// An ED item ("kitan") or a profile card ("kifuda"): tappable, inactive in the template.
engine::GameObject* CollectibleObject(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                      float x, float y);

}  // namespace game
