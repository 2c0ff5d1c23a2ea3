#include <algorithm>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/rooms/bg21.hpp"
#include "content/stages/box_swipe.hpp"
#include "content/stages/stage4.hpp"
#include "content_fixture.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/views/view_templates.hpp"
#include "support/finger.hpp"

namespace content_test {
namespace {

using engine::GameObject;
using engine::SwipeDirection;
using game::GlobalData;
using game::ItemKind;
using game::Stage4;
using D = engine::SwipeDirection;

// Stage 4 on the shipped tables and the real rooms, past its start title (conversation "1" up).
class Stage4Test : public ContentTest {
 public:
  Stage4Test() : ContentTest(HOTSPRING_ASSETS_DIR) { game::RegisterContent(world); }

  void SetUp() override {
    LoadScene(Stage4::kStage);
    RunFor(6.0);
    ASSERT_NE(stage(), nullptr);
    EndTalks();
    stage()->bRandomMeet = false;
    world.events().Clear();
  }


  Stage4* stage() const {
    auto* sm = world.FindWithTag("SceneManager");
    return sm ? sm->GetComponent<Stage4>() : nullptr;
  }
  game::BottomViewController* bottom() const { return holder()->goBottomView.get(); }
  game::ItemBarController* bar() const { return stage()->goItemBarController.get(); }

  // Puts the cursor on the room and shows it set up, as navigation does.
  GameObject* Visit(std::vector<std::string> GlobalData::*map, int index) {
    Stage4* s = stage();
    s->SetupFloor(GlobalData::Instance()->*map, index);
    GameObject* room = s->ShowRoom(s->mCurrentFloor.Current());
    s->SetupRoomScene01(room);
    RunFor(1.0);
    return room;
  }
  GameObject* Secret(int index) { return Visit(&GlobalData::Map_FloorSecet, index); }

  std::vector<std::string> Opened() { return Names("conversation", "index"); }
  std::vector<std::string> Notices() { return Names("notice", "index"); }
  int Sounds(const std::string& sound) {
    auto names = Names("sound");
    return static_cast<int>(std::count(names.begin(), names.end(), sound));
  }
  bool Tap(GameObject* object) { return object && world.input().Tap(object); }
  // A finger at the centre of the object's collider, once input is on: whatever is topmost there
  // takes it; true when that was the object. Then the time a room change takes.
  bool PlayerTap(GameObject* object) {
    WaitForInput();
    engine::Vec2 at;
    if (!object || !object->activeInHierarchy() || !test_support::TapPoint(*object, at)) return false;
    const bool reached = test_support::Reaches(world, object);
    world.input().TapAt(at);
    RunFor(1.5);
    return reached;
  }
  // The room shown, by its tag; a part of it by path; the navigation bar's arrows.
  std::string Shown() const {
    GameObject* room = ShownRoom();
    return room ? room->tag : std::string();
  }
  GameObject* Part(const std::string& path) const {
    GameObject* room = ShownRoom();
    return room ? room->Find(path) : nullptr;
  }
  GameObject* Arrow(const std::string& name) const { return holder()->goNavigation->Find(name); }
  // The open conversation read by taps on the window's next button to its end.
  void ReadToTheEnd() {
    for (int i = 0; i < 40 && stage()->conversationOpen(); ++i) {
      RunFor(1.0);
      PlayerTap(holder()->oButtonSkip.get());
    }
  }
  static bool Active(GameObject* room, const std::string& part) {
    GameObject* o = room ? room->Find(part) : nullptr;
    return o && o->activeSelf();
  }

