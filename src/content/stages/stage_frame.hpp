#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/content.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "foundation/global_data.hpp"
#include "foundation/helpers.hpp"
#include "foundation/pp_manager.hpp"
#include "foundation/types.hpp"
#include "stage/stage_base.hpp"

namespace game {

// What the frame does the same way in every stage 1..7, as data: where the stage starts, the
// phases in which navigation and go-to set the shown room up, and its collectibles.
struct FrameRules {
  int stage = 0;
  int phases = 1;                // Scene01 .. this many
  unsigned nav = 0, go = 0;      // bit p: phase p sets rooms up on navigation / go-to
  bool gaugeStep = true;         // every room set-up costs one gauge step
  bool secretFloor = false;      // Goto_Secret and Goto_Floor1_From_Secret change floors
  const char* onsenTalk = "";    // Goto_Onsen opens this conversation instead of the hot spring
  // Start steps after the engine's start-up: the floor, then the cursor and header if given.
  std::vector<std::string> GlobalData::*startMap = nullptr;
  int startIndex = 0;
  int startCursor = -1;
  const char* startHeader = "";
  int edItem = -1;               // the ED item of the stage (0..6)
  int profileCard = 0;           // 1..4, 0 for none
  const char* profileTalk = "";  // the conversation a card opens
  int woodenTagHook = -1;        // CustomFuncNN that shows wooden tag profileCard + 4

  bool Nav(StageScene phase) const { return nav & (1u << static_cast<unsigned>(phase)); }
  bool Go(StageScene phase) const { return go & (1u << static_cast<unsigned>(phase)); }
  int woodenTag() const { return profileCard ? profileCard + 4 : 0; }
};

// The rules of stage 1..7; none for other numbers.
const FrameRules* FrameRulesOf(int stage);

// The frame that stages 1 to 7 share: start steps, navigation and go-to between rooms, the room
// set-up of the current phase with its gauge step, the collectibles and the wooden-tag hooks.
// A stage script derives from it, says its number, and writes its room cases per phase:
//   void Stage2::RoomCase(StageScene phase, const std::string& room, engine::GameObject* obj) {
//     if (phase == StageScene::Scene01) RunCase<Stage2>(*this, {{"bg15", &Stage2::Garden}}, room, obj);
//   }
// Its own hooks override the CustomFuncNN of the engine, and its Methods() extends the frame's.
class StageFrame : public StageBase {
 public:
  // How a hook's warning ends when it goes on without a part it could not find: the walkthrough
  // runner fails a play on it.
  static constexpr std::string_view kSkippedPart = "that part is skipped";
  StageScene mCurrentScene = StageScene::Scene01;

  void Start() override;  // the start-up hook: the engine's, then the frame's start steps
  void OnDestroy() override;
  // The next or previous room, set up when the phase says so.
  void ButtonNavigationClicked(NavigationDirection dir) override;
  // The go buttons of the rooms send a GotoTarget member's exact name.
  void Button_Go_Clicked(std::string target);
  void SetupRoomScene01(engine::GameObject* room) { SetupRoom(StageScene::Scene01, room); }
  void SetupRoomScene02(engine::GameObject* room) { SetupRoom(StageScene::Scene02, room); }
  void SetupRoomScene03(engine::GameObject* room) { SetupRoom(StageScene::Scene03, room); }
  void SetupRoomScene04(engine::GameObject* room) { SetupRoom(StageScene::Scene04, room); }
  void SetupRoomScene05(engine::GameObject* room) { SetupRoom(StageScene::Scene05, room); }
  // The room set-up of the phase on the room just shown.
  void SetupRoom(StageScene phase, engine::GameObject* room);

  // The wooden-tag hooks of the stages with a profile card; elsewhere they do nothing. A stage
  // that overrides one says so in its own kHooks.
  static constexpr HookNote kHooks[] = {
      {"CustomFunc15", "the wooden tag of the stage's card, when this is its tag hook"},
      {"CustomFunc16", "the wooden tag of the stage's card, when this is its tag hook"},
      {"CustomFunc17", "the wooden tag of the stage's card, when this is its tag hook"},
      {"CustomFunc18", "the wooden tag of the stage's card, when this is its tag hook"},
  };
  void CustomFunc15() override { WoodenTagHook(15); }
  void CustomFunc16() override { WoodenTagHook(16); }
  void CustomFunc17() override { WoodenTagHook(17); }
  void CustomFunc18() override { WoodenTagHook(18); }

  const engine::MethodTable& Methods() const override;
  const FrameRules& rules() const;

  // The stage's own phase, go-to and start data.
  virtual int StageNumber() const = 0;

 protected:
  // The room case of the phase, chosen by the cursor's room name.
  virtual void RoomCase(StageScene phase, const std::string& room, engine::GameObject* obj) {
    (void)phase, (void)room, (void)obj;
  }
  // Before a room set-up: objects the stage placed over the room before go.
  virtual void RemovePlacedObjects() {}
  // Extra start steps after the frame's own (pictures, hidden arrows, ...).
  virtual void StartSteps() {}
  // After a go-to text is known and before the floor changes (flags a stage keeps).
  virtual void OnGoto(GotoTarget target) { (void)target; }
  // When the stage object goes (objects it placed, its own clean-up).
  virtual void CleanUp() {}

