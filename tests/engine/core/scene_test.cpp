/*
 * Checks the engine's world through its public calls: scene loads, building from templates,
 * copying live objects, lookups and random draws. Each test makes its own World or random source,
 * so nothing carries over from one test to the next. Scene tests request a load, call Step to let
 * it happen, then read the outcome from the world, its log and events, or the Journal that the
 * probes write to.
 */
#include <gtest/gtest.h>

#include "engine/core/probe.hpp"
#include "engine/ui/input.hpp"

using namespace engine;

TEST(Scenes, LoadAtEndOfFrameKeepsMarkedRootsWakesAllThenStartsAll) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World w;
  // The builder runs on each load, not at registration, so j is captured by reference and must
  // still exist whenever a Step loads the scene.
  w.RegisterScene("One", [&](World& world) {
    auto* a = world.CreateObject("a");
    AddProbe(a, j, "a");
    auto* b = world.CreateObject("b");
    AddProbe(b, j, "b");
  });
  w.RegisterScene("Two", [&](World& world) { AddProbe(world.CreateObject("c"), j, "c"); });
  auto* manager = w.CreateObject("manager");
  auto* managerChild = w.CreateObject("child", manager);
  w.DontDestroyOnLoad(managerChild);  // marking a child keeps its root
  auto* temp = w.CreateObject("temp");
  // The Ref turns false once its object is destroyed, so it can be tested after the load, when the
  // raw pointer temp must no longer be used.
  Ref<GameObject> tempRef = temp;

  EXPECT_TRUE(w.LoadScene("One"));
  EXPECT_EQ(w.sceneName(), "");
  EXPECT_FALSE(w.LoadScene("Two"));  // one is pending: ignored with a log line
  EXPECT_TRUE(w.log().Contains("scene load ignored"));
  w.Step();
  EXPECT_EQ(w.sceneName(), "One");
  EXPECT_FALSE(tempRef);
  EXPECT_NE(w.Find("manager"), nullptr);
  // Both awakes come before the first start, so the order is by phase and then by creation, not
  // object by object.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a awake", "b awake", "a start", "b start"}));
  ASSERT_EQ(w.events().Of("scene").size(), 1u);
  EXPECT_EQ(w.events().Of("scene")[0]["name"], "One");

  // Loading the same scene again rebuilds it.
  j.lines.clear();
  // The old objects are destroyed before the builder runs again, so the two generations never
  // overlap in the journal.
  w.LoadScene("One");
  w.Step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a destroy", "b destroy", "a awake", "b awake", "a start", "b start"}));
  EXPECT_FALSE(w.LoadScene("Nowhere"));
}

// Input switched off by the scene that leaves is on again in the next one, unless a camera of the
// new scene is built switched off.
TEST(Scenes, ALoadStartsWithInputOnUnlessTheNewCameraIsOff) {
  struct Case {
    const char* scene;
    bool input;
  };
  World w;
  w.RegisterScene("Bare", [](World& world) { world.CreateObject("a"); });
  w.RegisterScene("CameraOff", [](World& world) {
    world.CreateObject("Camera")->AddComponent<UICamera>()->SetEnabled(false);
  });
  // "Bare" comes again after "CameraOff" to show that the disabled camera's effect ends with its
  // scene.
  for (Case c : {Case{"Bare", true}, Case{"CameraOff", false}, Case{"Bare", true}}) {
    // Switched off before each load, so a true result can only come from the load itself.
    w.input().SetEnabled(false);
    w.LoadScene(c.scene);
    w.Step();
    EXPECT_EQ(w.input().enabled(), c.input) << c.scene;
  }
}

TEST(Templates, PlacementNamingAndMissingPaths) {
  World w;
  w.RegisterTemplate("Prefabs/BG/bg03", [](GameObject& root) {
    root.localPosition = {5, 6, 0};
    root.localScale = {2, 2, 1};
    root.tag = "bg03";
    root.world().CreateObject("Go_Navigation", &root);
  });
  auto* atRoot = w.Instantiate("Prefabs/BG/bg03");
  ASSERT_NE(atRoot, nullptr);
  // The clone is named after the last part of the path: "Prefabs/BG/bg03" gives "bg03(Clone)".
  EXPECT_EQ(atRoot->name, "bg03(Clone)");
  EXPECT_EQ(atRoot->localPosition, (Vec3{5, 6, 0}));
  EXPECT_NE(atRoot->Find("Go_Navigation"), nullptr);

  auto* parent = w.CreateObject("Background");
  parent->layer = 5;
  parent->localScale = {3, 3, 1};
  // Unlike Instantiate, AddChild drops the template's own placement: position {5, 6, 0} becomes
  // zero and scale {2, 2, 1} becomes one, while the layer is taken from the parent.
  auto* child = w.AddChild(parent, TemplateRef{"Prefabs/BG/bg03"});
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->parent(), parent);
  EXPECT_EQ(child->localPosition, (Vec3{0, 0, 0}));
  EXPECT_EQ(child->localScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(child->layer, 5);
  EXPECT_NE(w.Find("Background/bg03(Clone)/Go_Navigation"), nullptr);

  EXPECT_EQ(w.Instantiate("Prefabs/None"), nullptr);
  EXPECT_EQ(w.AddChild(parent, "Prefabs/None"), nullptr);
  EXPECT_EQ(w.log().Count("template not found: Prefabs/None"), 2);
}

