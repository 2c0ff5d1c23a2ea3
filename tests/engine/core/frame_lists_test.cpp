#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/probe.hpp"

using namespace engine;

// The frame keeps lists of what each phase calls and rebuilds them only when the tree changes.
// These tests change the tree in the middle of a frame, where a stale list would show.

namespace {
// Writes "<id> update", "<id> tween" and so on; a hook runs once, the next time its phase calls it.
struct Actor : Component {
  Journal* journal = nullptr;
  std::string id;
  std::function<void()> onUpdate, onTween, onRoutine;
  Actor() { WantTweenStep(); }
  void Update() override {
    journal->Add(id + " update");
    if (auto hook = std::exchange(onUpdate, {})) hook();
  }
  void TweenStep() override {
    journal->Add(id + " tween");
    if (auto hook = std::exchange(onTween, {})) hook();
  }
  void Mark() { journal->Add(id + " call"); }
  Routine Next() {
    co_await NextFrame();
    journal->Add(id + " routine");
    if (auto hook = std::exchange(onRoutine, {})) hook();
  }
  const MethodTable& Methods() const override {
    static const MethodTable t = [] {
      MethodTable m;
      m.Add("Mark", &Actor::Mark);
      return m;
    }();
    return t;
  }
};

// Roots a and b, b with a child c, each with an actor; started and the journal cleared.
struct Scene {
  Journal journal;
  World world;
  GameObject *a, *b, *c;
  Actor *actA, *actB, *actC;
  Scene() {
    a = world.CreateObject("a");
    b = world.CreateObject("b");
    c = world.CreateObject("c", b);
    actA = Add(a, "a");
    actB = Add(b, "b");
    actC = Add(c, "c");
    world.Step();
    journal.lines.clear();
  }
  Actor* Add(GameObject* o, std::string id) {
    auto* act = o->AddComponent<Actor>();
    act->journal = &journal;
    act->id = std::move(id);
    return act;
  }
  std::vector<std::string> Frame() {
    journal.lines.clear();
    world.Step();
    return journal.lines;
  }
};

using Lines = std::vector<std::string>;
}  // namespace

// A phase calls what was there when it began, checked again at each call; the next phase sees
// the change.
TEST(FrameLists, ChangesInsideAFrame) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> before;  // between frames
    std::function<void(Scene&)> during;  // in a's update, the first of the frame
    Lines frame, next;
  };
  const Lines all = {"a update", "b update", "c update", "a tween", "b tween", "c tween"};
  const Case cases[] = {
      {"a later object deactivated", nullptr, [](Scene& s) { s.b->SetActive(false); }, {"a update", "a tween"},
       {"a update", "a tween"}},
      {"a child deactivated", nullptr, [](Scene& s) { s.c->SetActive(false); },
       {"a update", "b update", "a tween", "b tween"}, {"a update", "b update", "a tween", "b tween"}},
      {"an inactive object activated: its updates wait for the next frame, its tweens do not",
       [](Scene& s) { s.b->SetActive(false); }, [](Scene& s) { s.b->SetActive(true); },
       {"a update", "a tween", "b tween", "c tween"}, all},
      {"moved to the end of the scene", nullptr, [](Scene& s) { s.a->SetParent(s.c); },
       {"a update", "b update", "c update", "b tween", "c tween", "a tween"},
       {"b update", "c update", "a update", "b tween", "c tween", "a tween"}},
      {"moved under an inactive parent", [](Scene& s) { s.b->SetActive(false); },
       [](Scene& s) { s.a->SetParent(s.c); }, {"a update"}, {}},
      {"moved out from under an inactive parent", [](Scene& s) { s.b->SetActive(false); },
       [](Scene& s) { s.c->SetParent(nullptr); }, {"a update", "a tween", "c tween"},
       {"a update", "c update", "a tween", "c tween"}},
      {"a later object destroyed", nullptr, [](Scene& s) { s.world.Destroy(s.b); }, {"a update", "a tween"},
       {"a update", "a tween"}},
      {"a later component removed", nullptr, [](Scene& s) { s.world.Destroy(s.actC); },
       {"a update", "b update", "a tween", "b tween"}, {"a update", "b update", "a tween", "b tween"}},
      {"destroyed and made again: the new one steps tweens this frame, updates from the next",
       nullptr,
       [](Scene& s) {
         s.world.Destroy(s.b);
         s.Add(s.world.CreateObject("b"), "new b");
       },
       {"a update", "a tween", "new b tween"}, {"a update", "new b update", "a tween", "new b tween"}},
      {"a component added to a later object", nullptr, [](Scene& s) { s.Add(s.c, "c2"); },
       {"a update", "b update", "c update", "a tween", "b tween", "c tween", "c2 tween"},
       {"a update", "b update", "c update", "c2 update", "a tween", "b tween", "c tween", "c2 tween"}},
  };
  for (const auto& k : cases) {
    Scene s;
    if (k.before) {
      k.before(s);
      s.Frame();
    }
    s.actA->onUpdate = [&] { k.during(s); };
    EXPECT_EQ(s.Frame(), k.frame) << k.name;
    EXPECT_EQ(s.Frame(), k.next) << k.name;
  }
}

