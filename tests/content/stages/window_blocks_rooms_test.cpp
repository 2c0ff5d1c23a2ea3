// While a conversation, a notice or an item detail is open, nothing behind the window takes a
// tap: swept over every room of every shipped stage in every phase the stage sets rooms up in.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "content/stages/stage_frame.hpp"
#include "content_fixture.hpp"
#include "engine/ui/input.hpp"
#include "foundation/global_data.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "support/finger.hpp"

namespace content_test {
namespace {

using engine::GameObject;
using game::GlobalData;

// The first lines of a long list of findings, and how many there are.
std::string Head(const std::string& text) {
  std::istringstream in(text);
  std::string out, line;
  int n = 0;
  while (std::getline(in, line))
    if (++n <= 30) out += line + "\n";
  if (n > 30) out += "... " + std::to_string(n) + " findings in all\n";
  return out;
}

class WindowBlocksRoomsTest : public ContentTest {
 public:
  WindowBlocksRoomsTest() : ContentTest(HOTSPRING_ASSETS_DIR) {
    game::RegisterContent(world);
    // Coarse frames: the sweep plays hundreds of rooms; no timing here is finer than 0.1 s.
    world.SetDeltaTime(0.05);
  }

  game::StageFrame* stage() const {
    auto* sm = world.FindWithTag("SceneManager");
    return sm ? sm->GetComponent<game::StageFrame>() : nullptr;
  }

  static engine::Vec2 Centre(const GameObject& o) {
    engine::Vec2 at{};
    test_support::TapPoint(o, at);
    return at;
  }
  static bool Under(const GameObject* o, const GameObject* root) { return o == root || o->IsDescendantOf(root); }

  // What the player could tap now in the room and on what the stage laid over it: every object
  // of the layers behind the window that a tap at its own centre would reach.
  std::vector<engine::Ref<GameObject>> RoomTargets() {
    auto* h = holder();
    std::vector<GameObject*> layers = {h->goTextureBG->gameObject(), h->goImageFront.get(), h->goBottomObj.get(),
                                       h->goMiddleObj.get(), h->goTopObj.get()};
    std::vector<engine::Ref<GameObject>> out;
    for (GameObject* layer : layers) {
      if (!layer) continue;
      world.ForEachObject([&](GameObject& o) {
        if (!Under(&o, layer) || !o.GetComponent<engine::BoxCollider>()) return;
        if (world.input().HitTest(Centre(o)) == &o) out.push_back(o.ref());
      }, false);
    }
    return out;
  }

  // A conversation of the stage's table that calls nothing on its way and at its end only closes
  // the window, or else only runs the stage's first hook (which in these stages puts the
  // navigation back).
  std::string QuietConversation() {
    std::string fallback;
    for (const auto& [index, rows] : stage()->conversations()) {
      if (index == "0" || rows.empty()) continue;
      bool quiet = true;
      for (const auto& row : rows)
        quiet = quiet && row->Get("Next").empty() && row->Get("AnimationEffect").empty();
      if (!quiet || !rows.back()->Has("CallFunc")) continue;
      std::string_view call = rows.back()->Get("CallFunc");
      if (call == "ShowAndClose" || call == "HideAll") return index;
      if (call == "CustomFunc01" && fallback.empty()) fallback = index;
    }
    return fallback;
  }

  // Ends the open talk with the window's own buttons: the skip where it is offered, else the
  // next button until the end. The end event's index; "" if none came.
  std::string EndByTheWindow() {
    GameObject* skip = holder()->oButtonSkipConversation.get();
    GameObject* next = holder()->oButtonSkip.get();
    for (int i = 0; i < 100; ++i) {
      auto ends = world.events().Of("end");
      if (!ends.empty()) return ends.back().value("index", std::string());
      GameObject* button = skip && skip->activeInHierarchy() ? skip : next;
      if (button && button->activeInHierarchy()) test_support::FingerTap(world, *button);
      RunFor(0.1);
    }
    return {};
  }

