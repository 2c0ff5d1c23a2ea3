/*
 * Exercises the small interface components one by one: buttons, switches, pages, tweens, the ray
 * blocker, render queues and the title animation. Each test builds its objects by hand or from a
 * registered template, sets the public fields, and then moves time with Step, RunFrames or RunFor.
 * Several components apply their fields only on the first Step, so fields have to be filled before
 * it. Results are read from the objects themselves, from events with a counter behind them, or
 * from the world's log and event record.
 */
#include <gtest/gtest.h>

#include "engine/audio.hpp"
#include "engine/platform.hpp"
#include "engine/ui/ui.hpp"
#include "foundation/startup.hpp"
#include "foundation/widgets.hpp"
#include "support.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

class WidgetsTest : public testkit::WorldTest {
 protected:
  // The collider is what a tap hits; an object without one could not stand in for a button here.
  GameObject* Tappable(const std::string& name, GameObject* parent = nullptr) {
    auto* o = w().CreateObject(name, parent);
    o->AddComponent<engine::BoxCollider>()->SetSize({100, 100});
    return o;
  }
  engine::Sprite* SpriteOn(GameObject* o, const std::string& name) {
    auto* s = o->AddComponent<engine::Sprite>();
    s->spriteName = name;
    return s;
  }
  bool Tap(GameObject* o) { return w().input().Tap(o); }
  // Reads each object's own flag, so a hidden parent would not show in the result.
  std::vector<bool> Shown(const std::vector<GameObject*>& objects) {
    std::vector<bool> out;
    for (auto* o : objects) out.push_back(o->activeSelf());
    return out;
  }
};

TEST_F(WidgetsTest, MyButtonFlipsBetweenItsElements) {
  auto* holder = w().CreateObject("Door");
  auto* button = holder->AddComponent<MyButton>();
  std::vector<GameObject*> elements = {Tappable("Closed", holder), Tappable("Open", holder)};
  // The elements must be listed before the first Step, which shows the starting one and hides the
  // rest.
  for (auto* e : elements) button->arrayObject.push_back(e);
  int clicks = 0;
  button->OnClick = [&] { ++clicks; };
  w().Step();
  EXPECT_EQ(Shown(elements), (std::vector<bool>{true, false}));
  EXPECT_FALSE(Tap(elements[1]));  // hidden: no tap
  EXPECT_TRUE(Tap(elements[0]));
  EXPECT_EQ(Shown(elements), (std::vector<bool>{false, true}));
  EXPECT_EQ(button->GetCurrentActive(), 1);
  Tap(elements[1]);
  EXPECT_EQ(Shown(elements), (std::vector<bool>{true, false}));
  EXPECT_EQ(clicks, 2);
}

