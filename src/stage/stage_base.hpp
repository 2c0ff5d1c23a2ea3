#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.hpp"
#include "foundation/csv.hpp"
#include "foundation/cyclic_list.hpp"
#include "foundation/extended_behavior.hpp"
#include "foundation/message_buttons.hpp"
#include "foundation/types.hpp"
#include "stage/scene_game_controller.hpp"
#include "stage/views/stage_base_link.hpp"

namespace game {

class BottomViewController;
class ItemBarController;
class TimerProgressBarController;
class GameOverViewController;

// The name plate's text for a "Name" code.
std::string NamePlateText(const std::string& code);

// The stage engine: plays one stage from its conversation tables. Stage scripts derive from it,
// override the hooks and call the operations below. Table cells, delayed calls, routines and
// tween callbacks reach it by name through Methods(), which lists the hooks and every
// argument-free engine operation; the start-up steps stay out of reach.
// A stage script names its own methods by overriding Methods() with a table built on this one:
// engine::MethodTable t(&this->StageBase::Methods()); t.Add("CustomFunc21", &Stage3::CustomFunc21);
class StageBase : public ExtendedBehavior, public StageBaseLink, public INoticeHost {
 public:
  static constexpr float DebugFadeTimer = 0.1f;
  // The "Common" notices the engine opens itself: a monster's touch, the gauge running low, an
  // ED item found.
  static constexpr const char* kMonsterTouchNotice = "61";
  static constexpr const char* kGaugeLowNotice = "62";
  static constexpr const char* kEDItemNotice = "64";
  static constexpr float defaultSpeed = 0.05f;

  bool IsDebug = false;
  engine::Ref<SceneGameController> mSceneGameController;
  engine::Ref<engine::UICamera> goCamera;
  engine::Ref<engine::GameObject> goImageFront;
  engine::Ref<engine::Texture> goTextureBG;
  engine::Ref<ItemBarController> goItemBarController;
  engine::Ref<TextLabel> lb_Typing;
  engine::Ref<TextLabel> lb_name;

 private:
  std::deque<RowPtr> scripts;
  ConversationTable mListConversation;

 public:
  ConversationTable mListCommon;
  CyclicList<std::string> mCurrentFloor;
  int mCurrentStage = 0;

 private:
  RowPtr mCurrentData;
  std::string sNowBg;
  std::string sNowBGM;

 public:
  engine::Ref<engine::GameObject> mTextureFadeOut;
  engine::Ref<engine::GameObject> goObokosama;
  engine::Ref<engine::GameObject> goObokosamaEffect;
  engine::Ref<engine::GameObject> goGuageOver;
  engine::Ref<engine::GameObject> goGuageOverBlood;
  engine::Ref<engine::GameObject> goDamageLogo;
  engine::Ref<engine::GameObject> goGuageOverAD;
  engine::Ref<engine::GameObject> goDlPleasePopUp;
  engine::Ref<engine::GameObject> goRecover;
  engine::Ref<engine::GameObject> goEDItem;
  engine::Ref<engine::GameObject> goKitanGet;
  bool bAddDamage = true;
  bool bDamageAttention = false;
  bool bExecGameOver = true;
  bool bBGMChangeFlg = true;
  bool bSEPlay = false;
  bool bRandomMeet = true;

 private:
  engine::Ref<engine::Texture> uitEffectRed;
  engine::Ref<engine::GameObject> goMenu;

 protected:
  bool isStartMiniGame = false;

 public:
  bool isSpecialBGM = false;

 private:
  engine::Ref<engine::GameObject> goGameOver;

