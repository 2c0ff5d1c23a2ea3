/*
 * Checks moves and shakes that are started by free functions on an object and advanced by the
 * world's frames. The listener sits on a second object and is reached by method name; it records
 * each completion with the watched object's position at that moment, so one string shows both that
 * the call came and that the move had arrived. ScriptedRandom replaces the world's effects random
 * where exact shake offsets matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tweening.hpp"
#include "engine/world.hpp"

using namespace engine;

namespace {

// Notes each completion by name together with where the moved object stood at that moment.
class Listener : public Component {
 public:
  std::vector<std::string> heard;
  // Has to be set before a completion arrives, since Note reads it unchecked; the fixture's
  // constructor does so.
  GameObject* watched = nullptr;
  // std::to_string prints six decimals, which gives expected texts such as "First
  // 10.000000,-4.000000".
  void Note(const std::string& what) {
    heard.push_back(what + " " + std::to_string(watched->localPosition.x) + "," +
                    std::to_string(watched->localPosition.y));
  }
  void First() { Note("First"); }
  void Second() { Note("Second"); }
  const MethodTable& Methods() const override {
    static const MethodTable table = [] {
      MethodTable t;
      t.Add("First", &Listener::First).Add("Second", &Listener::Second);
      return t;
    }();
    return table;
  }
};

class TweeningTest : public ::testing::Test {
 protected:
  // The listener lives on its own object, so stopping or replacing the mover's motion does not
  // touch it.
  TweeningTest() {
    mover = world.CreateObject("Box");
    auto* box = world.CreateObject("BoxSwipe");
    listener = box->AddComponent<Listener>();
    listener->watched = mover;
  }
  // The step can be changed because the decay test needs eighths of a second.
  void Run(int frames, double dt = 0.25) {
    for (int i = 0; i < frames; ++i) world.Step(dt);
  }
  World world;
  GameObject* mover = nullptr;
  Listener* listener = nullptr;
};

TEST_F(TweeningTest, MoveToIsLinearAndSendsItsCompletionOnArrival) {
  mover->localPosition = {0, 0, 7};
  tweening::MoveTo(mover, {10, -4, 7}, 1, listener->gameObject(), "First");
  Run(1);
  // A quarter of the way: x is 10 x 0.25 and y is -4 x 0.25.
  EXPECT_EQ(mover->localPosition, (Vec3{2.5f, -1, 7}));
  Run(2);
  EXPECT_TRUE(listener->heard.empty());
  Run(1);
  EXPECT_EQ(mover->localPosition, (Vec3{10, -4, 7}));
  EXPECT_EQ(listener->heard, std::vector<std::string>{"First 10.000000,-4.000000"});
  Run(4);
  EXPECT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(mover->localPosition, (Vec3{10, -4, 7}));
}

TEST_F(TweeningTest, ANewMoveReplacesTheRunningOneWithoutItsCompletion) {
  auto* other = world.CreateObject("Other");
  tweening::MoveTo(mover, {10, 0, 0}, 1, listener->gameObject(), "First");
  tweening::MoveTo(other, {0, 1, 0}, 0.5f, listener->gameObject(), "Second");  // its own move completes
  // The mover is halfway, at x 5, when the other object's shorter move completes. The listener
  // watches the mover, so that is the position noted.
  Run(2);
  EXPECT_EQ(listener->heard.size(), 1u);
  tweening::MoveTo(mover, {5, 10, 0}, 0.5f, listener->gameObject(), "Second");
  // Had the first move gone on as well, x would have passed 5.
  Run(1);
  EXPECT_EQ(mover->localPosition, (Vec3{5, 5, 0}));  // from where the first move had got to
  // Long enough to pass the time at which the replaced move would have ended, so a leftover
  // "First" would be heard.
  Run(5);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Second 5.000000,0.000000", "Second 5.000000,10.000000"}));
  // A move whose object is destroyed never completes.
  auto* doomed = world.CreateObject("Doomed");
  tweening::MoveTo(doomed, {1, 1, 1}, 0.5f, listener->gameObject(), "First");
  // Half of the 0.5 s move, so it is destroyed on the way.
  Run(1);
  world.Destroy(doomed);
  Run(4);
  EXPECT_EQ(listener->heard.size(), 2u);
}

TEST_F(TweeningTest, ShakeDecaysAndEndsExactlyAtRest) {
  auto* script = new ScriptedRandom;
  // The world takes ownership; the raw pointer is kept to queue values and count draws, and must
  // not be deleted here.
  world.SetEffectsRandom(std::unique_ptr<Random>(script));
  // One value for each of the first three frames. The shake lasts four frames of 0.125 s, and the
  // last one draws nothing.
  for (float v : {0.02f, -0.01f, 0.02f}) script->PushFloat(v);
  mover->localPosition = {1, 2, 3};
  tweening::ShakePosition(mover, {0.02f, 0, 0}, 0.5f);
  std::vector<float> xs;
  for (int i = 0; i < 3; ++i) {
    Run(1, 0.125);
    xs.push_back(mover->localPosition.x - 1);
    EXPECT_EQ(mover->localPosition.y, 2);
  }
  EXPECT_NEAR(xs[0], 0.015f, 1e-6);   // 0.02 x 3/4 left
  EXPECT_NEAR(xs[1], -0.005f, 1e-6);  // -0.01 x 1/2
  EXPECT_NEAR(xs[2], 0.005f, 1e-6);   // 0.02 x 1/4
  Run(1, 0.125);
  // Compared exactly: the offset is fully taken back, leaving no rounding error behind.
  EXPECT_EQ(mover->localPosition, (Vec3{1, 2, 3}));
  EXPECT_EQ(script->floatDraws(), 3);  // one axis, none in the last frame
  EXPECT_EQ(world.random().draws(), 0);  // the game's own draws are untouched
  Run(3, 0.125);
  EXPECT_EQ(mover->localPosition, (Vec3{1, 2, 3}));
}

TEST_F(TweeningTest, ShakeAmountIsInWorldUnitsAndComposesWithAMove) {
  auto* script = new ScriptedRandom;
  world.SetEffectsRandom(std::unique_ptr<Random>(script));
  // The same value for each draw, so just the decay changes the offset.
  for (int i = 0; i < 8; ++i) script->PushFloat(0.04f);
  auto* root = world.CreateObject("UI Root");
  root->localScale = {0.5f, 0.5f, 1};
  mover->SetParent(root, false);
  mover->localPosition = {0, 0, 0};
  tweening::ShakePosition(mover, {0.04f, 0, 0}, 1);
  tweening::MoveTo(mover, {0, 8, 0}, 1);
  Run(2);
  EXPECT_NEAR(mover->worldPosition().x, 0.02f, 1e-6);  // half of 0.04 left, in world units
  // The parent's scale of 0.5 is divided out: a world offset of 0.02 needs 0.04 in local units.
  EXPECT_NEAR(mover->localPosition.x, 0.04f, 1e-6);
  EXPECT_EQ(mover->localPosition.y, 4);
  // Both end in this frame: the move has arrived at y 8 and the shake's x offset is gone.
  Run(2);
  EXPECT_EQ(mover->localPosition, (Vec3{0, 8, 0}));
}

TEST_F(TweeningTest, StopRestoresTheRestOfAShakeAndDropsTheMove) {
  mover->localPosition = {3, 0, 0};
  tweening::ShakePosition(mover, {0.5f, 0.5f, 0}, 2);
  Run(2);
  // No random values are scripted here, so the test can claim just that the object has moved.
  EXPECT_NE(mover->localPosition, (Vec3{3, 0, 0}));
  tweening::Stop(mover);
  EXPECT_EQ(mover->localPosition, (Vec3{3, 0, 0}));
  tweening::MoveTo(mover, {7, 0, 0}, 1, listener->gameObject(), "First");
  // One frame of four from x 3 to 7 gives 4.
  Run(1);
  tweening::Stop(mover);
  Run(4);
  EXPECT_EQ(mover->localPosition, (Vec3{4, 0, 0}));  // stays where the move had got to
  EXPECT_TRUE(listener->heard.empty());
  tweening::Stop(nullptr);
  tweening::Stop(listener->gameObject());  // nothing running there: nothing happens
}

}  // namespace
