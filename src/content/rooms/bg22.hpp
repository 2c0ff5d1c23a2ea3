#pragma once
#include "content/rooms/room_common.hpp"
#include "content/rooms/rooms_secret.hpp"

namespace game {

// The conversations of the fourth stage's table that the floorboard opens.
inline constexpr const char* kBoardTalk = "7";     // after the board creaked
inline constexpr const char* kBoxFoundTalk = "8";  // the board lifted, a box under it
inline constexpr const char* kBoxTakenTalk = "9";  // the box taken, its view open

// The secret floor's room with the loose floorboard and the trick box under it. From stage 5 on
// the board is gone and only the place where it lay takes taps.
class bg22 : public room::SecretRoom {
 public:
  engine::Ref<engine::GameObject> goYukaita;
  engine::Ref<engine::GameObject> goBox;
  engine::Ref<engine::GameObject> goBoxDetail;
  engine::Ref<engine::GameObject> goYukaitaTrigger;
  int iTapItaStep = 0;

  void Awake() override;

  void SetupYukaita(bool shown);
  void OnYukaitaClick();
  // First tap: it creaks and shakes, the talk follows. Any later tap: the board comes up.
  void YukaitaClick();
  void ProgressConversation();
  void getItemBox();

  const engine::MethodTable& Methods() const override;
};

void RegisterBg22(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg22Layout();

}  // namespace game
