#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/rooms/bg25.hpp"
#include "content/stages/stage7.hpp"
#include "content_fixture.hpp"
#include "engine/audio.hpp"
#include "engine/prefs.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "foundation/csv.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/bars/item_controller.hpp"
#include "stage/stage_ui.hpp"

namespace content_test {
namespace {

using engine::GameObject;
using game::GlobalData;
using game::ItemKind;
using game::Stage7;

// Stage 7 on the shipped tables and the real rooms, past its start title and its first talk.
class Stage7Test : public ContentTest {
 public:
  Stage7Test() : ContentTest(HOTSPRING_ASSETS_DIR) { game::RegisterContent(world); }

  void SetUp() override { Start(); }

  void Start() {
    LoadScene(Stage7::kStage);
    RunFor(6.0);
    ASSERT_NE(stage(), nullptr);
    EndTalks();
    stage()->bRandomMeet = false;
    world.events().Clear();
  }

  // The route's conditions from earlier plays.
  void Progress(bool normalEnd, bool allItems) {
    auto* pp = game::PPManager::instance();
    if (allItems)
      for (int n = 0; n < 7; ++n) pp->SaveEDItemGet(n);
    if (normalEnd) pp->SetInt("Normal_End", 1, 1);
  }

  Stage7* stage() const {
    auto* sm = world.FindWithTag("SceneManager");
    return sm ? sm->GetComponent<Stage7>() : nullptr;
  }
  game::ItemBarController* bar() const { return stage()->goItemBarController.get(); }
  int Items(ItemKind kind) const {
    int n = 0;
    for (auto* slot : bar()->slots()) n += slot->oCurrentItemEnum() == kind;
    return n;
  }
  // Selects the item's slot, as a tap on it does.
  void Select(ItemKind kind) {
    if (bar()->GetCurrentSeleted() == kind) return;
    for (auto* slot : bar()->slots())
      if (slot->oCurrentItemEnum() == kind) world.input().Tap(slot->gameObject());
    world.Step();
    ASSERT_EQ(bar()->GetCurrentSeleted(), kind);
  }

  GameObject* Secret(int index) {
    Stage7* s = stage();
    s->SetupFloor(GlobalData::Instance()->Map_FloorSecet, index);
    GameObject* room = s->ShowRoom(s->mCurrentFloor.Current());
    s->SetupRoomScene01(room);
    RunFor(1.0);
    return room;
  }
  GameObject* Bg23() { return Secret(2); }
  GameObject* Bg24() { return Secret(3); }
  GameObject* Bg25() { return Secret(4); }
  GameObject* Bg26() { return Secret(5); }
  GameObject* Bg28() { return Secret(7); }