  // ---- the box
  GameObject* Box() const { return world.FindWithTag("KarakuriBox"); }
  GameObject* OpenBox() {
    bottom()->ShowItemView(ItemKind::ItemBox);
    world.Step();
    return Box();
  }
  static std::string AreaPath(std::string_view area) {
    for (const char* path : game::kKarakuriBoxColliders) {
      std::string_view p = path;
      if (p.substr(p.rfind('/') + 1) == area) return path;
    }
    return {};
  }
  bool Swipe(std::string_view area, D direction) {
    GameObject* box = Box();
    GameObject* start = box ? box->Find(AreaPath(area)) : nullptr;
    return start && world.input().Swipe(start, direction);
  }
  engine::Vec3 At(const std::string& part) const {
    GameObject* o = Box() ? Box()->Find(part) : nullptr;
    return o ? o->localPosition : engine::Vec3{1e9f, 1e9f, 1e9f};
  }
  int Overlays() const {
    GameObject* layer = holder()->goConversation.get();
    int n = 0;
    for (GameObject* child : layer->children())
      if (child->name == "Overlay(Clone)") ++n;
    return n;
  }
  // The box's twelve swipes in order, as a player makes them; the gaps between them in seconds.
  void WorkTheBox(int count, const std::vector<double>& gaps) {
    const std::pair<const char*, D> moves[] = {
        {"Collider2", D::Right}, {"Collider3", D::Down},      {"Collider2", D::UpRight}, {"Collider1", D::Down},
        {"Collider5", D::Left},  {"Collider9", D::DownLeft},  {"Collider8", D::Down},    {"Collider9", D::Left},
        {"Collider9", D::Down},  {"Collider9", D::UpRight},   {"Collider8", D::Down},    {"Collider5", D::UpLeft}};
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(Swipe(moves[i].first, moves[i].second)) << i;
      RunFor(gaps[static_cast<size_t>(i) < gaps.size() ? static_cast<size_t>(i) : gaps.size() - 1]);
    }
  }
};

// ---- the step table

struct SwipeCase {
  const char* what;
  int step;
  D direction;
  const char* area;
  const char* part;  // moved, or none: rejected
  float x, y;
};

TEST_F(Stage4Test, EachStepTakesOnlyItsSwipesAndMovesItsPartThere) {
  const std::vector<SwipeCase> cases = {
      {"0 right", 0, D::Right, "Collider2", "Under1/Parts2", 33, 8.5f},
      {"0 upper right", 0, D::UpRight, "Collider2", "Under1/Parts2", 33, 8.5f},
      {"0 lower right", 0, D::DownRight, "Collider2", nullptr, 0, 0},
      {"0 from the next part", 0, D::Right, "Collider1", nullptr, 0, 0},
      {"0 a later step's swipe", 0, D::Left, "Collider5", nullptr, 0, 0},
      {"1 down from part 1", 1, D::Down, "Collider1", "Under1", 0, -22},
      {"1 down from part 2", 1, D::Down, "Collider2", "Under1", 0, -22},
      {"1 down from part 3", 1, D::Down, "Collider3", "Under1", 0, -22},
      {"1 lower left", 1, D::DownLeft, "Collider2", nullptr, 0, 0},
      {"2 upper right", 2, D::UpRight, "Collider2", "Under1/Parts2", 72, 17.5f},
      {"3 down", 3, D::Down, "Collider3", "Under1", 0, -59.5f},
      {"4 upper left", 4, D::UpLeft, "Collider5", "Parts5", -40, 9.5f},
      {"4 lower left", 4, D::DownLeft, "Collider5", nullptr, 0, 0},
      {"5 left", 5, D::Left, "Collider9", "Under2/Parts9", -25, -7},
      {"5 lower left", 5, D::DownLeft, "Collider9", "Under2/Parts9", -25, -7},
      {"5 upper left", 5, D::UpLeft, "Collider9", nullptr, 0, 0},
      {"5 from part 8", 5, D::Left, "Collider8", nullptr, 0, 0},
      {"6 down from part 8", 6, D::Down, "Collider8", "Under2", 0, -30},
      {"6 down from part 9", 6, D::Down, "Collider9", "Under2", 0, -30},
      {"6 down from part 10", 6, D::Down, "Collider10", nullptr, 0, 0},
      {"7 lower left", 7, D::DownLeft, "Collider9", "Under2/Parts9", -52.5f, -13},
      {"8 down", 8, D::Down, "Collider9", "Under2", 0, -72},
      {"9 right moves it back", 9, D::Right, "Collider9", "Under2/Parts9", -25, -7},
      {"9 left", 9, D::Left, "Collider9", nullptr, 0, 0},
      {"10 down", 10, D::Down, "Collider8", "Under2", 0, -107},
      {"11 left", 11, D::Left, "Collider5", "Parts5", -250, 66},
      {"12 nothing more", 12, D::Left, "Collider5", nullptr, 0, 0},
  };
  const std::vector<std::string> parts = {"Under1", "Under1/Parts2", "Parts5", "Under2", "Under2/Parts9"};
  stage()->isBoxTalk = true;
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE(c.what);
    EndTalks();
    ASSERT_NE(OpenBox(), nullptr);
    stage()->iBoxStep = c.step;
    std::vector<engine::Vec3> before;
    for (const auto& p : parts) before.push_back(At(p));
    ASSERT_TRUE(Swipe(c.area, c.direction));
    RunFor(1.1);
    if (!c.part) {
      EXPECT_EQ(stage()->iBoxStep, c.step);
      for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(At(parts[i]).x, before[i].x) << parts[i];
      continue;
    }
    EXPECT_EQ(stage()->iBoxStep, c.step + 1);
    EXPECT_FLOAT_EQ(At(c.part).x, c.x);
    EXPECT_FLOAT_EQ(At(c.part).y, c.y);
  }
}

