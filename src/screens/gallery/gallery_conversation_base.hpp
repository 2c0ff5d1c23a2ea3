#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ref.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "foundation/csv.hpp"
#include "foundation/cyclic_list.hpp"
#include "foundation/extended_behavior.hpp"
#include "foundation/types.hpp"
#include "stage/scene_game_controller.hpp"

namespace game {

class ItemBarController;

// The gallery's own conversation player: the stage engine's tables, name plates, colours, typing
// and calls by name, but played inside a story object with its own window, pictures and end rules,
// and nothing of the stage (gauge, items, adverts, game over, stage clear, menu).
// The stories derive from it; the start-up runs when a story calls it.
class GalleryConversatiobBase : public ExtendedBehavior {
 public:
  static constexpr float DebugTextSpeed = 0.1f;
  static constexpr float DebugFadeTimer = 0.1f;
  static constexpr float defaultSpeed = 0.05f;

  std::function<void()> OnClose;
  bool IsDebug = false;

 protected:
  engine::Ref<SceneGameController> mSceneGameController;

 public:
  engine::Ref<engine::UICamera> goCamera;
  engine::Ref<engine::GameObject> goMiddleObj;
  engine::Ref<engine::GameObject> goUIRootObj;
  engine::Ref<engine::GameObject> goConversation;
  engine::Ref<engine::GameObject> goNavigation;
  engine::Ref<engine::GameObject> oButtonSkip;
  engine::Ref<engine::GameObject> goImageFront;
  engine::Ref<engine::GameObject> oButtonSkipConversation;
  engine::Ref<engine::Texture> goTextureBG;
  engine::Ref<ItemBarController> goItemBarController;
  engine::Ref<engine::Label> lb_Typing;
  engine::Ref<engine::Label> lb_name;
  engine::Ref<engine::GameObject> goButtonLeft;
  engine::Ref<engine::GameObject> goButtonRight;
  engine::Ref<engine::GameObject> mContainerStand;
  engine::Ref<engine::GameObject> mContainerWindow;
  CyclicList<std::string> mCurrentFloor;
  int mCurrentStage = 0;
  std::string mTexturePrefabsRef = "Prefabs/BG/Texture";
  engine::Ref<engine::GameObject> mTextureFadeOut;

  // ---- hooks (empty here; the stories override them)
  virtual void CustomFunc08() {}
  // The start-up hook: loads the tables and plays the start scene. Runs once; a second call
  // (a late skip, say) is logged and does nothing.
  void Start() override;
  virtual void CustomFunc05() {}
  virtual void Break03() {}
  virtual void CustomFunc12() {}
  virtual void CustomFunc00() {}
  virtual void CustomFunc01() {}
  virtual void CustomFunc11() {}
  virtual void CustomFunc04() {}
  virtual void Break01() {}
  virtual void CustomFunc09() {}
  virtual void CustomFunc10() {}
  virtual void CustomFunc02() {}
  virtual void CustomFunc06() {}
  virtual void ButtonNavigationClicked(NavigationDirection dir) { (void)dir; }
  virtual void CustomFunc14() {}
  virtual void Break02() {}
  virtual void CustomFunc07() {}
  virtual void CustomFunc03() {}
  virtual void CustomFunc15() {}
  virtual void CustomFunc13() {}
  virtual void EndAfterStory() {}

  const engine::MethodTable& Methods() const override;

  // ---- operations
  void ShowConversationAtIndex(std::string index);
  void ShowNoticeAtIndex(std::string index);
  void CallFunctionFromString(std::string name, std::string parameter);
  // The current row shown again: its text retyped, the name plate hidden.
  void ChangeConversation();
  void ShowCharacterImage(std::string character, std::string body, std::string pose, std::string face,
                          float fadeSeconds);
  void FadeInScreenAnimation(std::function<void()> callback);
  void ShowNavigationBar();
  void HideAllBar();
  void ShowConversationBar();
  void SetupFloor(const std::vector<std::string>& map, int index);
  engine::GameObject* ShowRoom(std::string room);
  void SetupRoomName(std::string room);
  std::shared_ptr<const engine::TextureAsset> LoadTexture(std::string_view path) const;

  void OnButtonNextClicked();
  void OnButtonSkipClicked();
  void EndRootAnimation();
  void startQuake();

  // ---- read-only views for the stories and tests
  const Row* currentData() const { return mCurrentData.get(); }
  size_t queuedRows() const { return scripts.size(); }
  bool playerStarted() const { return playerStarted_; }
  SceneGameController* holder() const { return mSceneGameController.get(); }

 protected:
  // The part that differs between the stories: the object the story's own overlays go under.
  engine::GameObject* MiddleLayer();
  void SetInput(bool on);
  float FadeTime(float seconds) const { return IsDebug ? DebugFadeTimer : seconds; }

 private:
  void SetupValue();
  void SetupView();
  void SetupData();
  void SetupButtonEvent();
  void SetupDelegate();
  void ShowFirstRow();
  void PlayFirstRow(const RowPtr& row);
  void NextConversation();
  void EndConversation();
  void PlayBGM(const std::string& name);
  void PlaySE(const std::string& name);
  void ShowTextTyping(const std::string& text, const std::string& colorCode);
  void ShowName(const std::string& code);
  void ShowFrontImage(const std::string& list);
  void HideFrontImage();
  void RemoveCharacterImage();
  void ShowRowPortrait(const Row& row);
  void SweepTopPanel();
  // Plays the fade texture back to transparent (adding a tween only when asked); at its end input
  // on, the tween gone, the top panel swept, then `then`. False when nothing was played.
  bool FadeBack(float seconds, bool addTween, std::function<void()> then);
  // Shows the window (fading it in when it was hidden), then runs `show`.
  void ShowWindowThen(std::function<void()> show);
  void EmitRow(const Row& row);
  float TimerOf(const Row& row) const;
  std::string Cell(const Row& row, Column column) const;

  std::deque<RowPtr> scripts;
  ConversationTable mListConversation;
  ConversationTable mListCommon;
  RowPtr mCurrentData;
  std::string tableName_;
  bool ended_ = true;
  bool playerStarted_ = false;
};

}  // namespace game
