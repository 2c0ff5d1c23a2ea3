#include <gtest/gtest.h>

#include "engine/core/probe.hpp"

using namespace engine;

// Destroy: dead at once for every presence test, find and walk; detached and freed at the end of
// the frame, when the destroy hooks run.
TEST(Destroy, DeadAtOnceGoneAtEndOfFrame) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World w;
  auto* parent = w.CreateObject("parent");
  auto* room = w.CreateObject("room", parent);
  room->tag = "bg04";
  auto* grandchild = w.CreateObject("grandchild", room);
  AddProbe(grandchild, j, "g");
  Ref<GameObject> roomRef = room, grandRef = grandchild;
  w.Step();
  j.lines.clear();

  w.Destroy(room);
  EXPECT_FALSE(roomRef);
  EXPECT_FALSE(grandRef);
  EXPECT_EQ(w.Find("room"), nullptr);
  EXPECT_EQ(w.FindWithTag("bg04"), nullptr);
  EXPECT_EQ(parent->childCount(), 0);
  EXPECT_EQ(parent->Find("room"), nullptr);
  EXPECT_TRUE(j.lines.empty());  // hooks wait for the end of the frame

  // The same room removed and added again in one frame: only the new one is found.
  auto* again = w.CreateObject("room", parent);
  again->tag = "bg04";
  EXPECT_EQ(w.FindWithTag("bg04"), again);
  EXPECT_EQ(parent->child(0), again);

  w.Step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"g destroy"}));
  EXPECT_EQ(parent->children(), std::vector<GameObject*>{again});
}

struct Counts {
  int updates = 0, steps = 0, calls = 0;
};
struct Busy : Component {
  Counts* n = nullptr;
  void Update() override { ++n->updates; }
  void Tick() { ++n->calls; }
  Routine Loop() {
    for (;;) {
      co_await NextFrame();
      ++n->steps;
    }
  }
  const MethodTable& Methods() const override {
    static const MethodTable t = [] {
      MethodTable m;
      m.Add("Tick", &Busy::Tick);
      return m;
    }();
    return t;
  }
};

TEST(Destroy, DeadObjectsGetNoUpdatesRoutinesOrCalls) {
  World w;
  Counts n;
  auto* o = w.CreateObject("o");
  auto* b = o->AddComponent<Busy>();
  b->n = &n;
  w.Step();
  b->StartRoutine(b->Loop());
  b->Invoke("Tick", 0);
  w.Step();
  EXPECT_EQ(n.updates, 2);
  EXPECT_EQ(n.steps, 1);
  EXPECT_EQ(n.calls, 1);
  b->Invoke("Tick", 0);
  w.Destroy(o);
  w.Step();
  EXPECT_EQ(n.updates, 2);
  EXPECT_EQ(n.steps, 1);
  EXPECT_EQ(n.calls, 1);
}

TEST(Destroy, DelayedDestroyOwnedByTheEngine) {
  World w;
  w.SetDeltaTime(0.1);
  Ref<GameObject> ref;
  {
    auto* o = w.CreateObject("short-lived");
    ref = o;
    w.Destroy(o, 0.25);
  }
  w.RunFor(0.2);
  EXPECT_TRUE(ref);
  w.Step();
  w.Step();
  EXPECT_FALSE(ref);
  w.Destroy(static_cast<GameObject*>(nullptr));  // absent: nothing happens
  w.Destroy(static_cast<Component*>(nullptr));
}

TEST(Destroy, DestroyHookMayDestroyOthersAndCreate) {
  struct Chain : Component {
    Ref<GameObject> next;
    void OnDestroy() override {
      world().Destroy(next.get());
      world().CreateObject("born in destroy");
    }
  };
  World w;
  auto* a = w.CreateObject("a");
  auto* b = w.CreateObject("b");
  Ref<GameObject> bref = b;
  a->AddComponent<Chain>()->next = b;
  w.Destroy(a);
  w.Step();
  EXPECT_FALSE(bref);
  EXPECT_NE(w.Find("born in destroy"), nullptr);
}