// A step counts a swipe by the name of the area it started on, so each name a step lists must be
// an area of the box; the table's one more name, "Collider7", is of no part of the box, and no
// swipe comes from it. The blanks that pad a step's list match nothing.
TEST_F(Stage4Test, EveryAreaTheStepsNameIsOneOfTheBox) {
  stage()->isBoxTalk = true;
  ASSERT_NE(OpenBox(), nullptr);
  std::vector<std::string> areas;
  for (auto* collider : Box()->GetComponentsInChildren<engine::BoxCollider>(true))
    areas.push_back(collider->gameObject()->name);
  for (const char* path : game::kKarakuriBoxColliders) {
    std::string name = path;
    EXPECT_NE(std::find(areas.begin(), areas.end(), name.substr(name.rfind('/') + 1)), areas.end()) << path;
  }
  EXPECT_EQ(std::find(areas.begin(), areas.end(), "Collider7"), areas.end());
  for (size_t s = 0; s < game::BoxSteps().size(); ++s) {
    for (std::string_view area : game::BoxSteps()[s].areas) {
      if (area.empty() || area == "Collider7") continue;
      EXPECT_NE(std::find(areas.begin(), areas.end(), area), areas.end()) << "step " << s << " " << area;
    }
    for (auto direction : game::BoxSteps()[s].directions)
      EXPECT_EQ(game::MatchBoxStep(static_cast<int>(s), direction, ""), nullptr) << "step " << s;
  }
}

// A drag in the window starts on whatever is topmost under the finger: every area must be that,
// before the box has moved and after all its moves.
TEST_F(Stage4Test, EachAreaIsWhatADragOnItStartsOn) {
  stage()->isBoxTalk = true;
  ASSERT_NE(OpenBox(), nullptr);
  auto check = [this](const char* when) {
    SCOPED_TRACE(when);
    for (const char* path : game::kKarakuriBoxColliders) {
      GameObject* area = Box()->Find(path);
      ASSERT_NE(area, nullptr) << path;
      engine::Rect r = area->GetComponent<engine::BoxCollider>()->worldRect();
      GameObject* hit = world.input().HitTest({r.x + r.w / 2, r.y + r.h / 2});
      EXPECT_EQ(hit, area) << path << " under " << (hit ? hit->path() : std::string("nothing"));
    }
  };
  check("closed");
  // The first step by a drag from the middle of its area.
  engine::Rect r = Box()->Find("Under1/Parts2/Collider2")->GetComponent<engine::BoxCollider>()->worldRect();
  ASSERT_TRUE(world.input().Swipe(engine::Vec2{r.x + r.w / 2, r.y + r.h / 2}, D::Right));
  EXPECT_EQ(stage()->iBoxStep, 1);
  WorkTheBox(0, {});
  stage()->iBoxStep = 0;
  RunFor(0.6);
  ASSERT_NE(OpenBox(), nullptr);
  WorkTheBox(11, {0.6});
  RunFor(0.6);
  check("all but the last moved");
}

// ---- the whole box

TEST_F(Stage4Test, TwelveSwipesOpenTheBoxOnceAndTheKeyComesOutForIt) {
  bar()->AddItem(ItemKind::ItemBox);
  stage()->isBoxTalk = true;
  ASSERT_NE(OpenBox(), nullptr);
  world.events().Clear();
  WorkTheBox(11, {0.6});
  EXPECT_EQ(Sounds("kakon1"), 11);
  WorkTheBox(0, {});
  ASSERT_TRUE(Swipe("Collider5", D::UpLeft));
  RunFor(0.9);  // the last move takes a second
  EXPECT_EQ(Sounds("kaijyou"), 0);
  RunFor(0.2);
  EXPECT_EQ(Sounds("kaijyou"), 1);
  EXPECT_EQ(Sounds("kakon1"), 11);
  EXPECT_EQ(Opened(), std::vector<std::string>{"11"});
  EXPECT_EQ(Overlays(), 1);
  EXPECT_FLOAT_EQ(At("Parts5").x, -250);

  RunFor(1.0);
  stage()->getKey();
  world.Step();
  EXPECT_TRUE(stage()->isKeyGet);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"11", "12"}));
  EXPECT_EQ(Box(), nullptr);
  EXPECT_EQ(stage()->iBoxStep, 12);  // the box went with its key, not closed
  EXPECT_EQ(Overlays(), 0);
  auto slots = bar()->slots();
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0]->oCurrentItemEnum(), ItemKind::ItemKey);
}

