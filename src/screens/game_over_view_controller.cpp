#include "screens/game_over_view_controller.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"
#include "screens/screen_links.hpp"

namespace game {

namespace {
constexpr double kLeaveSeconds = 2;
}

void GameOverViewController::Start() {
  engine::GameObject* scene = world().Find("SceneManager");
  auto* holder = scene ? scene->GetComponent<GameSceneHolder>() : nullptr;
  engine::GameObject* header = holder ? holder->HeaderFooter() : nullptr;
  engine::GameObject* label = header ? header->Find("Sprite_Top/Label") : nullptr;
  if (!label) {
    world().log().Warning("GameOverViewController: no header label Sprite_Top/Label");
  } else {
    label->SetActive(false);
  }
  BindButtons();
}

void GameOverViewController::BindButtons() {
  if (bound_) return;
  bound_ = true;
  auto self = ref<GameOverViewController>();
  auto bind = [&](engine::GameObject* button, Form form, std::function<void()> GameOverViewController::*slot) {
    auto* listener = engine::UIEventListener::Get(button);
    if (!listener) return;
    listener->onClick.Add([self, form, slot] {
      if (auto* view = self.get()) view->Press(form, view->*slot);
    });
  };
  bind(oViewAdsButton.get(), Form::Ads, &GameOverViewController::watch_);
  bind(oCloseButton.get(), Form::Ads, &GameOverViewController::giveUp_);
  bind(oMainGameButton.get(), Form::NoAds, &GameOverViewController::main_);
  bind(oViewAdsTestButton.get(), Form::NoAds, &GameOverViewController::second_);
}

void GameOverViewController::ShowForm(Form form) {
  form_ = form;
  pressed_ = false;
  engine::GameObject* shown = (form == Form::Ads ? oGameobjAds : oGameobjNoAds).get();
  engine::GameObject* hidden = (form == Form::Ads ? oGameobjNoAds : oGameobjAds).get();
  if (hidden) hidden->SetActive(false);
  if (shown) {
    shown->SetActive(true);
    if (auto* w = shown->GetComponent<engine::Widget>()) w->SetAlpha(0);
    engine::TweenAlpha::Begin(shown, 0.5f, 1.0f);
  }
  world().events().Emit("game_over", {{"form", form == Form::Ads ? "advert" : "plain"}});
}

void GameOverViewController::SetupAds(std::function<void()> watch, std::function<void()> giveUp) {
  BindButtons();
  watch_ = std::move(watch);
  giveUp_ = std::move(giveUp);
  ShowForm(Form::Ads);
}

void GameOverViewController::SetupNoAds(std::function<void()> main, std::function<void()> second) {
  BindButtons();
  main_ = std::move(main);
  second_ = std::move(second);
  ShowForm(Form::NoAds);
}

// Shows the plain form and binds nothing: the buttons keep whatever an earlier call gave them.
void GameOverViewController::SetupNoAds() {
  BindButtons();
  ShowForm(Form::NoAds);
}

void GameOverViewController::Press(Form form, const std::function<void()>& callback) {
  // One press per shown form: a second tap would start a second video or a second return.
  if (form != form_ || pressed_) return;
  // An unbound button is no return to the title: it must not lock the screen.
  if (!callback) return;
  pressed_ = true;
  if (form == Form::NoAds) {
    // Both plain buttons leave for the title: nothing else may be tapped on the way.
    world().input().SetEnabled(false);
    StartRoutine(ReleaseInput(), "ReleaseInput");
  }
  auto run = callback;  // the callback may destroy this panel
  run();
}

engine::Routine GameOverViewController::ReleaseInput() {
  co_await engine::WaitSeconds(kLeaveSeconds);
  world().input().SetEnabled(true);
}

const engine::MethodTable& GameOverViewController::Methods() const {
  using T = GameOverViewController;
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("SetupNoAds", static_cast<void (T::*)()>(&T::SetupNoAds));
    return t;
  }();
  return table;
}

}  // namespace game
