#include <functional>

#include "engine/ui/ui_fixture.hpp"

using namespace engine;

namespace {

// ---- who gets a tap

struct TapCase {
  const char* name;
  std::function<void(World&, GameObject* button, GameObject* parent)> setup;
  const char* why;  // nullptr: delivered
};

class TapRules : public UiTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapRules, DeliveredOnlyWhenInputOnActiveAndCollider) {
  const TapCase& c = GetParam();
  GameObject* parent = world.CreateObject("Parent", root);
  GameObject* button = Button("B", parent);
  int handled = 0;
  UIEventListener::Get(button)->onClick.Add([&](GameObject*) { ++handled; });
  world.Step();
  c.setup(world, button, parent);

  bool delivered = world.input().Tap(button);

  nlohmann::json expected = {{"object", "UI Root/Parent/B"}};
  if (c.why) {
    expected["why"] = c.why;
  } else {
    expected["delivered"] = true;
  }
  EXPECT_EQ(LastTap(), expected);
  EXPECT_EQ(delivered, c.why == nullptr);
  EXPECT_EQ(handled, c.why ? 0 : 1);
  EXPECT_EQ(log.size(), c.why ? 0u : 1u) << Joined();  // the "OnClick" message
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TapRules,
    ::testing::Values(
        TapCase{"plain", [](World&, GameObject*, GameObject*) {}, nullptr},
        TapCase{"input_off", [](World& w, GameObject*, GameObject*) { w.input().SetEnabled(false); }, "input off"},
        TapCase{"inactive", [](World&, GameObject* b, GameObject*) { b->SetActive(false); }, "inactive"},
        TapCase{"parent_inactive", [](World&, GameObject*, GameObject* p) { p->SetActive(false); }, "inactive"},
        TapCase{"no_collider",
                [](World& w, GameObject* b, GameObject*) { w.Destroy(b->GetComponent<BoxCollider>()); },
                "no collider"},
        TapCase{"collider_disabled",
                [](World&, GameObject* b, GameObject*) { b->GetComponent<BoxCollider>()->SetEnabled(false); },
                "no collider"},
        TapCase{"destroyed", [](World& w, GameObject* b, GameObject*) { w.Destroy(b); }, "destroyed"},
        TapCase{"parent_destroyed", [](World& w, GameObject*, GameObject* p) { w.Destroy(p); }, "destroyed"},
        TapCase{"closing", [](World&, GameObject* b, GameObject*) { NoTaps::Set(b, true); }, "closing"},
        TapCase{"parent_closing", [](World&, GameObject*, GameObject* p) { NoTaps::Set(p, true); }, "closing"},
        TapCase{"closing_taken_back",
                [](World&, GameObject*, GameObject* p) {
                  NoTaps::Set(p, true);
                  NoTaps::Set(p, false);
                },
                nullptr},
        TapCase{"alpha_zero",
                [](World&, GameObject* b, GameObject* p) {
                  b->GetComponent<Sprite>()->SetAlpha(0);
                  p->AddComponent<Panel>()->SetAlpha(0);
                },
                nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace


TEST_F(UiTest, NullTapIsNothingThere) {
  EXPECT_FALSE(world.input().Tap(nullptr));
  EXPECT_EQ(LastTap(), (nlohmann::json{{"object", ""}, {"why", "nothing there"}}));
}

// One plain bool: no counting, whoever wrote last decides, whether through the switch itself
// or through the camera that is its handle.
TEST_F(UiTest, InputSwitchLastWriterWins) {
  auto* cam = root->Find("Camera")->GetComponent<UICamera>();
  GameObject* b = Button("B", nullptr);
  world.Step();
  struct Write {
    std::function<void()> write;
    bool on;
  };
  auto& in = world.input();
  std::vector<Write> writes = {
      {[&] { in.SetEnabled(false); }, false},
      {[&] { in.SetEnabled(false); }, false},
      {[&] { in.SetEnabled(true); }, true},  // one on undoes two offs
      {[&] { cam->SetEnabled(false); }, false},
      {[&] { in.SetEnabled(true); }, true},
      {[&] { cam->SetEnabled(false); }, false},  // the camera is already disabled: still written
      {[&] { cam->SetEnabled(true); }, true},
  };
  for (size_t i = 0; i < writes.size(); ++i) {
    writes[i].write();
    EXPECT_EQ(in.enabled(), writes[i].on) << "write " << i;
    EXPECT_EQ(in.Tap(b), writes[i].on) << "write " << i;
  }
}

// ---- the listener list

TEST_F(UiTest, ListenerAddReplaceRemoveOneRemoveAll) {
  GameObject* b = Button("B", nullptr);
  auto& click = UIEventListener::Get(b)->onClick;
  EXPECT_EQ(UIEventListener::Get(b), b->GetComponent<UIEventListener>());  // gets, does not add again
  std::string ran;
  auto add = [&](char c) { return click.Add([&ran, c](GameObject*) { ran += c; }); };
  auto tap = [&] {
    ran.clear();
    world.input().Tap(b);
    return ran;
  };

  add('a');
  auto tb = add('b');
  add('c');
  EXPECT_EQ(tap(), "abc");  // attach order
  EXPECT_TRUE(click.Remove(tb));
  EXPECT_FALSE(click.Remove(tb));
  EXPECT_EQ(tap(), "ac");
  click.Set([&](GameObject*) { ran += 'x'; });
  EXPECT_EQ(tap(), "x");  // replace: the list is that one handler
  add('d');
  EXPECT_EQ(tap(), "xd");
  click.Clear();
  EXPECT_EQ(tap(), "");
  EXPECT_EQ(log, (std::vector<std::string>(5, "B click")));  // the message goes on regardless
}

TEST_F(UiTest, HandlersGetTheTappedObject) {
  GameObject* b = Button("B", nullptr);
  GameObject* other = Button("Other", nullptr, {500, 0});
  GameObject* seen = nullptr;
  auto* listener = UIEventListener::Get(b);
  listener->onClick.Add([&](GameObject* o) { seen = o; });
  listener->onClick.Add(other->GetComponent<Recorder>(), "Hit");  // bound by name: gets the object
  world.input().Tap(b);
  EXPECT_EQ(seen, b);
  EXPECT_EQ(Joined(), "Other hit B, B click");
}

TEST_F(UiTest, DispatchRunsOnASnapshot) {
  GameObject* b = Button("B", nullptr);
  auto& click = UIEventListener::Get(b)->onClick;
  std::string ran;
  EventList::Token self = 0, victim = 0;
  self = click.Add([&](GameObject*) {
    ran += "s";
    click.Remove(self);    // a handler may remove itself...
    click.Remove(victim);  // ...and one removed by an earlier handler does not run
    click.Add([&](GameObject*) { ran += "n"; });  // added now: from the next tap on
  });
  victim = click.Add([&](GameObject*) { ran += "v"; });
  click.Add([&](GameObject*) { ran += "k"; });

  world.input().Tap(b);
  EXPECT_EQ(ran, "sk");
  ran.clear();
  world.input().Tap(b);
  EXPECT_EQ(ran, "kn");
}

// The box view's close handler, added twice by opening twice: one tap runs it twice, and each
// run removes one copy by identity.
TEST_F(UiTest, SameHandlerTwiceRunsTwiceAndBothCanBeRemoved) {
  GameObject* b = Button("B", nullptr);
  GameObject* owner = Button("Owner", nullptr, {500, 0});
  auto* rec = owner->GetComponent<Recorder>();
  auto& click = UIEventListener::Get(b)->onClick;
  click.Add(rec, "Hit");
  click.Add(rec, "Hit");
  click.Add([&](GameObject*) {
    click.Remove(rec, "Hit");
    click.Remove(rec, "Hit");
  });
  world.input().Tap(b);
  EXPECT_EQ(Joined(), "Owner hit B, Owner hit B, B click");
  EXPECT_EQ(click.size(), 1u);
  EXPECT_FALSE(click.Remove(rec, "Hit"));
  log.clear();
  world.input().Tap(b);
  EXPECT_EQ(Joined(), "B click");
}

TEST_F(UiTest, DisabledListenerRunsNoHandlers) {
  GameObject* b = Button("B", nullptr);
  int ran = 0;
  auto* l = UIEventListener::Get(b);
  l->onClick.Add([&](GameObject*) { ++ran; });
  l->SetEnabled(false);
  EXPECT_TRUE(world.input().Tap(b));
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(Joined(), "B click");
}

// A handler that destroys its own object (a go-back that replaces the room) finishes; the
// object is dead from then on, so its components get no "OnClick" and later taps miss it.
TEST_F(UiTest, HandlerMayDestroyItsObject) {
  GameObject* b = Button("B", nullptr);
  std::string ran;
  auto& click = UIEventListener::Get(b)->onClick;
  click.Add([&](GameObject* o) {
    world.Destroy(o);
    ran += o->alive() ? "alive" : "dead";
  });
  click.Add([&](GameObject*) { ran += "+second"; });
  EXPECT_TRUE(world.input().Tap(b));
  EXPECT_EQ(ran, "dead+second");
  EXPECT_TRUE(log.empty()) << Joined();
  EXPECT_FALSE(world.input().Tap(b));
  EXPECT_EQ(LastTap()["why"], "destroyed");
  world.Step();
}

TEST_F(UiTest, DoubleTapHasItsOwnListAndMessage) {
  GameObject* b = Button("B", nullptr);
  std::string ran;
  auto* l = UIEventListener::Get(b);
  l->onClick.Add([&](GameObject*) { ran += "click "; });
  l->onDoubleClick.Add([&](GameObject*) { ran += "double "; });
  EXPECT_TRUE(world.input().DoubleTap(b));
  EXPECT_EQ(ran, "double ");
  EXPECT_EQ(Joined(), "B double");
  EXPECT_EQ(LastTap(), (nlohmann::json{{"object", "UI Root/B"}, {"double", true}, {"delivered", true}}));
  b->SetActive(false);
  EXPECT_FALSE(world.input().DoubleTap(b));
  EXPECT_EQ(ran, "double ");
}

// ---- tapping at a point

// Three overlapping tap areas; tree order is A, B, C. The topmost by (panel depth, depth) wins,
// then the later one in the tree; the others get nothing.
TEST_F(UiTest, TapAtPicksTopmostByPanelDepthThenDepth) {
  GameObject* front = PanelObject("Front", 10);
  GameObject* a = Button("A", front, {}, 100, 100, /*depth*/ 0);
  GameObject* b = Button("B", nullptr, {}, 100, 100, 50);
  GameObject* c = Button("C", nullptr, {}, 100, 100, 50);
  world.Step();
  struct Step {
    std::function<void()> change;
    const char* winner;
  };
  std::vector<Step> steps = {
      {[] {}, "A"},                                                          // panel depth 10 beats 0
      {[&] { front->GetComponent<Panel>()->depth = 0; }, "C"},              // (0,50) twice: tree order
      {[&] { b->GetComponent<Sprite>()->depth = 51; }, "B"},                // widget depth, not tree order
      {[&] { b->GetComponent<BoxCollider>()->SetEnabled(false); }, "C"},
      {[&] { c->SetActive(false); }, "A"},
      {[&] { world.Destroy(a); }, nullptr},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].change();
    log.clear();
    bool delivered = world.input().TapAt({10, -10});
    if (steps[i].winner) {
      EXPECT_TRUE(delivered) << i;
      EXPECT_EQ(Joined(), std::string(steps[i].winner) + " click") << i;
    } else {
      EXPECT_FALSE(delivered) << i;
      EXPECT_TRUE(log.empty()) << i << Joined();
      EXPECT_EQ(LastTap(), (nlohmann::json{{"object", ""}, {"why", "nothing there"}}));
    }
  }
}

// A tap-blocking collider swallows taps even when fully transparent; a picture without a
// collider does not block. Nothing bubbles to parents.
TEST_F(UiTest, TapAtBlockersAndNoBubbling) {
  GameObject* parent = Button("Parent", nullptr, {0, 0}, 400, 400, 0);
  Button("Child", parent, {100, 0}, 100, 100, 1);
  GameObject* picture = Button("Picture", nullptr, {}, 1000, 1000, 90, /*collider*/ false);
  GameObject* blocker = Button("Blocker", nullptr, {}, 1000, 1000, 100);
  blocker->GetComponent<Sprite>()->SetAlpha(0);
  picture->GetComponent<Sprite>()->SetAlpha(1);
  world.Step();

  struct Case {
    Vec2 at;
    const char* got;
  };
  auto run = [&](std::vector<Case> cases) {
    for (auto& c : cases) {
      log.clear();
      world.input().TapAt(c.at);
      EXPECT_EQ(Joined(), c.got) << c.at.x << "," << c.at.y;
    }
  };
  run({{{100, 0}, "Blocker click"}, {{-100, 0}, "Blocker click"}});
  blocker->SetActive(false);
  run({{{100, 0}, "Child click"},     // the child only, not its parent as well
       {{-100, 0}, "Parent click"},
       {{140, 40}, "Child click"}});  // edges count
  world.Destroy(parent->Find("Child"));
  run({{{100, 0}, "Parent click"}});
}

// A view on its way out takes no taps and still covers what lies beneath, its full-screen
// blocker included; shown again, it takes its taps back.
TEST_F(UiTest, AClosingViewTakesNoTapsAndPassesNoneThrough) {
  Button("Under", nullptr, {}, 100, 100, 0);
  GameObject* view = PanelObject("View", 10);
  Button("ViewBlocker", view, {}, 1000, 1000, 0);
  Button("ViewButton", view, {}, 50, 50, 1);
  world.Step();
  struct Case {
    std::function<void()> change;
    Vec2 at;
    const char* got;
    const char* object;  // what the tap event names
  };
  const std::vector<Case> cases = {
      {[] {}, {0, 0}, "ViewButton click", "UI Root/View/ViewButton"},
      {[] {}, {200, 0}, "ViewBlocker click", "UI Root/View/ViewBlocker"},
      {[&] { NoTaps::Set(view, true); }, {0, 0}, "", "UI Root/View/ViewButton"},
      {[] {}, {200, 0}, "", "UI Root/View/ViewBlocker"},
      {[&] { NoTaps::Set(view, false); }, {0, 0}, "ViewButton click", "UI Root/View/ViewButton"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    cases[i].change();
    log.clear();
    bool delivered = world.input().TapAt(cases[i].at);
    EXPECT_EQ(Joined(), cases[i].got) << i;
    EXPECT_EQ(delivered, *cases[i].got != 0) << i;
    EXPECT_EQ(LastTap().value("object", std::string()), cases[i].object) << i;
    if (!delivered) {
      EXPECT_EQ(LastTap().value("why", std::string()), "closing") << i;
    }
  }
}

TEST_F(UiTest, TapAreaFollowsScaleAndOwnSize) {
  GameObject* b = Button("B", nullptr, {200, 0}, 100, 100);
  b->localScale = {2, 2, 0};  // z 0 must not matter in 2D
  EXPECT_EQ(world.input().HitTest({290, 90}), b);
  EXPECT_EQ(world.input().HitTest({310, 0}), nullptr);
  b->GetComponent<BoxCollider>()->SetSize({10, 10});
  EXPECT_EQ(world.input().HitTest({200 + 11, 0}), nullptr);
  EXPECT_EQ(world.input().HitTest({200 + 9, 0}), b);
}

// ---- the camera as the handle on the switch

TEST_F(UiTest, UICameraSwitchesInput) {
  auto& in = world.input();
  GameObject* camObj = root->Find("Camera");
  auto* cam = camObj->GetComponent<UICamera>();
  world.Step();
  EXPECT_TRUE(in.enabled());
  cam->SetEnabled(false);
  EXPECT_FALSE(in.enabled());
  cam->SetEnabled(true);
  EXPECT_TRUE(in.enabled());

  // Deactivated or destroyed with its scene: the switch stays as it was.
  camObj->SetActive(false);
  EXPECT_TRUE(in.enabled());
  camObj->SetActive(true);
  in.SetEnabled(false);
  camObj->SetActive(false);
  camObj->SetActive(true);  // waking again turns it on
  EXPECT_TRUE(in.enabled());
  world.Destroy(camObj);
  world.Step();
  EXPECT_TRUE(in.enabled());

  // A camera disabled while the scene is built switches input off when it wakes.
  GameObject* other = world.CreateObject("Other");
  {
    World::Construction building(world);
    auto* c2 = other->AddComponent<UICamera>();
    c2->SetEnabled(false);
  }
  EXPECT_FALSE(in.enabled());
}

// A transition turns input off and loads the next scene: the old camera going does not turn it
// on or off, and the new scene starts with it on.
TEST(UICameraScenes, NewSceneCameraTurnsInputOn) {
  World world;
  bool onDuringLoad = false;
  world.RegisterScene("A", [](World& w) { CreateUIRoot(w); });
  world.RegisterScene("B", [&](World& w) {
    onDuringLoad = w.input().enabled();  // the load itself starts with input on
    CreateUIRoot(w);
  });
  world.LoadScene("A");
  world.Step();
  world.Find("UI Root/Camera")->GetComponent<UICamera>()->SetEnabled(false);
  world.LoadScene("B");
  world.Step();
  EXPECT_TRUE(onDuringLoad);
  EXPECT_TRUE(world.input().enabled());
}
