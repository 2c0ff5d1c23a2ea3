/*
 * Drives stages 1 to 7 through arrow moves, go-to texts and hooks, and compares the outcome with
 * small tables of expected values. A test loads a stage, acts on the ProbeStage from stage_(),
 * then reads the result from the probe's own record of set-up rooms in cases and from the world's
 * events through Count and Names. Events, cases and gauge run on for as long as a stage is loaded,
 * so checks inside loops measure against values taken just before the action. Progress from
 * earlier plays is kept in the prefs, and tests that depend on it write it before Load.
 */
#include <algorithm>

#include "content/rooms/bg15.hpp"
#include "content_fixture.hpp"
#include "engine/prefs.hpp"
#include "engine/tween/tweens.hpp"
#include "stage/stage_audio.hpp"

namespace content_test {
namespace {

using game::NavigationDirection;

// The Part's per-stage frame: phases, and the phases in which navigation and go-to set rooms up.
struct PhaseRow {
  int stage;
  int phases;
  // Phase numbers, counted from 1, in which an arrow move (nav) or a go-to (go) must set the room
  // up.
  std::vector<int> nav, go;
};
// Stages 1 and 3 have phases in which only the arrows set rooms up: in stage 1, phase 3 is in nav
// but not in go, so a go-to there shows the room and runs no case.
const std::vector<PhaseRow> kPhaseRows = {
    {1, 3, {1, 2, 3}, {1, 2}}, {2, 1, {1}, {1}}, {3, 5, {1, 2, 3, 4, 5}, {3, 4, 5}}, {4, 1, {1}, {1}},
    {5, 1, {1}, {1}},          {6, 1, {1}, {1}}, {7, 1, {1}, {1}},
};

bool Lists(const std::vector<int>& phases, int p) { return std::find(phases.begin(), phases.end(), p) != phases.end(); }

// Each stage is loaded once and its phases are forced one after another, so rooms, cases and gauge
// losses pile up across the inner loops.
TEST_F(FrameTest, SetUpOnlyInListedPhasesWithOneGaugeStepBelowStageSeven) {
  for (const PhaseRow& row : kPhaseRows) {
    Load(row.stage);
    ProbeStage* s = stage_();
    for (int p = 1; p <= row.phases; ++p) {
      // Phases count from 1 and the enum from 0: phase 3 is value 2.
      s->mCurrentScene = static_cast<StageScene>(p - 1);
      for (bool nav : {true, false}) {
        SCOPED_TRACE("stage " + std::to_string(row.stage) + " phase " + std::to_string(p) + (nav ? " nav" : " go"));
        // Taken afresh for each move, since the earlier ones have already added cases and lowered
        // the gauge.
        size_t before = s->cases.size();
        float gauge = gaugeValue();
        int rooms = Count("room");
        if (nav) {
          s->ButtonNavigationClicked(NavigationDirection::Right);
        } else {
          // In stage 2 this target leaves the cursor where it is, as the go-to table further down
          // expects, yet the room is shown again and adds one "room" event.
          s->Button_Go_Clicked("Goto_TopRoof");
        }
        bool setUp = Lists(nav ? row.nav : row.go, p);
        EXPECT_EQ(Count("room"), rooms + 1);  // the room is shown either way
        // Fatal on a mismatch, because cases.back() below must have the entry of this very move to
        // read.
        ASSERT_EQ(s->cases.size(), before + (setUp ? 1 : 0));
        if (setUp) {
          // An entry is the phase and the room, such as "Scene01 bg05".
          EXPECT_EQ(s->cases.back(), "Scene0" + std::to_string(p) + " " + s->mCurrentFloor.Current());
        }
        // The condition groups as (setUp && stage is not 7) ? 1 : 0, so a stage 7 set-up is
        // recorded in cases but costs no step.
        EXPECT_EQ(StepsSince(gauge), setUp && row.stage != 7 ? 1 : 0);
      }
    }
    // A phase the stage does not have sets nothing up and costs nothing.
    float gauge = gaugeValue();
    size_t before = s->cases.size();
    // Called directly, past the phase choice. Only stage 3 has five phases, so for it the call
    // runs and nothing is checked.
    s->SetupRoomScene05(ShownRoom());
    if (row.phases < 5) {
      EXPECT_EQ(s->cases.size(), before);
      EXPECT_EQ(StepsSince(gauge), 0);
    }
  }
}

// Stage 2 starts with its cursor on bg04, so one step right is bg05 and one step left is bg04
// again. windowRoom still being 0 on bg05 shows that neither the start nor the neighbouring room
// ran bg04's case.
TEST_F(FrameTest, CaseTableRunsTheCaseOfTheCursorsRoomOnly) {
  Load(2);
  ProbeStage* s = stage_();
  s->ButtonNavigationClicked(NavigationDirection::Right);  // bg05
  EXPECT_EQ(s->windowRoom, 0);
  s->ButtonNavigationClicked(NavigationDirection::Left);  // bg04
  EXPECT_EQ(s->windowRoom, 1);
}

// The step is measured from 1.0, the full gauge a fresh load leaves, so the set-up must charge it
// even when it has no room to work on.
TEST_F(FrameTest, SetUpWithoutARoomObjectStillTakesTheGaugeStep) {
  Load(2);
  stage_()->SetupRoomScene01(nullptr);  // no room object: the case is skipped with a line
  EXPECT_TRUE(Logged("is not there"));
  EXPECT_EQ(StepsSince(1.0f), 1);
}

struct StartRow {
  // firstRoom is the front of the loaded floor, cursor the room the floor points at, and header
  // the room named by the header; the three can differ.
  int stage;
  std::string firstRoom, cursor, header;
};

TEST_F(FrameTest, StartStepsPutTheCursorAndHeaderWithoutSettingARoomUp) {
  // Stage 5 starts on a floor that begins with bg21 while cursor and header are at bg25. In stage
  // 1 the header says bg15 though the cursor is on bg04, so the header cannot be derived from the
  // cursor.
  const std::vector<StartRow> rows = {
      {1, "bg03", "bg04", "bg15"}, {2, "bg03", "bg04", "bg03"}, {3, "bg03", "bg04", "bg03"},
      {4, "bg21", "bg22", "bg22"}, {5, "bg21", "bg25", "bg25"}, {6, "bg21", "bg21", "bg21"},
      {7, "bg08", "bg08", "bg08"},
  };
  for (const StartRow& row : rows) {
    SCOPED_TRACE("stage " + std::to_string(row.stage));
    Load(row.stage);
    ProbeStage* s = stage_();
    EXPECT_EQ(s->mCurrentFloor.front(), row.firstRoom);
    EXPECT_EQ(s->mCurrentFloor.Current(), row.cursor);
    EXPECT_EQ(Header(), row.header);
    EXPECT_TRUE(s->cases.empty());
    EXPECT_EQ(s->mCurrentScene, StageScene::Scene01);
    EXPECT_EQ(s->nowBg(), "bg03");  // the start scene's background until a hook moves on
    EXPECT_FLOAT_EQ(gaugeValue(), 1.0f);
  }
  // The first floor of a play is silent.
  for (const auto& name : Names("sound")) EXPECT_NE(name, "view");
}

struct GotoRow {
  int stage;
  std::string text;
  std::string room;  // shown after; empty: the room shown before
  int index;         // cursor index after; -1: unchanged
};

TEST_F(FrameTest, GoToLoadsTheFloorAtTheMembersIndexAndSetsTheRoomUp) {
  // Two targets may enter one floor at different places: in stage 2, FromF2 arrives at bg14 with
  // index 1 and FromGarden at bg07 with index 0. Rows with an empty room and -1 expect the target
  // to keep the floor and cursor, but still to set the current room up.
  const std::vector<GotoRow> rows = {
      {2, "Goto_Floor2_Outside", "bg08", 0},     {2, "Goto_Floor2_Inside", "bg03", 0},
      {2, "Goto_Floor1_FromF2", "bg14", 1},      {2, "Goto_Floor1_FromGarden", "bg07", 0},
      {2, "Goto_Garden", "bg09", 0},             {2, "Goto_Onsen", "bg10", 0},
      {2, "Goto_TopRoof", "", -1},               {2, "Goto_Secret", "", -1},
      {2, "Goto_Floor1_From_Secret", "", -1},    {1, "Goto_Garden", "bg09", 0},
      {3, "Goto_Secret", "", -1},                {5, "Goto_Secret", "bg22", 1},
      {5, "Goto_Floor1_From_Secret", "bg18", 3}, {7, "Goto_Onsen", "bg10", 0},
  };
  for (const GotoRow& row : rows) {
    SCOPED_TRACE("stage " + std::to_string(row.stage) + " " + row.text);
    Load(row.stage);
    ProbeStage* s = stage_();
    // Stage 3 sets rooms up on a go-to only from phase 3 on; in Scene01 cases would stay empty and
    // the row would fail.
    s->mCurrentScene = row.stage == 3 ? StageScene::Scene03 : StageScene::Scene01;
    std::string before = s->mCurrentFloor.Current();
    int index = s->mCurrentFloor.CurrentIndex();
    float gauge = gaugeValue();
    // Counts the floor-change sound so far. A target that loads a floor must add exactly one, and
    // a target that stays must add none.
    auto views = [this] {
      auto sounds = Names("sound");
      return std::count(sounds.begin(), sounds.end(), "view");
    };
    auto viewsBefore = views();
    s->Button_Go_Clicked(row.text);
    std::string room = row.room.empty() ? before : row.room;
    EXPECT_EQ(s->nowBg(), room);
    EXPECT_EQ(s->mCurrentFloor.Current(), room);
    EXPECT_EQ(s->mCurrentFloor.CurrentIndex(), row.index < 0 ? index : row.index);
    ASSERT_FALSE(s->cases.empty());
    // Drops the eight characters of "Scene0N ", so "Scene01 bg08" leaves "bg08".
    EXPECT_EQ(s->cases.back().substr(8), room);
    EXPECT_EQ(StepsSince(gauge), row.stage == 7 ? 0 : 1);
    EXPECT_EQ(views() - viewsBefore, row.room.empty() ? 0 : 1);
  }
}

// Leaving the secret floor is tried first to see the navigation on, so that the later "off" is the
// work of Goto_Secret.
TEST_F(FrameTest, SecretFloorGoToHidesOrShowsTheBars) {
  Load(4);
  auto* bottom = holder()->goBottomView.get();
  stage_()->Button_Go_Clicked("Goto_Floor1_From_Secret");
  EXPECT_TRUE(bottom->goNavigation->activeSelf());
  stage_()->Button_Go_Clicked("Goto_Secret");
  EXPECT_FALSE(bottom->goNavigation->activeSelf());
}

// The same text loads bg10 in stages 2 and 7. Here it must open talk "8" and leave the room, the
// floor and the cases as they were.
TEST_F(FrameTest, HotSpringInStageOneOnlyOpensItsTalk) {
  Load(1);
  ProbeStage* s = stage_();
  int rooms = Count("room");
  s->Button_Go_Clicked("Goto_Onsen");
  EXPECT_EQ(Count("room"), rooms);
  EXPECT_EQ(s->mCurrentFloor.front(), "bg03");
  EXPECT_EQ(Names("conversation", "index"), std::vector<std::string>{"8"});
  EXPECT_TRUE(s->cases.empty());
}

TEST_F(FrameTest, GoToTextsThatAreNotExactMemberNamesChangeNothing) {
  Load(2);
  ProbeStage* s = stage_();
  // Covers wrong case, a trailing space, the empty text and bare digits: a number must not be
  // accepted as a member's position.
  for (const char* text : {"5", "goto_garden", "Goto_garden", "", "Goto_Garden ", "GOTO_ONSEN", "4"}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    // Without this, the line logged for the first text would satisfy the check for all the later
    // ones.
    world.log().Clear();
    int rooms = Count("room");
    s->Button_Go_Clicked(text);
    EXPECT_EQ(Count("room"), rooms);
    EXPECT_EQ(s->mCurrentFloor.front(), "bg03");
    EXPECT_EQ(s->mCurrentFloor.Current(), "bg04");
    EXPECT_TRUE(s->cases.empty());
    EXPECT_FLOAT_EQ(gaugeValue(), 1.0f);
    EXPECT_TRUE(Logged("no target named"));
  }
}

TEST_F(FrameTest, GoToArrivesByTheRoomsMessage) {
  Load(2);
  // The go buttons send their text to the object tagged "SceneManager" by name.
  EXPECT_TRUE(world.SendMessage(world.FindWithTag("SceneManager"), "Button_Go_Clicked", std::string("Goto_Garden")));
  EXPECT_EQ(stage_()->nowBg(), "bg09");
}

TEST_F(FrameTest, NavigationWrapsAtBothEndsAndTheHeaderFollows) {
  Load(2);
  ProbeStage* s = stage_();
  // Arrives at index 0, so the first step left crosses the start of the floor and lands on its
  // last room, bg20; the step right then crosses the end back to bg07.
  s->Button_Go_Clicked("Goto_Floor1_FromGarden");
  ASSERT_EQ(Header(), "bg07");
  struct Step {
    NavigationDirection dir;
    std::string room;
  };
  for (Step step : {Step{NavigationDirection::Left, "bg20"}, Step{NavigationDirection::Right, "bg07"},
                    Step{NavigationDirection::Right, "bg14"}, Step{NavigationDirection::Left, "bg07"}}) {
    s->ButtonNavigationClicked(step.dir);
    EXPECT_EQ(s->nowBg(), step.room);
    EXPECT_EQ(Header(), step.room);
    EXPECT_EQ(ShownRoom()->tag, step.room);
  }
}

// ---- collectibles

struct CollectRow {
  bool saved, normalEnd;
};

TEST_F(FrameTest, EDItemOfferedOnlyWhileNotTakenAndShownOnlyAfterTheNormalEnd) {
  for (CollectRow row : {CollectRow{false, true}, CollectRow{false, false}, CollectRow{true, true},
                         CollectRow{true, false}}) {
    SCOPED_TRACE(std::string(row.saved ? "taken" : "not taken") + (row.normalEnd ? ", normal end" : ""));
    auto& prefs = world.prefs();
    auto* pp = game::PPManager::instance();
    // The prefs outlive a Load, so each row must start by wiping what the row before it saved.
    pp->DELETE_ALL();
    if (row.saved) pp->SaveEDItemGet(0);
    if (row.normalEnd) pp->SetInt("Normal_End", 1, 1);
    Load(1);
    ProbeStage* s = stage_();
    // Set between the load and the move, because it is the move right that sets the room up.
    s->offer = true;
    s->ButtonNavigationClicked(NavigationDirection::Right);
    auto* room = ShownRoom()->GetComponent<ProbeRoom>();
    GameObject* kitan = room->goKitan.get();
    // Two separate conditions: being seen needs the item untaken and the normal end reached, while
    // the tap listener needs only the item untaken. The row {false, false} is thus hidden, yet
    // takes the item once it is forced visible.
    bool offered = !row.saved && row.normalEnd;
    EXPECT_EQ(kitan->activeSelf(), offered);
    // Shown by force, it only takes the tap when a listener was added.
    kitan->SetActive(true);
    int popups = Count("popup");
    world.input().Tap(kitan);
    bool listener = !row.saved;
    EXPECT_EQ(Count("popup"), popups + (listener ? 1 : 0));
    if (!listener) continue;
    EXPECT_EQ(Names("notice", "index").back(), "64");
    EXPECT_TRUE(pp->isEDItemGet(0));
    EXPECT_EQ(prefs.saved().count("True_End_Item"), 1u);
    EXPECT_TRUE(s->goEDItem);
    if (row.normalEnd) {
      EXPECT_FALSE(kitan->activeSelf());
    }
    // The next visit offers nothing.
    s->ButtonNavigationClicked(NavigationDirection::Left);
    // Going away and back sets the room up again, now with the item saved, so it must stay hidden
    // even after the normal end.
    s->ButtonNavigationClicked(NavigationDirection::Right);
    EXPECT_FALSE(ShownRoom()->GetComponent<ProbeRoom>()->goKitan->activeSelf());
  }
}

TEST_F(FrameTest, EDItemOfTheGardenRoomIsTakenOnce) {
  // The test looks for the real room's component, so it is registered before any room is shown.
  game::RegisterBg15(world);
  auto* pp = game::PPManager::instance();
  pp->SetInt("Normal_End", 1, 1);
  Load(2);
  ProbeStage* s = stage_();
  s->Button_Go_Clicked("Goto_Garden");
  s->ButtonNavigationClicked(NavigationDirection::Right);
  auto* room = ShownRoom()->GetComponent<game::bg15>();
  ASSERT_NE(room, nullptr);
  // Makes the offer by a direct call on the real room, in place of the offer flag used with
  // ProbeRoom.
  s->OfferTo(room);
  GameObject* item = room->goKitan.get();
  ASSERT_TRUE(item && item->activeInHierarchy());
  EXPECT_TRUE(world.input().Tap(item));
  EXPECT_TRUE(pp->isEDItemGet(1));
  EXPECT_FALSE(item->activeSelf());
  EXPECT_EQ(Names("notice", "index").back(), "64");
}

TEST_F(FrameTest, ProfileCardOpensItsTalkBeforeTheZoomAndSavesAtOnce) {
  game::PPManager::instance()->SetInt("Normal_End", 1, 1);
  Load(1);
  ProbeStage* s = stage_();
  s->offer = true;
  s->ButtonNavigationClicked(NavigationDirection::Right);
  GameObject* card = ShownRoom()->GetComponent<ProbeRoom>()->goKifuda.get();
  ASSERT_TRUE(card->activeSelf());
  // Marks the end of the event list, so only what the tap causes enters the order below.
  size_t from = world.events().entries().size();
  ASSERT_TRUE(world.input().Tap(card));
  std::vector<std::string> order;
  const auto& entries = world.events().entries();
  for (size_t i = from; i < entries.size(); ++i) {
    const auto& e = entries[i];
    if (e["ev"] == "conversation") order.push_back("conversation " + e.value("index", std::string()));
    if (e["ev"] == "popup") order.push_back("popup " + e.value("sprite", std::string()));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"conversation 24", "popup kifuda_zoom_1"}));
  EXPECT_FALSE(card->activeSelf());
  // Demands that the key is already stored and holds an int: at() throws on a missing key and get
  // on another type.
  EXPECT_EQ(std::get<int>(world.prefs().saved().at("Gallery.Profile_1")), 1);
  EXPECT_TRUE(s->goEDItem);
  // Taken: the next visit offers no card.
  s->ButtonNavigationClicked(NavigationDirection::Left);
  s->ButtonNavigationClicked(NavigationDirection::Right);
  EXPECT_FALSE(ShownRoom()->GetComponent<ProbeRoom>()->goKifuda->activeSelf());