  // Every room of every floor map in every phase of stages 1 to 7 (the prologue shows no rooms),
  // set up as its stage sets it up, random monsters and damage off: once per kind, `visit` runs
  // with the room on screen and returns how many of its parts it tapped. Faults go to `faults`.
  template <class Visit>
  void EveryRoom(size_t kinds, std::ostringstream& faults, Visit visit) {
    const std::vector<Map> maps = {
        &GlobalData::Map_Floor2, &GlobalData::Map_Floor3,  &GlobalData::Map_Floor2_Outsite, &GlobalData::Map_Ground,
        &GlobalData::Map_Garden, &GlobalData::Map_Onsen, &GlobalData::Map_FloorSecet};
    for (int n = 1; n <= 7; ++n) {
      LoadScene(n);
      RunFor(6.0);
      game::StageFrame* s = stage();
      ASSERT_NE(s, nullptr) << "stage " << n;
      engine::Ref<game::StageFrame> held = s;
      s->bRandomMeet = false;
      s->bAddDamage = false;
      const std::string quiet = QuietConversation();
      ASSERT_FALSE(quiet.empty()) << "stage " << n << " has no quiet conversation to hold open";
      int tapped = 0;
      for (int p = 0; p < s->rules().phases; ++p) {
        auto phase = static_cast<game::StageScene>(p);
        for (auto map : maps) {
          const auto& rooms = GlobalData::Instance()->*map;
          for (int i = 0; i < static_cast<int>(rooms.size()); ++i) {
            for (size_t kind = 0; kind < kinds; ++kind) {
              ASSERT_TRUE(held) << "stage " << n << " went before phase " << p + 1 << " " << rooms[i] << "\n"
                                << Head(faults.str());
              s->bRandomMeet = false;
              s->mCurrentScene = phase;
              s->SetupFloor(GlobalData::Instance()->*map, i);
              GameObject* room = s->ShowRoom(s->mCurrentFloor.Current());
              s->SetupRoom(phase, room);
              RunFor(1.2);
              std::string where = "stage " + std::to_string(n) + " phase " + std::to_string(p + 1) + " " + rooms[i];
              tapped += visit(*s, quiet, kind, where);
            }
          }
        }
      }
      // The sweep reached the rooms' parts at all.
      EXPECT_GT(tapped, 0) << "stage " << n;
    }
  }

  // A finger on each target still there, whatever stands over it now; how many those were.
  int TapEach(const std::vector<engine::Ref<GameObject>>& targets) {
    int tapped = 0;
    for (const auto& target : targets)
      if (GameObject* o = target.get()) {
        test_support::FingerTap(world, *o);
        ++tapped;
      }
    return tapped;
  }

