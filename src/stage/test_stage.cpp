/*
 * Runs a small stage on plain rooms and writes what happens to `calls`, so that a test can read
 * back which methods ran and in what order. PlayTestStage leads in: it registers the templates and
 * the stage factory, makes sure the managers exist, sets the stage number and only then requests
 * the scene. From there the hooks set up the floor and open conversations, while the arrows step
 * along the floor and show the room they land on.
 */
#include "stage/test_stage.hpp"

#include "engine/audio.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"
#include "foundation/app_manager.hpp"
#include "foundation/global_data.hpp"
#include "foundation/startup.hpp"
#include "stage/scene_game.hpp"
#include "stage/script_set.hpp"

namespace game {

namespace {

// Plain rooms for the test stage: tagged with the room, its picture, and both vertical arrows.
void RegisterPlainRooms(engine::World& world) {
  std::vector<std::string> rooms = {"bgBlack"};
  // One-digit numbers get a leading zero: 3 gives "bg03" and 10 gives "bg10", up to "bg28".
  for (int n = 3; n <= 28; ++n) rooms.push_back((n < 10 ? "bg0" : "bg") + std::to_string(n));
  for (const auto& room : rooms) {
    // The name is captured by value, because `rooms` is gone by the time a template is built.
    world.RegisterTemplate("Prefabs/BG/" + room, [room](engine::GameObject& root) {
      root.tag = room;
      auto* picture = root.AddComponent<engine::Texture>();
      picture->width = engine::kScreenWidth;
      picture->height = engine::kScreenHeight;
      picture->SetTexture("BG/" + room);
      // The room's own ways on, left and right, clear of the navigation arrows under them.
      float x = -250;
      for (const char* arrow : {"Go_Navigation", "Go_Navigation01"}) {
        engine::GameObject* a = root.world().CreateObject(arrow, &root);
        auto* s = a->AddComponent<engine::Sprite>();
        s->atlas = "Atlas_GameUI";
        s->spriteName = "arrow";
        s->depth = 5;
        s->width = s->height = 80;
        a->localPosition = {x, 200, 0};
        // The first arrow sits at x -250; the flipped sign puts the second at 250.
        x = -x;
        a->AddComponent<engine::BoxCollider>();
      }
    });
  }
}

}  // namespace

void TestStage::Start() {
  mCurrentStage = kStage;
  for (const char* sound : {"se_door", "se_step"}) world().audio().RegisterItem(sound, 0.4);
  world().audio().RegisterItem("bgm_test", 60);
  StageBase::Start();
}

const engine::MethodTable& TestStage::Methods() const {
  // Built once, on the first call, and shared by all instances; `this` is used only while the
  // lambda runs, to reach the base class's table.
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->StageBase::Methods());
    t.Add("OpenNext", &TestStage::OpenNext).Add("ShowAllLast", &TestStage::ShowAllLast);
    return t;
  }();
  return table;
}

void TestStage::ButtonNavigationClicked(NavigationDirection dir) {
  // Recorded before the empty-floor test, so a tap that moves nothing still shows up in `calls`.
  calls.push_back(dir == NavigationDirection::Right ? "Right" : "Left");
  if (mCurrentFloor.empty()) return;
  if (dir == NavigationDirection::Right) {
    mCurrentFloor.MoveNext();
  } else {
    mCurrentFloor.MovePrevious();
  }
  SetupRoomScene01(ShowRoom(mCurrentFloor.Current()));
}

void TestStage::SetupRoomScene01(engine::GameObject* room) {
  (void)room;
  AddDamagePercent();
}

void TestStage::CustomFunc00() {
  calls.push_back("CustomFunc00");
  // The floor has to be set before ShowRoom asks for its current room.
  if (auto* data = GlobalData::Instance()) SetupFloor(data->Map_Floor2, 0);
  ShowRoom(mCurrentFloor.Current());
  ShowConversationAtIndex("1");
}

void TestStage::CustomFunc01() { calls.push_back("CustomFunc01"); }
void TestStage::CustomFunc02() { calls.push_back("CustomFunc02"); }

void TestStage::CustomFunc03() {
  calls.push_back("CustomFunc03");
  ShowConversationAtIndex("9");
}

void TestStage::CustomFunc04() {
  calls.push_back("CustomFunc04");
  HideAllBar();
  ShowWoodenTagAtIndex(6);
}

void TestStage::CustomFunc05() {
  calls.push_back("CustomFunc05");
  SetupEDItem();
}

void TestStage::EndConversationOpt() { calls.push_back("EndConversationOpt"); }

void TestStage::OpenNext() {
  calls.push_back("OpenNext");
  ShowConversationAtIndex("9");
}

void TestStage::ShowAllLast() { calls.push_back("ShowAllLast"); }

void RegisterTestStage(engine::World& world) {
  RegisterSceneGame(world);
  RegisterPlainRooms(world);
  StageRegistry::Register(TestStage::kStage,
                          [](engine::GameObject& object) -> StageBase* { return object.AddComponent<TestStage>(); });
}

void PlayTestStage(engine::World& world) {
  RegisterTestStage(world);
  // An existing manager object is kept, so playing again doesn't build a second one.
  if (!AppManager::instance()) BuildManagerObject(world);
  if (auto* app = AppManager::instance()) app->iChallengeStgNum(TestStage::kStage);
  world.LoadScene(kSceneGame);
}

}  // namespace game
