#include <gtest/gtest.h>

#include "engine/core/probe.hpp"

using namespace engine;

// Wake runs inside AddComponent for an active object; Start after the creating code returned and
// before the first Update.
TEST(Lifecycle, WakeInsideAddStartBeforeFirstUpdate) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World w;
  auto* o = w.CreateObject("o");
  auto* p = o->AddComponent<Probe>();
  EXPECT_TRUE(j.lines.empty());  // journal not wired before Awake ran: Awake already happened
  p->journal = &j;
  p->logUpdates = true;
  w.Step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"p start", "p update"}));
}

TEST(Lifecycle, TemplateFieldsAreSetBeforeWake) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World w;
  w.RegisterTemplate("Prefabs/Thing", [&](GameObject& root) {
    AddProbe(&root, j, "a");
    j.Add("builder done");
  });
  w.Instantiate("Prefabs/Thing");
  EXPECT_EQ(j.lines, (std::vector<std::string>{"builder done", "a awake"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World w;
  auto* o = w.CreateObject("o");
  o->SetActive(false);
  AddProbe(o, j, "p");
  w.RunFrames(2);
  EXPECT_TRUE(j.lines.empty());
  o->SetActive(true);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"p awake"}));
  w.Step();
  EXPECT_TRUE(j.Has("p start"));
}

// A component removed (or an object destroyed) before its first frame never starts.
TEST(Lifecycle, RemovedBeforeStartNeverStarts) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World w;
  auto* o = w.CreateObject("o");
  auto* gone = AddProbe(o, j, "gone");
  AddProbe(o, j, "kept");
  w.Destroy(gone);
  auto* dead = w.CreateObject("dead");
  AddProbe(dead, j, "dead");
  w.Destroy(dead);
  w.Step();
  EXPECT_FALSE(j.Has("gone start"));
  EXPECT_FALSE(j.Has("dead start"));
  EXPECT_TRUE(j.Has("kept start"));
  EXPECT_TRUE(j.Has("gone destroy"));  // it did wake, so its destroy hook runs
}

// A behaviour that swaps itself for another inside its own wake, as a stage loader does.
struct Swapper : Component {
  Journal* j = nullptr;
  void Awake() override {
    auto* old = gameObject()->GetComponent<Probe>();
    world().Destroy(old);
    AddProbe(gameObject(), *j, "new");
  }
};

TEST(Lifecycle, ComponentRemovedDuringWakeNeverStarts) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World w;
  w.RegisterTemplate("Prefabs/Stage", [&](GameObject& root) {
    AddProbe(&root, j, "old");
    root.AddComponent<Swapper>()->j = &j;
  });
  w.Instantiate("Prefabs/Stage");
  w.Step();
  EXPECT_FALSE(j.Has("old start"));
  EXPECT_TRUE(j.Has("new start"));
}

TEST(Lifecycle, PauseReachesEveryLiveComponent) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World w;
  auto* a = w.CreateObject("a");
  AddProbe(a, j, "a");
  auto* b = w.CreateObject("b", a);
  b->SetActive(false);
  AddProbe(w.CreateObject("c"), j, "c");
  auto* d = w.CreateObject("d");
  AddProbe(d, j, "d");
  w.Destroy(d);
  j.lines.clear();
  w.Pause(true);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a pause", "c pause"}));
}

TEST(Lifecycle, ComponentLookupByExactAndBaseType) {
  struct Base : Component {};
  struct Derived : Base {};
  World w;
  auto* o = w.CreateObject("o");
  auto* d = o->AddComponent<Derived>();
  EXPECT_EQ(o->GetComponent<Base>(), d);
  EXPECT_EQ(o->GetComponentExact<Base>(), nullptr);
  EXPECT_EQ(o->GetComponentExact<Derived>(), d);
  auto* child = w.CreateObject("child", o);
  EXPECT_EQ(child->GetComponentInParent<Base>(), d);
  EXPECT_EQ(o->GetComponentInChildren<Derived>(), d);
}
