/*
 * Checks the component base classes in a stepped World: delayed calls with Wait, adding and
 * removing children, and the single-instance rule of SingletonMB. Waiter and Solo are small test
 * components, one asking for a Wait from inside its Update, the other counting its wakes. Ref
 * handles are used where an object may be gone by the time it is checked, since they then test
 * false. SingletonMB's keep flag is static and shared between tests, so the singleton fixture
 * restores it.
 */
#include <gtest/gtest.h>

#include "foundation/extended_behavior.hpp"
#include "foundation/global_data.hpp"
#include "support.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;

class Waiter : public ExtendedBehavior {
 public:
  std::vector<double> fired;
  // Seconds to ask for on the next Update. Negative means no request, so 0 remains a valid wait.
  float waitInUpdate = -1;
  void Update() override {
    if (waitInUpdate >= 0) {
      float s = waitInUpdate;
      // Reset before the call, so one request leads to one Wait and not one per frame.
      waitInUpdate = -1;
      Wait(s, [this] { fired.push_back(world().time()); });
    }
  }
};

class ExtendedBehaviorTest : public testkit::WorldTest {};

TEST_F(ExtendedBehaviorTest, WaitZeroNeverRunsInsideTheCall) {
  auto* waiter = w().CreateObject("o")->AddComponent<Waiter>();
  bool called = false;
  waiter->Wait(0, [&] { called = true; });
  EXPECT_FALSE(called);
  w().Step();
  EXPECT_TRUE(called);

  // Asked for during a frame, it runs on the next one.
  waiter->waitInUpdate = 0;
  w().Step();
  // This frame's Update made the request, so the callback is due at exactly this number plus one.
  long long asked = w().frame();
  EXPECT_TRUE(waiter->fired.empty());
  w().Step();
  ASSERT_EQ(waiter->fired.size(), 1u);
  EXPECT_EQ(w().frame(), asked + 1);
}

