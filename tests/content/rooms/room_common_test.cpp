/*
 * These tests drive the helpers that the room scripts share: showing collectibles, anchoring to
 * the bottom view, making textures, and wiring navigation and go buttons. The anchoring and
 * navigation tests first run a helper with no game scene, where it may only log, and then call
 * Enter() and repeat it against the test stage. Order matters there, because Warned() reads the
 * whole log and these tests don't clear it.
 */
#include "content/rooms/room_common.hpp"

#include "engine/ui/controls.hpp"
#include "room_fixture.hpp"

namespace room_test {
namespace {

using game::room::SetupCollectible;

TEST_F(RoomTest, CollectiblesChangeOnlyOnceTheNormalEndIsReached) {
  Enter();
  struct Case {
    bool normalEnd, startsActive, on, active;
  };
  // The second row asks for off yet expects the item to stay active, so before the normal end the
  // call must leave the object alone rather than hide it.
  const Case cases[] = {
      {false, false, true, false}, {false, true, false, true},  // before the normal end: as the template has it
      {true, false, true, true},   {true, true, false, false},  {true, true, true, true},
  };
  // The save flag is written before SetupCollectible runs, and each row gets a new object so that
  // no state carries over.
  for (const auto& c : cases) {
    NormalEnd(c.normalEnd);
    GameObject* item = world.CreateObject("goKitan");
    item->SetActive(c.startsActive);
    SetupCollectible(item, c.on);
    EXPECT_EQ(item->activeSelf(), c.active) << c.normalEnd << c.startsActive << c.on;
    world.Destroy(item);
  }
  SetupCollectible(nullptr, true);  // a room without the object
}

TEST_F(RoomTest, AnchoringNeedsTheGameScene) {
  GameObject* early = world.CreateObject("Go_Navigation");
  EXPECT_FALSE(game::room::AnchorToBottomView(early, "test"));
  EXPECT_EQ(early->GetComponent<engine::Anchor>(), nullptr);
  EXPECT_TRUE(Warned());

  Enter();
  GameObject* button = world.CreateObject("Go_Navigation", holder()->goTextureBG->gameObject());
  button->AddComponent<engine::Sprite>();
  // The position is set before anchoring because the anchor has to take its offsets from it. The
  // frames run afterwards would show any drift.
  button->localPosition = {-250, -300, 0};
  ASSERT_TRUE(game::room::AnchorToBottomView(button, "test"));
  world.RunFrames(3);
  // Anchored where it stood: the same place, now kept against the bottom view.
  EXPECT_EQ(button->GetComponent<engine::Anchor>()->target.get(),
            bottom()->gameObject()->GetComponent<engine::Widget>());
  EXPECT_NEAR(button->worldPosition().x, -250, 1e-3);
  EXPECT_NEAR(button->worldPosition().y, -300, 1e-3);
}

TEST_F(RoomTest, RoomTexturesShowTheirPictureAndGoWithTheRoom) {
  Enter();
  GameObject* room = Show("bg03", 1);
  ASSERT_NE(room, nullptr);
  GameObject* texture = game::room::NewTexture(world, {game::room::kTextureTemplate}, room, "bg04_gozen1");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetComponent<engine::Texture>()->texturePath(), "BG/bg04_gozen1");
  // An empty template or a null parent gives nullptr.
  EXPECT_EQ(game::room::NewTexture(world, {}, room, "bg04_gozen1"), nullptr);
  EXPECT_EQ(game::room::NewTexture(world, {game::room::kTextureTemplate}, nullptr, "bg04_gozen1"), nullptr);
  // The Ref turns false once its object is destroyed, so it can be tested after bg04 replaces
  // bg03, where a raw pointer would dangle.
  engine::Ref<GameObject> kept = texture;
  Show("bg04", 1);
  EXPECT_FALSE(kept);
}

// Go-back and go-ahead buttons step the stage's floor cursor with the "view" sound; the stage is
// looked up at the tap, so a button of a room shown without one only logs.
TEST_F(RoomTest, NavigationButtonsStepTheStage) {
  GameObject* stray = world.CreateObject("Button_Back");
  stray->AddComponent<engine::BoxCollider>()->SetSize({50, 50});
  auto* strayScript = stray->AddComponent<game::ExtendedBehavior>();
  game::room::AddNavigation(*strayScript, stray, game::NavigationDirection::Left);
  ASSERT_TRUE(Tap(stray));
  EXPECT_TRUE(Warned());

  Enter();
  struct Case {
    game::NavigationDirection direction;
    const char* call;
    const char* next;  // from bg03, first of the second floor
  };
  // Left from index 0 is expected to reach bg05, so the cursor wraps round instead of stopping at
  // the first room.
  for (const Case& c : {Case{game::NavigationDirection::Right, "Right", "bg04"},
                        Case{game::NavigationDirection::Left, "Left", "bg05"}}) {
    // Without this reset the second case would start from where the first tap left the cursor.
    stage()->mCurrentFloor.CurrentIndex(0);
    GameObject* room = Show("bg03", 1);
    GameObject* button = world.CreateObject("Button_Navigation", room);
    button->AddComponent<engine::BoxCollider>()->SetSize({50, 50});
    game::room::AddNavigation(*room->GetComponent<game::ExtendedBehavior>(), button, c.direction);
    // Counted after Show, so only sounds from the tap make the difference of one.
    int sounds = CountWhere("sound", "name", "view");
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(Calls().back(), c.call);
    EXPECT_EQ(stage()->nowBg(), c.next);
    EXPECT_EQ(CountWhere("sound", "name", "view"), sounds + 1);
  }
}

// Stands in for the stage's go-to handler.
class GoRecorder : public engine::Component {
 public:
  std::vector<std::string> targets;
  void Button_Go_Clicked(std::string target) { targets.push_back(target); }
  const engine::MethodTable& Methods() const override {
    static const engine::MethodTable table = [this] {
      // The qualified call skips virtual dispatch; a plain Methods() would re-enter this function
      // while its static table is still being built.
      engine::MethodTable t(&this->Component::Methods());
      t.Add("Button_Go_Clicked", &GoRecorder::Button_Go_Clicked);
      return t;
    }();
    return table;
  }
};

TEST_F(RoomTest, GoButtonsNameTheirTargetToTheStage) {
  Enter();
  auto* recorder = world.FindWithTag("SceneManager")->AddComponent<GoRecorder>();
  struct Case {
    const char* room;
    int stage;
    const char* button;
    const char* target;
  };
  const Case cases[] = {
      {"bg03", 4, "Go_Navigation/oButtonGo", "Goto_Floor2_Outside"},
      {"bg07", 2, "oButton_GoTo_Garden", "Goto_Garden"},
      {"bg14", 1, "Go_Navigation/Button_Go_Floor2", "Goto_Floor2_Inside"},
  };
  for (const auto& c : cases) {
    GameObject* room = Show(c.room, c.stage);
    GameObject* button = Part(room, c.button);
    button->SetActive(true);
    ASSERT_TRUE(Tap(button)) << c.room;
    // Calling back() on an empty vector is undefined, hence the ASSERT. The list isn't cleared
    // between cases, but the three targets differ, so a leftover one can't pass for the next.
    ASSERT_FALSE(recorder->targets.empty()) << c.room;
    EXPECT_EQ(recorder->targets.back(), c.target) << c.room;
  }
}

}  // namespace
}  // namespace room_test