 public:
  // ---- hooks (empty here; stage scripts override them)
  virtual void Break01() {}
  virtual void CustomFunc03() {}
  virtual void CustomFunc24() {}
  virtual void CustomFunc15() {}
  virtual void CustomFunc09() {}
  virtual void CustomFunc10() {}
  virtual void CustomFunc14() {}
  virtual void CustomFunc01() {}
  virtual void CustomFunc23() {}
  virtual void CustomFunc17() {}
  virtual void CustomFunc22() {}
  virtual void CustomFunc19() {}
  virtual void EndConversationOpt() {}
  virtual void CustomFunc16() {}
  virtual void CustomFunc20() {}
  virtual void CustomFunc08() {}
  virtual void CustomFunc00() {}
  virtual void CustomFunc06() {}
  virtual void CustomFunc04() {}
  virtual void CustomFunc18() {}
  virtual void Break02() {}
  void ButtonNavigationClicked(NavigationDirection dir) override { (void)dir; }
  // The start-up hook: a stage script sets mCurrentStage, then calls this.
  void Start() override;
  virtual void CustomFunc02() {}
  virtual void CustomFunc13() {}
  virtual void CustomFunc07() {}
  virtual void CustomFunc11() {}
  virtual void CustomFunc05() {}
  virtual void CustomFunc12() {}
  virtual void Break03() {}

  void Update() override;
  const engine::MethodTable& Methods() const override;

  // ---- stage set-up
  void SetupTrueEndCSV();
  // The texture at the path, or none.
  std::shared_ptr<const engine::TextureAsset> LoadTexture(std::string_view path) const;

  // ---- conversations
  void ShowConversationAtIndex(std::string index) override;
  void OnButtonNextClicked() override;
  void OnButtonSkipClicked() override;
  void CallFunctionFromString(std::string name, std::string parameter);
  std::string GetItemValue(std::string index, std::string column) override;
  void ShowFrontImage(std::string list);
  void ShowCharacterImage(std::string character, std::string body, std::string pose, std::string face);
  void PlayBGM(std::string name);
  void PlaySE(std::string name);
  void startQuake();
  void FadeInScreenAnimation(std::function<void()> callback);
  void FadeOutInScreenAnimation(std::function<void()> outCallback, std::function<void()> inCallback);
  void ShowNoticeAtIndex(std::string index) override;
  void ClearData();
  void changeSkipSprite(std::string sprite);
  void EndRootAnimation();

  // ---- floors, rooms, navigation
  // `map` is compared by identity: pass GlobalData's own lists, never copies.
  void SetupFloor(const std::vector<std::string>& map, int index);
  engine::GameObject* ShowRoom(std::string room);
  void SetupRoomName(std::string room);
  void ShowNavigationBar();
  void ShowNavigationBarH(engine::GameObject* sceneManager);
  void HideAllBar();
  bool isNavigationShow() const override;
  bool isNavigationShowH() const;
  void SetupVerticalArrow(int number, bool show);
  void MoveToBg22();
  void playStageBGM();
  void ShowDetailOfItem(std::string index) override;

  // ---- gauge, monsters, game over, recovery
  void AddDamagePercent();
  void ChkGuage();
  void GuageAttention();
  void JudgeADButton();
  void RandomMeetObokosama();
  void CallRandomObokosama();
  void ShowObokosama();
  void ObokosamaApper(std::optional<std::string> next);
  void ObokosamaApperFinish(std::optional<std::string> next);
  void ObokosasaSE();
  void CallEffectRed(bool onBottom);
  void PlayKodou();
  void CheckKodouAndEffectRed();
  void ShowBeforeGameOver();
  void BranchGameOver();
  void showGameOver(GameOverViewController* controller);
  void ShowGameOverView() {}
  engine::Routine MoveToTitleSceneTitle();
  void ctrlAdButtonShow(bool show);
  void ctrlAdButtonShowH(engine::GameObject* sceneManager, bool show);
  void viewMovieAd();
  engine::Routine sc_DLPlease();
  void ShowMovieRecover();
  // The rewarded-video report: applies the recovery to this stage.
  void viewMovieAdDoneH();
  void viewMovieAdDone();
  void DelRecoverPopUp();
  void ShowDebugGameOver(engine::GameObject* button);