  std::vector<std::string> Opened() { return Names("conversation", "index"); }
  std::string Table() {
    auto list = Names("conversation", "table");
    return list.empty() ? "" : list.back();
  }
  int Heard(const std::string& name) {
    auto names = Names("sound");
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
  bool Tap(GameObject* object) { return object && world.input().Tap(object); }
  bool Input() const { return stage()->goCamera && stage()->goCamera->enabled(); }
  static bool Active(GameObject* o) { return o && o->activeInHierarchy(); }
  static bool ArrowsOn(GameObject* room) {
    return room && room->Find("Go_Navigation")->activeSelf() && room->Find("Go_Navigation01")->activeSelf();
  }

  // Door talk, then the book through the door's fade-in (path B), as the table runs it.
  void TakeBookByTheDoor() {
    Bg25();
    ASSERT_TRUE(Tap(stage()->c25->goDoorTrigger.get()));
    EndTalks();
    ASSERT_TRUE(Active(stage()->c25->goKitan.get()));
    RunFor(1.0);
    ASSERT_TRUE(Tap(stage()->c25->goKitan.get()));
  }
  // Straight onto the true-end route through the book of a revisit (path A).
  void EnterRoute() {
    Progress(true, true);
    Stage7* s = stage();
    s->isBg25Talk = true;
    Bg25();
    ASSERT_TRUE(Tap(s->c25->goKitan.get()));
    EndTalks();
    ASSERT_TRUE(s->isTrueEndRoute);
  }
};

// ---- rooms

TEST_F(Stage7Test, WalkingTheRoomsCostsTheGaugeNothing) {
  float before = holder()->mProgressBar->CurrentProgressBarValue();
  for (int i = 0; i < 8; ++i) Secret(i);
  for (int i = 0; i < 3; ++i) stage()->ButtonNavigationClicked(game::NavigationDirection::Right);
  RunFor(1.0);
  EXPECT_FLOAT_EQ(holder()->mProgressBar->CurrentProgressBarValue(), before);
}

TEST_F(Stage7Test, DeadPersonOpensTwoThenThirtyAndStopsTheArrowsOnlyOnTheFirstVisit) {
  Stage7* s = stage();
  GameObject* room = Bg24();
  GameObject* person = s->goDeadPerson.get();
  ASSERT_NE(person, nullptr);
  EXPECT_EQ(person->parent(), room);
  EXPECT_FALSE(room->Find("Go_Navigation")->activeSelf());
  EXPECT_FALSE(room->Find("Go_Navigation01")->activeSelf());
  ASSERT_TRUE(Tap(s->goDeadPerson.get()));
  EndTalks();
  EXPECT_TRUE(ArrowsOn(room));  // the end of "2"
  ASSERT_TRUE(Tap(s->goDeadPerson.get()));
  EndTalks();
  room = Bg24();
  EXPECT_TRUE(ArrowsOn(room));
  ASSERT_TRUE(Tap(s->goDeadPerson.get()));
  EndTalks();
  EXPECT_EQ(Opened(), (std::vector<std::string>{"2", "30", "30"}));
  EXPECT_TRUE(s->isBG24Gone);
}

TEST_F(Stage7Test, Bg25BeforeTheDoorTalkShowsTheArrowAndItsAreaOpensThreeEveryTime) {
  Stage7* s = stage();
  Bg25();
  EXPECT_TRUE(s->goArrow);
  EXPECT_FALSE(s->goDoorBg25);
  ASSERT_TRUE(Tap(s->c25->goDoorTrigger.get()));
  RunFor(1.5);
  s->OnButtonSkipClicked();
  RunFor(1.5);
  // The end of "3" brings the door in with a fade.
  ASSERT_TRUE(s->goDoorBg25);
  EndTalks();
  EXPECT_TRUE(s->isBg25Talk);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"3"}));

  world.events().Clear();
  Bg25();
  GameObject* door = s->goDoorBg25.get();
  ASSERT_NE(door, nullptr);
  EXPECT_FALSE(s->goArrow);
  EXPECT_FLOAT_EQ(game::ui::Alpha(door), 1.0f);  // there at once
  ASSERT_TRUE(Tap(door));
  EXPECT_EQ(Opened(), (std::vector<std::string>{"4"}));
  EXPECT_EQ(s->index, "4");
}

// A play of its own for each case: the conditions come from earlier plays.
struct BookCase {
  bool normalEnd, allItems, doorTalk, offered;
};

class Stage7BookTest : public Stage7Test, public ::testing::WithParamInterface<BookCase> {
 public:
  void SetUp() override {
    Progress(GetParam().normalEnd, GetParam().allItems);
    Start();
  }
};

TEST_P(Stage7BookTest, TheBookIsOfferedOnlyWithTheNormalEndAllItemsAndTheDoorTalk) {
  stage()->isBg25Talk = GetParam().doorTalk;
  Bg25();
  EXPECT_EQ(Active(stage()->c25->goKitan.get()), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Conditions, Stage7BookTest,
                         ::testing::Values(BookCase{true, true, true, true}, BookCase{false, true, true, false},
                                           BookCase{true, false, true, false}, BookCase{true, true, false, false},
                                           BookCase{false, false, false, false}));

TEST_F(Stage7Test, PathAEntersTheRouteAndSwapsTheTable) {
  EnterRoute();
  Stage7* s = stage();
  EXPECT_EQ(Items(ItemKind::ItemBook), 1);
  auto opened = Opened();
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.front(), "1");
  EXPECT_EQ(Names("conversation", "table").front(), "trueend");
  EXPECT_EQ(s->conversations().Find("13") != nullptr, true);
  // The end of "1" has rebuilt bg25 for the route.
  EXPECT_TRUE(s->goStage7_Masumi);
  EXPECT_TRUE(s->goStage7_Uwabami);
}