// Changes made while the tweens step reach the tween list of the next frame only.
TEST(FrameLists, ChangesWhileTweensStep) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> during;  // in a's tween step
    Lines frame, next;
  };
  const Case cases[] = {
      {"a component added", [](Scene& s) { s.Add(s.a, "a2"); },
       {"a update", "b update", "c update", "a tween", "b tween", "c tween"},
       {"a update", "a2 update", "b update", "c update", "a tween", "a2 tween", "b tween", "c tween"}},
      {"a later object deactivated", [](Scene& s) { s.b->SetActive(false); }, {"a update", "b update", "c update", "a tween"},
       {"a update", "a tween"}},
  };
  for (const auto& k : cases) {
    Scene s;
    s.actA->onTween = [&] { k.during(s); };
    EXPECT_EQ(s.Frame(), k.frame) << k.name;
    EXPECT_EQ(s.Frame(), k.next) << k.name;
  }
}

// Routines and delayed calls run on inactive objects too, and a component's first one, asked for
// in an update, still runs in the passes of that frame.
TEST(FrameLists, FirstRoutinesAndCallsJoinTheFrame) {
  Scene s;
  s.b->SetActive(false);
  s.Frame();
  s.actA->onUpdate = [&] {
    s.actC->Invoke("Mark", 0);
    s.actC->StartRoutine(s.actC->Next());
    s.actB->Invoke("Mark", 0.05);
  };
  EXPECT_EQ(s.Frame(), (Lines{"a update", "c call", "a tween"}));
  EXPECT_EQ(s.Frame(), (Lines{"a update", "c routine", "a tween"}));
  s.world.RunFor(0.05);
  EXPECT_TRUE(s.journal.Has("b call"));
}

// What a routine step changes, the later passes of the same frame see.
TEST(FrameLists, ChangesInARoutineStepReachTheLaterPasses) {
  Scene s;
  s.actA->StartRoutine(s.actA->Next());
  s.actA->onRoutine = [&] {
    s.Add(s.c, "c2");
    s.actB->Invoke("Mark", 0);
  };
  EXPECT_EQ(s.Frame(), (Lines{"a update", "b update", "c update", "a routine", "b call", "a tween", "b tween",
                              "c tween", "c2 tween"}));
}

// Memory of what was destroyed goes at the end of its frame; the lists do not hold it.
TEST(FrameLists, DestroyedComponentsAreFreedAtTheEndOfTheFrame) {
  Scene s;
  std::weak_ptr<Component> gone = s.actC->weak_from_this();
  std::weak_ptr<GameObject> object = s.b->weak_from_this();
  s.actA->onUpdate = [&] { s.world.Destroy(s.b); };
  s.Frame();
  EXPECT_TRUE(gone.expired());
  EXPECT_TRUE(object.expired());
}

// The cached activity follows every change of the own flag or of a parent, down the subtree.
TEST(FrameLists, ActiveInHierarchyFollowsTheTree) {
  World w;
  auto* top = w.CreateObject("top");
  auto* mid = w.CreateObject("mid", top);
  auto* leaf = w.CreateObject("leaf", mid);
  auto* other = w.CreateObject("other");
  struct Step {
    const char* name;
    std::function<void()> change;
    bool mid, leaf;
  };
  const Step steps[] = {
      {"top off", [&] { top->SetActive(false); }, false, false},
      {"leaf off under an inactive top", [&] { leaf->SetActive(false); }, false, false},
      {"top on, leaf still off", [&] { top->SetActive(true); }, true, false},
      {"leaf on", [&] { leaf->SetActive(true); }, true, true},
      {"other off, mid moved under it",
       [&] {
         other->SetActive(false);
         mid->SetParent(other);
       },
       false, false},
      {"mid back to a root", [&] { mid->SetParent(nullptr); }, true, true},
      {"mid off", [&] { mid->SetActive(false); }, false, false},
  };
  for (const auto& k : steps) {
    k.change();
    EXPECT_EQ(mid->activeInHierarchy(), k.mid) << k.name;
    EXPECT_EQ(leaf->activeInHierarchy(), k.leaf) << k.name;
  }
  // A new child of an inactive parent.
  EXPECT_FALSE(w.CreateObject("born", leaf)->activeInHierarchy());
  // A copy of an inactive object is inactive, and so are its children.
  auto* copy = w.Instantiate(*mid);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->activeInHierarchy());
  EXPECT_FALSE(copy->child(0)->activeInHierarchy());
  copy->SetActive(true);
  EXPECT_TRUE(copy->child(0)->activeInHierarchy());
}

namespace {
// Updates that a glance at the type might miss: one not public, one inherited from a base kind.
struct HiddenUpdate : Component {
  int* count = nullptr;

 protected:
  void Update() override { ++*count; }
};
struct Base : Component {
  int* count = nullptr;
  void Update() override { ++*count; }
};
struct Derived : Base {};
struct NoUpdate : Component {};
}  // namespace

TEST(FrameLists, EveryKindOfUpdateIsCalled) {
  World w;
  int hidden = 0, inherited = 0;
  auto* o = w.CreateObject("o");
  o->AddComponent<NoUpdate>();
  o->AddComponent<HiddenUpdate>()->count = &hidden;
  o->AddComponent<Derived>()->count = &inherited;
  // A copy keeps its kind's updates.
  w.Instantiate(*o);
  w.RunFrames(3);
  EXPECT_EQ(hidden, 6);
  EXPECT_EQ(inherited, 6);
}