  // Its wooden-tag hook closes that zoom with its fade, then shows the tag.
  engine::Ref<GameObject> zoom = s->goEDItem;
  s->CustomFunc15();
  EXPECT_FALSE(holder()->goBottomView->goNavigation->activeSelf());
  EXPECT_EQ(Names("popup", "sprite").back(), "message_5");
  EXPECT_TRUE(zoom);
  RunFor(0.6);
  EXPECT_FALSE(zoom);
}

TEST_F(FrameTest, WoodenTagHookBelongsToItsStageAndToleratesAMissingZoom) {
  struct Row {
    int stage, hook;
    std::string popup;  // empty: the hook does nothing
  };
  // Hooks 15 to 18 belong to stages 1, 3, 4 and 6 and show message_5 to message_8. The last three
  // rows call a hook in a stage that does not own it and expect no popup.
  for (const Row& row : {Row{1, 15, "message_5"}, Row{3, 16, "message_6"}, Row{4, 17, "message_7"},
                         Row{6, 18, "message_8"}, Row{2, 15, ""}, Row{1, 16, ""}, Row{7, 18, ""}}) {
    SCOPED_TRACE("stage " + std::to_string(row.stage) + " CustomFunc" + std::to_string(row.hook));
    Load(row.stage);
    ProbeStage* s = stage_();
    int popups = Count("popup");
    // Called by name through the message route, which lets the hook's number be put together from
    // the row.
    world.SendMessage(world.FindWithTag("SceneManager"), "CustomFunc" + std::to_string(row.hook));
    if (row.popup.empty()) {
      EXPECT_EQ(Count("popup"), popups);
    } else {
      // No zoom up: a line, and the tag still comes.
      EXPECT_TRUE(Logged("zoom is not there"));
      EXPECT_EQ(Names("popup", "sprite").back(), row.popup);
    }
    (void)s;
  }
}