TEST_F(ExtendedBehaviorTest, WaitFiresOnTheFirstFrameAtOrPastItsTime) {
  auto* waiter = w().CreateObject("o")->AddComponent<Waiter>();
  double start = w().time();
  int calls = 0;
  waiter->Wait(0.5f, [&] { ++calls; });
  // The small tolerance absorbs rounding in the summed frame times. Without it, a clock a hair
  // below 0.5 would run the loop once more, after the callback had already fired.
  while (w().time() - start < 0.5 - 1e-9) {
    EXPECT_EQ(calls, 0);
    w().Step();
  }
  EXPECT_EQ(calls, 1);
  // A further second shows that the callback runs once and does not repeat.
  w().RunFor(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(ExtendedBehaviorTest, WaitEndsWithItsOwner) {
  auto* obj = w().CreateObject("o");
  auto* waiter = obj->AddComponent<Waiter>();
  bool called = false;
  waiter->Wait(0.1f, [&] { called = true; });
  // Destroying the owner drops the pending call, so the callback cannot run against a component
  // that is gone.
  w().Destroy(obj);
  w().RunFor(0.5);
  EXPECT_FALSE(called);
}

TEST_F(ExtendedBehaviorTest, WaitGoesOnWhileTheObjectIsInactive) {
  auto* obj = w().CreateObject("o");
  auto* waiter = obj->AddComponent<Waiter>();
  bool called = false;
  waiter->Wait(0.1f, [&] { called = true; });
  obj->SetActive(false);
  w().RunFor(0.2);
  EXPECT_TRUE(called);
}

TEST_F(ExtendedBehaviorTest, AddChildPlacesTheCopyUnderTheParent) {
  w().RegisterTemplate("Prefabs/Thing", [](GameObject& root) {
    // Position and scale are set to values that AddChild must undo, ending at 0 and 1, while the
    // tag has to come through unchanged. The layer is taken from the parent.
    root.localPosition = {5, 6, 7};
    root.localScale = {2, 2, 2};
    root.tag = "bg16";
  });
  auto* parent = w().CreateObject("parent");
  parent->layer = 5;
  parent->localPosition = {100, 0, 0};
  auto* behaviour = w().CreateObject("o")->AddComponent<Waiter>();
  auto* child = behaviour->AddChild(parent, "Prefabs/Thing");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->parent(), parent);
  EXPECT_EQ(child->name, "Thing(Clone)");
  EXPECT_EQ(child->localPosition, (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(child->localScale, (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(child->layer, 5);
  EXPECT_EQ(child->tag, "bg16");
  // An unknown template gives null and adds nothing, so the parent still has its one child.
  EXPECT_EQ(behaviour->AddChild(parent, "Prefabs/Missing"), nullptr);
  EXPECT_EQ(parent->childCount(), 1);
}

TEST_F(ExtendedBehaviorTest, RemoveAllChildTakesChildrenAndGrandchildren) {
  auto* behaviour = w().CreateObject("o")->AddComponent<Waiter>();
  auto* parent = w().CreateObject("parent");
  std::vector<Ref<GameObject>> doomed;
  for (int i = 0; i < 3; ++i) {
    auto* child = w().CreateObject("c" + std::to_string(i), parent);
    doomed.push_back(child);
    // Each round records a child and its own child, six handles in all, so a grandchild left
    // behind would be noticed.
    doomed.push_back(w().CreateObject("g", child));
  }
  behaviour->RemoveAllChild(parent);
  EXPECT_EQ(parent->childCount(), 0);  // absent at once
  for (auto& r : doomed) EXPECT_FALSE(r);
  w().Step();
  EXPECT_TRUE(parent->alive());
  behaviour->RemoveAllChild(parent);  // nothing left: no effect
  behaviour->RemoveAllChild(nullptr);
  EXPECT_TRUE(parent->alive());
}

// ---- singletons

class Solo : public SingletonMB<Solo> {
 public:
  static constexpr const char* kTypeName = "Solo";
  int wakes = 0;
  // Tests read this count to see that the wake hook ran, and that it ran just once.
  void OverrideAwake() override { ++wakes; }
};

class SingletonTest : public testkit::WorldTest {
 protected:
  // Done in the destructor so that the flag comes back even when an assertion ends the test early;
  // otherwise later tests would run without keeping.
  ~SingletonTest() override { Solo::DontDestroyFlg = true; }
};

TEST_F(SingletonTest, FirstWakeIsTheInstanceAndLaterCopiesGo) {
  auto* first = w().CreateObject("first");
  auto* solo = first->AddComponent<Solo>();
  EXPECT_EQ(solo->wakes, 1);
  EXPECT_EQ(Solo::Instance(), solo);
  auto* second = w().CreateObject("second");
  second->AddComponent<Solo>();
  // The whole object of the copy goes, not just the component, and it counts as dead before the
  // next Step.
  EXPECT_FALSE(second->alive());
  EXPECT_EQ(Solo::Instance(), solo);
  w().Step();
  EXPECT_TRUE(first->alive());
}

TEST_F(SingletonTest, MissingInstanceLogsOnEveryRead) {
  EXPECT_EQ(GlobalData::Instance(), nullptr);
  EXPECT_EQ(GlobalData::Instance(), nullptr);
  EXPECT_EQ(w().log().Count("GlobalDataインスタンス無いぞ…(´・ω・`)"), 2);
}

TEST_F(SingletonTest, ReadBeforeWakeKeepsTheObject) {
  // Wakes wait while a template is being built, so a read there finds the object asleep.
  Solo* seen = nullptr;
  w().RegisterTemplate("Prefabs/Solo", [&](GameObject& root) {
    root.AddComponent<Solo>();
    seen = Solo::Instance();
  });
  auto* obj = w().Instantiate("Prefabs/Solo");
  ASSERT_NE(seen, nullptr);
  // The early read made this component the instance before it woke. Its wake must recognise itself
  // and not take the object for a duplicate to destroy.
  EXPECT_EQ(seen->wakes, 1);
  w().Step();
  EXPECT_TRUE(obj->alive());
  EXPECT_EQ(Solo::Instance(), seen);
}

TEST_F(SingletonTest, InstanceIsSoughtAgainOnceItsObjectIsGone) {
  auto* first = w().CreateObject("first");
  first->AddComponent<Solo>();
  w().Destroy(first);
  w().Step();
  // The destroyed component must not be handed out any longer; after that, the next one to wake
  // takes its place.
  EXPECT_EQ(Solo::Instance(), nullptr);
  auto* next = w().CreateObject("next")->AddComponent<Solo>();
  EXPECT_EQ(Solo::Instance(), next);
}

TEST_F(SingletonTest, KeptAcrossSceneLoads) {
  w().RegisterScene("A", [](engine::World& world) { world.CreateObject("solo")->AddComponent<Solo>(); });
  w().RegisterScene("B", [](engine::World& world) { world.CreateObject("solo")->AddComponent<Solo>(); });
  w().LoadScene("A");
  w().Step();
  Ref<Solo> first = Solo::Instance();
  w().LoadScene("B");
  w().Step();
  // The handle still holds, so the first object outlived the change of scene and the copy from B
  // was the one to go.
  EXPECT_TRUE(first);
  EXPECT_EQ(Solo::Instance(), first.get());
  EXPECT_EQ(w().FindAllWithTag("").size(), 1u);
}

TEST_F(SingletonTest, WithoutKeepingCopiesStayAndDestroyClears) {
  // With the flag off, a second copy is left alive and the object is no longer carried over to the
  // next scene, as loading C shows.
  Solo::DontDestroyFlg = false;
  Ref<GameObject> a = w().CreateObject("a");
  auto* first = a->AddComponent<Solo>();
  auto* b = w().CreateObject("b");
  b->AddComponent<Solo>();
  EXPECT_TRUE(b->alive());
  EXPECT_EQ(Solo::Instance(), first);
  w().Destroy(b);
  w().Step();
  // The copy's end forgets the instance; the next read finds the first again.
  EXPECT_EQ(Solo::Instance(), first);
  w().RegisterScene("C", [](engine::World&) {});
  w().LoadScene("C");
  w().Step();
  EXPECT_FALSE(a);
}

}  // namespace
}  // namespace game
