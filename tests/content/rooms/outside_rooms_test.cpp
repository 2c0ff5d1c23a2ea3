#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/rooms/bg08.hpp"
#include "content/rooms/bg09.hpp"
#include "content/rooms/bg10.hpp"
#include "content/rooms/bg15.hpp"
#include "content/rooms/bg16.hpp"
#include "content/rooms/bg17.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"
#include "foundation/types.hpp"
#include "room_fixture.hpp"

namespace game {
namespace {

using engine::GameObject;

// Stands in for the stage on "SceneManager": it only records where the go buttons lead.
class GotoRecorder : public engine::Component {
 public:
  std::vector<std::string> targets;
  void Button_Go_Clicked(std::string target) { targets.push_back(std::move(target)); }
  const engine::MethodTable& Methods() const override {
    static const engine::MethodTable table = [this] {
      engine::MethodTable t(&Component::Methods());
      t.Add("Button_Go_Clicked", &GotoRecorder::Button_Go_Clicked);
      return t;
    }();
    return table;
  }
};

// The rooms outside the second floor, the garden and the hot spring, made with no stage at all,
// as the gallery makes some of them in the title scene.
class OutsideRoomTest : public room_test::RoomTest {
 protected:
  GameObject* Room(const std::string& name, int stage) { return Stray(name, stage); }
  void Leave(GameObject* room) {
    world.Destroy(room);
    world.Step();
  }
};

TEST_F(OutsideRoomTest, CarLookFollowsTheStageNumber) {
  struct Case {
    int stage;
    bool normal, damages;
    const char* sprite;
  };
  const Case cases[] = {
      {0, true, false, "bg16_mini1"}, {1, true, false, "bg16_mini1"}, {2, false, true, "bg16_mini2"},
      {5, false, true, "bg16_mini2"}, {7, false, true, "bg16_mini2"},
  };
  for (const auto& c : cases) {
    GameObject* room = Room("bg16", c.stage);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->tag, "bg16");
    auto* car = room->GetComponent<bg16>()->o_Go_Car.get();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->activeSelf()) << c.stage;
    EXPECT_EQ(car->Find("Go_CarNormal")->activeSelf(), c.normal) << c.stage;
    EXPECT_EQ(car->Find("Go_CarDamages")->activeSelf(), c.damages) << c.stage;
    EXPECT_EQ(car->Find("Texture")->GetComponent<engine::Sprite>()->spriteName, c.sprite) << c.stage;
    Leave(room);
  }
}

// The prologue calls SetupCar on the room it found; from stage 2 a stage may call either, and
// neither undoes the other.
TEST_F(OutsideRoomTest, CarSetUpsAddUp) {
  GameObject* room = Room("bg16", 2);
  auto* script = room->GetComponent<bg16>();
  script->SetupCar();
  auto* car = script->o_Go_Car.get();
  EXPECT_TRUE(car->Find("Go_CarNormal")->activeSelf());
  EXPECT_TRUE(car->Find("Go_CarDamages")->activeSelf());
  EXPECT_EQ(car->Find("Texture")->GetComponent<engine::Sprite>()->spriteName, "bg16_mini2");
}

TEST_F(OutsideRoomTest, HotSpringWayFromStageTwoOn) {
  for (int stage : {0, 1, 2, 3, 7}) {
    GameObject* room = Room("bg09", stage);
    auto* script = room->GetComponent<bg09>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->o_Goto_Onsen->activeSelf(), stage > 1) << stage;
    // Stage 1 opens it itself.
    script->ShowArrorGoToOnsen();
    EXPECT_TRUE(script->o_Goto_Onsen->activeSelf()) << stage;
    Leave(room);
  }
}

TEST_F(OutsideRoomTest, RoofWaysShowAndHideTogether) {
  GameObject* room = Room("bg08", 3);
  auto* script = room->GetComponent<bg08>();
  ASSERT_NE(script, nullptr);
  GameObject* ways[] = {script->go_Navi_GotoRoom.get(), script->go_Navi_Goto1Floor.get()};
  for (auto* way : ways) EXPECT_TRUE(way->activeSelf());
  script->HideArror();
  for (auto* way : ways) EXPECT_FALSE(way->activeSelf());
  script->ShowArror();
  for (auto* way : ways) EXPECT_TRUE(way->activeSelf());
  // They are the room's vertical arrows, which the stage engine finds by these names.
  EXPECT_EQ(room->Find("Go_Navigation"), ways[0]);
  EXPECT_EQ(room->Find("Go_Navigation01"), ways[1]);
}

