/*
 * Checks how the garden room bg16 shows its car: which of its parts are active and which picture
 * it has under a given stage number. Each test puts the room up through Room and looks up the
 * car's parts by name. The manager object and the room registrations from the constructor have to
 * be there first.
 */
#include <gtest/gtest.h>

#include "content/content.hpp"
#include "content/rooms/bg16.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"
#include "foundation/app_manager.hpp"
#include "foundation/startup.hpp"
#include "foundation/support.hpp"

namespace game {
namespace {

using engine::GameObject;

class GardenTest : public testkit::WorldTest {
 protected:
  GardenTest() {
    BuildManagerObject(w());
    RegisterRoomsOutside(w());
  }
  // The stage number is set before Instantiate because the room picks its look while it is being
  // built.
  GameObject* Room(const std::string& name, int stage) {
    AppManager::instance()->iChallengeStgNum(stage);
    return w().Instantiate("Prefabs/BG/" + name);
  }
};

TEST_F(GardenTest, CarLookFollowsTheStageNumber) {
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
    // Takes the room away so that the next stage number is tried on a fresh one.
    w().Destroy(room);
    w().Step();
  }
}

// The prologue calls SetupCar on the room it found; from stage 2 a stage may call either, and
// neither undoes the other.
TEST_F(GardenTest, CarSetUpsAddUp) {
  GameObject* room = Room("bg16", 2);
  auto* script = room->GetComponent<bg16>();
  // The room already has its stage 2 look. This call switches the normal part on and leaves the
  // damaged part and the picture alone.
  script->SetupCar();
  auto* car = script->o_Go_Car.get();
  EXPECT_TRUE(car->Find("Go_CarNormal")->activeSelf());
  EXPECT_TRUE(car->Find("Go_CarDamages")->activeSelf());
  EXPECT_EQ(car->Find("Texture")->GetComponent<engine::Sprite>()->spriteName, "bg16_mini2");
}

}  // namespace
}  // namespace game