// A tap flips the flag of each element instead of moving to the next: with the middle one shown,
// false, true, false becomes true, false, true. GetCurrentActive then gives the first active
// index, 0.
TEST_F(WidgetsTest, MyButtonWithThreeShowsTheOtherTwo) {
  auto* holder = w().CreateObject("Board");
  auto* button = holder->AddComponent<MyButton>();
  std::vector<GameObject*> elements = {Tappable("a", holder), Tappable("b", holder), Tappable("c", holder)};
  for (auto* e : elements) button->arrayObject.push_back(e);
  button->oActiveIndex = 1;
  w().Step();
  EXPECT_EQ(Shown(elements), (std::vector<bool>{false, true, false}));
  Tap(elements[1]);
  EXPECT_EQ(Shown(elements), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(button->GetCurrentActive(), 0);
  for (auto* e : elements) e->SetActive(false);
  EXPECT_EQ(button->GetCurrentActive(), 0);  // none active reads as the first
}

// With three pages, two clicks reach the last one without an event. The third click and each one
// after it raise the end, until the listener is removed.
TEST_F(WidgetsTest, HelpRaisesTheEndOnEveryTapPastTheLastPage) {
  auto* obj = w().CreateObject("Help");
  auto* help = obj->AddComponent<Help>();
  std::vector<GameObject*> pages = {w().CreateObject("p0"), w().CreateObject("p1"), w().CreateObject("p2")};
  for (auto* p : pages) help->selectorArray.push_back(p);
  int ends = 0;
  auto token = help->EventEndOfSlide.Add([&] { ++ends; });
  w().Step();
  EXPECT_EQ(Shown(pages), (std::vector<bool>{true, false, false}));
  help->Btn_Help_Clicked();
  help->Btn_Help_Clicked();
  EXPECT_EQ(Shown(pages), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(ends, 0);
  w().SendMessage(obj, "Btn_Help_Clicked");
  EXPECT_EQ(ends, 1);
  help->Btn_Help_Clicked();
  EXPECT_EQ(ends, 2);
  help->EventEndOfSlide.Remove(token);
  help->Btn_Help_Clicked();
  EXPECT_EQ(ends, 2);
}

// The state lives in the sprite name: "_on" anywhere in it means on, and a click swaps all "_on"
// or "_off" parts. The event carries the new state, the opposite of the old. "plain" has neither
// part and counts as off, so its name stays while the event still says true.
TEST_F(WidgetsTest, SwitchSpriteNames) {
  struct Case {
    std::string before;
    std::string afterTap;
    bool raised;
  };
  const std::vector<Case> cases = {
      {"sound_on", "sound_off", false},
      {"sound_off", "sound_on", true},
      {"a_on_b_on", "a_off_b_off", false},
      {"a_off_b_off", "a_on_b_on", true},
      {"plain", "plain", true},
  };
  for (const auto& c : cases) {
    auto* obj = w().CreateObject("switch");
    auto* sprite = SpriteOn(obj, c.before);
    auto* sw = obj->AddComponent<UISwitch>();
    std::vector<bool> events;
    sw->OnClick.Add([&](bool on) { events.push_back(on); });
    EXPECT_EQ(sw->CurrentState(), c.before.find("_on") != std::string::npos) << c.before;
    sw->Btn_Click();
    EXPECT_EQ(sprite->spriteName, c.afterTap) << c.before;
    EXPECT_EQ(events, (std::vector<bool>{c.raised})) << c.before;
    w().Destroy(obj);
  }
  auto* obj = w().CreateObject("switch");
  auto* sprite = SpriteOn(obj, "bgm_on");
  auto* sw = obj->AddComponent<UISwitch>();
  int raised = 0;
  sw->OnClick.Add([&](bool) { ++raised; });
  // The number 1 switches on and 2 switches off. Setting the state this way changes the sprite but
  // raises no event, unlike a click.
  sw->SetOnOff(2);
  EXPECT_EQ(sprite->spriteName, "bgm_off");
  EXPECT_FALSE(sw->CurrentState());
  EXPECT_TRUE(w().SendMessage(obj, "SetOnOff", 1));
  EXPECT_EQ(sprite->spriteName, "bgm_on");
  EXPECT_EQ(raised, 0);
}

// A click turns one button on and the others off. With isOneButton set, a second click on the same
// button turns it off again, which leaves the whole row off; without it, the button stays on.
TEST_F(WidgetsTest, SwitchButtonRow) {
  struct Case {
    bool isOneButton;
    std::vector<std::string> afterFirst;
    std::vector<std::string> afterRepeat;
  };
  const std::vector<Case> cases = {
      {false, {"s0_off", "s1_on", "s2_off"}, {"s0_off", "s1_on", "s2_off"}},
      {true, {"s0_off", "s1_on", "s2_off"}, {"s0_off", "s1_off", "s2_off"}},
  };
  for (const auto& c : cases) {
    auto* row = w().CreateObject("row");
    auto* mng = row->AddComponent<SwitchButtonManager>();
    mng->isOneButton = c.isOneButton;
    // Makes a click also add a scale tween to the buttons, which the checks further down look for.
    mng->isScale = true;
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < 3; ++i) sprites.push_back(SpriteOn(w().CreateObject("b" + std::to_string(i), row), "s" + std::to_string(i) + "_off"));
    auto names = [&] {
      std::vector<std::string> out;
      for (auto* s : sprites) out.push_back(s->spriteName);
      return out;
    };
    std::vector<std::vector<std::string>> seen;
    std::vector<int> indices;
    mng->OnClick.Add([&](int index) {
      indices.push_back(index);
      seen.push_back(names());  // raised after the sprites changed
    });
    mng->Btn_Click(1);
    EXPECT_EQ(names(), c.afterFirst);
    w().SendMessage(row, "Btn_Click", 1);
    EXPECT_EQ(names(), c.afterRepeat);
    // The event is raised for the repeated click too, with the same index, even where that click
    // turned the button off.
    EXPECT_EQ(indices, (std::vector<int>{1, 1}));
    EXPECT_EQ(seen[0], c.afterFirst);

    auto* chosen = sprites[1]->gameObject()->GetComponent<engine::TweenScale>();
    auto* other = sprites[0]->gameObject()->GetComponent<engine::TweenScale>();
    ASSERT_TRUE(chosen && other);
    EXPECT_EQ(chosen->to, (Vec3{1, 1, 1}));
    EXPECT_EQ(other->to, (Vec3{0.85f, 0.85f, 1}));
    EXPECT_FLOAT_EQ(chosen->duration, 0.15f);
    // Longer than the 0.15 second tween, so the scale has reached its end value.
    w().RunFor(0.2);
    EXPECT_EQ(sprites[0]->gameObject()->localScale, (Vec3{0.85f, 0.85f, 1}));

    mng->ResetButton();
    // A reset selects the first button; it does not turn the row off.
    EXPECT_EQ(names(), (std::vector<std::string>{"s0_on", "s1_off", "s2_off"}));
    mng->CurrentSelectButton(2);
    // The last index raised is still the 0 from the reset, so CurrentSelectButton(2) has not
    // announced 2.
    EXPECT_EQ(indices.back(), 0);
    w().Destroy(row);
    w().Step();
  }
}

TEST_F(WidgetsTest, TweenFillAmountIsLinear) {
  auto* obj = w().CreateObject("gauge");
  auto* sprite = SpriteOn(obj, "gauge");
  sprite->fillType = engine::FillType::Filled;
  auto* tween = obj->AddComponent<TweenFillAmount>();
  tween->from = 0;
  tween->to = 1;
  tween->duration = 1;
  // Applies the start value at once, without waiting for a frame.
  tween->ResetToBeginning();
  EXPECT_FLOAT_EQ(sprite->fillAmount(), 0);
  w().RunFor(0.5);
  // The tolerance allows for time moving in whole frames.
  EXPECT_NEAR(sprite->fillAmount(), 0.5f, 0.02f);
  // Runs past the end on purpose, 1.1 seconds for a 1 second tween: the fill must stop at 1.
  w().RunFor(0.6);
  EXPECT_FLOAT_EQ(sprite->fillAmount(), 1);
  sprite->SetFillAmount(0.3f);
  tween->SetStartToCurrentValue();
  EXPECT_FLOAT_EQ(tween->from, 0.3f);
  tween->SetEndToCurrentValue();
  EXPECT_FLOAT_EQ(tween->to, 0.3f);

  // With no sprite on the object the value reads as 1 and writes are ignored, so the tween can sit
  // there without harm.
  auto* bare = w().CreateObject("bare")->AddComponent<TweenFillAmount>();
  EXPECT_FLOAT_EQ(bare->value(), 1);
  bare->SetValue(0.2f);  // nothing to fill
  EXPECT_FLOAT_EQ(bare->value(), 1);
}

// The component sits on another object than the one tapped: a tap on the target gives the target
// the chosen active state.
TEST_F(WidgetsTest, UIButtonActivate) {
  for (bool state : {true, false}) {
    auto* target = Tappable("Target");
    auto* activator = w().CreateObject("a")->AddComponent<UIButtonActivate>();
    activator->target = target;
    activator->state = state;
    w().Step();
    Tap(target);
    EXPECT_EQ(target->activeSelf(), state);
    w().Destroy(target);
  }
}

TEST_F(WidgetsTest, RayBlockIsMadeHiddenAndGoesWithItsOwner) {
  w().RegisterTemplate("Common/RayBlock", [](GameObject& root) {
    root.localPosition = {0, 5, 0};
    root.AddComponent<engine::BoxCollider>()->SetSize({2000, 2000});
  });
  // Has to exist before the holder is instantiated, because the template looks it up by name.
  auto* uiRoot = w().CreateObject("UI Root");
  // A scaled parent shows that the blocker keeps its template's local position and scale under it,
  // and is not adjusted to hold its place in the world.
  uiRoot->localScale = {2, 2, 1};
  w().RegisterTemplate("Prefabs/Holder", [](GameObject& root) {
    auto* block = root.AddComponent<RayBlock>();
    block->InstRayBlock = engine::TemplateRef{"Common/RayBlock"};
    block->ParentUIRoot = root.world().Find("UI Root");
  });
  Ref<GameObject> holder = w().Instantiate("Prefabs/Holder");
  auto* block = holder->GetComponent<RayBlock>();
  EXPECT_EQ(RayBlock::instance.get(), block);
  // A Ref and not a plain pointer, so that it can be asked after the object is gone.
  Ref<GameObject> blocker = block->ObjRayBlock;
  ASSERT_TRUE(blocker);
  EXPECT_EQ(blocker->parent(), uiRoot);
  EXPECT_EQ(blocker->localPosition, (Vec3{0, 5, 0}));
  EXPECT_EQ(blocker->localScale, (Vec3{1, 1, 1}));
  EXPECT_FALSE(blocker->activeSelf());
  EXPECT_TRUE(w().SendMessage(holder.get(), "RayBlockActive", true));
  EXPECT_TRUE(blocker->activeSelf());
  w().Destroy(holder.get());
  w().Step();
  // The blocker is a child of the UI root and not of the holder, so it would outlive the holder if
  // RayBlock did not remove it.
  EXPECT_FALSE(blocker);
  EXPECT_FALSE(RayBlock::instance);
}

// The last one to wake takes the shared instance. One that is destroyed may clear the record only
// if it is still its own; otherwise the older object would wipe out the newer one's entry.
TEST_F(WidgetsTest, RayBlockRecordOutlivesAnOlderBlocker) {
  auto* older = w().CreateObject("older")->AddComponent<RayBlock>();
  auto* newer = w().CreateObject("newer")->AddComponent<RayBlock>();
  EXPECT_EQ(RayBlock::instance.get(), newer);
  w().Destroy(older->gameObject());
  w().Step();
  EXPECT_EQ(RayBlock::instance.get(), newer);
  w().Destroy(newer->gameObject());
  w().Step();
  EXPECT_FALSE(RayBlock::instance);
}

TEST_F(WidgetsTest, QualityAndDisplay) {
  auto* obj = w().CreateObject("q");
  obj->AddComponent<QualityManager>();
  // The vsync setting is made while the component is being added, before any Step.
  ASSERT_EQ(w().events().Of("vsync").size(), 1u);
  EXPECT_EQ(w().platform().vSyncCount(), 1);
  w().platform().SetDesktop(false);
  w().SendMessage(obj, "DisplaySetting");
  // Off the desktop the message is accepted but no window change is requested.
  EXPECT_TRUE(w().events().Of("window").empty());
  w().platform().SetDesktop(true);
  w().SendMessage(obj, "DisplaySetting");
  auto windows = w().events().Of("window");
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]["width"], 512);
  EXPECT_EQ(windows[0]["height"], 909);
  EXPECT_EQ(windows[0]["fullScreen"], false);
}