TEST_F(FrameTest, WoodenTagDestroysAZoomWithoutFadeAtOnce) {
  Load(1);
  ProbeStage* s = stage_();
  // A bare object with nothing on it that could fade. No time runs between WoodenTag and the
  // check, so it must be gone when the call returns.
  GameObject* zoom = world.CreateObject("Zoom", holder()->goTopObj.get());
  s->goEDItem = zoom;
  engine::Ref<GameObject> ref = zoom;
  s->WoodenTag(5);
  EXPECT_FALSE(ref);
}

TEST_F(FrameTest, PlacedObjectIsMadeOnceAndGoesWithTheStage) {
  Load(4);
  ProbeStage* s = stage_();
  GameObject* placed = s->Place();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->parent(), holder()->goTopObj.get());
  EXPECT_EQ(s->Place(), placed);  // while it is there, no second one
  s->Unplace();
  EXPECT_FALSE(s->placed);
  s->Unplace();  // absent: nothing to do
  // The counter is static because it has to be read after its stage is destroyed. It is reset here
  // so that only the coming scene change counts.
  ProbeStage::cleanUps = 0;
  LoadScene(4);  // leaving the scene destroys the stage, which cleans up after itself
  EXPECT_EQ(ProbeStage::cleanUps, 1);
}

// Stages 5 and 6 play from one audio template: whichever registers last, both stages' sounds stay.
TEST_F(FrameTest, SharedAudioTemplateKeepsTheSoundsOfBothItsStages) {
  // Builds a new object from the template on every call, so the list shows what a stage would get
  // at that moment.
  auto names = [&] {
    std::vector<std::string> out;
    GameObject* audio = world.Instantiate(game::ScriptSet::AudioTemplate(5));
    if (auto* items = audio ? audio->GetComponent<game::StageAudio>() : nullptr)
      for (const auto& item : items->items) out.push_back(item.first);
    return out;
  };
  auto has = [](const std::vector<std::string>& list, const char* name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  game::RegisterStageAudio(world, 5, {{"stone_falls", 1.0}, {"old_creak", 1.0}});
  // Registers a second list on the same template. It must add to the first rather than replace it,
  // and "old_creak", present in both, must appear once.
  game::RegisterStageAudio(world, 6, {{"husk_cracks", 1.0}, {"old_creak", 1.0}});
  auto both = names();
  EXPECT_TRUE(has(both, "stone_falls"));
  EXPECT_TRUE(has(both, "husk_cracks"));
  EXPECT_EQ(std::count(both.begin(), both.end(), "old_creak"), 1);
}

// ---- finding the room a hook is about

TEST_F(FrameTest, ShownRoomIsFoundHiddenOrNotAndAbsenceIsALine) {
  Load(2);
  ProbeStage* s = stage_();
  GameObject* room = ShownRoom();
  // A hidden room still counts as shown for the lookup; only a room that was never put up, like
  // bg05, gives null and a log line.
  room->SetActive(false);
  EXPECT_EQ(s->Shown("bg03"), room);
  EXPECT_EQ(s->Shown("bg05"), nullptr);
  EXPECT_TRUE(Logged("the room bg05 is not there"));
}

}  // namespace
}  // namespace content_test