  // ---- pop-ups, ending items, stage clear, menu
  void ShowWoodenTagAtIndex(int n);
  void SetupProfileItem(int n);
  void SetupEDItem();
  void GetEDItem();
  void SetupStageClear();
  void SetupMenu();

  // ---- read-only views for stage scripts and tests
  const Row* currentData() const { return mCurrentData.get(); }
  size_t queuedRows() const { return scripts.size(); }
  const ConversationTable& conversations() const { return mListConversation; }
  const std::string& nowBg() const { return sNowBg; }
  engine::GameObject* menu() const { return goMenu.get(); }
  engine::GameObject* gameOverView() const { return goGameOver.get(); }
  engine::Texture* effectRed() const { return uitEffectRed.get(); }

 protected:
  // Removes every child of the top panel but the open menu, which only its own close may take
  // away (it brings the header's menu button back).
  void SweepTopPanel();

 private:
  void SetupValue();
  bool SetupData();
  bool SetupStartScence();
  void SetupDelegate();
  void ShowConversationAtIndex_AfterAnimation();
  void NextConversation();
  void EndConversation();
  void ShowTextTyping(const std::string& text, const std::string& colorCode);
  void ShowName(const std::string& code);

  // Helpers shared by the operations.
  std::string Cell(const Row& row, Column column) const;
  void SetInput(bool on);
  BottomViewController* BottomView() const;
  TimerProgressBarController* Gauge() const;
  float FadeTime(float seconds) const;
  // Plays the fade texture's tween back to transparent; at its end input on, the tween gone, the
  // top panel swept, then `then`. False (and nothing done) without a fade texture with a tween.
  bool ReverseFade(float seconds, std::function<void()> then);
  // Runs f only while this stage lives; for callbacks that other objects hold.
  template <class F>
  std::function<void()> Guarded(F f) {
    engine::Ref<StageBase> self = ref<StageBase>();
    return [self, f]() mutable {
      if (self) f();
    };
  }
  engine::GameObject* NewFadeTexture(engine::GameObject* parent, float alpha);
  void ApplyBackground(const std::string& room);
  void HideFrontImage();
  void EmitRow(const Row& row, const std::string& plate);
  void StartFadeEffect(const Row& row, bool white);
  float TimerOf(const Row& row);
  void OpenQueue(const RowList& rows, const std::string& index);
  // CallFunctionFromString of the method a "Next" or "CallFunc" cell names; a name that no
  // argument-free method has is logged with its cell and calls nothing.
  void CallCell(const Row& row, Column column, std::string parameter);
  // The end of a conversation's last row: its "CallFunc" with its "Parameter", remembered in
  // endCall_ so that a waiting notice lets that call come first.
  void CallEndHook(const Row& row);
  // The rows of a conversation of the stage table; none, with a log line, when it has none.
  const RowList* StageRows(const std::string& index);
  // Before new rows: no portrait, no skip, no next button.
  void ClearWindow(BottomViewController* bottom);

  // Notices "62" and "61" wait while a conversation or notice is open; shown in order once it has
  // ended, from Update.
  void ShowGaugeNotice(const std::string& index);
  void ShowDeferredNotice();

  std::string tableName_;
  bool ended_ = true;
  long long endFrame_ = -1;  // the frame of the last conversation end
  std::string endCall_;      // the method that end called by name, if any
  // The fade of a row's effect, until its end has run the row's cells.
  engine::Ref<engine::Component> rowFade_;
  bool RowFadeUnderWay() const;
  std::deque<std::string> deferredNotices_;
  int encounter_ = 0;  // the latest monster encounter; an older one's timer does nothing
  bool encounterOnScreen_ = false;
  bool leaving_ = false;
  bool recoverAsked_ = false;

 public:
  // A conversation, notice or item detail is on screen and has not ended yet.
  bool conversationOpen() const override { return !ended_; }
};

}  // namespace game
