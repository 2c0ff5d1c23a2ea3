#pragma once
#include <functional>
#include <string>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "foundation/extended_behavior.hpp"

namespace game {

inline constexpr const char* kPrivacyPolicyTemplate = "PrefabsCommon/PrivacyPolicy";

// The options menu over the title and in the stage: back to the title, how to play, the store
// review, two share buttons, the privacy policy, the maker's page and close. Each button plays its
// sound first. The opener listens to OnClose and destroys the menu.
class MenuViewController : public ExtendedBehavior {
 public:
  engine::Ref<engine::GameObject> oButtonTitle;
  engine::Ref<engine::GameObject> oButtonHTP;
  engine::Ref<engine::GameObject> oButtonReview;
  engine::Ref<engine::GameObject> oButtonTw;
  engine::Ref<engine::GameObject> oButtonLine;
  engine::Ref<engine::GameObject> oButtonReport;
  engine::Ref<engine::GameObject> oButtonMaker;
  engine::Ref<engine::GameObject> oButtonClose;
  engine::Ref<engine::GameObject> oTextureHTP;
  engine::Ref<engine::GameObject> oHTPClose;
  engine::Ref<engine::GameObject> oTextuteMenu;
  engine::Ref<engine::GameObject> oPrivacyPolicy;
  std::function<void()> OnClose;
  // The inquiry mail's recipient and the maker's page (settings).
  std::string email;
  std::string makerURL;

  void Start() override;
  void SetupButton();
  void OpenHowToPlay();
  void CloseHowToPlay();
  // Ignored while a privacy policy is open, so the open one can always be closed.
  void OpenPrivacyPolicy();
  void closePrivacyPolicy();
  void Call_Mall();

  const engine::MethodTable& Methods() const override;

 private:
  void RaiseOnClose();
};

// The tester's panel over the title: resets and opens the save data, plays the gallery music.
class DebugViewController : public engine::Component {
 public:
  std::function<void()> OnClose;
  engine::Ref<engine::GameObject> oButtonResetAll;
  engine::Ref<engine::GameObject> oButtonResetStage;
  engine::Ref<engine::GameObject> oButtonOpenStage;
  engine::Ref<engine::GameObject> oButtonClose;
  engine::Ref<engine::GameObject> oButtonOpenTRUEEND;
  engine::Ref<engine::GameObject> oButtonResetTRUEEND;
  engine::Ref<engine::GameObject> oButtonPlayGBGM;

  void Start() override;
};

}  // namespace game
