#pragma once
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/stages/stage_frame.hpp"

namespace game {

// The second night on the second floor: the towel, the meal and the blanket, the way out onto the
// roof, up through the ceiling into the dark, the chase through the house until the scroll of bg11
// is found, and the eight-switch board behind the door of bg18.
class Stage3 : public StageFrame {
 public:
  static constexpr int kStage = 3;

  bool isTenuguiGot = false;              // the towel was taken from the box in bg04
  bool isFoodGotten = false;              // the meal was wrapped in the towel
  bool isFoodHiden = false;               // the wrapped meal is in the upper closet of bg05
  bool isDoorBG03Tapped = false;          // bg03's door was tried in phase 2
  bool isItemFutonUsed = false;           // the blanket is on the futon of bg05
  bool isItem01Gotten = false;            // the blanket was taken from the lower closet
  bool isOutsideGone = false;             // the roof was reached
  bool isPictureTapped = false;           // the scroll was turned over during the chase
  bool isDoorBG03_scene04Tapped = false;  // bg03's door was tried in phase 4
  engine::Ref<engine::GameObject> bg11_button_back;  // the dark room's way on
  bool isShowConversation17 = false;      // "17" was opened at bg08
  bool is_Bg18_DoorClicked = false;       // bg18's door was tapped once after the chase
  bool isReslovedMinigame = false;        // the board is solved

  int StageNumber() const override { return kStage; }

  // The hooks and the other methods its table calls by name, each with what it does;
  // they are declared below in the same order.
  static constexpr HookNote kHooks[] = {
      {"CustomFunc00", "the navigation bar, phase 1 on bg04"},
      {"CustomFunc01", "the navigation bar"},
      {"CustomFunc02", "phase 2, bg05's lower closet"},
      {"CustomFunc03", "phase 3, the cursor on bg04"},
      {"CustomFunc04", "bg03's way out"},
      {"CustomFunc05", "phase 4"},
      {"CustomFunc06", "the roof floor, cursor on bg17, no monsters"},
      {"CustomFunc07", "the dark room's way on hidden, \"20\""},
      {"CustomFunc08", "the dark room's way on to bg11, then \"21\""},
      {"CustomFunc09", "phase 5 and the chase"},
      {"CustomFunc10", "the chase again after a damage effect"},
      {"CustomFunc11", "the board"},
      {"CustomFunc12", "the board solved"},
      {"CustomFunc13", "phase 5 on bg18"},
      {"CustomFunc14", "the conversation window hidden"},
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
  // The recovery by name: the top panel cleared, half the gauge back, "18".
  void ViewAdsCallback();

  // ---- the chase
  void StartMiniGame();
  void ResetMiniGame();
  void PauseMiniGame();
  // The gauge bar's countdown report, in seconds left.
  void OnTimer(float seconds);
  // When the countdown runs out: the thing in the dark catches up.
  void ShowEffectDamages();

  const engine::MethodTable& Methods() const override;

 protected:
  void StartSteps() override;
  void OnGoto(GotoTarget target) override;
  void RoomCase(StageScene phase, const std::string& room, engine::GameObject* obj) override;

 private:
  void Scene01_bg03(engine::GameObject* obj);
  void Scene01_bg04(engine::GameObject* obj);
  void Scene01_bg05(engine::GameObject* obj);
  void Collectibles_bg20(engine::GameObject* obj);
  void Scene02_bg05(engine::GameObject* obj);
  void Scene02_bg03(engine::GameObject* obj);
  void Scene03_bg03(engine::GameObject* obj);
  void Scene03_bg04(engine::GameObject* obj);
  void Scene0304_bg05(engine::GameObject* obj);
  void Scene04_bg08(engine::GameObject* obj);
  void Scene04_bg03(engine::GameObject* obj);
  void Scene05_bg03(engine::GameObject* obj);
  void Scene05_bg05(engine::GameObject* obj);
  void Scene05_bg11(engine::GameObject* obj);
  void Scene05_bg18(engine::GameObject* obj);

  void EndMiniGame();
  // Sets bg04 up again a quarter second later, while that room object is still the one shown.
  void SetupBg04Later(engine::GameObject* obj);
  bool IsShown(engine::GameObject* obj);
  TimerProgressBarController* Bar();
  // A picture "BG/" + name under the top panel at alpha 0, fading in.
  engine::GameObject* EffectTexture(const char* name, int depth, float seconds, bool pingPong);
  void EffectCaughtUp();
  void EffectEnd();
  void ClearTopPanel();

  bool timerHooked_ = false;
  engine::Ref<engine::GameObject> effectChara_, effectSpeed_, effectLed_, effectBlood_;
};

// The label's text for the seconds left: the shortest form, at most four characters.
std::string CountdownText(float seconds);

void RegisterStage3(engine::World& world);
void Stage3Opened(std::vector<OpenedIndex>& out);

}  // namespace game
