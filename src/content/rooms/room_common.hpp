#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/tween/tweener.hpp"
#include "engine/ui/event_list.hpp"
#include "engine/world.hpp"
#include "foundation/types.hpp"

namespace engine {
class Texture;
}

namespace game {

class ExtendedBehavior;
class SceneGameController;
class StageBase;

// What every room script shares. A room is created anew each time it is shown and keeps no
// state between visits: its look comes from the stage's flags (through the set-up methods the
// stage calls) and from the number of the stage being played. Everything a room starts (waits,
// tweens, tap handlers, the callbacks handed to it) lives on the room's objects and dies with
// them.
namespace room {

using Callback = std::function<void()>;

// The texture template the rooms make their extra pictures from.
inline constexpr const char* kTextureTemplate = "Prefabs/BG/Texture";

// The number of the stage being played (AppManager), -1 when none is.
int StageNumber();

// The stage engine on the object tagged "SceneManager". None when the room is shown outside the
// game scene (the gallery); `who` names the asker in the log line.
StageBase* FindStage(engine::World& world, std::string_view who);
// The game scene's holder on the same object; none, with a log line, outside the game scene.
SceneGameController* FindHolder(engine::World& world, std::string_view who);

// Keeps the object's widget in its place against the bottom view. Without a game scene (or an
// object) nothing happens but a log line; false then.
bool AnchorToBottomView(engine::GameObject* object, std::string_view who);

// Joins the object's tap handlers: each tap runs the callback once. No sound of its own.
void OnTap(engine::GameObject* object, Callback callback);
// Activates the trigger and joins its tap handlers with the callback.
void ActivateTrigger(engine::GameObject* trigger, Callback callback);
// A go-back or go-ahead button: each tap plays "view" and steps the stage's floor cursor that way
// (the stage is looked up at the tap; without one the tap only logs).
void AddNavigation(ExtendedBehavior& room, engine::GameObject* button, NavigationDirection direction);

// The collectibles (ED item, profile card): shown or hidden only once the normal end has been
// reached; before that the object stays as its template has it.
void SetupCollectible(engine::GameObject* item, bool on);

// A new picture over the room: a copy of the texture template under the parent, showing "BG/" +
// name. None, with a log line, without a template or a parent.
engine::GameObject* NewTexture(engine::World& world, const engine::TemplateRef& prefab, engine::GameObject* parent,
                               std::string_view name);

// Plays every tween on its object together, as one: onFinished runs once all of them have reached
// the end they play towards (at once, on the next frame, when the object has no tweens).
class PlayTween : public engine::Component {
 public:
  engine::EventList onFinished;

  void Play(bool forward);
  void Update() override;

 private:
  void OneDone();
  std::vector<std::pair<engine::Ref<engine::Tweener>, engine::Tweener::FinishedToken>> hooks_;
  size_t remaining_ = 0;
  bool finishNext_ = false;
};

// ---- template building

// The root of a room template: tagged with the room, its base picture "BG/" + room full screen.
engine::Texture* RoomRoot(engine::GameObject& root, const std::string& room);
// An invisible tap area at (x, y) of the given size, above the room's pictures in hit order;
// inactive unless said otherwise.
engine::GameObject* AddTrigger(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                               bool active = false);
// Makes the tap area show the notice of the "Common" table with that index.
void AddNotice(engine::GameObject* trigger, std::string_view index);
// A go button: a sprite that sends "Button_Go_Clicked" with the go-to target's name to the object
// tagged "SceneManager".
engine::GameObject* AddGoButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                GotoTarget target, float x, float y, bool active = false);
// The button's taps also send the go-to, as a go button's do.
void SendGoTo(engine::GameObject& button, GotoTarget target);
// A collectible ("goKitan", the ED item, or "goKifuda", the profile card): a tappable sprite,
// inactive as the collectibles must be in their templates.
engine::GameObject* AddCollectible(engine::GameObject& parent, const std::string& name, float x, float y);
// The same from any atlas and at any depth.
engine::GameObject* AddCollectible(engine::GameObject& parent, const std::string& name, const std::string& atlas,
                                   const std::string& sprite, int depth, float x, float y);
// A plain button sprite with a tap area, for code to bind.
engine::GameObject* AddButton(engine::GameObject& parent, const std::string& name, const std::string& sprite, float x,
                              float y, bool active = false);

}  // namespace room
}  // namespace game
