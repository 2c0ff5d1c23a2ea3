#include <gtest/gtest.h>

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

}  // namespace
}  // namespace views_test
