/*
 * Holds the references that a stage script needs to reach the scene's layers, views and templates.
 * The scene builder fills them before it adds the script set, whose wake attaches the stage to the
 * same object. The stage then finds this component there at start, copies some references and
 * reads others through it; without it, start-up stops early.
 */
#pragma once
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"
#include "screens/screen_links.hpp"

namespace game {

class BottomViewController;
class TimerProgressBarController;

// The game scene's references to its layers, views, bars and templates. All of them are set by
// the scene builder; no code assigns them, except that the return to the title clears goFogs.
// The conversation window's text labels.
using TextLabel = engine::Label;

class SceneGameController : public engine::Component, public GameSceneHolder {
 public:
  // Stages switch player input off and on by disabling and enabling this. It is empty if the UI
  // root has no "Camera" child, and the switch then does nothing.
  engine::Ref<engine::UICamera> goCamera;
  engine::TemplateRef StartAnimationPrefabsRef;
  engine::TemplateRef CharacterStandPrefabsRef;
  engine::TemplateRef CharacterWindowPrefabsRef;
  engine::TemplateRef GameOverPrefabsRef;
  engine::TemplateRef TexturePrefabsRef;
  engine::TemplateRef StageClearPrefabsRef;
  engine::TemplateRef MenuViewPrefabsRef;
  engine::Ref<engine::GameObject> goTopObj;
  engine::Ref<engine::GameObject> goMiddleObj;
  engine::Ref<engine::GameObject> goBottomObj;
  engine::Ref<engine::GameObject> goUIRootObj;
  engine::Ref<engine::GameObject> goConversation;
  engine::Ref<engine::GameObject> goNavigation;
  engine::Ref<engine::GameObject> oButtonSkip;
  engine::Ref<engine::GameObject> goImageFront;
  engine::Ref<engine::GameObject> oButtonSkipConversation;
  engine::Ref<engine::GameObject> goItemBar;
  // A stage's sweep destroys this panel's children except the open menu and a fade still waiting
  // to finish, so nothing lasting belongs under it.
  engine::Ref<engine::Panel> goTopPanel;
  engine::Ref<engine::GameObject> goFogs;
  engine::Ref<engine::GameObject> goHeaderFotter;
  engine::Ref<engine::GameObject> goADButton;
  engine::Ref<engine::GameObject> goDebugBtns;
  engine::Ref<engine::GameObject> OButtonMenu;
  // The current room hangs under this texture as a child; stage start-up clears the children
  // before adding the first room.
  engine::Ref<engine::Texture> goTextureBG;
  engine::Ref<TextLabel> lb_Typing;
  engine::Ref<TextLabel> lb_name;
  engine::Ref<engine::Label> lb_TestTimer;
  engine::Ref<engine::Label> lb_CurrentIndex;
  engine::Ref<engine::Sprite> sp_RoomName;
  engine::Ref<TimerProgressBarController> mProgressBar;
  engine::Ref<BottomViewController> goBottomView;

  engine::GameObject* HeaderFooter() const override { return goHeaderFotter.get(); }
};

}  // namespace game
