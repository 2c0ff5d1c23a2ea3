#include <gtest/gtest.h>

#include <functional>

#include "stage/stage_fixture.hpp"

namespace views_test {
namespace {

// The window inside the real game scene, on the test stage: its buttons reach StageBase and
// the zoom leaves a running conversation alone.
using WindowOnStageTest = stage_test::StageTest;

TEST_F(WindowOnStageTest, NextButtonPlaysTheRowsWithTheirPortraits) {
  LoadAndStart();
  ASSERT_EQ(Rows(), (std::vector<std::string>{"1"}));
  Advance();
  ASSERT_EQ(Rows(), (std::vector<std::string>{"1", "1"}));

  auto portraits = world.events().Of("portrait");
  ASSERT_EQ(portraits.size(), 2u);
  EXPECT_EQ(portraits[0]["character"], "1");
  EXPECT_EQ(portraits[0]["body"], "1");
  EXPECT_EQ(portraits[0]["pose"], "2");
  EXPECT_EQ(portraits[0]["face"], "1");
  EXPECT_EQ(portraits[1]["character"], "2");
  EXPECT_EQ(portraits[1]["pose"], "3");
  EXPECT_EQ(portraits[1]["face"], "2");
  // The second row is a window face: the stand picture went, the face came.
  auto* conv = bottom()->goConversation.get();
  EXPECT_FALSE(conv->Find("Container_Stand")->activeSelf());
  EXPECT_EQ(conv->Find("Container_Window")->childCount(), 1);
}

TEST_F(WindowOnStageTest, ZoomDuringAConversationKeepsItsRowsAndEnd) {
  LoadAndStart();
  const size_t queued = stage()->queuedRows();
  ASSERT_EQ(queued, 2u);
  bottom()->ShowItemView(game::ItemKind::ItemTowel);
  EXPECT_EQ(stage()->queuedRows(), queued);
  EXPECT_FALSE(bottom()->goItemView->activeSelf());

  Advance();
  Advance();
  Advance();  // the end: "ShowAndClose" in a room with the navigation bar
  EXPECT_TRUE(bottom()->goNavigation->activeSelf());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1", "1", "1"}));

  bottom()->ShowItemView(game::ItemKind::ItemTowel);  // now it shows conversation "2"'s text
  EXPECT_TRUE(bottom()->goItemView->activeSelf());
  EXPECT_EQ(bottom()->oLabelItemDetail->text, "隠す。");
}


// The window's fade-in is what shows a talk's first row and turns input back on. Whatever hides
// the window or opens another talk in it while it fades, input comes back and the talk on screen
// is the one opened last, with its own first row: swept over every way the window can be taken
// and three moments of the fade.
TEST_F(WindowOnStageTest, AFadeInCutShortStillEndsWithInputOnAndTheLastTalksRow) {
  struct Opener {
    const char* what;
    std::function<void(game::StageBase&)> open;
    const char* index;
    const char* sentence;
  };
  struct Cut {
    const char* what;
    std::function<void(WindowOnStageTest&)> cut;
    const Opener* replacedBy;  // none: the window is only taken away
  };
  const Opener conversation{"conversation", [](game::StageBase& s) { s.ShowConversationAtIndex("2"); }, "2",
                            "隠す。"};
  const Opener notice{"notice", [](game::StageBase& s) { s.ShowNoticeAtIndex("70"); }, "70", "お知らせ一。"};
  const Opener another{"another conversation", [](game::StageBase& s) { s.ShowConversationAtIndex("9"); }, "9",
                       "九番。"};
  const Opener anotherNotice{"another notice", [](game::StageBase& s) { s.ShowNoticeAtIndex("62"); }, "62",
                             "体力が少ない。"};
  const std::vector<Cut> cuts = {
      {"the window's bar", [](WindowOnStageTest& t) { t.bottom()->ShowNavigationBar(); }, nullptr},
      {"the window's HideAll", [](WindowOnStageTest& t) { t.bottom()->HideAll(); }, nullptr},
      {"an empty item view", [](WindowOnStageTest& t) { t.bottom()->ShowItemView(); }, nullptr},
      {"the board puzzle", [](WindowOnStageTest& t) { t.bottom()->SetupBoardGame({}); }, nullptr},
      {"the stage's bar", [](WindowOnStageTest& t) { t.stage()->ShowNavigationBar(); }, nullptr},
      {"the stage's HideAllBar", [](WindowOnStageTest& t) { t.stage()->HideAllBar(); }, nullptr},
      {"the window switched off", [](WindowOnStageTest& t) { t.bottom()->goConversation->SetActive(false); },
       nullptr},
      {"another conversation", [&](WindowOnStageTest& t) { another.open(*t.stage()); }, &another},
      {"a notice", [&](WindowOnStageTest& t) { anotherNotice.open(*t.stage()); }, &anotherNotice},
  };
  PastTheFirstConversation();
  ASSERT_FALSE(stage()->conversationOpen());
  for (const Opener* opener : {&conversation, &notice}) {
    for (const Cut& cut : cuts) {
      for (double into : {0.0, 0.25, 0.45}) {
        SCOPED_TRACE(std::string(opener->what) + " cut by " + cut.what + " " + std::to_string(into) + " s in");
        bottom()->ShowNavigationBar();
        ASSERT_TRUE(input());
        opener->open(*stage());
        ASSERT_FALSE(input());
        world.Step();
        RunFor(into);
        ASSERT_NE(bottom()->goConversation->GetComponent<engine::TweenAlpha>(), nullptr) << "no fade to cut";
        cut.cut(*this);
        RunFor(1.0);
        const Opener& shown = cut.replacedBy ? *cut.replacedBy : *opener;
        EXPECT_TRUE(input());
        ASSERT_NE(stage()->currentData(), nullptr);
        EXPECT_EQ(std::string(stage()->currentData()->Get("Index")), shown.index);
        EXPECT_EQ(Rows().back(), shown.index);
        EXPECT_EQ(Typing(), shown.sentence);
        // Nothing of the fade is left to fire later.
        EXPECT_EQ(bottom()->goConversation->GetComponent<engine::TweenAlpha>(), nullptr);
        // The talk still ends by the window's own next button.
        bottom()->ShowConversationView();
        for (int tap = 0; tap < 6 && stage()->conversationOpen(); ++tap) {
          TapNext();
          RunFor(0.6);
        }
        EXPECT_FALSE(stage()->conversationOpen());
        EXPECT_EQ(world.events().Of("end").back()["index"], shown.index);
        bottom()->RemoveCharacterImage();
        RunFor(1.0);
        world.events().Clear();
      }
    }
  }
}

}  // namespace
}  // namespace views_test
