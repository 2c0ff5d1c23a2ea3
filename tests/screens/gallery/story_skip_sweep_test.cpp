// The gallery's stories play shipped tables too: every conversation of both, skipped at each row
// where the window offers the skip, must leave the same objects on screen as its full reading.
// Each is played from the story's start as a player reads it, with the answers that lead to it.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gallery_fixture.hpp"
#include "screens/gallery/after_story.hpp"
#include "screens/gallery/short_story.hpp"
#include "support/screen_sweep.hpp"

namespace gallery_test {
namespace {

// The conversation window's own parts: what they show follows the row a skip ends on by design.
const std::vector<std::string> kWindowParts = {"Container_Stand", "Container_Window", "Label_Typing",
                                               "NamePlate",       "Button_Next",      "Button_Skip"};

// One play of a story from its start, in a world of its own.
class StoryPlay : public GalleryTest {
 public:
  static constexpr double kSettle = 16.0;

  StoryPlay(bool shortStory, std::vector<int> answers) : answers_(std::move(answers)) {
    story_ = Create<game::GalleryConversatiobBase>(shortStory ? game::kShortStoryTemplate : game::kAfterStoryTemplate);
    world.Step();
    if (auto* s = dynamic_cast<game::ShortStory*>(story_.get())) s->skipLogoAlpha();
  }
  void TestBody() override {}

  // Reads on, with the answers in turn at each choice, until `target` has been opened and has
  // ended (read to its end, or skipped at row `skipAt`), then lets the clock run. False when the
  // story never comes to it, or the skip is not offered on that row. `opened`: in order of first
  // opening; `rows`: the target's rows shown.
  bool Play(const std::string& target, int skipAt, int& rows) {
    rows = 0;
    bool in = false;
    // Until nothing has moved on for a while: no row, no conversation, no end.
    double idleSince = world.time(), giveUp = world.time() + 600;
    while (world.time() - idleSince < 20 && world.time() < giveUp) {
      const auto& entries = world.events().entries();
      for (; cursor_ < entries.size(); ++cursor_) {
        const auto& e = entries[cursor_];
        std::string ev = e.value("ev", std::string()), index = e.value("index", std::string());
        if (ev == "conversation" || ev == "row" || ev == "end") idleSince = world.time();
        if (ev == "conversation") {
          if (std::find(opened.begin(), opened.end(), index) == opened.end()) opened.push_back(index);
          in = index == target && !done_;
        } else if (ev == "row" && in && index == target) {
          ++rows;
        } else if (ev == "end" && in && index == target) {
          done_ = true;
          in = false;
        }
      }
      if (done_) {
        RunFor(kSettle);
        return true;
      }
      Act(in && rows - 1 == skipAt);
      if (in && rows - 1 == skipAt && world.time() - idleSince > 10) return false;
      world.Step();
    }
    return target.empty();
  }

  std::multiset<std::string> Screen() { return test_support::Screen(world, kWindowParts); }

  std::vector<std::string> opened;

 private:
  // One player's move when one is there to make: an answer, the skip, or the next row.
  bool Act(bool skipping) {
    if (auto* s = dynamic_cast<game::ShortStory*>(story_.get())) {
      if (GameObject* choice = s->goChoice.get(); choice && choice->activeInHierarchy()) {
        // One answer a choice: the group stays up while the answer plays.
        if (answered_) return false;
        int answer = answers_.empty() ? 1 : answers_.front();
        GameObject* pick = choice->Find(answer == 1 ? "Choice1/Sprite" : "Choice2/Sprite");
        if (!Reaches(pick)) return false;
        if (!answers_.empty()) answers_.erase(answers_.begin());
        PlayerTap(pick);
        answered_ = true;
        return true;
      }
      answered_ = false;
    }
    GameObject* button = skipping ? story_->oButtonSkipConversation.get() : story_->oButtonSkip.get();
    if (!Reaches(button)) return false;
    PlayerTap(button);
    return true;
  }

  engine::Ref<game::GalleryConversatiobBase> story_;
  std::vector<int> answers_;
  size_t cursor_ = 0;
  bool answered_ = false;
  bool done_ = false;
};

struct Story {
  const char* name;
  const char* table;
  bool shortStory;
  std::vector<std::vector<int>> routes;  // the answers of each way through its choices
};

std::ostream& operator<<(std::ostream& out, const Story& s) { return out << s.name; }

class StorySkipSweep : public ::testing::TestWithParam<Story> {};

TEST_P(StorySkipSweep, ASkipAtAnyRowLeavesWhatTheFullReadingLeaves) {
  const Story story = GetParam();
  std::set<std::string> swept;
  for (const auto& route : story.routes) {
    std::vector<std::string> order;
    {
      StoryPlay play(story.shortStory, route);
      int rows = 0;
      play.Play("", -1, rows);
      order = play.opened;
    }
    for (const auto& index : order) {
      if (!swept.insert(index).second) continue;
      std::multiset<std::string> full;
      int rows = 0;
      {
        StoryPlay play(story.shortStory, route);
        ASSERT_TRUE(play.Play(index, -1, rows)) << story.name << " \"" << index << "\" is not read to its end";
        full = play.Screen();
      }
      int offered = 0;
      for (int at = 0; at < rows; ++at) {
        StoryPlay play(story.shortStory, route);
        int shown = 0;
        if (!play.Play(index, at, shown)) continue;  // no skip on that row
        ++offered;
        auto skipped = play.Screen();
        const std::string onlySkip = test_support::Minus(skipped, full), onlyFull = test_support::Minus(full, skipped);
        EXPECT_TRUE(onlySkip.empty() && onlyFull.empty())
            << story.name << " \"" << index << "\" skipped at row " << at << " of " << rows
            << "\n  left by the skip only:" << onlySkip << "\n  left by the full reading only:" << onlyFull;
      }
      EXPECT_GT(offered, 0) << story.name << " \"" << index << "\" never offers the skip";
    }
  }
  for (const auto& index : test_support::TableIndices(story.table)) {
    if (index == "0") continue;  // not the start row
    EXPECT_TRUE(swept.count(index)) << story.name << " \"" << index << "\" is on no way through the story";
  }
}

INSTANTIATE_TEST_SUITE_P(Stories, StorySkipSweep,
                         ::testing::Values(Story{"AfterStory", "Stage9999", false, {{}}},
                                           Story{"ShortStory", "Stage10000", true, {{1, 1}, {1, 2}, {2}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gallery_test
