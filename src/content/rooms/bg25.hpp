#pragma once
#include "content/rooms/room_common.hpp"
#include "content/rooms/rooms_secret.hpp"
#include "engine/tween/tweener.hpp"

namespace game {

// The door area's notices (table "Common"): the door is there, or it is gone.
inline constexpr const char* kBg25DoorNotice = "55";
inline constexpr const char* kBg25OpenNotice = "56";
// The conversations of the fourth stage's table that the door opens.
inline constexpr const char* kZoomTalk = "14";       // the close-up of the door
inline constexpr const char* kOrnamentTalk = "16";   // the ornament has turned
inline constexpr const char* kKeyTalk = "17";        // the key in the key hole
inline constexpr const char* kDoorOpensTalk = "18";  // the door fading away
inline constexpr const char* kDoorOpenTalk = "19";   // the door gone

// The close-up view of the door, with its ornament "Kazari" and key hole "KeyHole".
inline constexpr const char* kDoorZoomTemplate = "Prefabs/Stage/DoorZoomBg25";

// The secret floor's room with the door that opens with the key from the trick box. A tap on the
// door brings up its close-up view, which lies on the conversation layer and so outlives the
// room; in stage 7 the room swaps its ways for those of the true-end route.
class bg25 : public room::SecretRoom {
 public:
  engine::Ref<engine::GameObject> goSprite_Door;
  engine::Ref<engine::GameObject> goDoorTrigger;
  engine::Ref<engine::GameObject> oButtonGoAheadTE;
  engine::Ref<engine::GameObject> oButtonGoBackTE;
  engine::Ref<engine::GameObject> goZoomDoor;
  engine::Ref<engine::GameObject> goDoorBg25;
  engine::Ref<engine::GameObject> goKifuda;
  engine::Ref<engine::GameObject> goKitan;

  void Awake() override;
  void Start() override;

  void SetupDoor();
  // Touches nothing but its own fields and what they lead to, so it may run on the script of a
  // room that has been replaced since (its close-up view is still up).
  void DelZoomDoor();
  void DoorBg25Click();
  void KeyHoleClick();
  void OnOffDoor(bool on);
  void SetupButtonForTrueEnd();
  void HideButtonForTrueEnd();
  void SetupKitan(bool on) { room::SetupCollectible(goKitan.get(), on); }
  void SetupKifuda(bool on) { room::SetupCollectible(goKifuda.get(), on); }

  const engine::MethodTable& Methods() const override;

 private:
  void DoorTapped();
  void OpenDoor();
  void ShowZoom(const Stage4Flags& flags);
  // The door area shows the notice of the door's state as it is now.
  void DoorNotice(bool doorThere);
  void SkipSprite(const char* sprite);

  bool doorTalkAgain_ = false;  // the door area already reopens the door's talk
  engine::Ref<engine::Tweener> turnHooked_;  // the ornament's turn whose end is already bound
};

void RegisterBg25(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg25Layout();

}  // namespace game
