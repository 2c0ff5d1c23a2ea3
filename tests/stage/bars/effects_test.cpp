/*
 * Drives the fog, the falling rubble and the after-tween helper in a headless world and checks
 * their random draws, timing and clean-up. Each fixture builds its object under the shared UI
 * root, and the tests then step the game clock and read the tweens that the object has set up.
 * Where placement matters, a scripted random source is installed before the object starts, because
 * values are taken in the order they were pushed. Timing checks look just before and just after
 * the expected moment, and engine::Ref handles show whether an object has really gone.
 */
#include <string>
#include <vector>

#include "bars_fixture.hpp"
#include "engine/tween/tweens.hpp"
#include "stage/bars/after_tween_manager.hpp"
#include "stage/bars/bars_objects.hpp"
#include "stage/bars/fog_mng.hpp"
#include "stage/bars/gareki_manager.hpp"

namespace bars_test {
namespace {

using engine::GameObject;
using engine::TweenAlpha;
using engine::TweenPosition;
using engine::Vec3;

// ---- fog

class FogTest : public BarsTest {
 protected:
  game::FogMng* Make() {
    auto* root = world.CreateObject("Fog", ui);
    fog = game::BuildFog(*root, {-600, 100, 0}, {600, 50, 0});
    return fog;
  }
  TweenPosition* tween() { return fog->Twp.get(); }
  game::FogMng* fog = nullptr;
};

// No frame runs between Make and these checks, so the ends must be copied by the time BuildFog
// returns. The pass tests build on them: heights 100 and 50 for the first pass, x of 600 either
// way for later ones.
TEST_F(FogTest, WakeCopiesTheTweensEnds) {
  Make();
  EXPECT_FLOAT_EQ(fog->FromPositionX, -600);
  EXPECT_FLOAT_EQ(fog->FromPositionY, 100);
  EXPECT_FLOAT_EQ(fog->ToPositionX, 600);
  EXPECT_FLOAT_EQ(fog->ToPositionY, 50);
}

// The first pass: start x, side and duration drawn in that order; an even side runs mirrored.
TEST_F(FogTest, FirstPassTable) {
  struct Case {
    int x, side, seconds;
    Vec3 from, to;
    bool mirrored;
  };
  // Mirroring negates both x values and leaves the heights alone: x 120 with side 2 starts at -120
  // and ends at -600 instead of 600. The drawn x replaces only the start; the end keeps the
  // tween's own 600.
  const Case cases[] = {
      {-400, 1, 15, {-400, 100, 0}, {600, 50, 0}, false},
      {379, 3, 19, {379, 100, 0}, {600, 50, 0}, false},
      {120, 2, 17, {-120, 100, 0}, {-600, 50, 0}, true},
      {-50, 6, 16, {50, 100, 0}, {-600, 50, 0}, true},
  };
  for (const auto& c : cases) {
    // A new source for each case starts its draw count at zero, so the check for three draws below
    // covers this fog alone.
    auto& script = Script();
    script.PushInt(c.x);
    script.PushInt(c.side);
    script.PushInt(c.seconds);
    Make();
    world.RunFrames(1);
    SCOPED_TRACE(testing::Message() << "x " << c.x << " side " << c.side);
    EXPECT_EQ(tween()->from, c.from);
    EXPECT_EQ(tween()->to, c.to);
    EXPECT_FLOAT_EQ(tween()->duration, static_cast<float>(c.seconds));
    EXPECT_EQ(fog->RivaseFlg, c.mirrored);
    EXPECT_TRUE(tween()->enabled());
    EXPECT_EQ(script.intDraws(), 3);
    world.Destroy(fog->gameObject());
  }
}

TEST_F(FogTest, DrawsStayInTheirRanges) {
  // Clamped by the scripted source: what the real one could give at both ends.
  auto& script = Script();
  // In draw order these clamp to x 379, side 1 and 19 seconds. The second set below clamps to x
  // -400, side 6 and 15 seconds, so the two sets together reach both ends of each range.
  for (int v : {9999, -9999, 9999}) script.PushInt(v);
  Make();
  world.RunFrames(1);
  EXPECT_EQ(tween()->from.x, 379);  // side 1: not mirrored
  EXPECT_FALSE(fog->RivaseFlg);
  EXPECT_FLOAT_EQ(tween()->duration, 19);
  for (int v : {-9999, 9999, -9999}) script.PushInt(v);
  fog->FastPostion();
  EXPECT_EQ(tween()->from.x, 400);  // -400 mirrored by side 6
  EXPECT_TRUE(fog->RivaseFlg);
  EXPECT_FLOAT_EQ(tween()->duration, 15);
}

// Every later pass is level, from the tween's own start x (or its mirror), with a new duration,
// and starts again from the beginning.
TEST_F(FogTest, LaterPassesStartFromTheTweensOwnX) {
  // Three passes of three draws each, hence the nine at the end. Later passes use the first value
  // as the height of both ends, not as x: -120 with even side 4 runs level from 600 to -600.
  auto& script = Script();
  for (int v : {200, 1, 15}) script.PushInt(v);  // first pass
  for (int v : {-120, 4, 18}) script.PushInt(v); // second: height, side (even), duration
  for (int v : {199, 5, 16}) script.PushInt(v);  // third: odd side
  Make();
  world.RunFrames(1);
  // Just past the 15-second first pass, so the second has barely begun: about 0.05 of 18 seconds,
  // a factor near 0.003, well under the 0.01 limit checked below.
  world.RunFor(15.05);
  EXPECT_EQ(tween()->from, (Vec3{600, -120, 0}));
  EXPECT_EQ(tween()->to, (Vec3{-600, -120, 0}));
  EXPECT_FLOAT_EQ(tween()->duration, 18);
  EXPECT_TRUE(tween()->enabled());
  EXPECT_LT(tween()->factor(), 0.01f);
  world.RunFor(18.05);
  EXPECT_EQ(tween()->from, (Vec3{-600, 199, 0}));
  EXPECT_EQ(tween()->to, (Vec3{600, 199, 0}));
  EXPECT_FLOAT_EQ(tween()->duration, 16);
  EXPECT_EQ(script.intDraws(), 9);
}

// ---- rubble

class GarekiTest : public BarsTest {
 protected:
  GarekiTest() { game::RegisterBarTemplates(world); }
  GameObject* Make() {
    rubble = world.AddChild(ui, game::kGarekiTemplate);
    return rubble;
  }
  // The rubble's children also include the templates and the panel, so only names ending in
  // "(Clone)" count. Child order is kept, and the placement test relies on it to match pieces with
  // draws.
  std::vector<GameObject*> Pieces() {
    std::vector<GameObject*> out;
    for (auto* c : rubble->children())
      if (c->name.ends_with("(Clone)")) out.push_back(c);
    return out;
  }
  GameObject* rubble = nullptr;
};

TEST_F(GarekiTest, TwentyPiecesOneEveryFifthOfASecondThenThePanelFades) {
  Make();
  double t0 = world.time();
  world.RunFrames(1);  // starts: the first piece falls at once
  EXPECT_EQ(Pieces().size(), 1u);
  for (int i = 1; i < 20; ++i) {
    // RunUntil can overshoot by almost one frame, about 0.017 s at 60 frames a second. A margin of
    // 0.02 s therefore still stops before the piece is due.
    RunUntil(t0 + 0.2 * i - 0.02);
    EXPECT_EQ(Pieces().size(), static_cast<size_t>(i)) << "before piece " << i + 1;
    RunUntil(t0 + 0.2 * i + 0.02);
    EXPECT_EQ(Pieces().size(), static_cast<size_t>(i + 1)) << "piece " << i + 1;
  }
  GameObject* panel = rubble->Find("Panel");
  // The last piece falls at about 3.8 s and one more 0.2 s wait follows, so the fade starts near
  // 4.0 s and is over by 4.6 s.
  RunUntil(t0 + 3.98);
  EXPECT_EQ(panel->GetComponent<TweenAlpha>(), nullptr);
  RunUntil(t0 + 4.03);
  auto* fade = panel->GetComponent<TweenAlpha>();
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->to, 0);
  EXPECT_FLOAT_EQ(fade->duration, 0.5f);
  RunUntil(t0 + 4.6);
  EXPECT_FLOAT_EQ(panel->GetComponent<engine::Widget>()->alpha(), 0);
  EXPECT_EQ(Pieces().size(), 20u);
}

// Each piece: kind, x and (for kind 2 only) the angle drawn in that order.
TEST_F(GarekiTest, PiecePlacementTable) {
  struct Case {
    int kind, x, angle;  // angle drawn only for kind 2
  };
  const Case cases[] = {{0, -200, 0}, {1, 199, 0}, {2, 37, -30}, {2, -5, 29}};
  auto& script = Script();
  // All cases go into one queue. An angle pushed for kind 0 or 1 would be taken as the next
  // piece's kind and shift everything after it.
  for (const auto& c : cases) {
    script.PushInt(c.kind);
    script.PushInt(c.x);
    if (c.kind == 2) script.PushInt(c.angle);
  }
  Make();
  // At 0.75 s the pieces due at 0, 0.2, 0.4 and 0.6 s exist, and the fifth, due at 0.8 s, has not
  // yet drawn past the end of the script.
  world.RunFor(0.2 * 4 - 0.05);
  auto pieces = Pieces();
  ASSERT_EQ(pieces.size(), 4u);
  auto* mgr = rubble->GetComponent<game::GarekiManager>();
  for (size_t i = 0; i < 4; ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(i);
    GameObject* p = pieces[i];
    GameObject* base = rubble->Find("Gareki_" + std::to_string(c.kind + 1));
    EXPECT_EQ(p->name, base->name + "(Clone)");
    EXPECT_FLOAT_EQ(p->localScale.x, 1);
    EXPECT_FLOAT_EQ(p->localEulerAngles.z, static_cast<float>(c.angle));
    auto* fall = p->GetComponent<TweenPosition>();
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(mgr->tpGareki[i].get(), fall);
    EXPECT_FLOAT_EQ(fall->from.x, static_cast<float>(c.x));
    EXPECT_FLOAT_EQ(fall->to.x, static_cast<float>(c.x));
    EXPECT_FLOAT_EQ(fall->from.y, base->GetComponent<TweenPosition>()->from.y);
    EXPECT_FLOAT_EQ(fall->to.y, base->GetComponent<TweenPosition>()->to.y);
    EXPECT_TRUE(fall->enabled());
    EXPECT_FLOAT_EQ(p->localPosition.x, static_cast<float>(c.x));
  }
  // The templates themselves never fall.
  for (int k = 1; k <= 3; ++k)
    EXPECT_FALSE(rubble->Find("Gareki_" + std::to_string(k))->GetComponent<TweenPosition>()->enabled());
}

TEST_F(GarekiTest, DestroyedHalfwayTakesThePiecesMadeSoFar) {
  Make();
  world.RunFor(1.0);
  auto made = Pieces();
  ASSERT_GT(made.size(), 3u);
  // Taken before the destroy, since the raw pointers in made must not be used afterwards. The four
  // seconds that follow outlast the remaining pieces and the fade, so a late clone would have had
  // time to appear.
  std::vector<engine::Ref<GameObject>> refs(made.begin(), made.end());
  world.Destroy(rubble);
  world.RunFor(4);
  for (auto& r : refs) EXPECT_FALSE(r);
}

// Gone before its start: no draw, no piece, no fade, no complaint, and nothing of it is left.
TEST_F(GarekiTest, DestroyedBeforeItStarts) {
  auto& script = Script();
  Make();
  std::vector<engine::Ref<GameObject>> parts{rubble};
  for (auto* c : rubble->children()) parts.emplace_back(c);
  world.Destroy(rubble);
  world.RunFrames(3);
  EXPECT_EQ(script.draws(), 0);
  for (auto& part : parts) EXPECT_FALSE(part);
  for (const char* piece : {"Gareki_1(Clone)", "Gareki_2(Clone)", "Gareki_3(Clone)"})
    EXPECT_EQ(world.Find(piece), nullptr) << piece;
  EXPECT_FALSE(world.log().Contains("Gareki"));
}

// ---- after-tween helper

class AfterTweenTest : public BarsTest {
 protected:
  // A sprite with a collider and an alpha tween (disabled), as the templates carry it.
  GameObject* Make(bool awakeStart, bool withParts = true) {
    // The guard lives until Make returns, so it spans both the AddComponent calls and the field
    // writes after them. AwakeStart is among those, and AwakeStartTable expects its effect before
    // any frame has run.
    engine::World::Construction building(world);
    auto* o = world.CreateObject("Popup", ui);
    if (withParts) {
      o->AddComponent<engine::Sprite>();
      o->AddComponent<engine::BoxCollider>();
      auto* t = o->AddComponent<TweenAlpha>();
      t->from = 0;
      t->to = 1;
      t->duration = 0.5f;
      t->SetEnabled(false);
    }
    auto* m = o->AddComponent<game::AfterTweenManager>();
    m->AwakeStart = awakeStart;
    // Every object a test makes adds to the same list, so the counts in OtherOperations carry over
    // from one block to the next.
    m->UeEndEvent.Add([this] { ended.push_back(world.time()); });
    return o;
  }
  struct Parts {
    bool sprite, tween, collider;
    friend bool operator==(const Parts&, const Parts&) = default;
  };
  static Parts Of(GameObject* o) {
    return {o->GetComponent<engine::Sprite>()->enabled(), o->GetComponent<TweenAlpha>()->enabled(),
            o->GetComponent<engine::BoxCollider>()->enabled()};
  }
  std::vector<double> ended;
};

// With AwakeStart on, sprite and collider are enabled at once and the tween follows about 0.1 s
// later; with it off, all three are still disabled at 0.12 s.
TEST_F(AfterTweenTest, AwakeStartTable) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    GameObject* o = Make(on);
    double t0 = world.time();
    EXPECT_EQ(Of(o), (Parts{on, false, on}));
    RunUntil(t0 + 0.08);
    EXPECT_EQ(Of(o), (Parts{on, false, on}));
    RunUntil(t0 + 0.12);
    EXPECT_EQ(Of(o), (Parts{on, on, on}));
    world.Destroy(o);
  }
}

