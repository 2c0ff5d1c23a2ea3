/*
 * Runs the loose floorboard and the box under it, from the first creak to the box landing in the
 * item bar. Progress inside the room lives in iTapItaStep and in which parts are shown, while the
 * stage's flag records that the box was taken. Awake only sets the scene for the stage, and the
 * board answers taps once OnYukaitaClick has bound it. From there each step binds or shows what
 * the next one needs.
 */
#include "content/rooms/bg22.hpp"

#include "engine/audio.hpp"
#include "engine/tween/tweening.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/ui.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/scene_game_controller.hpp"
#include "stage/stage_base.hpp"
#include "stage/views/bottom_view_controller.hpp"

namespace game {

using engine::GameObject;

using room::SetShown;

namespace {

using enum room::Kind;

// The place where the board lay, under it in hit order; the box under the board.
constexpr room::Part kParts[] = {
    // name              kind    atlas         sprite             depth  x     y    w    h  taps   shown
    {"goYukaitaTrigger", Area,   "",           "",                   10, 0, -120, 300, 160, true,  false},
    {"goYukaita",        Sprite, "Atlas_BG22", "bg22_yukaita",       12, 0, -120, 300, 160, true,  true},
    {"goBox",            Sprite, "Atlas_BG22", "bg22_box",           13, 0, -120, 140, 110, true,  false},
    {"goBoxDetail",      Sprite, "Atlas_BG22", "bg22_box_detail",    14, 0,    0, 300, 300, false, false},
};

// The script's fields and the parts they hold.
const room::Field<bg22> kFields[] = {
    {"goYukaita", &bg22::goYukaita},
    {"goBox", &bg22::goBox},
    {"goBoxDetail", &bg22::goBoxDetail},
    {"goYukaitaTrigger", &bg22::goYukaitaTrigger},
};

}  // namespace

const room::Layout& Bg22Layout() {
  static const room::Layout layout{"bg22", room::SecretWays(true), kParts};
  return layout;
}

// From stage 5 on the board starts hidden and its trigger shown. In stage 4 the template's state
// stands: board shown, trigger hidden.
void bg22::Awake() {
  FindStageNow();
  Ways(NavigationDirection::Left, NavigationDirection::Right);
  if (room::StageNumber() > 4) SetupYukaita(false);
}

// Hiding the board switches the trigger on, but showing it does not switch the trigger off again.
void bg22::SetupYukaita(bool shown) {
  SetShown(goYukaita.get(), shown);
  if (!shown) SetShown(goYukaitaTrigger.get(), true);
}

void bg22::OnYukaitaClick() { room::OnTap(goYukaita.get(), [this] { YukaitaClick(); }); }

void bg22::YukaitaClick() {
  if (iTapItaStep == 0) {
    world().audio().PlaySound("gishi");
    engine::tweening::ShakePosition(goYukaita.get(), {0.02f, 0, 0}, 0.5f);
    // The 0.5 s delay equals the length of the shake, so the talk starts as the board comes to
    // rest.
    Invoke("ProgressConversation", 0.5);
    iTapItaStep = 1;
    return;
  }
  Conversation(kBoxFoundTalk);
  SetShown(goYukaita.get(), false);
  SetShown(goBox.get(), true);
  // The board is hidden by now, so taps cannot bring this branch round again and add a second
  // handler to the box.
  room::OnTap(goBox.get(), [this] { getItemBox(); });
}

void bg22::ProgressConversation() {
  Conversation(kBoardTalk);
  Arrows(false);
}

void bg22::getItemBox() {
  Stage4Flags* flags = room::FindStage4(world(), "bg22.getItemBox");
  // Without the flags nothing has changed yet, so the box stays in place and can be tapped again.
  if (!flags) return;
  flags->isBoxGet = true;
  Arrows(false);
  StageBase* stage = mStageBaseController.get();
  if (auto* bar = stage ? stage->goItemBarController.get() : nullptr) {
    bar->AddItem(ItemKind::ItemBox);
  } else {
    world().log().Warning("bg22.getItemBox: no item bar for the box");
  }
  SetShown(goBox.get(), false);
  auto* holder = room::FindHolder(world(), "bg22.getItemBox");
  if (auto* bottom = holder ? holder->goBottomView.get() : nullptr) bottom->SetupBox();
  Conversation(kBoxTakenTalk);
  SetShown(goYukaitaTrigger.get(), true);
}

const engine::MethodTable& bg22::Methods() const {
  // Built on the first call and then shared by every bg22; `this` only serves to reach the base
  // table.
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&this->ExtendedBehavior::Methods());
    t.Add<bg22, bool>("SetupYukaita", &bg22::SetupYukaita)
        .Add("OnYukaitaClick", &bg22::OnYukaitaClick)
        .Add("YukaitaClick", &bg22::YukaitaClick)
        .Add("ProgressConversation", &bg22::ProgressConversation)
        .Add("getItemBox", &bg22::getItemBox);
    return t;
  }();
  return table;
}

void RegisterBg22(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg22", [](GameObject& root) {
    room::BindFields(*room::BuildSecretRoom<bg22>(root, Bg22Layout()), root, kFields);
  });
}

}  // namespace game
