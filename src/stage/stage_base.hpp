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
#include "foundation/types.hpp"
#include "stage/scene_game_controller.hpp"

namespace game {

class ItemBarController;
class GameOverViewController;

// The stage engine: plays one stage from its conversation tables. Stage scripts derive from it,
// override the hooks and call the operations below. Table cells, delayed calls, routines and
// tween callbacks reach it by name through Methods(), which lists exactly the hooks and the
// engine operations that data may name.
class StageBase : public ExtendedBehavior {
 public:
  static constexpr float DebugFadeTimer = 0.1f;
  static constexpr float defaultSpeed = 0.05f;

  bool IsDebug = false;
  engine::Ref<SceneGameController> mSceneGameController;
  engine::Ref<engine::UICamera> goCamera;
  engine::Ref<engine::GameObject> goImageFront;
  engine::Ref<engine::Texture> goTextureBG;
  engine::Ref<ItemBarController> goItemBarController;
  engine::Ref<engine::Label> lb_Typing;
  engine::Ref<engine::Label> lb_name;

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
  virtual void ButtonNavigationClicked(NavigationDirection dir) { (void)dir; }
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
  void OnDestroy() override;
  const engine::MethodTable& Methods() const override;

  // ---- stage set-up
  void SetupTrueEndCSV();
  // The texture at the path, or none.
  std::shared_ptr<const engine::TextureAsset> LoadTexture(std::string_view path) const;

  // ---- conversations
  void ShowConversationAtIndex(std::string index);
  void OnButtonNextClicked();
  void OnButtonSkipClicked();
  void CallFunctionFromString(std::string name, std::string parameter);
  std::string GetItemValue(std::string index, std::string column);
  void ShowFrontImage(std::string list);
  void ShowCharacterImage(std::string character, std::string body, std::string pose, std::string face);
  void PlayBGM(std::string name);
  void PlaySE(std::string name);
  void startQuake();
  void FadeInScreenAnimation(std::function<void()> callback);
  void FadeOutInScreenAnimation(std::function<void()> outCallback, std::function<void()> inCallback);
  void ShowNoticeAtIndex(std::string index);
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
  bool isNavigationShow() const;
  bool isNavigationShowH() const;
  void SetupVerticalArrow(int number, bool show);
  void MoveToBg22();
  void playStageBGM();
  void ShowDetailOfItem(std::string index);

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
  // True from the end of a conversation until the next conversation or notice opens.
  bool conversationEnded() const { return ended_; }

 private:
  void SetupValue();
  void SetupData();
  void SetupStartScence();
  void SetupDelegate();
  void ShowConversationAtIndex_AfterAnimation();
  void NextConversation();
  void EndConversation();
  void ShowTextTyping(const std::string& text, const std::string& colorCode);
  void ShowName(const std::string& code);

  bool ended_ = false;
  bool leaving_ = false;
  bool recoverAsked_ = false;
};

}  // namespace game