TEST_F(WidgetsTest, ParticleRenderQueues) {
  auto* effect = w().CreateObject("effect");
  auto* own = effect->AddComponent<ParticleRenderer>();
  auto* child = w().CreateObject("sparks", effect)->AddComponent<ParticleRenderer>();
  auto* layer = effect->AddComponent<ParticleLayer>();
  // The layer is added to the base queue of 3000, so 10 gives 3010, on the object's own renderer
  // and on those of its children.
  layer->Layer(10);
  EXPECT_EQ(layer->p_RenderQueue, 10);
  EXPECT_EQ(own->renderQueue, 3010);
  EXPECT_EQ(child->renderQueue, 3010);
  // One log line for each of the two renderers.
  EXPECT_EQ(w().log().Count("material.renderQueue=3010"), 2);
  layer->Reset();
  EXPECT_EQ(own->renderQueue, 3000);

  auto* front = w().CreateObject("front");
  auto* renderer = front->AddComponent<ParticleRenderer>();
  front->AddComponent<RenderFrontOfUI>();
  w().Step();
  EXPECT_EQ(renderer->renderQueue, 4000);
  // The renderer must have a material of its own, so the raised queue does not reach others that
  // share the material.
  EXPECT_TRUE(renderer->ownMaterial);
  w().CreateObject("empty")->AddComponent<RenderFrontOfUI>();
  w().Step();  // nothing to change, nothing breaks
}

