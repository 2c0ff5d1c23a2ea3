#pragma once
#include <string>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace engine {
class World;
}

namespace app {

// The start-up scene until the game's own arrives: a button that fades a curtain on a tap; the
// fade's finished callback starts a short countdown routine. Each step emits a "demo" event.
void BuildDemoScene(engine::World& world);

class DemoController : public engine::Component {
 public:
  const engine::MethodTable& Methods() const override;

  void OnButton();
  void OnFaded();
  engine::Routine Countdown();
  void SetMessage(std::string text);

  int taps() const { return taps_; }

 private:
  friend void BuildDemoScene(engine::World& world);
  void Report(const char* step, int value);
  int taps_ = 0;
  bool counting_ = false;
  engine::Ref<engine::GameObject> curtain_;
};

}  // namespace app
