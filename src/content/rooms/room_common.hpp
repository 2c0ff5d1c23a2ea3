#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "content/rooms/room_layout.hpp"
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
// The table's parts under the root, in table order. A part whose parent is not there is left out,
// with a log line.
void BuildParts(engine::GameObject& root, Parts parts);
// The root, then the shared parts, then the room's own.
void BuildLayout(engine::GameObject& root, const Layout& layout);
// The row of that name; none when the table has none.
const Part* FindPart(Parts parts, std::string_view name);

// An invisible tap area at (x, y) of the given size, above the room's pictures in hit order;
// inactive unless said otherwise. For the views a room opens; the rooms' own are table rows.
engine::GameObject* AddTrigger(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                               bool active = false);
// The button's taps send the go-to, as a go button's do.
void SendGoTo(engine::GameObject& button, GotoTarget target);

// A field of a room's script and the part it holds, by the part's name in the layout: the part
// itself for an object field, the part's component of the field's type for a component field.
template <class R>
struct Field {
  template <class T>
  Field(const char* part, engine::Ref<T> R::*member)
      : part(part), bind([member](R& script, engine::GameObject& object) {
          if constexpr (std::is_same_v<T, engine::GameObject>) {
            script.*member = &object;
          } else {
            script.*member = object.GetComponent<T>();
          }
          return static_cast<bool>(script.*member);
        }) {}

  const char* part;
  std::function<bool(R&, engine::GameObject&)> bind;  // false: the part has no such component
};

// A field left empty: no part of that name under the root, or none with the field's component.
void UnboundField(const engine::GameObject& root, std::string_view part, bool partFound);

// Binds each field to its part under the root.
template <class R>
void BindFields(R& script, engine::GameObject& root, std::span<const Field<std::type_identity_t<R>>> fields) {
  for (const auto& field : fields) {
    engine::GameObject* part = root.Find(field.part);
    if (!part || !field.bind(script, *part)) UnboundField(root, field.part, part != nullptr);
  }
}

}  // namespace room
}  // namespace game
