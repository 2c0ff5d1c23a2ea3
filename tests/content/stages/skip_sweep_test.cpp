// Every conversation of every shipped stage table, skipped at each row where the window offers the
// skip, must leave the same objects on screen as its full reading: what a middle row puts up and a
// later row takes down must not stay because the rows between were jumped over.
//
// Each conversation is played as the story reaches it: a fresh scene, the stage's opening read to
// its end, then the conversation whose end leads into it (found by reading every conversation once)
// or, for one the player opens, the conversation itself. After its end the clock runs on without a
// tap, and the drawn widgets outside the conversation window are compared with those of the full
// reading from the same start.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/stages/stage7.hpp"
#include "content_fixture.hpp"
#include "engine/ui/input.hpp"
#include "support/finger.hpp"
#include "support/screen_sweep.hpp"

namespace content_test {
namespace {

using engine::GameObject;

struct Table {
  std::string name;
  int stage;
  bool trueEnd;  // played on stage 7 once the route has begun
};

std::ostream& operator<<(std::ostream& out, const Table& t) { return out << t.name; }

// The conversation window's own parts: what they show follows the row a skip ends on by design.
const std::vector<std::string> kWindowParts = {"Container_Stand", "Container_Window", "Sprite_Window", "Label_Typing",
                                               "NamePlate",       "Button_Next",      "Button_SkipConversation"};

// One play of a stage table from a fresh game scene.
class Play {
 public:
  static constexpr double kSettle = 16.0;    // after an end: what it starts runs its course
  static constexpr double kPatience = 20.0;  // the longest a player waits for the window

  explicit Play(const Table& table) : world_(Config()), table_(table) {
    GameObject* managers = game::BuildManagerObject(world_);
    world_.DontDestroyOnLoad(managers);
    game::RegisterFoundationTemplates(world_);
    game::RegisterSceneGame(world_);
    game::RegisterContent(world_);
    world_.RegisterScene("SceneTitle", [](engine::World&) {});
    game::AppManager::instance()->iChallengeStgNum(table.stage);
    world_.LoadScene(game::kSceneGame);
    world_.Step();
    RunFor(6.0);  // the start title
  }
  ~Play() { game::StageRegistry::Clear(); }

  engine::World& world() { return world_; }
  game::StageBase* stage() {
    GameObject* sm = world_.FindWithTag("SceneManager");
    return sm ? sm->GetComponent<game::StageBase>() : nullptr;
  }

  // The stage's opening read to its end; for the true-end table also the route's: bg25 shown, the
  // table swapped as the book does, and its first conversation read. Stops at once, at its first
  // row, when `until` opens on the way; true then.
  bool Opening(const std::string& until) {
    if (!table_.trueEnd) return ReadOn(until);
    ReadOn("");
    auto* s = dynamic_cast<game::Stage7*>(stage());
    if (!s) return false;
    s->SetupFloor(game::GlobalData::Instance()->Map_FloorSecet, 4);
    s->SetupRoom(game::StageScene::Scene01, s->ShowRoom(s->mCurrentFloor.Current()));
    world_.Step();
    s->isTrueEndRoute = true;
    s->SetupTrueEndCSV();
    opened.clear();
    return OpenAndReadUntil("1", until);
  }

  // Opens the conversation as a tap in its room would, then reads on until `until` opens (true)
  // or nothing is open any more.
  bool OpenAndReadUntil(const std::string& index, const std::string& until) {
    if (!stage()) return false;
    stage()->ShowConversationAtIndex(index);
    return ReadOn(until);
  }

  // Reads whatever is open, and what its ends open, until nothing is open for a while; `until`
  // stops the reading at its first row. The indices opened on the way are kept in `opened`.
  bool ReadOn(const std::string& until) {
    double quietSince = world_.time(), giveUp = world_.time() + 600;
    lastTap_ = world_.time();
    while (world_.time() - quietSince < kSettle && world_.time() < giveUp) {
      for (const auto& index : Scan().opened) {
        opened.push_back(index);
        lastTap_ = world_.time();
        if (index == until) return WaitOffered(NextButton());
      }
      if (!stage()) return false;  // the scene has gone: an end left the stage
      if (stage()->conversationOpen() && world_.time() - lastTap_ < kPatience) {
        quietSince = world_.time();
        if (Offered(NextButton())) {
          Tap(NextButton());
          lastTap_ = world_.time();
        }
        if (opened.size() > 40) return false;  // a loop, not a story
      }
      world_.Step();
    }
    return false;
  }

  // The open conversation, at its first row, read to its end (skipAt < 0) or skipped at that row,
  // then the clock run on; false when the skip is not offered there. `rows`: the rows shown.
  bool Finish(int skipAt, int& rows) {
    rows = 1;
    Scan();
    while (true) {
      GameObject* button = skipAt == rows - 1 ? SkipButton() : NextButton();
      if (!WaitOffered(button)) {
        if (skipAt >= 0) return false;
        break;
      }
      Tap(button);
      world_.Step();
      Seen seen = Scan();
      if (seen.ends > 0) break;
      rows += seen.rows;
    }
    RunFor(kSettle);
    return true;
  }

  void RunFor(double seconds) {
    double end = world_.time() + seconds;
    while (world_.time() + 1e-9 < end) world_.Step();
  }