struct Field : Component {
  int value = 0;
  std::string text;
  int woke = 0;
  void Awake() override { ++woke; }
};

TEST(Templates, DeepCopyOfALiveObject) {
  World w;
  auto* original = w.CreateObject("Gareki_1");
  auto* f = original->AddComponent<Field>();
  f->value = 42;
  f->text = "rubble";
  auto* inner = w.CreateObject("Inner", original);
  inner->AddComponent<Field>()->value = 7;
  inner->SetActive(false);
  original->localPosition = {1, 2, 0};
  // Both counters are zeroed before the copy, so a 1 in the clone is its own Awake and not a count
  // copied from the original.
  f->woke = 0;
  inner->GetComponent<Field>()->woke = 0;

  auto* copy = w.Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Gareki_1(Clone)");
  auto* cf = copy->GetComponent<Field>();
  ASSERT_NE(cf, nullptr);
  EXPECT_NE(cf, f);
  EXPECT_EQ(cf->value, 42);
  EXPECT_EQ(cf->text, "rubble");
  EXPECT_EQ(cf->woke, 1);
  auto* ci = copy->Find("Inner");
  ASSERT_NE(ci, nullptr);
  EXPECT_FALSE(ci->activeSelf());
  EXPECT_EQ(ci->GetComponent<Field>()->value, 7);
  EXPECT_EQ(ci->GetComponent<Field>()->woke, 0);  // inactive: wakes when activated
  EXPECT_EQ(copy->localPosition, (Vec3{1, 2, 0}));
}

TEST(Finds, NamesPathsTagsAndActiveState) {
  World w;
  auto* ui = w.CreateObject("UI Root");
  auto* cam = w.CreateObject("Camera", ui);
  auto* top = w.CreateObject("Sprite_Top", ui);
  auto* label = w.CreateObject("Label", top);
  auto* hidden = w.CreateObject("Hidden", ui);
  // Hidden shares its tag with Shown and is created first, so a tag search that ignored the active
  // state would return it.
  hidden->tag = "t";
  hidden->SetActive(false);
  auto* shown = w.CreateObject("Shown", ui);
  shown->tag = "t";
  EXPECT_EQ(w.Find("UI Root/Camera"), cam);
  EXPECT_EQ(top->Find("Label"), label);
  EXPECT_EQ(ui->Find("Sprite_Top/Label"), label);
  EXPECT_EQ(ui->Find("Hidden"), hidden);  // relative finds include inactive objects
  EXPECT_EQ(w.Find("Hidden"), nullptr);   // finds by name take active ones only
  EXPECT_EQ(w.FindWithTag("t"), shown);
  EXPECT_EQ(w.FindAllWithTag("t"), std::vector<GameObject*>{shown});
  EXPECT_EQ(label->path(), "UI Root/Sprite_Top/Label");
}

TEST(Random, RangesAndDeterminism) {
  SeededRandom a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    // The upper bound is exclusive for ints, giving 1 to 70 here, while the float draw below may
    // reach its upper bound.
    int v = a.Range(1, 71);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 70);
    ASSERT_EQ(v, b.Range(1, 71));
    float f = a.Range(0.f, 1.f);
    ASSERT_GE(f, 0.f);
    ASSERT_LE(f, 1.f);
    // Draws a float from b as well, to keep both generators at the same point; otherwise the next
    // int comparison would fail.
    b.Range(0.f, 1.f);
  }
  EXPECT_EQ(a.Range(5, 5), 5);
  // An empty or reversed range gives its first bound.
  EXPECT_EQ(a.Range(5, 2), 5);
  ScriptedRandom s;
  s.PushInt(99);
  s.PushFloat(1.f);
  EXPECT_EQ(s.Range(1, 71), 70);  // clamped into what the real source could give
  EXPECT_EQ(s.Range(0.f, 1.f), 1.f);
  EXPECT_EQ(s.Range(3, 9), 3);  // an empty script gives lo
  // The draw made on the empty script counts too: three calls, though only two values were pushed.
  EXPECT_EQ(s.draws(), 3);
}

// The bounds of each draw are kept as asked: a clamped value cannot hide a wrong range.
TEST(Random, TheScriptedSourceRecordsEachDrawsBounds) {
  using D = ScriptedRandom::Draw;
  ScriptedRandom s;
  s.PushInt(1);
  s.PushInt(1);
  EXPECT_EQ(s.Range(1, 71), 1);
  EXPECT_EQ(s.Range(1, 70), 1);  // the same value from a range one short
  s.Range(0.f, 1.f);
  s.Range(-200, 200);
  // Each record holds whether the draw was an int, then its two bounds. The first two draws both
  // returned 1 and differ only here, by 71 against 70.
  EXPECT_EQ(s.drawn(), (std::vector<D>{{true, 1, 71}, {true, 1, 70}, {false, 0, 1}, {true, -200, 200}}));
}
