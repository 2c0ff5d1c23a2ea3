#include <memory>
#include <optional>

#include "content/rooms/bg21.hpp"
#include "content/rooms/bg22.hpp"
#include "content/rooms/bg23.hpp"
#include "content/rooms/bg25.hpp"
#include "content/rooms/bg26.hpp"
#include "content/rooms/rooms_secret.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/input.hpp"
#include "room_fixture.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/bars/item_controller.hpp"
#include "stage/stage_ui.hpp"

namespace room_test {
namespace {

using game::NavigationDirection;
using game::Stage4Flags;

// Built from this source file's own path, so the secret_assets folder beside it must still be
// there when the tests run.
std::string SecretAssets() { return (std::filesystem::path(__FILE__).parent_path() / "secret_assets").string(); }

// The test stage on the secret floor's test table "Stage4"; it records the ways the rooms ask for.
class SecretStandIn : public game::TestStage {
 public:
  // The number is set first so that the base start already sees 4, also when this class stands in
  // for stage 5. StageBase::Start is named directly, so a Start in TestStage would be passed over.
  void Start() override {
    mCurrentStage = 4;
    StageBase::Start();
  }
};
// The same with the fourth stage's flags, as Stage4 carries them.
class Stage4StandIn : public SecretStandIn, public Stage4Flags {};

// The secret floor's rooms over a stand-in stage: stage 4 carries the flags, stage 5 does not.
class SecretRoomTest : public RoomTest {
 public:
  SecretRoomTest() {
    // Runs after the RoomTest constructor, so this root replaces whatever the base fixture had
    // set.
    world.resources().SetRoot(SecretAssets());
    game::RegisterRoomsSecret(world);
    // The number chosen in EnterStage decides which class is made: 4 gives an object on which
    // flags() finds Stage4Flags, 5 gives one on which it finds nothing.
    game::StageRegistry::Register(4, [](GameObject& o) -> game::StageBase* { return o.AddComponent<Stage4StandIn>(); });
    game::StageRegistry::Register(5, [](GameObject& o) -> game::StageBase* { return o.AddComponent<SecretStandIn>(); });
    for (const char* sound : {"gishi", "katya"}) world.audio().RegisterItem(sound, 0.5);
  }

