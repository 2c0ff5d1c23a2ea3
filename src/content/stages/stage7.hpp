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

  // The hooks and the other methods its tables ("Stage7", "trueend") call by name, each with
  // what it does; they are declared below in the same order (the end scenes' in Stage7Endings).
  static constexpr HookNote kHooks[] = {
      {"CustomFunc00", "arrows off, conversation `index`"},
      {"CustomFunc01", "arrows and bars back, the front image gone"},
      {"CustomFunc02", "Masumi at the door"},
      {"CustomFunc03", "Masumi and the arrow fade away"},
      {"CustomFunc04", "the door fades in"},
      {"CustomFunc05", "the door, and the book when the route is open"},
      {"CustomFunc06", "the door tapped: \"4\""},
      {"CustomFunc07", "the rubble"},
      {"CustomFunc08", "the monster comes out of the door"},
      {"CustomFunc09", "the monster goes under, the serpent rises"},
      {"CustomFunc10", "Masumi bound in bg25"},
      {"CustomFunc11", "the dark and the quake, then the house goes"},
      {"CustomFunc12", "the item zoom goes, \"3\""},
      {"CustomFunc13", "the fade lifts, \"18\""},
      {"CustomFunc14", "a shake and a white flash"},
      {"CustomFunc15", "the flash lifts"},
      {"CustomFunc16", "bg25 on the true-end route"},
      {"CustomFunc17", "the stomach opened"},
      {"CustomFunc18", "\"10\""},
      {"CustomFunc19", "the monster of bg26 vanishes in a glitter"},
      {"CustomFunc20", "the white of the sacred arrow, \"13\""},
      {"CustomFunc21", "all goes quiet, \"14\""},
      {"CustomFunc22", "the shrine path, \"5\""},
      {"CustomFunc24", "the dark screen on, or off"},
      {"ItemDel", "the bars hidden, the navigation back, the front image gone"},
      {"getItemLeg", "the leg out of the stomach into the item bar, \"9\""},
      {"SetupBg28", "bg28 with its way up, the bars hidden"},
      {"SetupMiko", "the shrine maiden fades in"},
      {"DelMiko", "the shrine maiden fades out, no taps meanwhile"},
      {"ShowYumihiki", "Masumi and the arrow go; the drawn bow"},
      {"DelYumihiki", "the bow goes with a shake; the serpent evaporates in bg25"},
      {"ShowKuchiyose", "the serpent goes; the summoning"},
      {"DelKuchiyose", "the summoning goes; the plain screen fades in"},
      {"EndOboko", "the monster of bg26 gone for good, arrows and bars back"},
      {"DelDoorBg25", "the door of bg25 goes"},
  };
  void CustomFunc00() override;
  void CustomFunc01() override;
  void CustomFunc02() override;
  void CustomFunc03() override;
  void CustomFunc04() override;
  void CustomFunc05() override;
  void CustomFunc06() override;
  void CustomFunc07() override;
  void CustomFunc08() override;
  void CustomFunc09() override;
  void CustomFunc10() override;
  void CustomFunc11() override;
  void CustomFunc12() override;
  void CustomFunc13() override;
  void CustomFunc14() override;
  void CustomFunc15() override;
  void CustomFunc16() override;
  void CustomFunc17() override;
  void CustomFunc18() override;
  void CustomFunc19() override;
  void CustomFunc20() override;
  void CustomFunc21();
  void CustomFunc22() override;
  void CustomFunc24() override;
  void ItemDel();
  void getItemLeg();
  void SetupBg28();
  void SetupMiko();
  void DelMiko();
  void ShowYumihiki();
  void DelYumihiki();
  void ShowKuchiyose();
  void DelKuchiyose();
  void EndOboko();
  void DelDoorBg25() { DelPlaced(goDoorBg25); }
  void EndConversationOpt() override;  // every conversation end: the dark screen goes

  void getItemPiece();
  void ShowBook();
  void SetupBg29();
  void DelBg29();
  void DelSandou();
  void ShowUwabami();
  void ShowArrow();
  void SetupNawa();
  void ChangeNawa();
  void DelForEnd();
  void SetupMirrorPiece();
  void OnIbukuroClick();
  void DelDeadPerson() { DelPlaced(goDeadPerson); }
  void DelArrow() { DelPlaced(goArrow); }
  void DelStage7_Masumi() { DelPlaced(goStage7_Masumi); }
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