TEST_F(AfterTweenTest, DestroyAfterTweenEffectWaitsTheDurationBackwards) {
  GameObject* o = Make(true);
  // The 0.1 s delay and the 0.5 s tween end at about 0.6 s, so 0.8 s leaves the tween finished and
  // ready to be played in reverse.
  world.RunFor(0.8);  // the tween has played to its end
  auto* tween = o->GetComponent<TweenAlpha>();
  ASSERT_FALSE(tween->enabled());
  engine::Ref<GameObject> ref = o;
  double t0 = world.time();
  o->GetComponent<game::AfterTweenManager>()->destroyAfterTweenEffect();
  EXPECT_TRUE(tween->enabled());
  EXPECT_EQ(tween->direction(), engine::Tweener::Direction::Reverse);
  RunUntil(t0 + 0.48);
  EXPECT_TRUE(ended.empty());
  EXPECT_TRUE(ref);
  RunUntil(t0 + 0.52);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_NEAR(ended[0] - t0, 0.5, 1.0 / 60 + 1e-6);
  EXPECT_FALSE(ref);
}

TEST_F(AfterTweenTest, OtherOperations) {
  {
    GameObject* o = Make(true);
    engine::Ref<GameObject> ref = o;
    bool aliveInEvent = false;
    auto* m = o->GetComponent<game::AfterTweenManager>();
    // The event has to fire while the object still exists, so that listeners can use it. No frame
    // runs here: the event and the destruction both happen inside Call.
    m->UeEndEvent.Add([&] { aliveInEvent = static_cast<bool>(ref); });
    EXPECT_TRUE(m->Call("destroyAfterTween"));
    EXPECT_TRUE(aliveInEvent);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ended.size(), 1u);
  }
  {
    GameObject* o = Make(true);
    auto* m = o->GetComponent<game::AfterTweenManager>();
    EXPECT_TRUE(m->Call("noActAfterTween"));
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_TRUE(o->alive());
    EXPECT_TRUE(m->Call("offAfterTweenObj"));
    EXPECT_FALSE(o->activeSelf());
  }
}

// A template without sprite, tween or collider is left alone.
TEST_F(AfterTweenTest, MissingPartsAreSkipped) {
  engine::Ref<GameObject> o = Make(true, false);
  // Long enough to pass the delayed tween start at about 0.1 s, so that step also meets the
  // missing parts. With no tween to wait for, the event and the destruction then come within two
  // frames.
  world.RunFor(0.2);
  o->GetComponent<game::AfterTweenManager>()->destroyAfterTweenEffect();
  world.RunFrames(2);
  EXPECT_EQ(ended.size(), 1u);
  EXPECT_FALSE(o);
}

}  // namespace
}  // namespace bars_test