TEST_F(WidgetsTest, BackgroundWithTitleTimeline) {
  w().audio().RegisterItem("karasu", 2);
  // The templates and the sound item must be registered before the child is added and the
  // animation started.
  RegisterFoundationTemplates(w());
  auto* holder = w().CreateObject("Middle")->AddComponent<ExtendedBehavior>();
  auto* root = holder->AddChild(holder->gameObject(), "Prefabs/GameScene/BackgroundWithTitle");
  ASSERT_NE(root, nullptr);
  auto* c = root->GetComponent<BackgroundWithTitleController>();
  w().Step();
  EXPECT_FLOAT_EQ(c->oLogo->alpha(), 0);

  double t0 = w().time();
  std::vector<double> done;
  c->StartAnimation([&] { done.push_back(w().time() - t0); });
  auto sounds = w().events().Of("sound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["name"], "karasu");

  auto* background = c->oBackground->gameObject();
  // Runs up to a moment counted from t0 instead of adding up steps, so frame rounding does not
  // pile up between checks. The moments must be given in rising order.
  auto at = [&](double t) { w().RunFor(t0 + t - w().time()); };
  at(1.5);
  // Halfway through the slide, which ends at 0 shortly after 3 seconds.
  EXPECT_NEAR(background->localPosition.y, -200, 5);
  at(3.05);
  EXPECT_EQ(background->localPosition, (Vec3{0, 0, 0}));
  at(3.95);
  EXPECT_FLOAT_EQ(c->oLogo->alpha(), 0);  // the logo waits a second
  at(5.6);
  // The fade starts a little after 4 seconds and takes about 3, so 5.6 is its middle and 7.15 lies
  // just past its end.
  EXPECT_NEAR(c->oLogo->alpha(), 0.5f, 0.03f);
  at(7.15);
  EXPECT_FLOAT_EQ(c->oLogo->alpha(), 1);
  // Both finished tweens are taken off their objects, so nothing is left to move them again.
  EXPECT_EQ(background->GetComponent<engine::TweenPosition>(), nullptr);
  EXPECT_EQ(c->oLogo->gameObject()->GetComponent<engine::TweenAlpha>(), nullptr);
  at(9.0);
  EXPECT_TRUE(done.empty());
  at(9.2);
  ASSERT_EQ(done.size(), 1u);
  // The callback comes about two seconds after the fade. It can only run on a frame, so a few
  // frames of lateness are allowed.
  EXPECT_NEAR(done[0], 9.1, 3 * w().deltaTime());
  at(12);
  // Running on well past the end shows that the callback is called once only.
  EXPECT_EQ(done.size(), 1u);
}

TEST_F(WidgetsTest, ComponentsWithoutBehaviour) {
  auto* obj = w().CreateObject("notes");
  obj->AddComponent<MemoMemo>()->textAreaMemo = "置き場所のメモ";
  obj->AddComponent<UISpriteRender>();
  obj->AddComponent<ToolsManager>();
  // Two frames give the components the chance to start and update, and the memo text must come
  // through unchanged.
  w().RunFrames(2);
  EXPECT_EQ(obj->GetComponent<MemoMemo>()->textAreaMemo, "置き場所のメモ");
}

}  // namespace
}  // namespace game
