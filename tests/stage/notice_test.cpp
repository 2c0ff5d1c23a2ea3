#include "engine/ui/input.hpp"
#include "foundation/message_buttons.hpp"
#include "stage_fixture.hpp"

namespace stage_test {
namespace {

// Notices on the real stage: opened by a room's notice button, and the gauge's notices "62" and
// "61" waiting for a conversation that the same room step opened.
class NoticeTest : public StageTest {
 public:
  NoticeTest() {
    // A room as the content builds them: tagged with its name, with a notice button on it.
    world.RegisterTemplate("Prefabs/BG/bgNotice", [](GameObject& root) {
      root.tag = "bgNotice";
      GameObject* hint = root.world().CreateObject("Hint", &root);
      hint->AddComponent<engine::BoxCollider>()->SetSize({120, 120});
      hint->AddComponent<game::ButtonShowNotify>()->oIndex = "70";
    });
  }
  // Conversation "1" of the start hook is over: the player stands in bg03, the bar shown.
  void Ready() {
    PastTheFirstConversation();
    bottom()->RemoveCharacterImage();  // no blinks drawing from the scripted source
    rng = &Script();
  }
  void SetGauge(float v) { gauge()->gameObject()->GetComponent<engine::ProgressBar>()->SetValue(v); }
  std::vector<std::string> Notices() { return Names("notice", "index"); }
  // The room step of a first visit: its conversation opens, then the gauge step.
  void FirstVisitStep() {
    stage()->ShowConversationAtIndex("14");
    stage()->AddDamagePercent();
  }

  engine::ScriptedRandom* rng = nullptr;
};

TEST_F(NoticeTest, ANoticeButtonInARoomOpensItsNoticeOnATap) {
  Ready();
  stage()->ShowRoom("bgNotice");
  ASSERT_TRUE(Tap("Hint"));
  EXPECT_EQ(Notices(), std::vector<std::string>{"70"});
  RunFor(1.5);
  EXPECT_EQ(Typing(), "お知らせ一。");
  Advance();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1", "1", "1", "70", "70"}));
  Advance();
  EXPECT_FALSE(stage()->conversationOpen());
  EXPECT_EQ(world.events().Of("end").back()["index"], "70");
}

TEST_F(NoticeTest, TheLowGaugeNoticeWaitsForTheConversationToEnd) {
  Ready();
  SetGauge(0.055f);
  FirstVisitStep();
  EXPECT_TRUE(stage()->bDamageAttention);
  EXPECT_TRUE(Notices().empty());
  Advance();
  Advance();  // both rows shown, the second tap ends it
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1", "1", "1", "14", "14"}));
  EXPECT_EQ(world.events().Of("end").back()["index"], "14");
  EXPECT_EQ(Notices(), std::vector<std::string>{"62"});
  RunFor(1.5);
  EXPECT_EQ(Typing(), "体力が少ない。");
}

TEST_F(NoticeTest, TheMonsterNoticeWaitsAndTheConversationGetsItsWindowBack) {
  Ready();
  SetGauge(0.5f);
  rng->PushInt(1);
  rng->PushFloat(0.9f);  // no recovery button after the encounter
  FirstVisitStep();
  ASSERT_TRUE(stage()->goObokosama);
  EXPECT_FALSE(bottom()->goConversation->activeSelf());  // the bars went with the monster
  RunFor(2.6);
  EXPECT_TRUE(Notices().empty());
  EXPECT_FALSE(stage()->goObokosama);
  EXPECT_TRUE(bottom()->goConversation->activeSelf());
  RunFor(1.0);
  EXPECT_EQ(Typing(), "前半。");
  EXPECT_TRUE(input());
  Advance();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1", "1", "1", "14", "14"}));
  Advance();
  EXPECT_EQ(world.events().Of("end").back()["index"], "14");
  EXPECT_EQ(Notices(), std::vector<std::string>{"61"});
}

// A waiting notice stays behind a conversation that the end opens: at once ("8" opens "9" by its
// parameter) or by the end's hook, a zero-delay call ("22" calls CustomFunc03, which opens "9"),
// also when the app is paused between the end and its hook (a video that starts in that frame):
// the notice waits for the hook, which would otherwise replace it or take its window.
TEST_F(NoticeTest, AWaitingNoticeAlsoWaitsForTheConversationTheEndOpens) {
  for (const char* first : {"8", "22"}) {
    for (bool paused : {false, true}) {
      SCOPED_TRACE(std::string(first) + (paused ? ", paused after the end" : ""));
      Ready();
      SetGauge(0.055f);
      stage()->ShowConversationAtIndex(first);
      stage()->AddDamagePercent();
      RunFor(1.5);
      TapNext();
      if (paused) {
        world.Pause(true);
        RunFor(2.0);
        world.Pause(false);
      }
      RunFor(0.1);
      EXPECT_EQ(world.events().Of("end").back()["index"], first);
      EXPECT_TRUE(Notices().empty());
      EXPECT_TRUE(stage()->conversationOpen());
      Advance();
      EXPECT_EQ(world.events().Of("end").back()["index"], "9");
      EXPECT_EQ(Notices(), std::vector<std::string>{"62"});
      RunFor(1.0);
      EXPECT_EQ(Typing(), "体力が少ない。");
      world.events().Clear();
    }
  }
}

}  // namespace
}  // namespace stage_test
