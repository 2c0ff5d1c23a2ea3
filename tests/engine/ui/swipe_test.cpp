/*
 * Checks how a drag is turned into one of eight directions and how the resulting swipe reaches its
 * listener. The fixture separates the object a swipe starts on from the object that receives it,
 * so each logged line shows both. Swipes are first sent directly through the world's input, then
 * produced from queued pointer events that later frames handle. Results are read in two places:
 * the messages in the shared log and the last recorded "swipe" or "tap" event.
 */
#include "engine/ui/ui_fixture.hpp"

using namespace engine;

namespace {

// Positive y is up. {45, 100} leans atan(45/100) = 24.2 degrees off up, past the 22.5 degrees
// where equal sectors meet, so it counts as up-right. Each name must also parse back to its
// direction.
TEST(SwipeDirections, EightSectorsAndNames) {
  struct Case {
    Vec2 drag;
    SwipeDirection dir;
    const char* name;
  };
  const Case cases[] = {
      {{0, 100}, SwipeDirection::Up, "up"},          {{70, 70}, SwipeDirection::UpRight, "upright"},
      {{100, 10}, SwipeDirection::Right, "right"},   {{60, -70}, SwipeDirection::DownRight, "downright"},
      {{-5, -100}, SwipeDirection::Down, "down"},    {{-80, -60}, SwipeDirection::DownLeft, "downleft"},
      {{-100, 30}, SwipeDirection::Left, "left"},    {{-50, 60}, SwipeDirection::UpLeft, "upleft"},
      {{38, 100}, SwipeDirection::Up, "up"},  // 20.8 degrees off up: still up
      {{45, 100}, SwipeDirection::UpRight, "upright"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DirectionOf(c.drag), c.dir) << c.drag.x << "," << c.drag.y;
    EXPECT_STREQ(SwipeDirectionName(c.dir), c.name);
    EXPECT_EQ(ParseSwipeDirection(c.name), c.dir);
  }
  // Parsing ignores case and the hyphen, and an unknown word gives no value rather than a default
  // direction.
  EXPECT_EQ(ParseSwipeDirection("Up-Right"), SwipeDirection::UpRight);
  EXPECT_EQ(ParseSwipeDirection("sideways"), std::nullopt);
}

// The box has no collider and its child has one, so a swipe starts on "Collider2" while the
// recognizer, on a third object, passes it to "Box".
class SwipeTest : public UiTest {
 protected:
  GameObject* box = nullptr;
  GameObject* part = nullptr;
  void SetUp() override {
    // The base SetUp must run first: it creates the root that the objects below hang from.
    UiTest::SetUp();
    box = Button("Box", nullptr, {}, 10, 10, 0, /*collider*/ false);
    part = Button("Collider2", box, {200, 0}, 100, 100, 1);
    GameObject* recognizer = world.CreateObject("Gesture", root);
    recognizer->AddComponent<SwipeRecognizer>()->receiver = box;
    world.Step();
  }
  // Drops the clock fields so a test can compare the whole event. At least one swipe must have
  // been recorded, since back() on an empty list is undefined.
  nlohmann::json LastSwipe() {
    auto e = world.events().Of("swipe").back();
    e.erase("frame");
    e.erase("t");
    e.erase("ev");
    return e;
  }
};

TEST_F(SwipeTest, DeliveredToTheReceiverWithTheStartObject) {
  struct Case {
    std::function<bool()> swipe;
    const char* got;
  };
  auto& in = world.input();
  const Case cases[] = {
      {[&] { return in.Swipe(Vec2{210, 10}, SwipeDirection::Left); }, "Box swipe left Collider2"},
      {[&] { return in.Swipe(part, SwipeDirection::UpRight); }, "Box swipe upright Collider2"},
      {[&] { return in.Swipe(Vec2{-500, 0}, SwipeDirection::Down); }, "Box swipe down -"},  // on nothing
      {[&] {
         part->GetComponent<BoxCollider>()->SetEnabled(false);  // hit-tested like a tap
         return in.Swipe(part, SwipeDirection::Up);
       },
       "Box swipe up -"},
  };
  // The rows share one world, so the collider disabled in the last row is still off at the check
  // below, which is why that event names no object yet counts as delivered.
  for (const auto& c : cases) {
    log.clear();
    EXPECT_TRUE(c.swipe());
    EXPECT_EQ(Joined(), c.got);
  }
  EXPECT_EQ(LastSwipe(), (nlohmann::json{{"object", ""}, {"direction", "up"}, {"delivered", true}}));
}

TEST_F(SwipeTest, NoneWhileInputIsOff) {
  world.input().SetEnabled(false);
  EXPECT_FALSE(world.input().Swipe(part, SwipeDirection::Left));
  EXPECT_TRUE(log.empty()) << Joined();
  // The refused swipe still leaves an event; comparing it whole also proves that it has no
  // "delivered" key.
  EXPECT_EQ(LastSwipe(), (nlohmann::json{{"object", "UI Root/Box/Collider2"}, {"direction", "left"}, {"why", "input off"}}));
  world.input().SetEnabled(true);
  EXPECT_TRUE(world.input().Swipe(part, SwipeDirection::Left));
}

TEST_F(SwipeTest, RecognizerWithoutReceiverSendsToItsOwnObject) {
  // With the fixture's recognizer gone, the one added to the part is the only one left, so
  // disabling it later leaves none.
  world.Destroy(world.Find("Gesture"));
  auto* rec = part->AddComponent<SwipeRecognizer>();
  world.input().Swipe(part, SwipeDirection::Down);
  EXPECT_EQ(Joined(), "Collider2 swipe down Collider2");
  rec->SetEnabled(false);
  log.clear();
  EXPECT_FALSE(world.input().Swipe(part, SwipeDirection::Down));
  EXPECT_EQ(LastSwipe()["why"], "no recognizer");
}

// Pointer events from a window: a short press is a tap where it began, a second one soon after
// on the same object is also a double tap, and a long drag is a swipe.
TEST_F(SwipeTest, PointerEventsBecomeTapsAndSwipes) {
  auto& in = world.input();
  // Rows run in order on one world, so framesBefore is the gap since the previous gesture and
  // decides whether two taps pair up. The first row moves only about 5.8 units and stays a tap; 90
  // frames held rules out a tap but not a swipe.
  struct Gesture {
    int framesBefore;
    Vec2 down, up;
    int framesHeld;
    const char* got;
  };
  const Gesture gestures[] = {
      {30, {200, 0}, {205, 3}, 1, "Collider2 click"},
      {3, {200, 0}, {200, 0}, 2, "Collider2 click, Collider2 double"},  // soon after the last
      {3, {200, 0}, {200, 0}, 1, "Collider2 click"},                    // a third is a new first
      {30, {200, 0}, {200, 0}, 1, "Collider2 click"},
      {30, {200, 0}, {200, 0}, 1, "Collider2 click"},                   // too late for a double
      {30, {200, 0}, {200, 200}, 1, "Box swipe up Collider2"},
      {30, {200, 0}, {300, 0}, 90, "Box swipe right Collider2"},
      {30, {200, 0}, {200, 0}, 90, ""},  // held too long for a tap
      {30, {-500, 0}, {-500, 0}, 1, ""},  // on nothing
  };
  for (const auto& g : gestures) {
    // The wait comes before the clear, so the log holds just what this gesture causes.
    world.RunFrames(g.framesBefore);
    log.clear();
    in.QueuePointerDown(g.down);
    world.RunFrames(g.framesHeld);
    in.QueuePointerUp(g.up);
    EXPECT_TRUE(log.empty());  // handled in the next frame's input phase
    world.Step();
    EXPECT_EQ(Joined(), g.got) << g.down.x << " -> " << g.up.x << "," << g.up.y;
  }
  // The last row pressed on empty space: no message, but a tap event with its reason.
  EXPECT_EQ(world.events().Of("tap").back()["why"], "nothing there");
}

}  // namespace
