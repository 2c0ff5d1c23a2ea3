#include "app/demo.hpp"

#include "engine/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"

namespace app {

using engine::World;

const engine::MethodTable& DemoController::Methods() const {
  static const engine::MethodTable table = [base = &Component::Methods()] {
    engine::MethodTable t(base);
    t.Add("OnButton", &DemoController::OnButton)
        .Add("OnFaded", &DemoController::OnFaded)
        .Add("Countdown", &DemoController::Countdown)
        .Add("SetMessage", &DemoController::SetMessage);
    return t;
  }();
  return table;
}

void DemoController::Report(const char* step, int value) {
  world().events().Emit("demo", {{"step", step}, {"value", value}});
}

void DemoController::OnButton() {
  ++taps_;
  Report("tap", taps_);
  auto* fade = engine::TweenAlpha::Begin(curtain_.get(), 0.5f, 0.f);
  if (fade) fade->AddOnFinished(this, "OnFaded");
}

void DemoController::OnFaded() {
  Report("faded", taps_);
  if (!counting_) StartRoutine("Countdown");
}

engine::Routine DemoController::Countdown() {
  counting_ = true;
  for (int left = 3; left > 0; --left) {
    // A seeded roll, so the log shows which seed ran.
    Report("countdown", left * 100 + world().random().Range(0, 100));
    co_await engine::WaitSeconds(0.25);
  }
  Report("done", taps_);
  counting_ = false;
}

void DemoController::SetMessage(std::string text) {
  world().log().Info("demo message: " + text);
}

void BuildDemoScene(World& world) {
  auto* root = world.CreateObject("UI Root");
  auto* curtain = world.CreateObject("Curtain", root);
  curtain->AddComponent<engine::Widget>();
  auto* controller = world.CreateObject("Demo", root);
  controller->AddComponent<DemoController>()->curtain_ = curtain;
  // TODO(ui): the button and the label.
  world.CreateObject("Button", root);
}

}  // namespace app
