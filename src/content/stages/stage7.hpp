#pragma once
#include <functional>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/stages/stage7_endings.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"

namespace engine {
class Widget;
}

namespace game {

class bg23;
class bg25;
class BottomViewController;

// The last night: the door of bg25 that the monster and the serpent come out of, and, for a
// player who has seen the normal end and gathered every ending item, the book that swaps the
// table for "trueend" and the way to the true end: the monster of bg26, the mirror piece, the
// stomach of bg28 with the leg inside, and the serpent that holds Masumi.
class Stage7 : public Stage7Endings {
 public:
  static constexpr int kStage = 7;

  engine::Ref<engine::GameObject> goDeadPerson;
  engine::Ref<engine::GameObject> goArrow;
  engine::Ref<engine::GameObject> goStage7_Masumi;
  engine::Ref<engine::GameObject> goDoorBg25;
  engine::Ref<engine::GameObject> goStage7_Gareki;
  engine::Ref<engine::GameObject> goStage7_Uwabami;
  engine::Ref<engine::GameObject> goStage7_Miko;
  engine::Ref<engine::GameObject> goStage7_Sandou;
  engine::Ref<engine::GameObject> goStage7_Bg29;
  engine::Ref<engine::GameObject> goObokosamaBg26;
  engine::Ref<engine::GameObject> goMirrorPiece;
  engine::Ref<engine::GameObject> goIbukuro;
  bool isBg25Talk = false;        // the door conversation "3" has been opened
  bool isBg26Talk = false;        // the monster of bg26 has been tapped once
  bool isGetMirrorPiece = false;
  bool isGetLeg = false;
  bool isUseMirrorPiece = false;  // the piece was held to the stomach
  bool isObokoDisApper = false;   // the monster of bg26 has vanished
  bool isBG24Gone = false;        // the dead person of bg24 has been tapped once
  bool isFuckedObokosamaBG26 = false;  // the leg went to the monster of bg26
  bool isBookTaken = false;       // the book was taken in this play, by either offer
  // The room scripts of the last set-ups of bg23 and bg25; empty once those rooms have gone.
  engine::Ref<bg23> c23;
  engine::Ref<bg25> c25;
  engine::Ref<engine::GameObject> mTextureFadeOut2;  // the dark screen of CustomFunc24

  int StageNumber() const override { return kStage; }

  void CustomFunc00() override;  // arrows off, conversation `index`
  void CustomFunc01() override;  // arrows and bars back, the front image gone
  void CustomFunc02() override;  // Masumi at the door
  void CustomFunc03() override;  // Masumi and the arrow fade away
  void CustomFunc04() override;  // the door fades in
  void CustomFunc05() override;  // the door, and the book when the route is open
  void CustomFunc06() override;  // the door tapped: "4"
  void CustomFunc07() override;  // the rubble
  void CustomFunc08() override;  // the monster comes out of the door
  void CustomFunc09() override;  // the monster goes under, the serpent rises
  void CustomFunc10() override;  // Masumi bound in bg25
  void CustomFunc11() override;  // the dark and the quake, then the house goes
  void CustomFunc12() override;  // the item zoom goes, "3"
  void CustomFunc13() override;  // the fade lifts, "18"
  void CustomFunc14() override;  // a shake and a white flash
  void CustomFunc15() override;  // the flash lifts
  void CustomFunc16() override;  // bg25 on the true-end route
  void CustomFunc17() override;  // the stomach opened
  void CustomFunc18() override;  // "10"
  void CustomFunc19() override;  // the monster of bg26 vanishes in a glitter
  void CustomFunc20() override;  // the white of the sacred arrow, "13"
  void CustomFunc21();           // all goes quiet, "14"
  void CustomFunc22() override;  // the shrine path, "5"
  void CustomFunc24() override;  // the dark screen on, or off
  void EndConversationOpt() override;

  void getItemLeg();
  void getItemPiece();
  void ShowBook();
  void ItemDel();
  void SetupBg28();
  void SetupBg29();
  void DelBg29();
  void DelSandou();
  void SetupMiko();
  void DelMiko();
  void ShowYumihiki();
  void DelYumihiki();
  void ShowKuchiyose();
  void DelKuchiyose();
  void ShowUwabami();
  void ShowArrow();
  void EndOboko();
  void SetupNawa();
  void ChangeNawa();
  void DelForEnd();
  void SetupMirrorPiece();
  void OnIbukuroClick();
  void DelDeadPerson() { DelPlaced(goDeadPerson); }
  void DelArrow() { DelPlaced(goArrow); }
  void DelStage7_Masumi() { DelPlaced(goStage7_Masumi); }
  void DelDoorBg25() { DelPlaced(goDoorBg25); }
  void DelObokosamaBg26() { DelPlaced(goObokosamaBg26); }
  void DelMirrorPiece() { DelPlaced(goMirrorPiece); }
  void DelIbukuro() { DelPlaced(goIbukuro); }
  // The glitter of the vanishing monster fades; it ends at alpha 0 or with the monster.
  engine::Routine FadeOutEffect(engine::Ref<engine::Widget> glitter);

  const engine::MethodTable& Methods() const override;

 protected:
  void RoomCase(StageScene phase, const std::string& room, engine::GameObject* obj) override;
  void RemovePlacedObjects() override;
  void StartSteps() override;
  void CleanUp() override;

 private:
  void Scene01_bg04(engine::GameObject* obj);
  void Scene01_bg18(engine::GameObject* obj);
  void Scene01_bg23(engine::GameObject* obj);
  void Scene01_bg24(engine::GameObject* obj);
  void Scene01_bg25(engine::GameObject* obj);
  void Scene01_bg26(engine::GameObject* obj);
  void Scene01_bg28(engine::GameObject* obj);

  // The conversation, its key kept for CustomFunc00.
  void Talk(const char* key);
  void Arrows(bool first, bool second);
  BottomViewController* Bottom(const char* hook);
  engine::GameObject* Top();
  engine::GameObject* Middle();
  // bg25's room object while its last set-up's room is shown; none, with a log line, otherwise.
  engine::GameObject* Room25(const char* hook);
  // A new copy of the template over the layer (any earlier one in the field stays where it is).
  engine::GameObject* PlaceNew(engine::Ref<engine::GameObject>& field, const char* path, engine::GameObject* layer,
                               bool ownScale = false, int depth = -1);
  engine::GameObject* ChildOf(engine::Ref<engine::GameObject>& field, const char* path, engine::GameObject* parent,
                              int depth = -1);
  // A tap on the object calls the member while the stage lives.
  void OnTap(engine::GameObject* object, void (Stage7::*tapped)());
  // The object fades to alpha 0 over the seconds, then goes; the field lets go of it only if it
  // still holds that object by then.
  void FadeAndDrop(engine::Ref<engine::GameObject>& field, float seconds);
  // The book of bg25 offered, when the route is open: path A keeps the route flag to itself.
  void OfferBook(bool setsRoute);
  void TakeBook(bool setsRoute);
  void TapSerpent();
  void TapMasumi() { Talk("4"); }
  void TapMonsterBg26();
  void TapDeadPerson();
  // The fade texture fades out over the seconds; then the tail, which also runs without one.
  void FadeOutThen(float seconds, std::function<void()> tail);
  // A new full-screen texture over the middle layer at alpha 0 that fades in over the seconds.
  engine::GameObject* FadeInTexture(const std::string& path, float seconds);
  void HideStageUI();
  ItemKind Selected() const;
};

void RegisterStage7(engine::World& world);
void Stage7Opened(std::vector<OpenedIndex>& out);

}  // namespace game
