/*
 * Drives the stage by visiting its rooms, tapping their parts and calling its numbered hooks
 * directly, then reads the outcome from the stage's fields, the scene objects and the world's
 * event list. Opened() reports the talks opened since the last Clear(), so a test clears the
 * events at the point from which it wants to count. Delays are checked by running the clock to
 * just before and just after they are due. The tests go from the closet of bg11 and the stairs of
 * bg14 through the creature and the way ahead of bg18 to the monster, and end with hooks whose
 * objects are absent.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "content/rooms/bg11.hpp"
#include "content/rooms/bg18.hpp"
#include "content/stages/stage6.hpp"
#include "content_fixture.hpp"
#include "engine/tween/tweening.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"

namespace content_test {
namespace {

using engine::GameObject;
using game::GlobalData;
using game::Stage6;
using S = StageScene;

class Stage6Test : public ShippedStageTest<Stage6> {
 public:
  // Ends the talks the base set-up leaves open and drops its events, so that Opened(), Heard() and
  // Names() start from nothing in the test body.
  void SetUp() override {
    ShippedStageTest<Stage6>::SetUp();
    EndTalks();
    world.events().Clear();
  }

  // The index is a place in Map_Ground: 1 is bg14, 2 is bg11 and 3 is bg18. The pointer belongs to
  // the current visit, so a test that goes elsewhere and comes back must take the new one. The
  // second that runs here gives what the visit started time to go on.
  GameObject* Ground(int index) {
    GameObject* room = Visit(S::Scene01, &GlobalData::Map_Ground, index);
    RunFor(1.0);
    return room;
  }
  GameObject* Bg11() { return Ground(2); }
  GameObject* Bg14() { return Ground(1); }
  GameObject* Bg18() { return Ground(3); }
  GameObject* Bg12() {
    GameObject* room = Visit(S::Scene01, &GlobalData::Map_Floor2_Outsite, 1);
    RunFor(1.0);
    return room;
  }
  bool Tap(GameObject* object) { return object && world.input().Tap(object); }
  // Asks for activeInHierarchy, so navigation that is itself active under an inactive parent still
  // counts as not shown.
  bool NavigationShown() const {
    GameObject* nav = holder()->goBottomView->goNavigation.get();
    return nav && nav->activeInHierarchy();
  }
  GameObject* Middle() const { return holder()->goMiddleObj.get(); }
  GameObject* Camera() const { return stage()->goCamera->gameObject(); }
  int Rooms() { return Count("room"); }
  std::vector<std::string> Stopped() { return Names("stop"); }

  // The monster as the table brings it: placed with "9", then risen.
  GameObject* RaiseMonster() {
    // The order matters: "9" makes the monster, and "11" starts the growth of what is already
    // there and adds the effect. The pointer is returned while the monster is still rising, so a
    // caller that wants it further along has to run the clock itself.
    stage()->CustomFunc09();
    stage()->CustomFunc11();
    return stage()->goObokosama.get();
  }
};

// ---- hiding in the closet of bg11

TEST_F(Stage6Test, TheClosetHidesOnlyAfterTheHallAndThenAnswersWithFour) {
  // Before the hall by the stairs, the closet is only a closet.
  GameObject* room = Bg11();
  // The closet's trigger is reached by opening the door first, which is why the two taps come in
  // this order on both visits to bg11.
  ASSERT_TRUE(Tap(Part(room, "goDoorClose")));
  ASSERT_TRUE(Active(room, "goClosetTorriger"));
  ASSERT_TRUE(Tap(Part(room, "goClosetTorriger")));
  EXPECT_TRUE(Opened().empty());
  EXPECT_FALSE(stage()->isHide);

  // This visit is what sets isBG14Gone, the condition that turns the closet from a plain one into
  // a hiding place on the next visit to bg11.
  room = Bg14();
  EXPECT_EQ(Opened(), std::vector<std::string>{"2"});
  EXPECT_TRUE(stage()->isBG14Gone);
  EXPECT_FALSE(stage()->bRandomMeet);
  EXPECT_FALSE(Active(room, "Go_Navigation"));  // the stairs stay shut until hidden
  EndTalks();

  room = Bg11();
  // Drops the "2" opened in bg14, so the lists below start at "3" and the later {"3", "4"} shows
  // the whole chain from one tap.
  world.events().Clear();
  ASSERT_TRUE(Tap(Part(room, "goDoorClose")));
  ASSERT_TRUE(Tap(Part(room, "goClosetTorriger")));
  EXPECT_EQ(Opened(), std::vector<std::string>{"3"});
  EXPECT_TRUE(stage()->isHide);
  EndTalks();  // "3" ends in the hiding hook, which opens "4", which shuts the closet
  EXPECT_EQ(Opened(), (std::vector<std::string>{"3", "4"}));
  EXPECT_TRUE(Active(room, "goDoorClose"));
  EXPECT_FALSE(Active(room, "goDoorOpen"));
  EXPECT_TRUE(NavigationShown());

  // The shut door no longer opens: it answers with "4", once per tap.
  world.events().Clear();
  ASSERT_TRUE(Tap(Part(room, "goDoorClose")));
  EXPECT_EQ(Opened(), std::vector<std::string>{"4"});
  EXPECT_FALSE(Active(room, "goDoorOpen"));
  EndTalks();

  room = Bg14();
  EXPECT_TRUE(Active(room, "Go_Navigation"));
}

TEST_F(Stage6Test, Bg11AfterHidingKeepsTheDoorShutAndTheClosetAnswersFour) {
  // Sets the two flags by hand instead of playing up to them, so that the room's set-up alone has
  // to produce the hidden state from what the stage remembers.
  stage()->isBG14Gone = true;
  stage()->isHide = true;
  GameObject* room = Bg11();
  auto* collider = Part(room, "goDoorClose")->GetComponent<engine::BoxCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_FALSE(collider->enabled());
  ASSERT_TRUE(Active(room, "goClosetTorriger"));
  GameObject* inside = Part(room, "goClosetTorriger");
  // One handler and no more: with a second one on the same trigger a single tap would answer
  // twice, and Opened() would read "4", "4".
  EXPECT_EQ(engine::UIEventListener::Get(inside)->onClick.size(), 1u);

  ASSERT_TRUE(Tap(inside));
  EXPECT_EQ(Opened(), std::vector<std::string>{"4"});
  EXPECT_TRUE(Active(room, "goDoorClose"));
  EXPECT_FALSE(Active(room, "goDoorOpen"));
  EXPECT_FALSE(stage()->conversations().empty());
}

TEST_F(Stage6Test, CustomFunc03OpensThreeOnceThenFour) {
  // No bg11 is visited here. The flag is up as soon as the hook returns, while "4" needs the end
  // of "3", which EndTalks brings about.
  stage()->CustomFunc03();
  EXPECT_TRUE(stage()->isHide);
  EndTalks();
  EXPECT_EQ(Opened(), (std::vector<std::string>{"3", "4"}));
}

// ---- bg14

TEST_F(Stage6Test, Bg14ShutsTheStairsBeforeHidingAndOpensSevenAfterTheChange) {
  // A row gives the three flags as they stand on entering bg14, then the talks the visit must open
  // and whether the stairs may be used. The last two rows are alike on purpose: "7" comes again on
  // a repeated visit, unlike "2".
  struct Case {
    const char* what;
    bool gone, hidden, dead;
    std::vector<std::string> opened;
    bool stairs;
  };
  const std::vector<Case> cases = {
      {"first visit", false, false, false, {"2"}, false},
      {"later, not hidden", true, false, false, {}, false},
      {"later, hidden", true, true, false, {}, true},
      {"after the change", true, true, true, {"7"}, false},
      {"after the change, again", true, true, true, {"7"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EndTalks();
    stage()->isBG14Gone = c.gone;
    stage()->isHide = c.hidden;
    stage()->isDagosakuDead = c.dead;
    // Raised before the visit so that its fall can be seen. Where a talk opens, as with "2" or
    // "7", the flag must end up false; where none opens it must be left true. That is why it is
    // compared with c.opened.empty() below.
    stage()->bRandomMeet = true;
    world.events().Clear();
    GameObject* room = Visit(S::Scene01, &GlobalData::Map_Ground, 1);
    EXPECT_EQ(Opened(), c.opened);
    EXPECT_EQ(Active(room, "Go_Navigation"), c.stairs);
    EXPECT_EQ(stage()->bRandomMeet, c.opened.empty());
    // Holds in the first row too, where the flag went in as false: the visit itself sets it.
    EXPECT_TRUE(stage()->isBG14Gone);
  }
}

// ---- the creature of bg12

TEST_F(Stage6Test, TheCreatureFeedsThenLiesStillOnEveryLaterVisitAndATapOpensSix) {
  stage()->bRandomMeet = true;
  Visit(S::Scene01, &GlobalData::Map_Floor2_Outsite, 1);
  EXPECT_EQ(Opened(), std::vector<std::string>{"5"});
  EXPECT_FALSE(stage()->bRandomMeet);
  EXPECT_FALSE(stage()->goStage6_Oboko);  // the set-up places none; the table's rows bring it
  EndTalks();
  // Removes whatever the rows of "5" brought while the talks were being ended, so that
  // CustomFunc05 below has to make the creature itself.
  stage()->DelStage6_Oboko();
  world.events().Clear();

  // The table's hooks: it feeds, then falls still.
  stage()->CustomFunc05();
  GameObject* creature = stage()->goStage6_Oboko.get();
  ASSERT_NE(creature, nullptr);
  EXPECT_EQ(creature->parent(), holder()->goTopObj.get());
  EXPECT_TRUE(Played("kutyakutya"));
  // The rocking is a position tween on the creature. CustomFunc06 has to switch it off as well as
  // put the position back to 0, or the next frames would move the creature away again; the second
  // that runs after the checks would show that.
  auto* rock = creature->GetComponent<engine::TweenPosition>();
  ASSERT_NE(rock, nullptr);
  EXPECT_TRUE(rock->enabled());
  stage()->CustomFunc06();
  EXPECT_TRUE(stage()->isDagosakuDead);
  EXPECT_FALSE(rock->enabled());
  auto* sprite = creature->GetComponent<engine::Sprite>();
  EXPECT_EQ(sprite, stage()->uisStage6_Oboko.get());
  EXPECT_EQ(sprite->spriteName, "bg12_dabosaku");
  EXPECT_EQ(sprite->width, 640);
  EXPECT_EQ(sprite->height, 1136);
  EXPECT_EQ(creature->localPosition.x, 0);
  EXPECT_EQ(creature->localPosition.y, 0);
  EXPECT_EQ(Stopped(), std::vector<std::string>{"kutyakutya"});
  RunFor(1.0);
  EXPECT_EQ(creature->localPosition.y, 0);  // it rocks no more

  // Leaving takes it away; coming back brings it again, already still.
  Visit(S::Scene01, &GlobalData::Map_Floor2_Outsite, 0);
  EXPECT_FALSE(stage()->goStage6_Oboko);
  world.events().Clear();
  Bg12();
  creature = stage()->goStage6_Oboko.get();
  ASSERT_NE(creature, nullptr);
  EXPECT_EQ(creature->GetComponent<engine::Sprite>()->spriteName, "bg12_dabosaku");
  // The return plays the sound once and also stops it within the visit, so the creature comes back
  // in its final state with nothing left sounding.
  EXPECT_EQ(Heard("kutyakutya"), 1);
  EXPECT_EQ(Stopped(), std::vector<std::string>{"kutyakutya"});
  EXPECT_TRUE(Opened().empty());
  ASSERT_TRUE(Tap(creature));
  EXPECT_EQ(Opened(), std::vector<std::string>{"6"});
}

TEST_F(Stage6Test, CustomFunc07BringsTheCreatureWhenASkipLeftItOut) {
  Bg12();
  EndTalks();
  // Makes the state a skipped talk leaves: the player is in bg12, no creature is there and
  // bRandomMeet is down. CustomFunc07 has to mend both and bring the navigation back.
  stage()->DelStage6_Oboko();
  stage()->bRandomMeet = false;
  stage()->CustomFunc07();
  GameObject* creature = stage()->goStage6_Oboko.get();
  ASSERT_NE(creature, nullptr);
  EXPECT_EQ(creature->GetComponent<engine::Sprite>()->spriteName, "bg12_dabosaku");
  EXPECT_TRUE(stage()->bRandomMeet);
  RunFor(1.0);
  EXPECT_TRUE(NavigationShown());
  // Present already: the same creature, not a second one.
  stage()->CustomFunc07();
  EXPECT_EQ(stage()->goStage6_Oboko.get(), creature);
}

// ---- bg18

TEST_F(Stage6Test, Bg18sWayAheadShowsBg22WithoutItsSetUpOncePerTap) {
  GameObject* room = Bg18();
  GameObject* button = room->GetComponent<game::bg18>()->oButtonGoAhead.get();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(engine::UIEventListener::Get(button)->onClick.size(), 1u);
  // The gauge is read before the tap because an unchanged value is one of the signs that bg22 was
  // shown without its set-up; the navigation staying away is another.
  float gauge = holder()->mProgressBar->CurrentProgressBarValue();
  world.events().Clear();
  ASSERT_TRUE(Tap(button));
  world.Step();
  // The list must hold bg22 exactly once, so a tap that showed the room twice would fail here even
  // though the current floor would be right.
  EXPECT_EQ(Names("room"), std::vector<std::string>{"bg22"});
  EXPECT_EQ(stage()->mCurrentFloor.Current(), "bg22");
  EXPECT_EQ(holder()->mProgressBar->CurrentProgressBarValue(), gauge);
  EXPECT_FALSE(NavigationShown());
}

// ---- the monster

TEST_F(Stage6Test, TheMonsterIsPlacedSmallThenRisesOverItsScaleTweensDuration) {
  stage()->CustomFunc09();
  EXPECT_EQ(Opened(), std::vector<std::string>{"9"});
  GameObject* monster = stage()->goObokosama.get();
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->parent(), Middle());
  EXPECT_FLOAT_EQ(monster->localScale.x, 0.35f);
  EXPECT_FLOAT_EQ(monster->localScale.y, 0.35f);
  EXPECT_FLOAT_EQ(monster->localScale.z, 0);
  EXPECT_FLOAT_EQ(monster->localPosition.y, -120);
  auto* grow = monster->GetComponent<engine::TweenScale>();
  ASSERT_NE(grow, nullptr);
  // The growth tween is already on the monster but waits for CustomFunc11. Its starting scale
  // equals the scale the monster is placed with, so nothing jumps when it is switched on.
  EXPECT_FALSE(grow->enabled());
  EXPECT_FLOAT_EQ(grow->from.x, 0.35f);
  EXPECT_FLOAT_EQ(grow->from.y, 0.35f);
  const float seconds = grow->duration;
  // The sound is checked at 1.55 s with the monster still on its way up, which makes sense only if
  // the rise lasts longer than that sound's delay.
  ASSERT_GT(seconds, 1.5f);
  world.events().Clear();

  const double start = world.time();
  stage()->CustomFunc11();
  EXPECT_TRUE(grow->enabled());
  GameObject* effect = stage()->goObokosamaEffect.get();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->parent(), Middle());
  auto* shake = Camera()->GetComponent<engine::tweening::Driver>();
  ASSERT_NE(shake, nullptr);
  EXPECT_TRUE(shake->shaking());
  // The two runs end at 1.45 s and 1.55 s, on either side of the 1.5 s at which the sound is due.
  RunFor(1.45);
  EXPECT_FALSE(Played("monster_surprise"));
  RunFor(0.1);
  EXPECT_EQ(Heard("monster_surprise"), 1);
  EXPECT_LT(monster->localPosition.y, 0);
  EXPECT_GT(monster->localPosition.y, -120);
  // Runs what is left of the rise plus a small margin. With a duration of 2 s and 1.55 s already
  // gone, that is 2.05 - 1.55 = 0.5 s.
  RunFor(start + seconds + 0.05 - world.time());
  EXPECT_FALSE(shake->shaking());
  EXPECT_FLOAT_EQ(monster->localPosition.y, 0);
  EXPECT_FLOAT_EQ(monster->localScale.x, grow->to.x);
  EXPECT_FALSE(grow->enabled());
}

TEST_F(Stage6Test, TheMonsterGoesComesBackCloseAndIsRemovedWithItsBlood) {
  GameObject* monster = RaiseMonster();
  ASSERT_NE(monster, nullptr);
  // Goes past the first surprise sound before the events are cleared, so that the one counted
  // after CustomFunc13 is the second appearance's own.
  RunFor(2.5);
  world.events().Clear();

  stage()->CustomFunc12();
  EXPECT_FALSE(monster->activeSelf());
  GameObject* effect = stage()->goObokosamaEffect.get();
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->activeSelf());
  // Stops at 0.95 s and then at 1.05 s, so "11" must open one second after the monster goes,
  // neither at once nor late.
  RunFor(0.95);
  EXPECT_TRUE(Opened().empty());
  RunFor(0.1);
  EXPECT_EQ(Opened(), std::vector<std::string>{"11"});
  EXPECT_EQ(stage()->index, "11");
  world.events().Clear();

  stage()->CustomFunc13();
  EXPECT_TRUE(monster->activeSelf());
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_TRUE(monster->GetComponent<engine::TweenScale>()->enabled());
  EXPECT_TRUE(Camera()->GetComponent<engine::tweening::Driver>()->shaking());
  RunFor(1.55);
  EXPECT_EQ(Heard("monster_surprise"), 1);

  // The scale is set to 1.5 and the growth tween is switched off with it. Were the tween left
  // running, it would overwrite the scale during the half second that follows.
  stage()->CustomFunc14();
  EXPECT_FLOAT_EQ(monster->localScale.x, 1.5f);
  EXPECT_FLOAT_EQ(monster->localScale.z, 1.5f);
  EXPECT_FALSE(monster->GetComponent<engine::TweenScale>()->enabled());
  RunFor(0.5);
  EXPECT_FLOAT_EQ(monster->localScale.x, 1.5f);

  stage()->CustomFunc15();
  GameObject* blood = stage()->goGuageOverBlood.get();
  ASSERT_NE(blood, nullptr);
  EXPECT_EQ(blood->parent(), stage()->goImageFront.get());
  EXPECT_TRUE(stage()->goImageFront->activeSelf());
  EXPECT_TRUE(blood->activeInHierarchy());

  // The monster is hidden but kept, while the effect is dropped altogether. CustomFunc17 is the
  // step that removes the monster and goes on to "13".
  stage()->CustomFunc16();
  EXPECT_FALSE(monster->activeSelf());
  EXPECT_FALSE(stage()->goImageFront->activeSelf());
  EXPECT_FALSE(stage()->goObokosamaEffect);
  EXPECT_FALSE(Camera()->GetComponent<engine::tweening::Driver>()->shaking());

  world.events().Clear();
  stage()->CustomFunc17();
  EXPECT_FALSE(stage()->goObokosama);
  EXPECT_EQ(Opened(), std::vector<std::string>{"13"});
  EXPECT_EQ(stage()->index, "13");
  // The stage's reference is empty straight after the hook; the middle layer is searched for the
  // object once a step has run.
  world.Step();
  EXPECT_EQ(Middle()->Find("Obokosama(Clone)"), nullptr);
}

TEST_F(Stage6Test, GoingAfterTheEffectWasRemovedMakesAHiddenOneAndStillOpensElevenASecondLater) {
  RaiseMonster();
  // CustomFunc16 leaves no effect to hide, so CustomFunc12 has to make one and hide it. The
  // one-second wait for "11" must not depend on which of the two happened.
  stage()->CustomFunc16();
  ASSERT_FALSE(stage()->goObokosamaEffect);
  world.events().Clear();
  stage()->CustomFunc12();
  GameObject* effect = stage()->goObokosamaEffect.get();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->parent(), Middle());
  EXPECT_FLOAT_EQ(effect->localScale.x, 1);
  EXPECT_FALSE(effect->activeSelf());
  RunFor(1.05);
  EXPECT_EQ(Opened(), std::vector<std::string>{"11"});
}

TEST_F(Stage6Test, NextIndexPlacesTheEffectOnlyWhenItIsGone) {
  RaiseMonster();
  GameObject* effect = stage()->goObokosamaEffect.get();
  ASSERT_NE(effect, nullptr);
  world.events().Clear();
  stage()->NextIndex();
  EXPECT_EQ(stage()->goObokosamaEffect.get(), effect);
  EXPECT_EQ(Opened(), std::vector<std::string>{"12"});
  EXPECT_EQ(stage()->index, "12");

  // With the reference emptied, the same call takes its other path and makes a new effect, at
  // scale 1 under the middle layer.
  stage()->CustomFunc16();
  stage()->NextIndex();
  GameObject* fresh = stage()->goObokosamaEffect.get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, effect);
  EXPECT_EQ(fresh->parent(), Middle());
  EXPECT_FLOAT_EQ(fresh->localScale.x, 1);
}

TEST_F(Stage6Test, TheStagesEndTakesWhatItPlacedWithIt) {
  Bg12();
  stage()->CustomFunc05();
  RaiseMonster();
  stage()->CustomFunc15();
  // Holds references, not plain pointers, because a reference turns empty when its object is
  // destroyed and a pointer could not tell. They are checked as filled first, so that an empty one
  // later can only mean removal.
  std::vector<engine::Ref<GameObject>> placed = {stage()->goStage6_Oboko, stage()->goObokosama,
                                                 stage()->goObokosamaEffect, stage()->goGuageOverBlood};
  for (const auto& obj : placed) ASSERT_TRUE(obj);
  world.Destroy(stage());
  world.Step();
  for (size_t i = 0; i < placed.size(); ++i) EXPECT_FALSE(placed[i]) << i;
  EXPECT_NE(Middle(), nullptr);  // the layers themselves stay
}

// ---- hooks without what they presuppose

TEST_F(Stage6Test, HooksWithoutTheClosetOrTheMonsterSkipOnlyThatPart) {
  // No bg11 set up in this play.
  stage()->CustomFunc04();
  RunFor(1.0);
  EXPECT_TRUE(NavigationShown());
  EXPECT_TRUE(Logged("CustomFunc04"));

  // bg11 set up, then left: its script is gone with it.
  Bg11();
  Bg14();
  // The first visit to bg14 opens "2"; it is ended here so that no talk is open when the
  // navigation is checked.
  EndTalks();
  stage()->CustomFunc04();
  RunFor(1.0);
  EXPECT_TRUE(NavigationShown());

  // No monster yet.
  world.events().Clear();
  stage()->HideOboko();
  stage()->CustomFunc14();
  stage()->CustomFunc13();
  EXPECT_TRUE(Logged("HideOboko"));
  EXPECT_TRUE(Logged("CustomFunc13"));
  EXPECT_TRUE(Logged("CustomFunc14"));
  // The sound belongs to CustomFunc13 itself and still comes about 1.5 s later, though there is no
  // monster to show.
  RunFor(1.55);
  EXPECT_EQ(Heard("monster_surprise"), 1);

  // Its going still opens "11" on time.
  world.events().Clear();
  stage()->CustomFunc12();
  RunFor(1.05);
  EXPECT_EQ(Opened(), std::vector<std::string>{"11"});
  RunFor(1.5);  // its first row up: taps are let through again
  EXPECT_TRUE(holder()->goCamera->enabled());
  // What is skipped may be logged, but not as an error, and this covers the log of the whole test.
  for (const auto& line : world.log().lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace content_test