// The book taken through the door's fade-in and bg25 left before "1" ends: it is not offered
// again, so there is one book and "1" of "trueend" is opened once.
TEST_F(Stage7Test, PathBTakesTheBookOnce) {
  Progress(true, true);
  TakeBookByTheDoor();
  Stage7* s = stage();
  EXPECT_TRUE(s->isBookTaken);
  EXPECT_FALSE(s->isTrueEndRoute);
  s->OnButtonSkipClicked();  // leaves before the end of "1" could run its hook
  RunFor(0.1);
  s->isTrueEndRoute = false;
  Bg24();
  Bg25();
  EXPECT_FALSE(Active(s->c25->goKitan.get()));
  Tap(s->c25->goKitan.get());
  RunFor(1.0);
  EXPECT_EQ(Items(ItemKind::ItemBook), 1);
  auto opened = Opened();
  EXPECT_EQ(std::count(opened.begin(), opened.end(), "1"), 1);
}

// The door's first talk, then the book in the same visit: the door area still takes taps, but
// the table is "trueend" now, which has no door talk; a tap there opens nothing.
TEST_F(Stage7Test, TheDoorOpensNothingOnceTheBookHasTakenTheTableOver) {
  Progress(true, true);
  TakeBookByTheDoor();
  EndTalks();
  Stage7* s = stage();
  ASSERT_TRUE(s->isBookTaken);
  world.events().Clear();
  Tap(s->c25->goDoorTrigger.get());
  RunFor(1.0);
  EXPECT_EQ(Opened(), std::vector<std::string>{});
  EXPECT_FALSE(world.log().Contains("has no conversation"));
}

TEST_F(Stage7Test, EveryVisitOfBg25OnTheRouteRebuildsItAndKeepsTheDangerMusic) {
  EnterRoute();
  Stage7* s = stage();
  Bg24();
  EXPECT_FALSE(s->goStage7_Masumi);
  EXPECT_FALSE(s->goStage7_Uwabami);
  world.events().Clear();
  GameObject* room = Bg25();
  ASSERT_TRUE(s->goStage7_Masumi);
  EXPECT_EQ(s->goStage7_Masumi->parent(), room);
  GameObject* rope = s->goStage7_Masumi->Find("Nawa");
  ASSERT_NE(rope, nullptr);
  EXPECT_TRUE(rope->activeSelf());
  EXPECT_EQ(rope->GetComponent<engine::Sprite>()->spriteName, "bg25_nawa2");
  ASSERT_TRUE(s->goStage7_Uwabami);
  EXPECT_TRUE(Active(s->c25->oButtonGoBackTE.get()));
  EXPECT_FALSE(Active(s->c25->oButtonGoBack.get()));
  EXPECT_TRUE(world.audio().IsPlaying("bgm_danger"));
  EXPECT_EQ(Names("music").size(), 0u);  // already playing: not started again

  // The serpent with the piece before the monster of bg26 has gone: "16".
  bar()->AddItem(ItemKind::ItemMirrorPiece);
  RunFor(0.5);
  Select(ItemKind::ItemMirrorPiece);
  ASSERT_TRUE(Tap(s->goStage7_Uwabami.get()));
  EndTalks();
  s->isObokoDisApper = true;
  Bg25();
  Select(ItemKind::ItemMirrorPiece);
  ASSERT_TRUE(Tap(s->goStage7_Uwabami.get()));
  EXPECT_EQ(Opened(), (std::vector<std::string>{"16", "12"}));
  EXPECT_EQ(Items(ItemKind::ItemMirrorPiece), 0);
}