// Every way out names a go-to target that the stage understands, and a tap sends it.
TEST_F(OutsideRoomTest, WaysOutSendTheirTargets) {
  GameObject* manager = world.CreateObject("SceneManager");
  manager->tag = "SceneManager";
  auto* recorder = manager->AddComponent<GotoRecorder>();
  struct Case {
    const char* room;
    const char* way;
    const char* target;
  };
  const Case cases[] = {
      {"bg08", "Go_Navigation", "Goto_Floor2_Inside"},
      {"bg08", "Go_Navigation01", "Goto_Floor1_FromF2"},
      {"bg09", "Go_Navigation", "Goto_Floor1_FromGarden"},
      {"bg09", "Go_Onsen", "Goto_Onsen"},
  };
  for (const auto& c : cases) {
    GameObject* room = Room(c.room, 2);
    recorder->targets.clear();
    EXPECT_TRUE(world.input().Tap(room->Find(c.way))) << c.room << " " << c.way;
    world.Step();
    ASSERT_EQ(recorder->targets.size(), 1u) << c.room << " " << c.way;
    EXPECT_EQ(recorder->targets[0], c.target);
    EXPECT_TRUE(GotoTargetFromName(recorder->targets[0]).has_value()) << c.target;
    Leave(room);
  }
}

// ED items and profile cards start hidden and are switched only after the normal end.
TEST_F(OutsideRoomTest, CollectiblesWaitForTheNormalEnd) {
  struct Case {
    const char* room;
    const char* object;
  };
  const Case cases[] = {{"bg10", "Kitan"}, {"bg15", "Kitan"}, {"bg17", "Kifuda"}};
  auto setup = [](GameObject* room, bool on) {
    if (auto* s = room->GetComponent<bg10>()) s->SetupKitan(on);
    if (auto* s = room->GetComponent<bg15>()) s->SetupKitan(on);
    if (auto* s = room->GetComponent<bg17>()) s->SetupKifuda(on);
  };
  for (bool normalEnd : {false, true}) {
    if (normalEnd) NormalEnd(true);
    for (const auto& c : cases) {
      GameObject* room = Room(c.room, 6);
      GameObject* collectible = room->Find(c.object);
      ASSERT_NE(collectible, nullptr) << c.room;
      EXPECT_FALSE(collectible->activeSelf()) << c.room;
      setup(room, true);
      EXPECT_EQ(collectible->activeSelf(), normalEnd) << c.room;
      // The stage hands it a tap listener once offered: it must take taps.
      if (normalEnd) {
        EXPECT_EQ(world.input().WhyNot(collectible), "") << c.room;
      }
      setup(room, false);
      EXPECT_FALSE(collectible->activeSelf()) << c.room;
      Leave(room);
    }
  }
}

// With no "SceneManager" holder (the title scene) the rooms still come up whole, and the hot
// spring's way back is hidden; shown anyway, it takes the tap and does nothing.
TEST_F(OutsideRoomTest, RoomsStandWithoutTheGameScene) {
  for (const char* name : {"bg08", "bg09", "bg10", "bg12", "bg13", "bg15", "bg16", "bg17"}) {
    GameObject* room = Room(name, 6);
    ASSERT_NE(room, nullptr) << name;
    EXPECT_EQ(room->tag, name);
    Leave(room);
  }
  GameObject* room = Room("bg10", 6);
  GameObject* back = room->GetComponent<bg10>()->oButtonGoBack.get();
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->activeSelf());
  back->SetActive(true);
  world.log().Clear();
  EXPECT_TRUE(world.input().Tap(back));
  world.Step();
  EXPECT_TRUE(world.log().Contains("bg10: the way back has no stage"));
  EXPECT_TRUE(room->alive());
  EXPECT_TRUE(world.events().Of("sound").empty());
}

// A set-up whose object has gone (a template without it, or destroyed meanwhile) skips that part.
TEST_F(OutsideRoomTest, SetUpsSkipObjectsThatAreGone) {
  NormalEnd(true);
  struct Case {
    const char* room;
    const char* object;
    std::function<void(GameObject*)> setup;
  };
  const Case cases[] = {
      {"bg16", "Go_Car", [](GameObject* r) {
         r->GetComponent<bg16>()->SetupCar();
         r->GetComponent<bg16>()->SetupCarDamages();
       }},
      {"bg08", "Go_Navigation01", [](GameObject* r) {
         r->GetComponent<bg08>()->HideArror();
         r->GetComponent<bg08>()->ShowArror();
       }},
      {"bg09", "Go_Onsen", [](GameObject* r) { r->GetComponent<bg09>()->ShowArrorGoToOnsen(); }},
      {"bg10", "Kitan", [](GameObject* r) { r->GetComponent<bg10>()->SetupKitan(true); }},
      {"bg15", "Kitan", [](GameObject* r) { r->GetComponent<bg15>()->SetupKitan(true); }},
      {"bg17", "Kifuda", [](GameObject* r) { r->GetComponent<bg17>()->SetupKifuda(true); }},
  };
  for (const auto& c : cases) {
    GameObject* room = Room(c.room, 1);
    GameObject* gone = room->Find(c.object);
    ASSERT_NE(gone, nullptr) << c.room;
    world.Destroy(gone);
    c.setup(room);
    world.Step();
    EXPECT_EQ(room->Find(c.object), nullptr) << c.room;
    Leave(room);
  }
}

}  // namespace
}  // namespace game
