#include <algorithm>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/rooms/bg07.hpp"
#include "content/rooms/bg15.hpp"
#include "content/stages/stage2.hpp"
#include "content_fixture.hpp"
#include "engine/audio.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/controls.hpp"

namespace content_test {
namespace {

using engine::GameObject;

// Stage 2 on the shipped tables and the real rooms.
class Stage2Test : public ContentTest {
 public:
  Stage2Test() : ContentTest(HOTSPRING_ASSETS_DIR) { game::RegisterContent(world); }

  void Load() {
    LoadScene(game::Stage2::kStage);
    RunFor(6.0);
    stage()->bRandomMeet = false;
  }
  game::Stage2* stage() const { return world.FindWithTag("SceneManager")->GetComponent<game::Stage2>(); }

  // Walks to the room as a go-to would, then sets it up for the stage's one phase.
  GameObject* Visit(const std::string& room) {
    auto* data = game::GlobalData::Instance();
    for (const auto* map : {&data->Map_Floor2, &data->Map_Ground, &data->Map_Floor2_Outsite, &data->Map_Garden}) {
      for (size_t i = 0; i < map->size(); ++i) {
        if ((*map)[i] != room) continue;
        stage()->SetupFloor(*map, static_cast<int>(i));
        GameObject* shown = stage()->ShowRoom(room);
        stage()->SetupRoomScene01(shown);
        return shown;
      }
    }
    ADD_FAILURE() << "no floor holds " << room;
    return nullptr;
  }
  // The stage-table conversations opened since the start title's first one.
  std::vector<std::string> TalksAfterTheFirst() {
    std::vector<std::string> out;
    for (const auto& e : world.events().Of("conversation"))
      if (e.value("table", std::string()) == "Stage2" && e.value("index", std::string()) != "1")
        out.push_back(e.value("index", std::string()));
    return out;
  }
};

struct VisitRow {
  std::vector<std::string> rooms;
  std::vector<std::string> talks;
};

TEST_F(Stage2Test, FirstVisitsOpenTheirTalksOnlyInTheHousesOrder) {
  const std::vector<VisitRow> rows = {
      // bg18 and bg17 wait for the rooms before them; an early visit opens nothing and counts for nothing.
      {{"bg18", "bg19", "bg17", "bg18"}, {"2", "3", "4"}},
      {{"bg17", "bg18", "bg19", "bg18", "bg17", "bg18"}, {"2", "3", "4"}},
      {{"bg19", "bg18", "bg17", "bg18"}, {"2", "3", "4"}},
      // Each talk comes once.
      {{"bg19", "bg19", "bg17", "bg17", "bg18", "bg18"}, {"2", "3", "4"}},
      // The car comes before the last room, whatever the ground floor has seen.
      {{"bg20", "bg16", "bg16", "bg20", "bg20"}, {"5", "6"}},
      {{"bg16", "bg19", "bg20"}, {"5", "2", "6"}},
      // Rooms without a talk of their own open none.
      {{"bg03", "bg04", "bg05", "bg07", "bg14", "bg11", "bg08", "bg09", "bg15"}, {}},
  };
  for (const VisitRow& row : rows) {
    std::string trace;
    for (const auto& r : row.rooms) trace += r + " ";
    SCOPED_TRACE(trace);
    world.events().Clear();
    Load();
    for (const auto& room : row.rooms) Visit(room);
    EXPECT_EQ(TalksAfterTheFirst(), row.talks);
  }
}

struct GardenRow {
  std::vector<std::string> before;
  bool open;
};

TEST_F(Stage2Test, TheWayToTheGardenOpensOnceTheThreeRoomsHaveTold) {
  const std::vector<GardenRow> rows = {
      {{}, false},
      {{"bg19", "bg17"}, false},
      {{"bg18", "bg17", "bg19"}, false},  // seen, but out of order: nothing told yet beyond bg19
      {{"bg16", "bg20"}, false},
      {{"bg19", "bg17", "bg18"}, true},
      {{"bg18", "bg19", "bg17", "bg18"}, true},
  };
  for (const GardenRow& row : rows) {
    std::string trace;
    for (const auto& r : row.before) trace += r + " ";
    SCOPED_TRACE(trace);
    Load();
    for (const auto& room : row.before) Visit(room);
    GameObject* door = Visit("bg07");
    auto* script = door ? door->GetComponent<game::bg07>() : nullptr;
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->oButton_GoTo_Garden->activeSelf(), row.open);
    EXPECT_FALSE(script->oTrigger_S1_DoorTap->activeSelf());  // no ghost at the door in this stage
  }
}

TEST_F(Stage2Test, AFirstVisitsTalkIsReadToItsEndBeforeTheGaugeWarning) {
  Load();
  holder()->mProgressBar->gameObject()->GetComponent<engine::ProgressBar>()->SetValue(0.052f);
  Visit("bg19");  // its talk opens, then the room's gauge step crosses the warning line
  RunFor(1.0);
  EXPECT_TRUE(stage()->isBG19Gone);
  EXPECT_TRUE(Names("notice", "index").empty());
  // Read as a player would: the talk keeps its rows and its close, and the warning follows it.
  auto ended = [&] {
    auto ends = Names("end", "index");
    return !ends.empty() && ends.back() == "2";
  };
  for (int i = 0; i < 40 && !ended(); ++i) {
    world.input().Tap(world.Find("Button_Next"));
    RunFor(3.0);
  }
  ASSERT_TRUE(ended());
  EXPECT_EQ(Names("end", "call").back(), "ShowAndClose");
  auto rows = Names("row", "index");
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "2"), 5);
  RunFor(1.5);
  EXPECT_EQ(Names("notice", "index"), std::vector<std::string>{"62"});
}

TEST_F(Stage2Test, TheHousesMusicStartsOnlyWhenItIsNotPlaying) {
  for (bool playing : {true, false}) {
    SCOPED_TRACE(playing ? "playing" : "silent");
    Load();
    auto& audio = world.audio();
    if (playing) {
      audio.PlayMusic("bgm_main");
    } else {
      audio.StopAll();
    }
    world.Step();
    auto startsOfMusic = [&] {
      int n = 0;
      for (const auto& e : world.events().Of("music")) n += e.value("name", std::string()) == "bgm_main";
      return n;
    };
    int before = startsOfMusic();
    stage()->CustomFunc01();
    EXPECT_EQ(startsOfMusic(), before + (playing ? 0 : 1));
    EXPECT_TRUE(audio.IsPlaying("bgm_main"));
    EXPECT_TRUE(holder()->goBottomView->goNavigation->activeSelf());
  }
}

TEST_F(Stage2Test, TheGardensEDItemIsTheSecondAndTakenOnce) {
  auto* pp = game::PPManager::instance();
  pp->SetInt("Normal_End", 1, 1);
  Load();
  GameObject* garden = Visit("bg15");
  auto* room = garden ? garden->GetComponent<game::bg15>() : nullptr;
  ASSERT_NE(room, nullptr);
  GameObject* item = room->goKitan.get();
  ASSERT_TRUE(item && item->activeInHierarchy());
  EXPECT_TRUE(world.input().Tap(item));
  EXPECT_TRUE(pp->isEDItemGet(1));
  EXPECT_FALSE(pp->isEDItemGet(0));
  EXPECT_EQ(Names("notice", "index").back(), "64");
  // The next visit offers nothing.
  GameObject* again = Visit("bg15");
  EXPECT_FALSE(again->GetComponent<game::bg15>()->goKitan->activeSelf());
}

}  // namespace
}  // namespace content_test
