#pragma once
#include <functional>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"

namespace game {

// The game-over panel. Two forms, each shown only when asked for: the advert form (watch a video
// to continue, or close) and the plain form (two buttons). The buttons run the stage engine's
// callbacks, each form's buttons once: the first tap on either of them wins.
class GameOverViewController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> oGameobjAds;
  engine::Ref<engine::GameObject> oGameobjNoAds;
  engine::Ref<engine::GameObject> oMainGameButton;
  engine::Ref<engine::GameObject> oViewAdsButton;
  engine::Ref<engine::GameObject> oViewAdsTestButton;
  engine::Ref<engine::GameObject> oCloseButton;

  void Start() override;
  // The advert form: watch runs the continue callback, close the give-up one.
  void SetupAds(std::function<void()> watch, std::function<void()> giveUp);
  // The plain form; both of its buttons leave for the title, so a tap also turns UI input off
  // for 2 s.
  void SetupNoAds(std::function<void()> main, std::function<void()> second);
  void SetupNoAds();

  const engine::MethodTable& Methods() const override;

 private:
  enum class Form { None, Ads, NoAds };
  void BindButtons();
  void ShowForm(Form form);
  void Press(Form form, const std::function<void()>& callback);
  engine::Routine ReleaseInput();

  Form form_ = Form::None;
  bool pressed_ = false;
  bool bound_ = false;
  std::function<void()> watch_, giveUp_, main_, second_;
};

}  // namespace game
