#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/driver.hpp"
#include "app/script.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"

namespace {

// A door with a curtain drawn over its right half, a hidden key and a sign without a collider.
// World units: centred, y up; the screen is 640x1136 from its top left.
engine::GameObject* Add(engine::World& world, const char* name, float x, float y, float w, float h, int depth,
                        bool collider) {
  auto* o = world.CreateObject(name);
  o->localPosition = {x, y, 0};
  auto* widget = o->AddComponent<engine::Widget>();
  widget->width = w;
  widget->height = h;
  widget->depth = depth;
  if (collider) o->AddComponent<engine::BoxCollider>();
  return o;
}

struct Room {
  engine::World world{[] {
    engine::WorldConfig c;
    c.headless = true;
    return c;
  }()};
  Room() {
    Add(world, "Door", 0, 0, 200, 300, 1, true);
    Add(world, "Curtain", 50, 0, 100, 300, 2, true);  // covers the door's centre
    Add(world, "Key", -250, 400, 40, 40, 1, true)->SetActive(false);
    Add(world, "Sign", 200, -400, 100, 50, 1, false);
    world.Step();
  }
  std::vector<nlohmann::json> Play(const std::string& text) {
    app::Script script;
    app::ScriptError error;
    EXPECT_TRUE(app::ParseScript(text, script, error)) << error.message;
    world.events().Clear();
    app::Driver(world).Run(script);
    return world.events().Of("tap");
  }
};

TEST(PlayerTap, GoesToWhatIsTopmostWhereTheFingerLands) {
  struct Case {
    std::string line;
    std::string object;  // the object the tap event names
    bool delivered;
    std::string why;
  };
  const std::vector<Case> cases = {
      {"tap Door", "Curtain", true, ""},          // covered: the cover takes it
      {"tap Curtain", "Curtain", true, ""},
      {"tap Key", "Key", false, "inactive"},       // hidden: nothing takes it
      {"tap Sign", "Sign", false, "no collider"},
      {"tap 250 568", "Door", true, ""},           // left half of the door, clear of the curtain
      {"tap 370 568", "Curtain", true, ""},
      {"tap 20 20", "", false, "nothing there"},
      {"direct-tap Door", "Door", true, ""},       // for tools: straight to the object
  };
  for (const auto& c : cases) {
    Room room;
    auto taps = room.Play(c.line + "\n");
    ASSERT_EQ(taps.size(), 1u) << c.line;
    EXPECT_EQ(taps[0]["object"], c.object) << c.line;
    EXPECT_EQ(taps[0].contains("delivered"), c.delivered) << c.line;
    EXPECT_EQ(taps[0].value("why", ""), c.why) << c.line;
  }
}

TEST(PlayerTap, DoubleTapIsTwoTapsAndADoubleOnWhatTookThem) {
  Room room;
  auto taps = room.Play("doubletap Door\n");
  ASSERT_EQ(taps.size(), 3u);
  for (const auto& t : taps) EXPECT_EQ(t["object"], "Curtain");
  EXPECT_FALSE(taps[1].contains("double"));
  EXPECT_TRUE(taps[2].value("double", false));

  room.world.input().SetEnabled(false);
  taps = room.Play("doubletap Curtain\n");
  ASSERT_EQ(taps.size(), 2u);  // no double without two taps that landed
  EXPECT_EQ(taps[1].value("why", ""), "input off");
}

TEST(PlayerTap, DumpGivesScreenRectanglesAndWhetherATapThereReachesTheWidget) {
  Room room;
  room.Play("dump\n");
  auto screens = room.world.events().Of("screen");
  ASSERT_EQ(screens.size(), 1u);
  std::map<std::string, nlohmann::json> by;
  for (const auto& w : screens[0]["widgets"]) by[w["path"]] = w;
  ASSERT_EQ(by.size(), 3u);  // the hidden key is not drawn
  EXPECT_EQ(by["Door"]["rect"], nlohmann::json({220.0, 418.0, 200.0, 300.0}));
  EXPECT_EQ(by["Curtain"]["rect"], nlohmann::json({320.0, 418.0, 100.0, 300.0}));
  EXPECT_EQ(by["Sign"]["rect"], nlohmann::json({470.0, 943.0, 100.0, 50.0}));
  EXPECT_FALSE(by["Door"]["tapHere"]);  // its centre is under the curtain
  EXPECT_TRUE(by["Curtain"]["tapHere"]);
  EXPECT_FALSE(by["Sign"]["tapHere"]);
}

}  // namespace
