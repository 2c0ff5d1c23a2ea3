#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/event_list.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "foundation/extended_behavior.hpp"
#include "foundation/types.hpp"
#include "stage/views/stage_base_link.hpp"

namespace game {

// The bottom panel of the game scene: the conversation view, the navigation bar and the item
// view share it; it also opens the trick box and the board puzzle.
class BottomViewController : public ExtendedBehavior {
 public:
  engine::Ref<engine::GameObject> goConversation;
  engine::Ref<engine::GameObject> goNavigation;
  engine::Ref<engine::GameObject> goItemView;
  engine::TemplateRef TexturePrefabsRef;
  engine::TemplateRef CharacterStandPrefabsRef;
  engine::TemplateRef CharacterWindowPrefabsRef;
  engine::TemplateRef oBoardGameViewPrefabsRef;
  engine::Ref<engine::GameObject> mItemViewContainer;
  // The stage component on "SceneManager": a StageBase, or a stand-in implementing StageBaseLink.
  engine::Ref<engine::Component> mStageBaseController;
  engine::Ref<engine::GameObject> oButtonSkip;
  engine::Ref<engine::GameObject> oButtonZoomout;
  engine::Ref<engine::GameObject> oButtonSkipConversation;
  engine::Ref<engine::Label> oLabelItemDetail;
  engine::Ref<engine::GameObject> mContainerStand;
  engine::Ref<engine::GameObject> mContainerWindow;
  engine::Ref<engine::GameObject> goBox;
  engine::Ref<engine::GameObject> goOverlay;  // declared for the scene data; nothing here uses it
  engine::Ref<engine::Texture> uitOverlay;
  engine::Ref<engine::GameObject> mBoardGameView;

  void Start() override;
  void Update() override;

  // ---- view switches
  void ShowConversationView();
  void ShowNavigationBar();
  void HideAll();
  void HideNavigationBar();
  // Shows an empty item view.
  void ShowItemView();

  void SetupView();
  // Shows the conversation view (fading it in when it was hidden), then calls back. The callback
  // shows a talk's first row and lets taps in again, so it never waits on a window that has gone:
  // hiding the window during the fade finishes the fade at once, and a later request drops it
  // (that talk has been replaced).
  void ShowConversationViewWithFadeIn(std::function<void()> finished);

  // ---- portraits
  void SetupStandImage(bool fadeIn, const std::string& character, const std::string& pose, const std::string& body);
  void SetupWindowImage(bool fadeIn, const std::string& character, const std::string& pose);
  void RemoveCharacterImage();

  void SetButtonSkip(bool show);

  // ---- item view, trick box, board
  // The zoom of an item of the item bar. Ignored while a conversation or notice is open.
  void ShowItemView(ItemKind kind);
  void ShowItemView(const std::string& kind);  // does nothing
  void SetupBox();
  void DelBox();
  void SetupBoardGame(std::function<void()> win);
  void RemoveBoardGame(std::function<void()> removed);
  // Close-button handlers of the box and the leg views.
  void ItemBoxClicked(engine::GameObject* tapped);
  void ItemLegClicked(engine::GameObject* tapped);

  // The stage engine as the window sees it; none without a stage on "SceneManager".
  StageBaseLink* stage();

  const engine::MethodTable& Methods() const override;

 private:
  void AddItemCloseHandler(void (BottomViewController::*handler)(engine::GameObject*));
  void DropItemCloseHandlers();
  void OnZoomoutClicked();
  void FadeInContainer(engine::GameObject* container, bool fadeIn);
  void ShowItemPicture(const std::string& path);
  void ShowItemDetail(const std::string& text);
  void ShowItemViewH(int kind) { ShowItemView(static_cast<ItemKind>(kind)); }
  // Shows the full-screen blocker under the window while a conversation, notice or item detail
  // is open, and hides it once that has ended.
  void SyncRayBlock();
  // Resets Stage4's swipe count, when the stage has one.
  void ResetBoxStep(const char* who);

  // Ends the window's fade-in now: full alpha, the callback of the talk it fades in for.
  void FinishFadeIn();

  std::vector<engine::EventList::Token> itemCloseTokens_;
  engine::Ref<engine::TweenAlpha> fadeIn_;
  std::function<void()> fadeInFinished_;
  bool fadeInPending_ = false;
  std::shared_ptr<StageBaseForwarder> forwarder_;
};

}  // namespace game