  // Six seconds of play pass after loading, so a test begins with a settled stage.
  void EnterStage(int number = 4) {
    Load(number);
    RunFor(6.0);
  }
  // Needs a loaded stage, as it goes through the SceneManager object. It is null when the stage
  // carries no flags, which the stage 5 test relies on.
  Stage4Flags* flags() const { return world.FindWithTag("SceneManager")->GetComponent<Stage4Flags>(); }
  std::vector<std::string> Opened() { return Names("conversation", "index"); }
  // The conversations opened after the first `from` ones. With {"14", "16"} recorded, from 1 gives
  // {"16"}; a count beyond the end is cut to the size and gives an empty list.
  std::vector<std::string> Since(size_t from) {
    auto all = Opened();
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
  }
  void changeSkip(const char* sprite) { stage()->changeSkipSprite(sprite); }
  std::vector<std::string> Shown() { return Names("notice", "index"); }
  // Lets an open conversation or notice run to its end, as the player's taps on the next button do.
  void Dismiss() {
    // Ten rounds at most, so a conversation that never closes ends in a failed check instead of a
    // hanging run.
    for (int i = 0; i < 10 && stage()->conversationOpen(); ++i) {
      RunFor(1.0);
      TapNext();
    }
    // This second passes even when nothing was open, so a call always moves the game on; mind that
    // when placing it between timed checks.
    RunFor(1.0);
  }
  // Taps as the player would and lets the answer come up; the notices and conversations it opened.
  std::vector<std::string> TapShows(GameObject* object) {
    // Counting first means only what this tap opened is returned. Notices come before
    // conversations whatever their order in time, and a tap that hits nothing simply gives an
    // empty list.
    size_t notices = Shown().size(), talks = Opened().size();
    Tap(object);
    RunFor(0.6);
    std::vector<std::string> out;
    auto n = Shown(), t = Opened();
    out.insert(out.end(), n.begin() + static_cast<long>(notices), n.end());
    out.insert(out.end(), t.begin() + static_cast<long>(talks), t.end());
    Dismiss();
    return out;
  }
  static bool ArrowShown(GameObject* room, int n) { return Active(Part(room, n == 0 ? "Go_Navigation" : "Go_Navigation01")); }
  // The close-up hangs in the conversation layer and not in the room, which is why it can outlive
  // the room that made it. Null when the layer or the view is not there.
  GameObject* ZoomView() const {
    GameObject* layer = holder()->goConversation.get();
    return layer ? layer->Find("DoorZoomBg25(Clone)") : nullptr;
  }
  // Find gives one object, so a second copy of the view would go unnoticed; this counts them by
  // name.
  int ZoomViews() const {
    int n = 0;
    for (auto* child : holder()->goConversation->children()) n += child->name == "DoorZoomBg25(Clone)";
    return n;
  }
  std::string SkipSprite() const { return bottom()->oButtonSkip->GetComponent<engine::Sprite>()->spriteName; }
  game::ItemBarController* bar() const { return stage()->goItemBarController.get(); }
  // The item kinds in slot order, so a comparison checks both what is held and where.
  std::vector<game::ItemKind> Items() const {
    std::vector<game::ItemKind> out;
    for (auto* slot : bar()->slots()) out.push_back(slot->pCurrentItemEnum);
    return out;
  }
};

using Strings = std::vector<std::string>;

// ---- what each room is at its creation and start, by the stage being played

TEST_F(SecretRoomTest, LooksByStageNumber) {
  EnterStage();
  struct Case {
    int stage;
    const char* door;        // bg21's look
    Strings doorTap;         // what a tap on it shows
    bool board;              // bg22's floorboard there (else the place where it lay takes taps)
    const char* mirror;      // bg23's look
    Strings mirrorTap;
    bool piece;              // bg23's broken part takes taps after that tap
    Strings doorAreaTap;     // bg25's door area
  };
  // Stage 5 is the mixed row: the board is already gone as in 6 and 7, while the door and the
  // mirror keep their stage 4 look, and a tap on the mirror shows nothing.
  const Case cases[] = {
      {4, "bg21_tobira1", {}, true, "bg23_mirror1", {"52"}, true, {"56"}},
      {5, "bg21_tobira1", {}, false, "bg23_mirror1", {}, false, {"56"}},
      {6, "bg21_tobira3", {"48"}, false, "bg23_mirror2", {"53"}, true, {"56"}},
      {7, "bg21_tobira3", {"48"}, false, "bg23_mirror2", {"53"}, true, {}},
  };
  for (const auto& c : cases) {
    GameObject* r21 = Show("bg21", c.stage);
    GameObject* door = Part(r21, "oSpriteDoor");
    EXPECT_EQ(door->GetComponent<engine::Sprite>()->spriteName, c.door) << c.stage;
    EXPECT_EQ(TapShows(door), c.doorTap) << c.stage;

    GameObject* r22 = Show("bg22", c.stage);
    EXPECT_EQ(Active(Part(r22, "goYukaita")), c.board) << c.stage;
    EXPECT_EQ(Active(Part(r22, "goYukaitaTrigger")), !c.board) << c.stage;

    GameObject* r23 = Show("bg23", c.stage);
    GameObject* mirror = Part(r23, "goMirror");
    EXPECT_EQ(mirror->GetComponent<engine::Sprite>()->spriteName, c.mirror) << c.stage;
    EXPECT_EQ(TapShows(mirror), c.mirrorTap) << c.stage;
    // Has to follow the tap on the mirror, since it is that tap which makes the broken part
    // tappable.
    EXPECT_EQ(Active(Part(r23, "goMirrorPieceTrigger")), c.piece) << c.stage;

    GameObject* r25 = Show("bg25", c.stage);
    EXPECT_EQ(TapShows(Part(r25, "goDoorTrigger")), c.doorAreaTap) << c.stage;
  }
}

TEST_F(SecretRoomTest, WaysOfEachRoom) {
  EnterStage();
  struct Case {
    const char* room;
    Strings back, ahead;  // the ways a tap asks the stage for
  };
  // The two ends of the floor differ. bg21's first arrow asks for "Right" and its second button
  // asks for nothing, while bg28 has no second button at all.
  const Case cases[] = {
      {"bg21", {"Right"}, {}},       {"bg22", {"Left"}, {"Right"}}, {"bg23", {"Left"}, {"Right"}},
      {"bg24", {"Left"}, {"Right"}}, {"bg25", {"Left"}, {"Right"}}, {"bg26", {"Left"}, {"Right"}},
      {"bg27", {"Left"}, {"Right"}}, {"bg28", {"Left"}, {}},
  };
  for (const auto& c : cases) {
    GameObject* room = Show(c.room, 4);
    GameObject* back = Part(room, "Go_Navigation/oButtonGoBack");
    ASSERT_NE(back, nullptr) << c.room;
    EXPECT_NE(back->GetComponent<engine::Anchor>(), nullptr) << c.room;
    EXPECT_EQ(Script<game::room::SecretRoom>(room)->mStageBaseController.get(), stage()) << c.room;
    for (auto [button, want] : {std::pair{back, c.back}, std::pair{Part(room, "Go_Navigation01/oButtonGoAhead"), c.ahead}}) {
      if (!button) {
        EXPECT_EQ(std::string(c.room), "bg28");
        continue;
      }
      // Emptied for each button, so the comparison sees the ways of this one tap. The "view" sound
      // is expected even from the bg21 button that asks for no way.
      stage()->calls.clear();
      int views = CountWhere("sound", "name", "view");
      ASSERT_TRUE(Tap(button)) << c.room;
      EXPECT_EQ(stage()->calls, want) << c.room;
      EXPECT_EQ(CountWhere("sound", "name", "view"), views + 1) << c.room;
    }
  }
}

// ---- bg21, the door

TEST_F(SecretRoomTest, Bg21DoorLookChoosesTheNotice) {
  EnterStage();
  // Three looks have a notice of their own; another name, such as "bg21_other", falls through to
  // the callback given to OnDoorClick.
  const std::pair<const char*, Strings> cases[] = {
      {"bg21_tobira1", {"46"}}, {"bg21_tobira2", {"47"}}, {"bg21_tobira3", {"48"}}, {"bg21_other", {"own"}}};
  for (const auto& [look, shows] : cases) {
    GameObject* room = Show("bg21", 4);
    auto* script = Script<game::bg21>(room);
    GameObject* door = Part(room, "oSpriteDoor");
    int own = 0;
    script->OnDoorClick(Counter(own));
    script->OnDoorClick(Counter(own));  // replaces, never joins
    script->SetupSpriteDoor(look);
    script->OnDoorClickBase();
    // One handler is left after two OnDoorClick calls and OnDoorClickBase. If they added up, a
    // single tap would answer several times.
    EXPECT_EQ(engine::UIEventListener::Get(door)->onClick.size(), 1u) << look;
    Strings got = TapShows(door);
    // Puts the callback into the same list as the notices, so one comparison shows that a look
    // leads to a notice or to the callback, but not to both.
    if (own) got.push_back("own");
    EXPECT_EQ(got, shows) << look;
    EXPECT_LE(own, 1);
  }
}

TEST_F(SecretRoomTest, Bg21DoorColliderIsSwitchedOn) {
  EnterStage();
  GameObject* room = Show("bg21", 4);
  auto* script = Script<game::bg21>(room);
  script->bcSpriteDoor->SetEnabled(false);
  // The failed tap comes first, to prove that the later one works because of SetupDoorCollider.
  EXPECT_FALSE(Tap(Part(room, "oSpriteDoor")));
  script->SetupDoorCollider();
  EXPECT_TRUE(Tap(Part(room, "oSpriteDoor")));
}

// ---- bg22, the floorboard and the box

TEST_F(SecretRoomTest, Bg22FloorboardCreaksThenLiftsThenGivesTheBox) {
  EnterStage();
  GameObject* room = Show("bg22", 4);
  auto* script = Script<game::bg22>(room);
  script->OnYukaitaClick();
  script->SetupYukaita(true);
  GameObject* board = Part(room, "goYukaita");
  // Kept to show that the shake moves the board and then puts it back exactly.
  engine::Vec3 rest = board->localPosition;

  ASSERT_TRUE(Tap(board));
  EXPECT_EQ(CountWhere("sound", "name", "gishi"), 1);
  RunFor(0.2);
  EXPECT_NE(board->localPosition.x, rest.x);  // shaking
  EXPECT_TRUE(Opened().empty());
  // Makes 0.55 seconds since the tap: the shake is over, the board is at rest and talk "7" has
  // opened with the arrows hidden.
  RunFor(0.35);
  EXPECT_EQ(Opened(), Strings{"7"});
  EXPECT_EQ(board->localPosition.x, rest.x);
  EXPECT_FALSE(ArrowShown(room, 0));
  EXPECT_FALSE(ArrowShown(room, 1));
  Dismiss();

  // The second tap takes the other branch: no creak, so "gishi" stays at one, and the board gives
  // way to the box at once.
  ASSERT_TRUE(Tap(board));
  EXPECT_EQ(Opened(), (Strings{"7", "8"}));
  EXPECT_FALSE(Active(board));
  GameObject* box = Part(room, "goBox");
  EXPECT_TRUE(Active(box));
  EXPECT_EQ(CountWhere("sound", "name", "gishi"), 1);
  Dismiss();

  // Taking the box does everything together: flag, item, trick box view and talk "9". The trigger
  // where the board lay comes on only now.
  ASSERT_TRUE(Tap(box));
  EXPECT_TRUE(flags()->isBoxGet);
  EXPECT_EQ(Items(), std::vector<game::ItemKind>{game::ItemKind::ItemBox});
  EXPECT_FALSE(Active(box));
  EXPECT_NE(world.FindWithTag("KarakuriBox"), nullptr);  // the trick box's view is up
  EXPECT_EQ(Opened(), (Strings{"7", "8", "9"}));
  EXPECT_TRUE(Active(Part(room, "goYukaitaTrigger")));
}

TEST_F(SecretRoomTest, Bg22FastSecondTapLiftsTheBoardBeforeTheCreakTalk) {
  EnterStage();
  GameObject* room = Show("bg22", 4);
  Script<game::bg22>(room)->OnYukaitaClick();
  GameObject* board = Part(room, "goYukaita");
  Tap(board);
  // Still inside the shake, with talk "7" waiting for its end.
  RunFor(0.1);
  Tap(board);
  RunFor(0.6);
  // The lift opens "8" at once and does not cancel the wait of the first tap, so "7" comes second.
  EXPECT_EQ(Opened(), (Strings{"8", "7"}));
  EXPECT_TRUE(Active(Part(room, "goBox")));
}

TEST_F(SecretRoomTest, Bg22CreakTalkDiesWithTheRoom) {
  EnterStage();
  GameObject* room = Show("bg22", 4);
  Script<game::bg22>(room)->OnYukaitaClick();
  Tap(Part(room, "goYukaita"));
  RunFor(0.2);
  Show("bg23", 4);
  // Well past the 0.55 seconds after which the talk would have opened, had its wait not ended with
  // the room.
  RunFor(1.0);
  EXPECT_TRUE(Opened().empty());
}

// ---- bg25, the door and its close-up

TEST_F(SecretRoomTest, Bg25DoorTapByTheStagesFlags) {
  EnterStage();
  // Fills slot 0, whose depth is read below: it must stand at 200 while the close-up is up.
  bar()->AddItem(game::ItemKind::ItemKey);
  struct Case {
    const char* name;
    bool talkedBefore, turnedBefore;
  };
  const Case cases[] = {
      {"first look", false, false}, {"looked before", true, false}, {"ornament turned", true, true}};
  for (const auto& c : cases) {
    GameObject* room = Show("bg25", 4);
    auto* script = Script<game::bg25>(room);
    script->SetupDoor();
    // The stage lives through the whole loop, so the flags and the skip sprite are set afresh for
    // each case, and before the tap that reads them.
    flags()->isBg25Talk = c.talkedBefore;
    flags()->isBg25ZoomTr = c.turnedBefore;
    changeSkip("tap");
    size_t talks = Opened().size();
    GameObject* door = Part(room, "goSprite_Door");
    ASSERT_TRUE(Tap(door)) << c.name;
    world.Step();
    GameObject* view = ZoomView();
    ASSERT_NE(view, nullptr) << c.name;
    EXPECT_EQ(script->goZoomDoor.get(), view);
    EXPECT_LT(game::ui::Alpha(view), 0.1f) << c.name;
    RunFor(0.6);
    EXPECT_EQ(game::ui::Alpha(view), 1) << c.name;
    EXPECT_EQ(Since(talks), Strings{"14"}) << c.name;
    EXPECT_EQ(bar()->slots()[0]->gameObject()->GetComponent<engine::Widget>()->depth, 200) << c.name;
    // On a first look the skip sprite stays "tap"; only once the talk has been seen does the tap
    // on the door change it to the way back out.
    EXPECT_EQ(SkipSprite() == "play_zoomback", c.talkedBefore) << c.name;
    EXPECT_FALSE(ArrowShown(room, 0)) << c.name;
    EXPECT_FALSE(ArrowShown(room, 1)) << c.name;
    GameObject* ornament = view->Find("Kazari");
    // A turned ornament is shown at -18 degrees with the keyhole in sight and its own collider
    // off, so the state is rebuilt from the flag and not from the last view.
    EXPECT_EQ(ornament->localEulerAngles.z, c.turnedBefore ? -18 : 0) << c.name;
    EXPECT_EQ(Active(view->Find("KeyHole")), c.turnedBefore) << c.name;
    EXPECT_EQ(ornament->GetComponent<engine::BoxCollider>()->enabled(), !c.turnedBefore) << c.name;

    // Again: the same view comes back and fades in once more.
    Dismiss();
    view->SetActive(false);
    ASSERT_TRUE(Tap(door)) << c.name;
    world.Step();
    // Hiding the view and tapping again must reuse it: one view in the layer, starting its fade
    // from near zero.
    EXPECT_EQ(ZoomViews(), 1) << c.name;
    EXPECT_TRUE(Active(view)) << c.name;
    EXPECT_LT(game::ui::Alpha(view), 0.1f) << c.name;
    Dismiss();
    script->DelZoomDoor();
    // The view fades before it is destroyed. Without this wait the next case would find the old
    // one still in the layer.
    RunFor(0.6);
    EXPECT_EQ(ZoomViews(), 0) << c.name;
  }
}

TEST_F(SecretRoomTest, Bg25DoorAfterTheKeyFadesAwayAndTalksTwice) {
  EnterStage();
  GameObject* room = ShowOnly("bg25", 4);
  auto* script = Script<game::bg25>(room);
  script->SetupDoor();
  world.Step();  // its start: the door is up, so the area around it says so
  flags()->isKeyUse = true;
  GameObject* door = Part(room, "goSprite_Door");
  GameObject* area = Part(room, "goDoorTrigger");
  // Taken before the first tap, so that the handlers added by the fades can be counted at the end.
  size_t areaHandlers = engine::UIEventListener::Get(area)->onClick.size();
  ASSERT_TRUE(Tap(door));
  EXPECT_EQ(Opened(), Strings{"18"});
  // Once the key is used a tap no longer brings the close-up; it starts the door's fade and talk
  // "18".
  EXPECT_EQ(ZoomView(), nullptr);
  EXPECT_FALSE(ArrowShown(room, 0));
  // The fade takes about two seconds: at 1.9 the door can still be seen, at 2.1 it is fully
  // transparent and talk "19" follows.
  RunFor(1.9);
  EXPECT_GT(game::ui::Alpha(door), 0);
  EXPECT_EQ(Opened(), Strings{"18"});
  RunFor(0.2);
  EXPECT_EQ(game::ui::Alpha(door), 0);
  EXPECT_EQ(Opened(), (Strings{"18", "19"}));
  Dismiss();

  // The door is still there, see-through: tapping it again opens the same talks, and the area
  // around it keeps one handler for the talk besides its notice.
  Tap(door);
  RunFor(2.1);
  Dismiss();
  EXPECT_EQ(Opened(), (Strings{"18", "19", "18", "19"}));
  // Two fades have run, but just one handler was added. Were each fade to add its own, the tap
  // below would open "18" twice.
  EXPECT_EQ(engine::UIEventListener::Get(area)->onClick.size(), areaHandlers + 1);
  EXPECT_EQ(TapShows(area), (Strings{"55", "18"}));
}

TEST_F(SecretRoomTest, Bg25OrnamentTurnsOnceAfterTheFirstTalk) {
  EnterStage();
  struct Case {
    const char* name;
    bool talked, turned;
    bool turns;
  };
  // A turn needs the first talk done and the ornament not yet turned, so only the middle row
  // turns.
  const Case cases[] = {{"before the first talk", false, false, false},
                        {"after it", true, false, true},
                        {"turned already", true, true, false}};
  for (const auto& c : cases) {
    GameObject* room = Show("bg25", 4);
    auto* script = Script<game::bg25>(room);
    script->SetupDoor();
    // The flags must be set before the tap on the door, as the close-up takes the ornament's angle
    // and the keyhole from them.
    flags()->isBg25Talk = c.talked;
    flags()->isBg25ZoomTr = c.turned;
    // The close-up is up while its talk is on screen: the player turns the ornament then.
    Tap(Part(room, "goSprite_Door"));
    RunFor(1.0);
    // Gives all rows the same starting sprite; the row that turns must set it back to "tap", and
    // the others must leave it alone.
    changeSkip("play_zoomback");
    size_t talks = Opened().size();
    int sounds = CountWhere("sound", "name", "katya");
    GameObject* ornament = ZoomView()->Find("Kazari");
    if (c.turned) ornament->GetComponent<engine::BoxCollider>()->SetEnabled(true);  // as if never turned
    // The view's control calls the room by name; a second tap while it turns binds no second end.
    ASSERT_TRUE(Tap(ornament)) << c.name;
    // The turn is still running at 0.3 seconds, so the next tap falls inside it.
    RunFor(0.3);
    Tap(ornament);
    RunFor(1.0);
    EXPECT_EQ(CountWhere("sound", "name", "katya") - sounds, c.turns ? 2 : 0) << c.name;
    // Talk "16" marks the end of the turn. One entry after two taps shows that the end ran once.
    EXPECT_EQ(Since(talks), c.turns ? Strings{"16"} : Strings{}) << c.name;
    EXPECT_EQ(flags()->isBg25ZoomTr, c.turns || c.turned) << c.name;
    EXPECT_EQ(Active(ZoomView()->Find("KeyHole")), c.turns || c.turned) << c.name;
    // Off after a turn. In the last row the test itself switched the collider on, and a refused
    // tap must leave it so.
    EXPECT_EQ(ornament->GetComponent<engine::BoxCollider>()->enabled(), !c.turns) << c.name;
    EXPECT_NEAR(ornament->localEulerAngles.z, c.turns || c.turned ? -18 : 0, 1e-4) << c.name;
    EXPECT_EQ(SkipSprite(), c.turns ? "tap" : "play_zoomback") << c.name;
    Dismiss();
    script->DelZoomDoor();
    RunFor(0.6);
  }
}

TEST_F(SecretRoomTest, Bg25KeyHoleTakesOnlyTheSelectedKey) {
  EnterStage();
  GameObject* room = Show("bg25", 4);
  Script<game::bg25>(room)->SetupDoor();
  // With both flags set the view opens with the ornament turned and the keyhole ready, without
  // playing the steps before it.
  flags()->isBg25Talk = true;
  flags()->isBg25ZoomTr = true;
  // The rope goes into slot 0 and the key into slot 1; the slot numbers below depend on this
  // order.
  bar()->AddItem(game::ItemKind::ItemRope);
  bar()->AddItem(game::ItemKind::ItemKey);
  Tap(Part(room, "goSprite_Door"));
  RunFor(1.0);
  GameObject* keyHole = ZoomView()->Find("KeyHole");
  // Slot -1 skips the selection. In both rounds the keyhole takes the tap but nothing follows: the
  // list still holds only the "14" from opening the close-up.
  for (int slot : {-1, 0}) {  // nothing selected, then the rope
    if (slot >= 0) Tap(bar()->slots()[static_cast<size_t>(slot)]->gameObject());
    ASSERT_TRUE(Tap(keyHole));
    RunFor(0.5);
    EXPECT_FALSE(flags()->isKeyUse) << slot;
    EXPECT_EQ(Opened(), Strings{"14"}) << slot;
  }
  Tap(bar()->slots()[1]->gameObject());
  ASSERT_EQ(bar()->GetCurrentSeleted(), game::ItemKind::ItemKey);
  ASSERT_TRUE(Tap(keyHole));
  EXPECT_TRUE(flags()->isKeyUse);
  EXPECT_EQ(Opened(), (Strings{"14", "17"}));
  // The key is used up and leaves the bar, while the rope stays.
  EXPECT_EQ(Items(), std::vector<game::ItemKind>{game::ItemKind::ItemRope});
  EXPECT_EQ(SkipSprite(), "tap");
}

TEST_F(SecretRoomTest, Bg25CloseUpGoesOnlyWhenThere) {
  EnterStage();
  GameObject* room = Show("bg25", 4);
  auto* script = Script<game::bg25>(room);
  changeSkip("play_zoomback");
  script->DelZoomDoor();  // no view yet: nothing, the skip sprite as it was
  EXPECT_EQ(SkipSprite(), "play_zoomback");
  changeSkip("tap");

  script->SetupDoor();
  flags()->isBg25Talk = true;
  Tap(Part(room, "goSprite_Door"));
  RunFor(0.6);
  EXPECT_EQ(SkipSprite(), "play_zoomback");
  // The close-up outlives its room: it goes through the script of the room that made it.
  std::shared_ptr<game::bg25> kept = std::static_pointer_cast<game::bg25>(script->shared_from_this());
  Show("bg24", 4);
  RunFor(0.2);
  // A Ref turns empty when its object is destroyed, which the checks below ask about; a plain
  // pointer would be left dangling.
  engine::Ref<GameObject> view = ZoomView();
  ASSERT_TRUE(view);
  kept->DelZoomDoor();
  // The skip sprite changes back at the call itself, while the view needs the fade: still there
  // and half gone after 0.3 seconds, destroyed by 0.6.
  EXPECT_EQ(SkipSprite(), "tap");
  RunFor(0.3);
  ASSERT_TRUE(view);
  EXPECT_LT(game::ui::Alpha(view.get()), 1);
  RunFor(0.3);
  EXPECT_FALSE(view);
  EXPECT_FALSE(kept->goZoomDoor);
  // The view is gone by now, so this call must get through without one.
  kept->DelZoomDoor();
}

TEST_F(SecretRoomTest, Bg25DoorSwitchAndTrueEndWays) {
  EnterStage();
  GameObject* room = Show("bg25", 4);
  auto* script = Script<game::bg25>(room);
  script->OnOffDoor(true);
  EXPECT_TRUE(Active(Part(room, "goSprite_Door")));
  script->OnOffDoor(false);
  EXPECT_FALSE(Active(Part(room, "goSprite_Door")));
  // Start's own notice ("56", no door then), then one per switch.
  EXPECT_EQ(TapShows(Part(room, "goDoorTrigger")), (Strings{"56", "55", "56"}));

  // The same buttons appear for both numbers, but they ask the stage for a way only in 7; in 4 the
  // taps leave the list empty.
  for (int number : {4, 7}) {
    GameObject* r = Show("bg25", number);
    auto* s = Script<game::bg25>(r);
    s->SetupButtonForTrueEnd();
    EXPECT_FALSE(Active(Part(r, "Go_Navigation01")));
    EXPECT_FALSE(Active(Part(r, "Go_Navigation/oButtonGoBack")));
    EXPECT_TRUE(Active(Part(r, "Go_NavigationTE")));
    EXPECT_TRUE(Active(Part(r, "oButtonGoBackTE")));
    EXPECT_NE(Part(r, "oButtonGoBackTE")->GetComponent<engine::Anchor>(), nullptr);
    stage()->calls.clear();
    Tap(Part(r, "oButtonGoBackTE"));
    Tap(Part(r, "Go_NavigationTE/oButtonGoAheadTE"));
    EXPECT_EQ(stage()->calls, number == 7 ? (Strings{"Left", "Right"}) : Strings{}) << number;
    s->HideButtonForTrueEnd();
    EXPECT_FALSE(Active(Part(r, "Go_NavigationTE")));
    EXPECT_FALSE(Active(Part(r, "oButtonGoBackTE")));
  }
}

// ---- collectibles and the wrong stage

TEST_F(SecretRoomTest, CollectiblesWaitForTheNormalEnd) {
  EnterStage();
  // Asking for a collectible with true is not enough: the first round shows it stays hidden until
  // the normal end has been reached.
  for (bool reached : {false, true}) {
    NormalEnd(reached);
    GameObject* r25 = Show("bg25", 6);
    Script<game::bg25>(r25)->SetupKifuda(true);
    Script<game::bg25>(r25)->SetupKitan(true);
    EXPECT_EQ(Active(Part(r25, "goKifuda")), reached);
    EXPECT_EQ(Active(Part(r25, "goKitan")), reached);
    GameObject* r26 = Show("bg26", 5);
    Script<game::bg26>(r26)->SetupKitan(true);
    EXPECT_EQ(Active(Part(r26, "goKitan")), reached);
  }
}

// The rooms made where there is no game scene: every handler only logs.
TEST_F(SecretRoomTest, RoomsWithoutAStageOnlyLog) {
  // Stages 4 and 7 give the rooms different looks, and so different handlers to run without a
  // stage.
  for (int number : {4, 7}) {
    for (const char* name : {"bg21", "bg22", "bg23", "bg24", "bg25", "bg26", "bg27", "bg28"}) {
      GameObject* room = Stray(name, number);
      ASSERT_NE(room, nullptr) << name;
      for (const char* way : {"Go_Navigation/oButtonGoBack", "Go_Navigation01/oButtonGoAhead"})
        if (GameObject* button = Part(room, way)) Tap(button);
      // Not every room has each of these parts, so a missing one is skipped.
      for (GameObject* part : {Part(room, "oSpriteDoor"), Part(room, "goMirror"), Part(room, "goDoorTrigger")})
        if (part) Tap(part);
      // Null for the other rooms, so the block runs for bg22 alone. YukaitaClick is called twice
      // because the first call creaks and the second lifts the board.
      if (auto* s22 = Script<game::bg22>(room)) {
        s22->OnYukaitaClick();
        s22->YukaitaClick();
        s22->YukaitaClick();
        s22->getItemBox();
      }
      if (auto* s25 = Script<game::bg25>(room)) {
        s25->SetupDoor();
        Tap(Part(room, "goSprite_Door"));
        s25->DoorBg25Click();
        s25->KeyHoleClick();
        s25->DelZoomDoor();
      }
      // Longer than the creak's wait, so a talk that was wrongly started would open before the
      // room is destroyed.
      RunFor(0.6);
      world.Destroy(room);
    }
  }
  // The warning proves that the handlers did run; silence alone could also mean that no tap
  // arrived.
  EXPECT_TRUE(Warned());
  EXPECT_EQ(Count("conversation") + Count("notice"), 0);
}

TEST_F(SecretRoomTest, FourthStageHandlersInAnotherStageDoNothing) {
  EnterStage(5);
  ASSERT_EQ(flags(), nullptr);
  // The room is shown as in stage 4, so the board is there to tap although the running stage has
  // no flags.
  GameObject* r22 = Show("bg22", 4);
  auto* s22 = Script<game::bg22>(r22);
  s22->OnYukaitaClick();
  s22->SetupYukaita(true);
  Tap(Part(r22, "goYukaita"));
  RunFor(0.6);
  Dismiss();
  Tap(Part(r22, "goYukaita"));
  Dismiss();
  Tap(Part(r22, "goBox"));
  RunFor(0.6);
  // The creak and the lift need no flags, so "7" and "8" open. Taking the box does need them: no
  // item, no trick box view and no "9".
  EXPECT_TRUE(bar()->slots().empty());
  EXPECT_EQ(world.FindWithTag("KarakuriBox"), nullptr);
  EXPECT_EQ(Opened(), (Strings{"7", "8"}));

  GameObject* r25 = Show("bg25", 4);
  auto* s25 = Script<game::bg25>(r25);
  s25->SetupDoor();
  Tap(Part(r25, "goSprite_Door"));
  RunFor(0.6);
  s25->DoorBg25Click();
  s25->KeyHoleClick();
  // Time enough for a fade or a turn to show itself, so the unchanged list of talks and the
  // missing view are not just early readings.
  RunFor(1.5);
  EXPECT_EQ(ZoomView(), nullptr);
  EXPECT_EQ(Opened(), (Strings{"7", "8"}));
  EXPECT_EQ(CountWhere("sound", "name", "katya"), 0);
  EXPECT_TRUE(Warned());
}

}  // namespace
}  // namespace room_test
