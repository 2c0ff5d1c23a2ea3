#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "content/rooms/room_common.hpp"
#include "content/rooms/room_layout.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/world.hpp"
#include "foundation/extended_behavior.hpp"
#include "foundation/types.hpp"

namespace game {

class StageBase;

// The flags of the fourth stage that the rooms bg22 and bg25 read and write. Stage4 carries them
// as a base; the rooms look them up on "SceneManager" when a tap happens, so in any other stage
// they find none and do nothing.
class Stage4Flags {
 public:
  virtual ~Stage4Flags() = default;
  bool isBoxGet = false;      // the box was taken from under the floorboard
  bool isBg25ZoomTr = false;  // the ornament of the bg25 door has turned
  bool isKeyUse = false;      // the key was used on the key hole
  bool isBg25Talk = false;    // the first close-up conversation of bg25 is over
};

namespace room {

// Shows or hides the object, when there is one.
void SetShown(engine::GameObject* object, bool on);

// Stage4's flags on "SceneManager"; none, with a log line naming the asker, in another stage.
Stage4Flags* FindStage4(engine::World& world, std::string_view who);

// What the rooms of the secret floor share: the stage they talk to, a go-back and a go-ahead
// button, each tap with the sound "view" stepping the stage's floor cursor.
class SecretRoom : public ExtendedBehavior {
 public:
  engine::Ref<StageBase> mStageBaseController;
  engine::Ref<engine::GameObject> oButtonGoAhead;
  engine::Ref<engine::GameObject> oButtonGoBack;

  // The go-back button keeps its place against the bottom view.
  void Start() override;

 protected:
  void FindStageNow();
  // Binds the ways; without `ahead` the go-ahead button only plays "view".
  void Ways(NavigationDirection back, std::optional<NavigationDirection> ahead);
  // Through the stage found; a log line when there is none.
  void Notice(const std::string& index);
  void Conversation(const std::string& index);
  // The room's arrow holders "Go_Navigation" (0) and "Go_Navigation01" (1) both on or off.
  void Arrows(bool show);
  std::string Who() const;
};

// A room that only leads on, with the stage found at its start.
class PassageRoom : public SecretRoom {
 public:
  void Awake() override;  // back to the left, ahead to the right
  void Start() override;
};

// ---- template building

// The ways of the secret floor's rooms, their shared parts: the go-back button under
// "Go_Navigation" and, unless the room has none, the go-ahead button under "Go_Navigation01".
Parts SecretWays(bool ahead);
// Binds the script's ways that the layout has.
void BindWays(SecretRoom& script, engine::GameObject& root, const Layout& layout);
// The room's script first, then its layout, then its ways bound.
template <class R>
R* BuildSecretRoom(engine::GameObject& root, const Layout& layout) {
  auto* script = root.AddComponent<R>();
  BuildLayout(root, layout);
  BindWays(*script, root, layout);
  return script;
}

}  // namespace room
}  // namespace game