  std::vector<std::string> opened;

 private:
  GameObject* NextButton() { return holder()->oButtonSkip.get(); }
  GameObject* SkipButton() { return holder()->oButtonSkipConversation.get(); }
  game::SceneGameController* holder() {
    return world_.FindWithTag("SceneManager")->GetComponent<game::SceneGameController>();
  }

  // Whether a finger there reaches the button itself, with input on.
  bool Offered(GameObject* button) { return test_support::Reaches(world_, button); }
  void Tap(GameObject* button) {
    if (button) test_support::FingerTap(world_, *button);
  }
  // False when the conversation ends or the button stays out of reach.
  bool WaitOffered(GameObject* button) {
    double until = world_.time() + kPatience;
    while (world_.time() < until) {
      if (!stage() || !stage()->conversationOpen()) return false;
      if (Offered(button)) return true;
      world_.Step();
    }
    return false;
  }
  struct Seen {
    std::vector<std::string> opened;  // conversations of the stage's table
    int rows = 0;
    int ends = 0;
  };
  // What the events say since the last scan.
  Seen Scan() {
    Seen seen;
    const auto& entries = world_.events().entries();
    for (; cursor_ < entries.size(); ++cursor_) {
      std::string ev = entries[cursor_].value("ev", std::string());
      if (ev == "conversation") seen.opened.push_back(entries[cursor_].value("index", std::string()));
      seen.rows += ev == "row";
      seen.ends += ev == "end";
    }
    return seen;
  }

  // Headless with no save file: the save data stays in memory, and no play writes to disk.
  static engine::WorldConfig Config() {
    engine::WorldConfig c;
    c.assetsRoot = HOTSPRING_ASSETS_DIR;
    return c;
  }

  engine::World world_;
  Table table_;
  size_t cursor_ = 0;
  double lastTap_ = 0;
};

class SkipSweep : public ::testing::TestWithParam<Table> {
 protected:
  ~SkipSweep() override { game::StageRegistry::Clear(); }

  // Reaches the conversation as the story does; false when it cannot be reached.
  bool Reach(Play& play, const std::string& index, const std::string& root) {
    if (play.Opening(index)) return true;
    if (root.empty()) return false;
    return play.OpenAndReadUntil(root, index);
  }
};

TEST_P(SkipSweep, ASkipAtAnyRowLeavesWhatTheFullReadingLeaves) {
  const Table table = GetParam();
  const std::vector<std::string> indices = test_support::TableIndices(table.name);
  ASSERT_FALSE(indices.empty());

  // What the opening reaches by itself, and what each conversation's end leads into.
  std::set<std::string> inOpening;
  {
    Play play(table);
    play.Opening("");
    inOpening.insert(play.opened.begin(), play.opened.end());
  }
  std::map<std::string, std::string> rootOf;  // a conversation another one leads into -> where to start
  for (const auto& index : indices) {
    if (index == "0" || inOpening.count(index) || rootOf.count(index)) continue;
    Play play(table);
    play.Opening("");
    play.opened.clear();
    play.OpenAndReadUntil(index, "");
    for (const auto& next : play.opened)
      if (next != index && !inOpening.count(next) && !rootOf.count(next)) rootOf[next] = index;
  }
  auto startOf = [&](const std::string& index) {
    if (inOpening.count(index)) return std::string();
    std::string at = index;
    for (int hops = 0; rootOf.count(at) && hops < 10; ++hops) at = rootOf[at];
    return at;
  };

  for (const auto& index : indices) {
    if (index == "0") continue;  // the start row, read by the stage's set-up
    std::string root = startOf(index);
    std::multiset<std::string> full;
    int rows = 0;
    const std::string what = table.name + " \"" + index + "\"";
    {
      Play play(table);
      ASSERT_TRUE(Reach(play, index, root)) << what << " is never opened";
      ASSERT_TRUE(play.Finish(-1, rows)) << what << " cannot be read to its end";
      full = test_support::Screen(play.world(), kWindowParts);
    }
    int offered = 0;
    for (int at = 0; at < rows; ++at) {
      Play play(table);
      ASSERT_TRUE(Reach(play, index, root));
      int shown = 0;
      if (!play.Finish(at, shown)) continue;  // the skip is not offered on that row
      ++offered;
      auto skipped = test_support::Screen(play.world(), kWindowParts);
      EXPECT_TRUE(skipped == full) << what << " skipped at row " << at << " of " << rows
                               << (root.empty() || root == index ? "" : " (reached from \"" + root + "\")")
                               << "\n  left by the skip only:" << test_support::Minus(skipped, full)
                                   << "\n  left by the full reading only:" << test_support::Minus(full, skipped);
    }
    EXPECT_GT(offered, 0) << what << " never offers the skip";
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedTables, SkipSweep,
                         ::testing::Values(Table{"Stage0", 0, false}, Table{"Stage1", 1, false},
                                           Table{"Stage2", 2, false}, Table{"Stage3", 3, false},
                                           Table{"Stage4", 4, false}, Table{"Stage5", 5, false},
                                           Table{"Stage6", 6, false}, Table{"Stage7", 7, false},
                                           Table{"trueend", 7, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace content_test