TEST_F(Stage7Test, TheItemsPassFromTheMirrorToTheStomachToTheMonster) {
  EnterRoute();
  Stage7* s = stage();
  world.events().Clear();
  // Outside the first talk with the monster neither the piece nor the stomach is there.
  Bg23();
  EXPECT_FALSE(s->goMirrorPiece);
  Bg28();
  EXPECT_FALSE(s->goIbukuro);

  Bg26();
  ASSERT_TRUE(s->goObokosamaBg26);
  ASSERT_TRUE(Tap(s->goObokosamaBg26.get()));  // "5"
  EndTalks();
  ASSERT_TRUE(Tap(s->goObokosamaBg26.get()));  // no leg: nothing
  RunFor(1.0);

  Bg23();
  ASSERT_TRUE(Tap(s->goMirrorPiece.get()));  // "17"
  EndTalks();
  EXPECT_EQ(Items(ItemKind::ItemMirrorPiece), 1);
  Bg23();
  EXPECT_FALSE(s->goMirrorPiece);

  GameObject* room = Bg28();
  ASSERT_TRUE(s->goIbukuro);
  EXPECT_EQ(s->goIbukuro->parent(), room);
  ASSERT_TRUE(Tap(s->goIbukuro.get()));  // "6": nothing selected
  EndTalks();
  Select(ItemKind::ItemMirrorPiece);
  ASSERT_TRUE(Tap(s->goIbukuro.get()));  // "7", its rows open the stomach and give the leg ("9")
  EndTalks();
  EXPECT_EQ(Items(ItemKind::ItemMirrorPiece), 1);  // the piece stays
  EXPECT_EQ(Items(ItemKind::ItemLeg), 1);
  EXPECT_TRUE(s->isGetLeg);
  Tap(s->goIbukuro.get());  // used: nothing
  RunFor(1.0);

  Bg28();
  GameObject* stomach = s->goIbukuro.get();
  EXPECT_FALSE(stomach->Find("Sprite1")->activeSelf());
  EXPECT_TRUE(stomach->Find("Sprite2")->activeSelf());
  EXPECT_FALSE(stomach->Find("Sprite2/Leg")->activeSelf());

  Bg26();
  Select(ItemKind::ItemLeg);
  ASSERT_TRUE(Tap(s->goObokosamaBg26.get()));  // "11"
  EndTalks();
  RunFor(3.0);
  EXPECT_EQ(Items(ItemKind::ItemLeg), 0);
  EXPECT_TRUE(s->isObokoDisApper);
  Bg26();
  EXPECT_FALSE(s->goObokosamaBg26);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"5", "17", "6", "7", "9", "11", "19"}));
}

// ---- the timed hooks

TEST_F(Stage7Test, CustomFunc20WhitensForTwoSecondsAndThenOpensThirteen) {
  EnterRoute();
  Stage7* s = stage();
  world.events().Clear();
  s->CustomFunc20();
  GameObject* white = s->mTextureFadeOut.get();
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->parent(), holder()->goMiddleObj.get());
  EXPECT_EQ(Heard("hamaya"), 1);
  RunFor(1.85);
  EXPECT_TRUE(Opened().empty());
  RunFor(0.1);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"13"}));
  // A second call while the white is up does nothing.
  world.events().Clear();
  s->CustomFunc20();
  RunFor(3.0);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(Stage7Test, CustomFunc21LocksInputForThreeSecondsThenOpensFourteenWithOrWithoutAFade) {
  for (bool withFade : {true, false}) {
    EnterRoute();
    Stage7* s = stage();
    if (withFade) s->DelKuchiyose();
    RunFor(1.0);
    world.events().Clear();
    s->CustomFunc21();
    EXPECT_FALSE(Input());
    EXPECT_FALSE(s->goStage7_Uwabami);
    EXPECT_FALSE(holder()->goItemBar->activeSelf());
    RunFor(2.9);
    EXPECT_FALSE(Input());
    EXPECT_TRUE(Opened().empty());
    RunFor(0.2);
    EXPECT_FALSE(s->mTextureFadeOut);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"14"})) << withFade;
    EndTalks();
    world.prefs().DeleteAll();
    Start();
  }
}

TEST_F(Stage7Test, DelMikoGivesInputBackEvenWhenItsPictureGoesFirst) {
  EnterRoute();
  Stage7* s = stage();
  s->SetupMiko();
  RunFor(2.5);
  GameObject* miko = s->goStage7_Miko.get();
  ASSERT_NE(miko, nullptr);
  s->DelMiko();
  EXPECT_FALSE(Input());
  world.Destroy(miko);  // another hook takes it away meanwhile
  RunFor(2.5);
  EXPECT_TRUE(Input());
  EXPECT_FALSE(s->goStage7_Miko);
}

