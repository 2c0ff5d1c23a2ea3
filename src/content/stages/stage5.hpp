#pragma once
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/stages/stage_frame.hpp"

namespace game {

class bg21;
class bg23;
class BottomViewController;
class TimerProgressBarController;

// The second night on the secret floor: a girl tied up in bg28 while the gauge runs down for
// three minutes, a stone from bg27 that breaks the mirror of bg23, its shard that cuts her rope,
// the thing that comes after her, the door of bg21 it waits behind, and the end when the time
// runs out.
class Stage5 : public StageFrame {
 public:
  static constexpr int kStage = 5;

  engine::Ref<engine::GameObject> goGirlBg28;
  engine::Ref<engine::GameObject> goBadEndStill;
  engine::Ref<engine::GameObject> goStoneBg27;
  engine::Ref<engine::GameObject> goMirrorPiece;
  engine::Ref<engine::GameObject> goBlack;
  std::string index = "1";  // what CustomFunc00 opens
  bool isGuageStart = false;
  bool isOver = false;  // the three minutes have run out
  bool isGetStone = false;
  bool isUseStone = false;
  bool isGetMirrorPiece = false;
  bool isNawaApper = false;  // the rope shows and can be cut
  bool isObokosamaApper = false;
  bool isSkip = false;  // the thing at the door was skipped; its black screen never comes
  bool isBG26Gone = false;
  bool isBG28Gone = false;
  engine::Ref<bg21> c21;
  engine::Ref<bg23> c23;

  int StageNumber() const override { return kStage; }

  // The hooks and the other methods its table calls by name, each with what it does;
  // they are declared below in the same order.
  static constexpr HookNote kHooks[] = {
      {"CustomFunc00", "conversation `index`"},
      {"CustomFunc01", "both ways, monsters about"},
      {"CustomFunc02", "the girl in bg28"},
      {"CustomFunc03", "the three minutes start"},
      {"CustomFunc04", "the screen clears, the girl gone, \"5\""},
      {"CustomFunc05", "the bad end"},
      {"CustomFunc06", "her rope shows"},
      {"CustomFunc07", "the girl fades away"},
      {"CustomFunc08", "\"11\""},
      {"CustomFunc09", "the engine's monster, then \"12\""},
      {"CustomFunc10", "both ways, the music stays"},
      {"CustomFunc11", "bg21's door after the monster: \"13\""},
      {"CustomFunc12", "the thing behind the door, then \"14\""},
      {"CustomFunc13", "the thing skipped"},
      {"CustomFunc14", "the thing comes closer"},
      {"CustomFunc15", "bg21's door after the skip: \"16\""},
      {"CustomFunc16", "the thing and its effect go"},
      {"CustomFunc17", "the black screen goes"},
      {"ChangeBlackAlpha", "the black screen complete at once"},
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
  void ChangeBlackAlpha();

  void getItemStone();
  void OnMirrorClick();
  void SetupMirrorPiece();
  void getItemPiece();
  void OnGirlBg28Click();
  void OnNawaClick();
  void StartMiniGame();
  // The gauge bar's report: seconds since the start, or -1 when the time is up.
  void OnMiniGameTime(float elapsed);
  void SetupBadEndLogo();
  engine::Routine MoveToTitle();

  void DelGirlBg28() { DelPlaced(goGirlBg28); }
  void DelStoneBg27() { DelPlaced(goStoneBg27); }
  void DelMirrorPiece() { DelPlaced(goMirrorPiece); }

  const engine::MethodTable& Methods() const override;

 protected:
  void RoomCase(StageScene phase, const std::string& room, engine::GameObject* obj) override;
  void StartSteps() override;
  void CleanUp() override;

 private:
  void Scene01_bg21(engine::GameObject* obj);
  void Scene01_bg22(engine::GameObject* obj);
  void Scene01_bg23(engine::GameObject* obj);
  void Scene01_bg24(engine::GameObject* obj);
  void Scene01_bg26(engine::GameObject* obj);
  void Scene01_bg27(engine::GameObject* obj);
  void Scene01_bg28(engine::GameObject* obj);

  void Arrows(bool first, bool second);
  BottomViewController* Bottom(const char* hook);
  TimerProgressBarController* Bar(const char* hook);
  void HideBottom(const char* hook);
  // The front-image layer off and empty, when it is up.
  void FrontImageOff();
  engine::GameObject* Layer(bool top);
  // Placed once over the room; a tap on it calls `tapped` while the stage lives.
  engine::GameObject* PlaceTappable(engine::Ref<engine::GameObject>& field, const char* path,
                                    void (Stage5::*tapped)());
  void ShowNawa();
  // bg28 once the time is out: "4", on to the bad end.
  void TooLate();
  // A placed object taken: its conversation, its item in the bar, its flag; the object goes.
  void TakePlaced(engine::Ref<engine::GameObject>& field, const char* talk, ItemKind item, bool& taken,
                  const char* hook);
  void AddItem(ItemKind item, const char* hook);
  void RemoveItem(ItemKind item, const char* hook);
  bool Selected(ItemKind item);
  // The delayed black screen of CustomFunc14.
  void BlackScreen();
  void PutUpBadEndPicture();

  bool leavingForTitle_ = false;
};

// The girl, her rope, the stone and the bad end's logo (the mirror's shard is the frame's).
inline constexpr const char* kGirlTemplate = "Prefabs/Stage/GirlBg28";
inline constexpr const char* kStoneTemplate = "Prefabs/Stage/StoneBg27";
inline constexpr const char* kBadEndLogoTemplate = "Prefabs/Stage/BadEndLogo";

void RegisterStage5(engine::World& world);
void Stage5Opened(std::vector<OpenedIndex>& out);

}  // namespace game
