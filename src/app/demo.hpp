#pragma once
#include <string>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace engine {
class World;
}

namespace app {

// The start-up scene until the game's own arrives. Tapping "Button" fades "Lamp" out; the fade's
// finished callback starts a countdown routine on "Status", which lights the lamp again at the
// end. "Secret" is an inactive button, there to be refused; swipes anywhere are reported. Each
// step emits a "demo" event.
void BuildDemoScene(engine::World& world);

class DemoController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> lamp;
  engine::Ref<engine::GameObject> status;

  const engine::MethodTable& Methods() const override;

  void OnButton();
  void OnFaded();
  engine::Routine Countdown();
  void SetMessage(std::string text);
  void OnSwipe(engine::SwipeGesture gesture);
  // Asks the platform to end the app, as the game's own quit buttons will.
  void Quit();

 private:
  void Show(const std::string& text);
  int taps_ = 0;
  bool counting_ = false;
};

}  // namespace app