TEST_F(Stage7Test, CustomFunc24TogglesTheDarkScreenAndTheEndOfATalkTakesItAway) {
  EnterRoute();
  Stage7* s = stage();
  world.events().Clear();
  s->CustomFunc24();
  RunFor(1.9);
  EXPECT_FALSE(s->mTextureFadeOut2);
  RunFor(0.2);
  ASSERT_TRUE(s->mTextureFadeOut2);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"18"}));
  s->CustomFunc24();
  EXPECT_FALSE(s->mTextureFadeOut2);
  s->CustomFunc24();
  RunFor(2.1);
  ASSERT_TRUE(s->mTextureFadeOut2);
  EndTalks();
  EXPECT_FALSE(s->mTextureFadeOut2);
}

// The glitter fades to nothing and stops there; its monster goes 1.2 s after it starts.
TEST_F(Stage7Test, TheGlitterOfTheVanishingMonsterEndsAtZero) {
  EnterRoute();
  Stage7* s = stage();
  s->isBg26Talk = true;
  Bg26();
  engine::Ref<GameObject> monster = s->goObokosamaBg26.get();
  ASSERT_TRUE(monster);
  auto* glitter = monster->Find("KiraKira")->GetComponent<engine::Sprite>();
  engine::Ref<engine::Sprite> glitterRef = glitter;
  s->CustomFunc19();
  EXPECT_TRUE(glitter->gameObject()->activeSelf());
  RunFor(1.05);
  EXPECT_FALSE(s->goObokosamaBg26);  // the field lets go at once
  EXPECT_TRUE(monster);
  RunFor(0.2);
  ASSERT_TRUE(glitterRef);
  EXPECT_LT(glitter->alpha(), 1.0f);
  RunFor(0.7);
  ASSERT_TRUE(monster);
  EXPECT_FLOAT_EQ(glitter->alpha(), 0.0f);  // stopped at zero, not below
  RunFor(0.5);
  EXPECT_FALSE(monster);
  EXPECT_FALSE(glitterRef);  // gone with its monster; the routine stopped with it
}

// A figure placed within the 0.5 s of CustomFunc03's fade is not what that fade takes away.
TEST_F(Stage7Test, DelayedRemovalsTakeTheObjectThatWasMeant) {
  Stage7* s = stage();
  Bg25();
  s->CustomFunc02();
  engine::Ref<GameObject> old = s->goStage7_Masumi.get();
  s->CustomFunc03();
  RunFor(0.2);
  s->CustomFunc02();
  engine::Ref<GameObject> fresh = s->goStage7_Masumi.get();
  ASSERT_NE(fresh.get(), old.get());
  RunFor(0.5);
  EXPECT_FALSE(old);
  EXPECT_TRUE(fresh);
  EXPECT_EQ(s->goStage7_Masumi.get(), fresh.get());
}

// ---- the tables

// A hook that fades the fade texture out must follow a row or hook that made one, in the same
// conversation; CustomFunc20 wants none left, which a white or dark row effect would leave.
TEST(Stage7Tables, FadeOutsFollowAFadeAndNoneIsLeftForCustomFunc20) {
  const std::set<std::string> fadesOut = {"CustomFunc13", "CustomFunc15", "CustomFunc21", "ShowAllLast"};
  const std::set<std::string> makes = {"CustomFunc11", "CustomFunc14", "CustomFunc20", "DelKuchiyose"};
  for (const char* name : {"Stage7", "trueend"}) {
    std::ifstream file(std::string(HOTSPRING_ASSETS_DIR) + "/CsvJP/" + name + ".csv", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), {});
    ASSERT_FALSE(text.empty()) << name;
    auto lines = game::CsvReader::SplitLines(text);
    std::string index;
    bool made = false;
    std::set<std::string> inherits;  // opened by a row whose fade is still up
    for (size_t i = 1; i < lines.size(); ++i) {
      auto cells = game::CsvReader::SplitCells(lines[i]);
      if (cells.empty() || cells[0].empty()) continue;
      ASSERT_EQ(cells.size(), 17u) << name << ":" << i + 1;
      if (cells[0] != index) index = std::string(cells[0]), made = inherits.count(index) > 0;
      std::string next(cells[12]), call(cells[13]), effect(cells[15]);
      for (const auto& hook : {next, call}) {
        if (fadesOut.count(hook)) {
          EXPECT_TRUE(made || effect == "2" || effect == "3") << name << ":" << i + 1 << " " << hook;
        }
        if (hook == "CustomFunc20") {
          EXPECT_FALSE(made) << name << ":" << i + 1;
        }
        if (makes.count(hook)) made = true;
        if (hook == "CustomFunc15" || hook == "DelYumihiki") made = false;
      }
      if (call == "ShowConversationAtIndex" && made) inherits.insert(std::string(cells[14]));
      EXPECT_NE(effect, "3") << name << ":" << i + 1 << ": a white effect is left behind for CustomFunc20";
    }
  }
}