  // Dispatches a room case from a table of room name -> member set-up.
  template <class S>
  using Cases = std::initializer_list<std::pair<std::string_view, void (S::*)(engine::GameObject*)>>;
  template <class S>
  static bool RunCase(S& self, Cases<S> cases, std::string_view room, engine::GameObject* obj) {
    for (const auto& [name, setup] : cases)
      if (name == room) {
        (self.*setup)(obj);
        return true;
      }
    return false;
  }

  // The shown room tagged so, searched in the background's tree (hidden rooms too); none, with a
  // log line naming the hook, when it is not shown.
  engine::GameObject* ShownRoom(std::string_view tag, std::string_view hook);
  template <class R>
  R* ShownRoomScript(std::string_view tag, std::string_view hook) {
    engine::GameObject* obj = ShownRoom(tag, hook);
    R* script = obj ? obj->GetComponent<R>() : nullptr;
    if (obj && !script) Missing(hook, std::string(tag) + " without its script");
    return script;
  }
  // Warns that the hook goes on without what is missing ("... is not there; " kSkippedPart).
  void Missing(std::string_view hook, std::string_view what);
  // A callback for a room that opens a conversation of this stage while the stage lives.
  std::function<void()> Opens(const char* index);
  // The room script on the room object; none, with a line naming the case, when it lacks it.
  template <class R>
  R* ScriptOf(engine::GameObject* obj, std::string_view where) {
    R* script = obj ? obj->GetComponent<R>() : nullptr;
    if (!script) Missing(where, "the room's script");
    return script;
  }

  // The stage's ED item in this room, while not yet taken: the room shows it, and a tap zooms it,
  // hides it and saves it. Room: SetupKitan(bool) and the field goKitan.
  template <class Room>
  void OfferEDItem(Room* room) {
    int n = rules().edItem;
    auto* pp = PPManager::instance();
    if (!room || !pp || n < 0 || pp->isEDItemGet(n)) return;
    room->SetupKitan(true);
    engine::GameObject* item = room->goKitan.get();
    if (!item) return Missing("OfferEDItem", "goKitan");
    engine::Ref<StageFrame> self = this;
    engine::Ref<Room> r = room;
    AddEventListener(item, "", [self, r, n] {
      if (!self) return;
      self->SetupEDItem();
      if (auto* rr = r.get()) rr->SetupKitan(false);
      if (auto* p = PPManager::instance()) p->SaveEDItemGet(n);
    });
  }
  // The stage's profile card in this room, while not yet taken: a tap opens its conversation,
  // hides the card, saves it and zooms it. Room: SetupKifuda(bool) and the field goKifuda.
  template <class Room>
  void OfferProfileCard(Room* room) {
    const FrameRules& r0 = rules();
    auto* pp = PPManager::instance();
    if (!room || !pp || !r0.profileCard || pp->isProfileGet(r0.profileCard)) return;
    room->SetupKifuda(true);
    engine::GameObject* card = room->goKifuda.get();
    if (!card) return Missing("OfferProfileCard", "goKifuda");
    engine::Ref<StageFrame> self = this;
    engine::Ref<Room> r = room;
    AddEventListener(card, "", [self, r] {
      if (self) self->TakeProfileCard([r] {
          if (auto* rr = r.get()) rr->SetupKifuda(false);
        });
    });
  }
  void TakeProfileCard(const std::function<void()>& hideCard);
  // Closes the card's zoom and shows the wooden tag n.
  void ShowWoodenTag(int n);

  // Objects a stage places over rooms: created once under the layer, destroyed by DelPlaced.
  engine::GameObject* PlaceObject(engine::Ref<engine::GameObject>& field, std::string_view path,
                                  engine::GameObject* layer);
  void DelPlaced(engine::Ref<engine::GameObject>& field);

  GlobalData* Maps();

 private:
  void WoodenTagHook(int hook);
};

// The root of a placed object's template: a tappable sprite of the atlas at (x, y).
engine::Sprite* PlacedSprite(engine::GameObject& root, const char* atlas, const char* sprite, float x, float y, float w,
                             float h, int depth);

// The shard of bg23's broken mirror, lying where it fell: stages 5 and 7 both place it.
inline constexpr const char* kMirrorPieceTemplate = "Prefabs/Stage/MirrorPieceBg23";

// The indices the frame opens for every stage (profile cards, the hot-spring talk).
void StageFrameOpened(std::vector<OpenedIndex>& out);

// What the frame registers for stages 1 to 7: their audio templates with the house's sounds.
void RegisterStageFrame(engine::World& world);

// The stage audio templates "Prefabs/Audio/..." of the stages: the engine's sounds and the stage's
// own, with those of the stages that share the template.
void RegisterStageAudio(engine::World& world, int stage, const std::vector<std::pair<std::string, double>>& own);

}  // namespace game