TEST_F(Stage4Test, AQuickTwelfthSwipeStillOpensTheBoxOnlyOnce) {
  stage()->isBoxTalk = true;
  ASSERT_NE(OpenBox(), nullptr);
  world.events().Clear();
  // The eleventh move is still under way when the twelfth swipe comes.
  WorkTheBox(11, {0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.1});
  ASSERT_TRUE(Swipe("Collider5", D::UpLeft));
  EXPECT_EQ(stage()->iBoxStep, 12);
  RunFor(2.0);
  EXPECT_EQ(Sounds("kaijyou"), 1);
  EXPECT_EQ(Sounds("kakon1"), 11);
  EXPECT_EQ(Opened(), std::vector<std::string>{"11"});
  EXPECT_EQ(Overlays(), 1);
  stage()->CallOverlay();
  world.Step();
  EXPECT_EQ(Overlays(), 1);
  stage()->getKey();
  world.Step();
  EXPECT_EQ(Overlays(), 0);
}

// ---- gating and resets

TEST_F(Stage4Test, SwipesCountOnlyAfterTheFirstBoxTalkAndOnlyInOneOpeningOfTheBox) {
  ASSERT_NE(OpenBox(), nullptr);
  ASSERT_TRUE(Swipe("Collider2", D::Right));
  RunFor(0.6);
  EXPECT_EQ(stage()->iBoxStep, 0);
  EXPECT_FLOAT_EQ(At("Under1/Parts2").x, 0);

  // The first box talk: the view closes, "10" opens.
  world.events().Clear();
  stage()->CustomFunc10();
  world.Step();
  EXPECT_TRUE(stage()->isBoxTalk);
  EXPECT_EQ(Box(), nullptr);
  EXPECT_EQ(Opened(), std::vector<std::string>{"10"});
  EndTalks();

  struct Reset {
    const char* what;
    void (*close)(Stage4Test&);
  };
  const std::vector<Reset> resets = {
      {"the close button", [](Stage4Test& t) { t.Tap(t.bottom()->oButtonZoomout.get()); }},
      {"the box opened again over itself", [](Stage4Test& t) { t.OpenBox(); }},
      {"the box made anew", [](Stage4Test& t) { t.bottom()->SetupBox(); }},
      {"the box closed by the table", [](Stage4Test& t) { t.stage()->CustomFunc11(); }},
      {"the first box talk's hook again", [](Stage4Test& t) { t.stage()->CustomFunc10(); }},
  };
  for (const Reset& r : resets) {
    SCOPED_TRACE(r.what);
    ASSERT_NE(OpenBox(), nullptr);
    WorkTheBox(5, {0.6});
    ASSERT_EQ(stage()->iBoxStep, 5);
    r.close(*this);
    RunFor(0.1);
    EXPECT_EQ(stage()->iBoxStep, 0);
    // Opened again, the box starts from its first step.
    if (!Box()) OpenBox();
    ASSERT_TRUE(Swipe("Collider9", D::Left));
    RunFor(0.6);
    EXPECT_EQ(stage()->iBoxStep, 0);
    ASSERT_TRUE(Swipe("Collider2", D::Right));
    RunFor(0.6);
    EXPECT_EQ(stage()->iBoxStep, 1);
  }

  // The key only for an opened box.
  bar()->AddItem(ItemKind::ItemBox);
  world.events().Clear();
  stage()->iBoxStep = 11;
  stage()->getKey();
  world.Step();
  EXPECT_FALSE(stage()->isKeyGet);
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(bar()->slots().front()->oCurrentItemEnum(), ItemKind::ItemBox);
}

// ---- room set-ups

