#pragma once
#include <functional>
#include <string>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "engine/world.hpp"
#include "foundation/scene_base.hpp"

namespace engine {
class BoxCollider;
class TweenAlpha;
class UICamera;
}  // namespace engine

namespace game {

inline constexpr const char* kReviewWindowTemplate = "Prefabs/ReviewWindow";
// The gallery over the title; its copy is named "GalleryView(Clone)".
inline constexpr const char* kGalleryViewTemplate = "Prefabs/Gallery/GalleryView";

// A particle effect's play state. We draw no particles yet; the title only pauses and plays them.
class TitleParticles : public engine::Component {
 public:
  bool isPlaying = true;
  void Play() { isPlaying = true; }
  void Pause() { isPlaying = false; }
};

// The title screen: a staged fade-in of background, logo and buttons, the title music, banner
// slot 1, and the start of the game scene (start button or stage select). It opens the stage
// select, the menu and the gallery over itself, and after the true end it shows another picture,
// glitter and music, with a button that hides logo and buttons.
class SceneTitleController : public MainSceneManager {
 public:
  engine::Ref<engine::UICamera> oCamera;
  engine::Ref<engine::GameObject> OMainView;
  engine::Ref<engine::GameObject> OBackground;
  engine::Ref<engine::GameObject> OLogo;
  engine::Ref<engine::GameObject> OButtonStart;
  engine::Ref<engine::GameObject> OButtonStage;
  engine::Ref<engine::GameObject> OButtonMenu;
  engine::Ref<engine::GameObject> OButtonGallery;
  engine::Ref<engine::GameObject> OButtonHide;
  engine::Ref<engine::GameObject> OButtons;
  engine::Ref<engine::GameObject> oButtonDebug;
  engine::TemplateRef MenuViewPrefabsRef;
  engine::TemplateRef GalleryViewPrefabsRef;
  engine::TemplateRef StageViewPrefabsRef;
  engine::TemplateRef KirakiraPrefabsRef;
  engine::TemplateRef SmokePrefabsRef;
  engine::TemplateRef DebugViewPrefabsRef;
  engine::Ref<engine::GameObject> OSkip;
  engine::Ref<engine::GameObject> goFadeBlack;
  engine::Ref<engine::TweenAlpha> taBg, taLogo, taButtons;
  engine::Ref<engine::GameObject> goReviewPopUp;
  std::string ttTrueEnd;
  engine::Ref<engine::GameObject> oParticleTransform;
  engine::Ref<TitleParticles> oSmokeParticle;
  engine::Ref<engine::BoxCollider> boBackground;
  // The crash-report service's project (a setting).
  std::string crashReportProject;

  void Start() override;
  void SetupButton();
  void SetUpTitleBg();
  void SetupTitleBGM();
  engine::Routine showButtons();
  void SkipShowButtons();
  engine::Routine MoveGameScene();
  void SetupStage();
  void SetupMenu();
  void SetupGallery();
  void SetupHide();
  void showObj();
  // Ignored while a review pop-up is open, so the open one can always be closed.
  void callReviewPopUp();
  void closeReviewPopUp();
  void call_ReviewURL();
  void SetupDebugView();

  const engine::MethodTable& Methods() const override;

 private:
  void BlockTaps();
  void StartGame();
  void PauseParticles();
  void PlayParticles();
  // Fades a freshly made view in; at the end taps come back and the title's own content hides.
  void ShowView(engine::GameObject* view);
  void CloseView(const engine::Ref<engine::GameObject>& view);
  // The close of a view with its sounds and music in the view's order, then CloseView.
  std::function<void()> Closer(engine::GameObject* view, bool stopsAudio);
  // A view that could not be made leaves the title as it was, taps on.
  void ViewMissing(const engine::TemplateRef& ref);
  bool isTrueEnd() const;
};

// The title scene "SceneTitle" and the templates it and its views use (review window, privacy
// policy, tester's panel, particles). The settings come from the data files.
void RegisterTitleScene(engine::World& world);

}  // namespace game
