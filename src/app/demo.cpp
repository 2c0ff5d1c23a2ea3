/*
 * Builds a small scene that runs in a loop: a tap on the button fades the lamp, the end of the
 * fade starts a countdown in the label, and the end of the countdown brings back the lamp and the
 * label's text. The steps are chained by method name, so the tween, the click listener and the
 * routine reach the controller through its method table. A tap counter goes out with most of the
 * loop's events, and a flag keeps a single countdown running at a time. The scene builder gives
 * the controller its two objects before it wires the button to it.
 */
#include "app/demo.hpp"

#include "engine/platform.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"

namespace app {

using engine::GameObject;
using engine::World;

// Built once, on the first call, on top of the base component's table. OnButton, OnFaded and
// Countdown are asked for by these strings further down, so renaming one means changing its string
// in both places.
const engine::MethodTable& DemoController::Methods() const {
  static const engine::MethodTable table = [base = &Component::Methods()] {
    engine::MethodTable t(base);
    t.Add("OnButton", &DemoController::OnButton)
        .Add("OnFaded", &DemoController::OnFaded)
        .Add("Countdown", &DemoController::Countdown)
        .Add("SetMessage", &DemoController::SetMessage)
        .Add("OnSwipe", &DemoController::OnSwipe)
        .Add("Quit", &DemoController::Quit);
    return t;
  }();
  return table;
}

// Does nothing when the status object is gone or carries no Label, so the countdown can run on
// without its display.
void DemoController::Show(const std::string& text) {
  if (auto* o = status.get())
    if (auto* label = o->GetComponent<engine::Label>()) label->text = text;
}

void DemoController::OnButton() {
  ++taps_;
  world().events().Emit("demo", {{"step", "tap"}, {"taps", taps_}});
  // Begin may give no tween; then nothing calls OnFaded and this tap starts no countdown.
  if (auto* fade = engine::TweenAlpha::Begin(lamp.get(), 0.5f, 0.f)) fade->AddOnFinished(this, "OnFaded");
}

void DemoController::OnFaded() {
  world().events().Emit("demo", {{"step", "faded"}, {"taps", taps_}});
  // A fade that ends during a countdown starts no second one; the routine already running lights
  // the lamp when it finishes.
  if (!counting_) StartRoutine("Countdown");
}

engine::Routine DemoController::Countdown() {
  counting_ = true;
  // Shows 3, 2 and 1 for a quarter of a second each, so the lamp starts to come back about 0.75 s
  // after the fade ended.
  for (int left = 3; left > 0; --left) {
    Show(std::to_string(left));
    // A seeded roll, so that the log shows which seed ran.
    world().events().Emit("demo", {{"step", "countdown"}, {"left", left}, {"roll", world().random().Range(0, 100)}});
    co_await engine::WaitSeconds(0.25);
  }
  engine::TweenAlpha::Begin(lamp.get(), 0.25f, 1.f);
  Show("[ffcc00]Tap[-] the button");
  world().events().Emit("demo", {{"step", "done"}, {"taps", taps_}});
  counting_ = false;
}

void DemoController::SetMessage(std::string text) {
  Show(text);
  world().log().Info("demo message: " + text);
}

void DemoController::OnSwipe(engine::SwipeGesture gesture) {
  // The target may be empty; the event then carries an empty path.
  auto* on = gesture.target.get();
  world().events().Emit("demo", {{"step", "swipe"},
                                 {"direction", engine::SwipeDirectionName(gesture.direction)},
                                 {"on", on ? on->path() : std::string()}});
}

void DemoController::Quit() { world().platform().Quit(); }

namespace {

GameObject* AddSprite(World& world, GameObject* parent, const char* name, const char* sprite, engine::Vec3 at,
                      float width, float height, int depth) {
  auto* o = world.CreateObject(name, parent);
  o->localPosition = at;
  auto* s = o->AddComponent<engine::Sprite>();
  s->atlas = "Demo";
  s->spriteName = sprite;
  s->width = width;
  s->height = height;
  s->depth = depth;
  return o;
}

GameObject* AddLabel(World& world, GameObject* parent, const char* name, const char* text, engine::Vec3 at,
                     float width, int depth) {
  auto* o = world.CreateObject(name, parent);
  o->localPosition = at;
  auto* l = o->AddComponent<engine::Label>();
  l->text = text;
  l->width = width;
  l->height = 48;
  l->depth = depth;
  return o;
}

}  // namespace

void BuildDemoScene(World& world) {
  GameObject* root = engine::CreateUIRoot(world);
  AddSprite(world, root, "Background", "bg", {}, 640, 1136, 0)->GetComponent<engine::Sprite>()->SetColor({0.3f, 0.3f, 0.35f, 1});
  GameObject* lamp = AddSprite(world, root, "Lamp", "lamp", {0, 250, 0}, 200, 200, 1);
  GameObject* status = AddLabel(world, root, "Status", "[ffcc00]Tap[-] the button", {0, -400, 0}, 400, 2);

  GameObject* button = AddSprite(world, root, "Button", "button", {0, -200, 0}, 240, 96, 1);
  button->AddComponent<engine::BoxCollider>();
  AddLabel(world, button, "Label", "Fade", {}, 160, 2);

  GameObject* secret = AddSprite(world, root, "Secret", "button", {0, -300, 0}, 240, 96, 1);
  secret->AddComponent<engine::BoxCollider>();
  secret->SetActive(false);

  GameObject* demo = world.CreateObject("Demo", root);
  auto* controller = demo->AddComponent<DemoController>();
  demo->AddComponent<engine::SwipeRecognizer>();
  controller->lamp = lamp;
  controller->status = status;
  engine::UIEventListener::Get(button)->onClick.Add(controller, "OnButton");
}

}  // namespace app