TEST_F(Stage4Test, TheFirstRoomsDoorAnswersByWhatHasHappened) {
  struct Row {
    const char* what;
    bool release, doorTalk;
    const char* sprite;
    std::vector<std::string> firstTap, secondTap;  // conversations and notices, in order
  };
  const std::vector<Row> rows = {
      {"shut", false, false, "bg21_tobira1", {"n46"}, {"n46"}},
      {"ajar, first time", true, false, "bg21_tobira2", {"c6"}, {"n47"}},
      {"ajar, talked before", true, true, "bg21_tobira2", {}, {"n47"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    stage()->isRelease = row.release;
    stage()->isDoorCloseTalk = row.doorTalk;
    GameObject* room = Secret(0);
    auto* script = room->GetComponent<game::bg21>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->oSpriteDoor->spriteName, row.sprite);
    EXPECT_TRUE(Active(room, "Go_Navigation01"));  // the way down, freed man or not
    GameObject* door = script->oSpriteDoor->gameObject();
    for (const auto* expected : {&row.firstTap, &row.secondTap}) {
      world.events().Clear();
      ASSERT_TRUE(Tap(door)) << world.input().WhyNot(door);
      RunFor(0.1);
      std::vector<std::string> seen;
      for (const auto& i : Opened()) seen.push_back("c" + i);
      for (const auto& i : Notices()) seen.push_back("n" + i);
      EXPECT_EQ(seen, *expected);
      EndTalks();
      RunFor(0.5);
    }
  }
}

// The first room's way down to the ground floor, where profile card 3 (bg17) and ED item 3 (bg19)
// wait, must be there by taps at every point of the stage: before the man is freed, after, after
// the door's talk, and once the key is out. From bg18 both rooms are a few taps away.
TEST_F(Stage4Test, TheWayDownFromTheFirstRoomStaysAtEveryPointOfTheStage) {
  struct Point {
    const char* what;
    bool release, doorTalk, key;
    bool talkAtTheDoor;  // the door tapped and its talk read before going down
  };
  const Point points[] = {
      {"the man still bound", false, false, false, false},
      {"the man freed", true, false, false, false},
      {"the man freed, the door's talk just read", true, false, false, true},
      {"the door talked about", true, true, false, false},
      {"the key out of the box", true, true, true, false},
  };
  for (const Point& p : points) {
    SCOPED_TRACE(p.what);
    Stage4* s = stage();
    s->isRelease = p.release;
    s->isDoorCloseTalk = p.doorTalk;
    s->isKeyGet = p.key;
    GameObject* room = Secret(0);
    if (p.talkAtTheDoor) {
      ASSERT_TRUE(PlayerTap(room->GetComponent<game::bg21>()->oSpriteDoor->gameObject()));
      RunFor(0.1);
      ASSERT_EQ(Opened().back(), "6");
      ReadToTheEnd();
    }
    ASSERT_TRUE(PlayerTap(room->Find("Go_Navigation01/oButtonGoAhead"))) << "no way down";
    EXPECT_EQ(Shown(), "bg18");
    ASSERT_TRUE(PlayerTap(Arrow("Sprite_Right")));
    EXPECT_EQ(Shown(), "bg19");
    for (const char* step : {"Sprite_Left", "Sprite_Left", "Sprite_Left"}) ASSERT_TRUE(PlayerTap(Arrow(step)));
    ASSERT_EQ(Shown(), "bg14");
    ASSERT_TRUE(PlayerTap(Part("Go_Navigation/Button_Go_Floor2")));
    ASSERT_EQ(Shown(), "bg03");
    ASSERT_TRUE(PlayerTap(Part("Go_Navigation/oButtonGo")));
    ASSERT_TRUE(PlayerTap(Arrow("Sprite_Left")));
    EXPECT_EQ(Shown(), "bg17");
    EndTalks();
  }
}

TEST_F(Stage4Test, TheOtherRoomsAreSetUpFromTheFlags) {
  Stage4* s = stage();
  s->isBG23Gone = true;
  // bg22: the board by the door talk, gone once the box is taken.
  GameObject* room = Secret(1);
  EXPECT_TRUE(Active(room, "goYukaita"));
  world.events().Clear();
  Tap(room->Find("goYukaita"));
  RunFor(1.0);
  EXPECT_EQ(Sounds("gishi"), 0);
  s->isDoorCloseTalk = true;
  room = Secret(1);
  world.events().Clear();
  Tap(room->Find("goYukaita"));
  RunFor(1.0);
  EXPECT_EQ(Sounds("gishi"), 1);
  EndTalks();
  s->isBoxGet = true;
  room = Secret(1);
  EXPECT_FALSE(Active(room, "goYukaita"));
  EXPECT_TRUE(Active(room, "goYukaitaTrigger"));

  // bg24: "3" the first time; the man until he is freed; the way on with the key.
  world.events().Clear();
  room = Secret(3);
  EXPECT_EQ(Opened(), std::vector<std::string>{"3"});
  EXPECT_FALSE(Active(room, "Go_Navigation"));
  EXPECT_FALSE(Active(room, "Go_Navigation01"));
  EXPECT_TRUE(s->goPerson);
  EndTalks();
  EXPECT_TRUE(Active(room, "Go_Navigation"));
  world.events().Clear();
  Secret(2);
  EXPECT_FALSE(s->goPerson);
  room = Secret(3);
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(s->goPerson);
  s->isKeyGet = true;
  s->isRelease = true;
  Secret(2);
  room = Secret(3);
  EXPECT_FALSE(s->goPerson);
  EXPECT_TRUE(Active(room, "Go_Navigation01"));

  // bg14: the rope until it is taken.
  room = Visit(&GlobalData::Map_Ground, 1);
  ASSERT_TRUE(s->goItemRope);
  world.events().Clear();
  ASSERT_TRUE(Tap(s->goItemRope.get()));
  world.Step();
  EXPECT_EQ(Opened(), std::vector<std::string>{"4"});
  EXPECT_TRUE(s->isRopeGot);
  EXPECT_FALSE(s->goItemRope);
  EXPECT_EQ(bar()->slots().back()->oCurrentItemEnum(), ItemKind::ItemRope);
  EndTalks();
  Visit(&GlobalData::Map_Ground, 2);
  Visit(&GlobalData::Map_Ground, 1);
  EXPECT_FALSE(s->goItemRope);
}

TEST_F(Stage4Test, TheBoundManTakesOnlyTheRope) {
  Stage4* s = stage();
  s->isBG24Gone = true;
  Secret(3);
  ASSERT_TRUE(s->goPerson);
  world.events().Clear();
  ASSERT_TRUE(Tap(s->goPerson.get()));
  world.Step();
  EXPECT_EQ(Opened(), std::vector<std::string>{"20"});
  EXPECT_FALSE(s->isRelease);
  EndTalks();

  bar()->AddItem(ItemKind::ItemRope);
  ASSERT_TRUE(Tap(bar()->slots().front()->gameObject()));
  ASSERT_EQ(bar()->GetCurrentSeleted(), ItemKind::ItemRope);
  world.events().Clear();
  ASSERT_TRUE(Tap(s->goPerson.get()));
  world.Step();
  EXPECT_EQ(Opened(), std::vector<std::string>{"5"});
  EXPECT_TRUE(s->isRelease);
  EXPECT_TRUE(bar()->slots().empty());
  // He fades out over half a second and goes a little after.
  engine::Ref<GameObject> person = s->goPerson;
  s->CustomFunc05();
  EXPECT_FALSE(s->goPerson);
  RunFor(0.5);
  ASSERT_TRUE(person);
  RunFor(0.2);
  EXPECT_FALSE(person);
}

TEST_F(Stage4Test, Bg18sWayAheadShowsBg22WithoutItsSetUpOrAGaugeStep) {
  Stage4* s = stage();
  s->isDoorCloseTalk = true;  // a set-up would make the board tappable
  GameObject* room = Visit(&GlobalData::Map_Ground, 3);
  world.events().Clear();
  float before = holder()->mProgressBar->CurrentProgressBarValue();
  ASSERT_TRUE(Tap(room->Find("Go_Ahead/oButtonGoAhead")));
  RunFor(1.0);
  EXPECT_EQ(s->mCurrentFloor.Current(), "bg22");
  EXPECT_EQ(Names("room"), std::vector<std::string>{"bg22"});
  EXPECT_FLOAT_EQ(holder()->mProgressBar->CurrentProgressBarValue(), before);
  world.events().Clear();
  Tap(world.Find("UI Root/Background/bg22(Clone)/goYukaita"));
  RunFor(1.0);
  EXPECT_EQ(Sounds("gishi"), 0);
}

TEST_F(Stage4Test, HooksOnRoomsNotSetUpYetOnlyLog) {
  Stage4* s = stage();
  s->isDoorCloseTalk = true;
  world.events().Clear();
  s->CustomFunc07();
  s->CustomFunc08();
  s->CustomFunc12();
  s->CustomFunc13();
  RunFor(1.0);
  EXPECT_TRUE(Logged("bg21's script"));
  EXPECT_TRUE(Logged("bg25's script"));
  EXPECT_EQ(Opened(), std::vector<std::string>{"15"});
}

}  // namespace
}  // namespace content_test
