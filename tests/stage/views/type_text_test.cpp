/*
 * Drives the typing effect on a label frame by frame and checks which text shows when, when
 * completion is reported, and how tags, skips and restarts behave. The main fixture runs on a 10
 * ms clock, and its Record helper turns a run into a list of label changes that tests compare as a
 * whole. Frame 0 is the typing call itself: the first character appears there, and a text with
 * nothing to wait for also completes there. The clock tests at the end build their own worlds, one
 * with the default frame length and one with uneven frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/label.hpp"
#include "engine/world.hpp"
#include "stage/views/ui_type_text.hpp"
#include "support/uneven_clock.hpp"

namespace views_test {
namespace {

using game::TypeTextExtensions;
using game::UITypeText;

// One label on a 10 ms clock: 0.05 s is five frames, 0.2 s twenty, the skip speed one.
class TypeTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetDeltaTime(0.01);
    label = world.CreateObject("Label_Typing")->AddComponent<engine::Label>();
    world.Step();
  }

  struct State {
    int frame;
    std::string text;
    friend bool operator==(const State&, const State&) = default;
  };

  // Types the text and records every change of the label, by frames after the call, and the
  // frame of completion (-1: never within the frames run).
  std::vector<State> Record(const std::string& text, float seconds, int* doneAt, int frames = 200,
                            int skipAtFrame = -1) {
    int done = -1;
    int frame = 0;
    // The callback reads the frame counter when it fires, so completion inside the call gives 0
    // and a later one gives the frame being stepped.
    TypeTextExtensions::ClearAndTypeText(label, text, seconds, "0", [&] { done = frame; });
    std::vector<State> states;
    if (!label->text.empty()) states.push_back({0, label->text});
    for (frame = 1; frame <= frames && done < 0; ++frame) {
      // The skip comes before the step, so it is already in force during the frame it is given
      // for.
      if (frame == skipAtFrame) TypeTextExtensions::SkipTypeText(label);
      world.Step();
      // With nothing recorded yet there is no last state to compare with, so the first change is
      // the label becoming non-empty.
      if (states.empty() ? !label->text.empty() : states.back().text != label->text) states.push_back({frame, label->text});
    }
    *doneAt = done;
    return states;
  }

  UITypeText* typer() { return label->gameObject()->GetComponent<UITypeText>(); }

  engine::World world;
  engine::Label* label = nullptr;
};

TEST_F(TypeTextTest, TagRulesAndSpeeds) {
  struct Case {
    const char* name;
    std::string text;
    float seconds;
    std::vector<State> states;
    int doneAt;
  };
  // Completion comes one wait after the last character: "abc" at five frames each shows at 0, 5
  // and 10 and ends at 15. A closing tag at the end adds no wait, so "[b]xy[/b]" ends at 10, the
  // frame its closer appears. A speed tag counts from the next character on: in "a[speed=0.2]bc"
  // the wait after 'a' is still five frames, then 'b' at 5 is followed by 'c' at 25 and the end at
  // 45.
  const Case cases[] = {
      {"plain letters", "abc", 0.05f, {{0, "a"}, {5, "ab"}, {10, "abc"}}, 15},
      {"speed tag", "[speed=0.2]abc", 0.05f, {{0, "a"}, {20, "ab"}, {40, "abc"}}, 60},
      {"speed tag mid-text", "a[speed=0.2]bc", 0.05f, {{0, "a"}, {5, "ab"}, {25, "abc"}}, 45},
      {"bad speed value falls back", "[speed=0.2]a[speed=x]bc", 0.05f, {{0, "a"}, {20, "ab"}, {25, "abc"}}, 30},
      {"comma is no decimal point", "[speed=0,2]ab", 0.05f, {{0, "a"}, {5, "ab"}}, 10},
      {"infinite speed is refused", "[speed=inf]ab", 0.05f, {{0, "a"}, {5, "ab"}}, 10},
      {"unclosed speed tag eats the rest", "x[speed=0.2abc", 0.05f, {{0, "x"}}, 5},
      {"colour tag whole, letters, closer whole", "[ff0000]red[-]", 0.05f,
       {{0, "[ff0000]r"}, {5, "[ff0000]re"}, {10, "[ff0000]red"}, {15, "[ff0000]red[-]"}}, 15},
      {"bold opener and closer whole", "[b]xy[/b]", 0.05f, {{0, "[b]x"}, {5, "[b]xy"}, {10, "[b]xy[/b]"}}, 10},
      {"sup whole", "[sup]2[/sup]", 0.05f, {{0, "[sup]2"}, {5, "[sup]2[/sup]"}}, 5},
      {"unknown short tag typed", "[ab]", 0.05f, {{0, "["}, {5, "[a"}, {10, "[ab"}, {15, "[ab]"}}, 20},
      {"eight characters go whole", "[i]x[/i]", 0.05f, {{0, "[i]x[/i]"}}, 0},
      {"Japanese by code point", "真澄です", 0.05f, {{0, "真"}, {5, "真澄"}, {10, "真澄で"}, {15, "真澄です"}}, 20},
      {"eight code points go whole", "[あいうえおか]栞", 0.05f, {{0, "[あいうえおか]栞"}}, 5},
      {"line break is a character", "a\nb", 0.05f, {{0, "a"}, {5, "a\n"}, {10, "a\nb"}}, 15},
      {"never more than one per frame", "abc", 0.001f, {{0, "a"}, {1, "ab"}, {2, "abc"}}, 3},
      {"tags only", "[speed=0.2][b][/b]", 0.05f, {{0, "[b][/b]"}}, 0},
      {"empty", "", 0.05f, {}, 0},
  };
  // All cases share one label, so a speed set by a tag in one text must not leak into the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Neither a frame nor Record's -1, so a result that was never written would stand out.
    int done = -2;
    auto states = Record(c.text, c.seconds, &done);
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(done, c.doneAt);
    EXPECT_FALSE(TypeTextExtensions::IsSkippable(label));
  }
}

TEST_F(TypeTextTest, ReplaceSpeedDropsOnlySpeedTags) {
  EXPECT_EQ(UITypeText::ReplaceSpeed("[speed=0.2]ab[b]c[/b][speed=x]真"), "ab[b]c[/b]真");
  // Without a closing bracket the tag runs to the end of the text and takes everything after it
  // along.
  EXPECT_EQ(UITypeText::ReplaceSpeed("a[speed=0.2"), "a");
  int done = -2;
  Record("[speed=0.1]栞[ff0000]", 0.05f, &done);
  // The stored final text has lost its speed tag but keeps the colour tag, which the label still
  // needs.
  EXPECT_EQ(typer()->_finalText, "栞[ff0000]");
}

TEST_F(TypeTextTest, TextsWithNothingToWaitOnEndInsideTheCall) {
  int calls = 0;
  TypeTextExtensions::ClearAndTypeText(label, "[b][/b]", 0.05f, "", [&] { ++calls; });
  EXPECT_EQ(calls, 1);  // the new caller's callback, not an older one
  EXPECT_FALSE(TypeTextExtensions::IsSkippable(label));
  EXPECT_EQ(label->text, "[b][/b]");
}

TEST_F(TypeTextTest, OnlyTheLatestCallersCallbackRuns) {
  int first = 0, second = 0;
  TypeTextExtensions::ClearAndTypeText(label, "abc", 0.05f, "", [&] { ++first; });
  world.RunFrames(3);
  TypeTextExtensions::ClearAndTypeText(label, "", 0.05f, "", [&] { ++second; });
  // The first text would have ended 15 frames after its start, so 50 frames leave ample time for
  // its callback to show up if it were still running.
  world.RunFrames(50);
  EXPECT_EQ(first, 0);  // stopped runs never report
  EXPECT_EQ(second, 1);
}

TEST_F(TypeTextTest, CallbackRunsExactlyOnce) {
  int calls = 0;
  TypeTextExtensions::ClearAndTypeText(label, "ab", 0.05f, "", [&] { ++calls; });
  EXPECT_TRUE(TypeTextExtensions::IsSkippable(label));
  // "ab" ends at frame 10; the other 90 frames would reveal a second call.
  world.RunFrames(100);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(TypeTextExtensions::IsSkippable(label));
}

TEST_F(TypeTextTest, SkipHurriesTheRestAndTagsStillComeWhole) {
  int done = -2;
  // 'a' at once; the skip in frame 1 leaves the wait for 'b' running, the rest is one a frame.
  auto states = Record("ab[b]cd[/b]", 0.05f, &done, 200, 1);
  // 'b' still waits until frame 5. From then on each frame brings one piece, the opener together
  // with 'c' at 6 and the closer at 8, where the run also ends.
  EXPECT_EQ(states, (std::vector<State>{
                        {0, "a"}, {5, "ab"}, {6, "ab[b]c"}, {7, "ab[b]cd"}, {8, "ab[b]cd[/b]"}}));
  EXPECT_EQ(done, 8);
  EXPECT_FALSE(typer()->isSkip);

  // The next text is back at the default speed.
  auto next = Record("xy", 0, &done);
  // Zero seconds sets no new speed, so the five frames show that the skip speed was not remembered
  // as the last one.
  EXPECT_EQ(next, (std::vector<State>{{0, "x"}, {5, "xy"}}));
}

TEST_F(TypeTextTest, SkipDoesNotCarryIntoTheNextText) {
  TypeTextExtensions::ClearAndTypeText(label, "abcdef", 0.05f, "");
  // No frame runs before the next text starts, so the skip is still pending when the label is
  // taken over.
  TypeTextExtensions::SkipTypeText(label);
  // A new text before the first one ended (the skip-conversation button).
  int done = -2;
  auto states = Record("xyz", 0.05f, &done);
  EXPECT_EQ(states, (std::vector<State>{{0, "x"}, {5, "xy"}, {10, "xyz"}}));
}

TEST_F(TypeTextTest, ZeroOrNegativeSecondsKeepTheLastPositiveSpeed) {
  int done = -2;
  // Sets the speed that both later runs must fall back on: 0.1 s is ten frames, hence 'b' at frame
  // 10.
  Record("a", 0.1f, &done);
  for (float seconds : {0.0f, -1.0f}) {
    auto states = Record("ab", seconds, &done);
    EXPECT_EQ(states, (std::vector<State>{{0, "a"}, {10, "ab"}}));
  }
}

TEST_F(TypeTextTest, AppendKeepsTheLabelAndTypingAddsToWhatItShowsNow) {
  int done = -2;
  Record("ab", 0.05f, &done);
  TypeTextExtensions::AppendAndTypeText(label, "cd", 0.05f);
  // The first appended character comes inside the call, just as with a fresh text.
  EXPECT_EQ(label->text, "abc");
  label->text += "!";  // written meanwhile by someone else
  world.RunFrames(5);
  // The 'd' lands behind the foreign "!", which would be lost if typing rewrote the label from a
  // copy of its own.
  EXPECT_EQ(label->text, "abc!d");
}

TEST_F(TypeTextTest, WordsColorTable) {
  struct Case {
    const char* code;
    int r, g, b;
  };
  // Codes "0" to "6" have entries; any other code here, the empty one included, gives the same
  // white as "0".
  const Case cases[] = {
      {"0", 255, 255, 255}, {"1", 255, 215, 246}, {"2", 189, 184, 138}, {"3", 119, 156, 114}, {"4", 184, 149, 219},
      {"5", 159, 194, 203}, {"6", 158, 8, 8},       {"7", 255, 255, 255}, {"", 255, 255, 255},  {"x", 255, 255, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    TypeTextExtensions::ClearAndTypeText(label, "a", 0.05f, c.code);
    // No step is needed, since the colour is set by the typing call itself.
    EXPECT_EQ(label->color(), engine::Color::FromBytes(c.r, c.g, c.b, 255));
  }
}

}  // namespace
}  // namespace views_test

namespace views_test {
namespace {

// The game's own clock: the speeds the stage passes give whole frames, float rounding aside.
TEST(TypeTextClock, GameSpeedsAtSixtyFramesASecond) {
  // At 60 frames a second 0.05 s is 3 frames and 0.1 s is 6. 0.005 s would be 0.3 of a frame and
  // is held to one, the least a character can take.
  for (auto [seconds, frames] : {std::pair{0.05f, 3}, std::pair{0.1f, 6}, std::pair{0.005f, 1}}) {
    SCOPED_TRACE(seconds);
    engine::World world;
    auto* label = world.CreateObject("Label")->AddComponent<engine::Label>();
    world.Step();
    game::TypeTextExtensions::ClearAndTypeText(label, "ab", seconds, "0");
    // Stops one frame short, so a character that comes too early fails as surely as one that comes
    // too late.
    world.RunFrames(frames - 1);
    EXPECT_EQ(label->text, "a");
    world.Step();
    EXPECT_EQ(label->text, "ab");
  }
}

// On a real display's clock, each frame a little longer or shorter than 1/60 s, 40 characters at
// 0.05 s take 2 s: a character that came a frame late does not make the next one later still.
TEST(TypeTextClock, FortyCharactersAtAFiftiethTakeTwoSecondsWhateverTheFrames) {
  engine::World world;
  auto* label = world.CreateObject("Label")->AddComponent<engine::Label>();
  world.Step(test_support::UnevenFrame(3));
  const std::string text(40, 'x');
  bool done = false;
  const double start = world.time();
  game::TypeTextExtensions::ClearAndTypeText(label, text, 0.05f, "0", [&] { done = true; });
  double at = test_support::StepUnevenUntil(world, [&] { return done; }, 10);
  EXPECT_EQ(label->text, text);
  // Forty waits of 0.05 s, the one after the last character included, make 2 s. Completion can
  // only fall on a frame, so it may be late by one frame at most; if every character lost its
  // frame's remainder, the delays would add up past that bound.
  EXPECT_GE(at - start, 2.0 - 1e-6);
  EXPECT_LT(at - start, 2.0 + test_support::kLongestUnevenFrame);
}

}  // namespace
}  // namespace views_test
