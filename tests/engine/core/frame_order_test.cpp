/*
 * Pins the order of phases within one frame. A component writes each hook it gets into a shared
 * list, and in its first update asks for a delayed call and two routines. The one that resumes at
 * the end of the frame destroys the object and asks for another scene, whose builder writes the
 * last entry.
 */
#include <gtest/gtest.h>

#include "engine/core/probe.hpp"

using namespace engine;

namespace {
// Records every phase of one frame that it can observe.
struct Phases : Component {
  std::vector<std::string>* out = nullptr;
  Phases() { WantTweenStep(); }
  void Start() override { out->push_back("start"); }
  void Update() override {
    out->push_back("update");
    if (!asked) {
      asked = true;
      StartRoutine(Late());
      Invoke("Delayed", 0);
      // Must leave no trace: it waits for the next frame, but Late destroys the object at the end
      // of this one, so the expected list has no "routine".
      StartRoutine(Next());
    }
  }
  void TweenStep() override { out->push_back("tween"); }
  void Delayed() { out->push_back("delayed call"); }
  void OnDestroy() override { out->push_back("destroy"); }
  Routine Next() {
    co_await NextFrame();
    out->push_back("routine");
  }
  Routine Late() {
    co_await EndOfFrame();
    out->push_back("end of frame");
    world().Destroy(gameObject());
    world().LoadScene("After");
  }
  const MethodTable& Methods() const override {
    static const MethodTable t = [] {
      MethodTable m;
      m.Add("Delayed", &Phases::Delayed);
      return m;
    }();
    return t;
  }
  bool asked = false;
};
}  // namespace

// The documented order of one frame.
TEST(FrameOrder, Pinned) {
  World w;
  std::vector<std::string> out;
  w.RegisterScene("After", [&](World&) { out.push_back("scene load"); });
  w.CreateObject("p")->AddComponent<Phases>()->out = &out;
  w.Step();
  w.Step();
  EXPECT_EQ(out, (std::vector<std::string>{"start", "update", "delayed call", "tween", "end of frame", "destroy",
                                           "scene load"}));
}