// The hooks that act on bg25 or the stomach, run while another room is shown: each skips what is
// missing with a log line, and the rest of it still happens.
TEST_F(Stage7Test, HooksOnARoomNotShownSkipOnlyThatPart) {
  Stage7* s = stage();
  Bg24();
  ASSERT_FALSE(s->c25);
  for (void (Stage7::*hook)() : {&Stage7::CustomFunc09, &Stage7::CustomFunc10, &Stage7::ShowUwabami,
                                 &Stage7::DelYumihiki, &Stage7::CustomFunc16}) {
    (s->*hook)();
    RunFor(0.5);
  }
  EXPECT_FALSE(s->goStage7_Uwabami);
  EXPECT_FALSE(s->goStage7_Masumi);
  EXPECT_TRUE(s->isTrueEndRoute);  // CustomFunc16's own steps still ran
  EXPECT_TRUE(Logged("bg25 (its room is not shown)"));
  world.events().Clear();
  s->SetupTrueEndCSV();
  s->getItemLeg();
  RunFor(1.5);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"9"}));
  EXPECT_EQ(Items(ItemKind::ItemLeg), 1);
  EXPECT_TRUE(Logged("the stomach"));
  EndTalks();
  EXPECT_TRUE(Input());
}


// The fade textures along the end of the route, as the table "trueend" runs the hooks: which one
// is alive, where, and how it goes.
TEST_F(Stage7Test, TheFadeTexturesAliveAlongTheEndOfTheRoute) {
  EnterRoute();
  Stage7* s = stage();
  GameObject* middle = holder()->goMiddleObj.get();
  auto fade = [&] { return s->mTextureFadeOut.get(); };
  ASSERT_EQ(fade(), nullptr);

  s->CustomFunc14();  // the flash: a white over the middle layer, in over 1 s
  engine::Ref<GameObject> white = fade();
  ASSERT_TRUE(white);
  EXPECT_EQ(white->parent(), middle);
  RunFor(1.1);
  EXPECT_FLOAT_EQ(game::ui::Alpha(white.get()), 1.0f);
  s->CustomFunc15();  // and out over 1 s, then gone
  RunFor(0.9);
  EXPECT_EQ(fade(), white.get());
  RunFor(0.2);
  EXPECT_EQ(fade(), nullptr);
  EXPECT_FALSE(white);
  EXPECT_TRUE(Input());

  s->CustomFunc20();  // the white of the arrow; "13" opens over it and it stays
  RunFor(2.0);
  white = fade();
  ASSERT_TRUE(white);
  RunFor(1.5);
  EXPECT_TRUE(white);
  s->SetupMiko();
  RunFor(2.5);
  s->DelYumihiki();  // the arrow strikes: the white goes at once
  EXPECT_EQ(fade(), nullptr);
  RunFor(1.5);
  s->DelKuchiyose();  // the dark comes in over 1 s
  engine::Ref<GameObject> dark = fade();
  ASSERT_TRUE(dark);
  EXPECT_EQ(dark->parent(), middle);
  RunFor(1.1);
  EXPECT_FLOAT_EQ(game::ui::Alpha(dark.get()), 1.0f);
  world.events().Clear();
  s->CustomFunc13();  // the dark lifts over 2 s, then "18"
  RunFor(1.9);
  EXPECT_TRUE(dark);
  EXPECT_TRUE(Opened().empty());
  RunFor(0.2);
  EXPECT_FALSE(dark);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"18"}));
  EXPECT_EQ(Heard("seni"), 1);
}

}  // namespace
}  // namespace content_test