  // Paths of room objects that took a tap since the events were cleared.
  std::vector<std::string> RoomTaps() {
    std::vector<std::string> out;
    for (auto& e : world.events().Of("tap")) {
      if (!e.contains("delivered")) continue;
      std::string path = e.value("object", std::string());
      if (path.find("/BottomView/") == std::string::npos && path.find("/HeaderFotter/") == std::string::npos)
        out.push_back(path);
    }
    return out;
  }
};

struct Opener {
  const char* what;
  std::function<void(game::StageFrame&, const std::string& quiet)> open;
  bool notice;
};

TEST_F(WindowBlocksRoomsTest, NoRoomTakesATapWhileTheWindowIsUpAndTheOpenTalkEndsAsItsOwn) {
  const std::vector<Opener> openers = {
      {"conversation", [](game::StageFrame& s, const std::string& quiet) { s.ShowConversationAtIndex(quiet); }, false},
      {"notice", [](game::StageFrame& s, const std::string&) { s.ShowNoticeAtIndex("62"); }, true},
      {"item detail", [](game::StageFrame& s, const std::string& quiet) { s.ShowDetailOfItem(quiet); }, false},
  };
  std::ostringstream faults;
  EveryRoom(openers.size(), faults, [&](game::StageFrame& s, const std::string& quiet, size_t kind, std::string where) {
    const Opener& opener = openers[kind];
    // A talk the set-up opened is replaced by the one held open below, unread: its end would run
    // hooks (a stage clear, a chase) that have nothing to do here.
    auto targets = RoomTargets();
    world.events().Clear();
    opener.open(s, quiet);
    RunFor(0.7);
    size_t talks = Names("conversation").size() + Names("notice").size();
    where += std::string(" under a ") + opener.what;
    int tapped = TapEach(targets);
    RunFor(0.3);
    for (const auto& path : RoomTaps()) faults << where << ": " << path << " took a tap\n";
    std::string expected = opener.notice ? "62" : quiet;
    if (Names("conversation").size() + Names("notice").size() != talks)
      faults << where << ": another talk opened over it\n";
    std::string ended = EndByTheWindow();
    if (ended != expected) faults << where << ": ended as \"" << ended << "\", not as its own\n";
    return tapped;
  });
  EXPECT_TRUE(faults.str().empty()) << Head(faults.str());
}

// A pop-up or overlay that stands over the room takes the taps meant for the room: the
// ending-item pop-up and the gauge-over overlay, swept over every room of every shipped stage in
// every phase the stage sets rooms up in. A room tapped through them opened a talk that their
// own end then took the window from.
TEST_F(WindowBlocksRoomsTest, NoRoomTakesATapUnderTheEndingItemPopUpOrTheGameOver) {
  struct Cover {
    const char* what;
    std::function<GameObject*(game::StageFrame&)> put;
    std::function<void(game::StageFrame&)> take;
  };
  const std::vector<Cover> covers = {
      {"the ending-item pop-up",
       [](game::StageFrame& s) {
         s.GetEDItem();
         return s.goKitanGet.get();
       },
       [this](game::StageFrame&) { RunFor(2.6); }},
      {"the gauge-over overlay",
       [](game::StageFrame& s) {
         s.ShowBeforeGameOver();
         return s.goGuageOver.get();
       },
       [this](game::StageFrame& s) {
         s.CancelInvoke("BranchGameOver");
         if (auto* o = s.goGuageOver.get()) world.Destroy(o);
         s.goGuageOver.reset();
         RunFor(0.1);
       }},
  };
  std::ostringstream faults;
  EveryRoom(covers.size(), faults, [&](game::StageFrame& s, const std::string& quiet, size_t kind, std::string where) {
    const Cover& cover = covers[kind];
    // A talk the set-up opened goes first, unread (as above), so that the room is free.
    if (s.conversationOpen()) {
      s.ShowConversationAtIndex(quiet);
      RunFor(0.7);
      EndByTheWindow();
      RunFor(1.2);
    }
    auto targets = RoomTargets();
    world.events().Clear();
    GameObject* put = cover.put(s);
    EXPECT_NE(put, nullptr) << cover.what;
    if (!put) return 0;
    const std::string coverPath = put->path();
    RunFor(0.3);
    int tapped = TapEach(targets);
    RunFor(0.3);
    where += std::string(" under ") + cover.what;
    for (const auto& path : RoomTaps())
      if (path.rfind(coverPath, 0) != 0) faults << where << ": " << path << " took a tap\n";
    for (const auto& index : Names("conversation", "index")) faults << where << ": \"" << index << "\" opened\n";
    for (const auto& index : Names("notice", "index")) faults << where << ": notice \"" << index << "\" opened\n";
    cover.take(s);
    if (s.conversationOpen()) EndByTheWindow();
    return tapped;
  });
  EXPECT_TRUE(faults.str().empty()) << Head(faults.str());
}

// The stage-start title stands over a room that its stage has not set up yet: every part of the
// room a tap would reach once the title has gone is tapped through the title, from its first
// frames to its last, and none takes the tap, so nothing opens before the start's own hook.
TEST_F(WindowBlocksRoomsTest, NoRoomTakesATapThroughTheStartTitle) {
  size_t tapped = 0;
  for (int n = 0; n <= 7; ++n) {
    LoadScene(n);
    RunFor(0.6);
    world.events().Clear();
    // The title's parts are laid over the room: the room's own parts stand under them.
    std::vector<engine::Vec2> points;
    world.ForEachObject([&](GameObject& o) {
      if (Under(&o, holder()->goTextureBG->gameObject()) && o.GetComponent<engine::BoxCollider>())
        points.push_back(Centre(o));
    }, false);
    tapped += points.size();
    // Every frame of the title's course, up to the frame that takes it away.
    for (int frame = 0; frame < 200 && world.Find("StartAnimation(Clone)"); ++frame) {
      for (const auto& point : points) world.input().TapAt(point);
      world.Step();
    }
    EXPECT_EQ(world.Find("StartAnimation(Clone)"), nullptr) << "stage " << n;
    std::vector<std::string> taken;
    for (const auto& path : RoomTaps())
      if (path.find("/StartAnimation(Clone)/") == std::string::npos) taken.push_back(path);
    EXPECT_EQ(taken, std::vector<std::string>{}) << "stage " << n;
    EXPECT_EQ(Names("notice", "index"), std::vector<std::string>{}) << "stage " << n;
  }
  EXPECT_GT(tapped, 0u);  // the start rooms have parts to tap at all
}

// What sits above the blocker works as before while a conversation is open: the header's menu
// button, a slot of the item bar, and the window's own next button.
TEST_F(WindowBlocksRoomsTest, TheHeaderTheItemBarAndTheWindowStillTakeTaps) {
  LoadScene(1);
  RunFor(6.0);
  game::StageFrame* s = stage();
  ASSERT_NE(s, nullptr);
  s->bRandomMeet = false;
  s->goItemBarController->AddItem(game::ItemKind::ItemTowel);
  const std::string quiet = QuietConversation();
  ASSERT_FALSE(quiet.empty());
  auto* bar = s->goItemBarController.get();
  const std::vector<std::pair<const char*, std::function<GameObject*()>>> above = {
      {"the window's next button", [this] { return holder()->oButtonSkip.get(); }},
      {"a slot of the item bar", [bar] { return bar->slots().front()->gameObject(); }},
      {"the header's menu button", [this] { return holder()->OButtonMenu.get(); }},
  };
  for (const auto& [what, target] : above) {
    SCOPED_TRACE(what);
    EndTalks();
    s->ShowConversationAtIndex(quiet);
    RunFor(0.7);
    ASSERT_TRUE(s->conversationOpen());
    GameObject* o = target();
    ASSERT_NE(o, nullptr);
    world.events().Clear();
    EXPECT_TRUE(test_support::Reaches(world, o)) << world.input().WhyNot(o);
    EXPECT_TRUE(test_support::FingerTap(world, *o));
  }
}

}  // namespace
}  // namespace content_test
