/*
 * Plays a stage that consists of three conversations and a title sequence, with no rooms to
 * handle. Hooks open the conversations; the second hook first clears the screen and makes the
 * title object, then hands the same title from the fade-in to TitleAnimation, to TitleDone and to
 * a last wait. Where a piece of the chain is missing, the next step is called directly, so the
 * story goes on to conversation "2". The steps run later than the hook, so each one holds the
 * stage through a Ref and tests it first.
 */
#include "content/stages/stage0.hpp"

#include "content/stages/stage_frame.hpp"
#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/world.hpp"
#include "foundation/widgets.hpp"
#include "stage/script_set.hpp"
#include "stage/stage_ui.hpp"
#include "stage/views/bottom_view_controller.hpp"

namespace game {

using engine::GameObject;

namespace {

constexpr const char* kTitleTemplate = "Prefabs/GameScene/BackgroundWithTitle";

// Null stands for both a title that has gone and one without the controller, so the callers need a
// single test.
BackgroundWithTitleController* TitleOf(const engine::Ref<GameObject>& title) {
  auto* obj = title.get();
  return obj ? obj->GetComponent<BackgroundWithTitleController>() : nullptr;
}

}  // namespace

void Stage0::Start() {
  // The number is set before the base start runs, and bRandomMeet after it, so the flag ends false
  // whatever the base start leaves in it.
  mCurrentStage = kStage;
  StageBase::Start();
  bRandomMeet = false;
}

void Stage0::CustomFunc00() { ShowConversationAtIndex("1"); }

void Stage0::CustomFunc01() {
  world().audio().StopAll();
  if (auto* label = lb_Typing.get()) ui::SetText(label, "");
  auto* holder = mSceneGameController.get();
  if (auto* bottom = holder ? holder->goBottomView.get() : nullptr) bottom->HideAll();
  // The background stays off during the title; TitleDone turns it on again.
  if (auto* bg = goTextureBG.get()) bg->gameObject()->SetActive(false);
  GameObject* layer = holder ? holder->goMiddleObj.get() : nullptr;
  engine::Ref<GameObject> title = layer ? AddChild(layer, kTitleTemplate) : nullptr;
  if (!title) world().log().Warning("Stage0.CustomFunc01: no title view; the title is skipped");
  engine::Ref<Stage0> self = this;
  auto next = [self, title] {
    if (self) self->TitleAnimation(title);
  };
  if (!mTextureFadeOut) {
    // Nothing to fade in from: the title still has to come, and the story after it.
    world().log().Warning("Stage0.CustomFunc01: no fade texture; the fade-in is skipped");
    next();
    return;
  }
  FadeInScreenAnimation(next);
}

void Stage0::TitleAnimation(engine::Ref<GameObject> title) {
  engine::Ref<Stage0> self = this;
  auto done = [self, title] {
    if (self) self->TitleDone(title);
  };
  // Without a controller there is no animation to wait for, and TitleDone runs at once.
  if (auto* controller = TitleOf(title)) {
    controller->StartAnimation(done);
  } else {
    done();
  }
}

void Stage0::TitleDone(engine::Ref<GameObject> title) {
  if (auto* bg = goTextureBG.get()) bg->gameObject()->SetActive(true);
  engine::Ref<Stage0> self = this;
  auto tail = [self, title] {
    if (!self) return;
    self->Wait(2.0f, [self, title] {
      if (!self) return;
      auto* holder = self->mSceneGameController.get();
      if (auto* bottom = holder ? holder->goBottomView.get() : nullptr) bottom->ShowConversationView();
      if (auto* t = title.get()) self->world().Destroy(t);
      self->ShowConversationAtIndex("2");
    });
  };
  auto* controller = TitleOf(title);
  auto* logo = controller && controller->oLogo ? controller->oLogo->gameObject() : nullptr;
  // The logo fades to alpha 0 in one second and the tail then waits two more, so "2" opens about
  // three seconds after the title animation; with no logo to fade it is two.
  auto* fade = logo ? engine::TweenAlpha::Begin(logo, 1.0f, 0) : nullptr;
  if (!fade) {
    tail();
    return;
  }
  fade->AddOnFinished(tail);
}

void Stage0::CustomFunc03() {
  auto* bg = goTextureBG.get();
  auto found = bg ? TagSearchExtensions::FindChildrenByTag(bg->gameObject(), {"bg16"}) : std::vector<GameObject*>{};
  // The empty test comes first because front() on an empty vector is undefined. A failed message
  // only costs the car: conversation "3" opens either way.
  if (found.empty() || !world().SendMessage(found.front(), "SetupCar", {}, false))
    world().log().Warning("Stage0.CustomFunc03: the car room bg16 is not there; the car is skipped");
  ShowConversationAtIndex("3");
}

void Stage0Opened(std::vector<OpenedIndex>& out) {
  out.push_back({"Stage0", "1", "Stage0.CustomFunc00"});
  out.push_back({"Stage0", "2", "Stage0.CustomFunc01"});
  out.push_back({"Stage0", "3", "Stage0.CustomFunc03"});
}

void RegisterStage0(engine::World& world) {
  StageRegistry::Register(Stage0::kStage,
                          [](GameObject& object) -> StageBase* { return object.AddComponent<Stage0>(); });
  RegisterStageAudio(world, Stage0::kStage, {{"karasu", 3.0}, {"car_door", 0.8}});
}

}  // namespace game
