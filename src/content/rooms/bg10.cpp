#include "content/rooms/bg10.hpp"

#include "content/rooms/room_common.hpp"
#include "foundation/global_data.hpp"
#include "stage/stage_base.hpp"

namespace game {

namespace {

using enum room::Kind;

// The way back is a plain button: the room leads it itself. The ED item is hidden, as the
// collectibles are in their templates.
constexpr room::Part kParts[] = {
    // name           kind    atlas           sprite        depth     x     y   w   h  taps  shown
    {"Button_GoBack", Sprite, "Atlas_GameUI", "arrow_back",    20,    0, -200, 96, 96, true, true},
    {"Kitan",         Sprite, "Atlas_GameUI", "kitan",         21, -200, -200, 80, 80, true, false},
};

// The script's fields and the parts they hold.
const room::Field<bg10> kFields[] = {
    {"Button_GoBack", &bg10::oButtonGoBack},
    {"Kitan", &bg10::goKitan},
};

}  // namespace

const room::Layout& Bg10Layout() {
  static constexpr room::Layout layout{"bg10", {}, kParts};
  return layout;
}

void bg10::Awake() {
  mStageBaseController = room::FindStage(world(), "bg10");
  if (mStageBaseController) {
    room::AnchorToBottomView(oButtonGoBack.get(), "bg10");
  } else if (auto* back = oButtonGoBack.get()) {
    // A story of the gallery shows the room where no stage plays: the way back leads nowhere.
    back->SetActive(false);
  }
  // A plain listener: the way back plays no tap sound of its own.
  engine::Ref<bg10> self = ref<bg10>();
  room::OnTap(oButtonGoBack.get(), [self] {
    if (self) self->GoBack();
  });
}

void bg10::GoBack() {
  StageBase* stage = mStageBaseController.get();
  auto* data = GlobalData::Instance();
  if (!stage || !data) {
    world().log().Info("bg10: the way back has no stage to lead to; nothing happens");
    return;
  }
  // Straight to the garden's first room: no room set-up, so no gauge step either.
  stage->SetupFloor(data->Map_Garden, 0);
  stage->ShowRoom(stage->mCurrentFloor.Current());
  stage->ShowNavigationBar();
}

void bg10::SetupKitan(bool on) { room::SetupCollectible(goKitan.get(), on); }

void RegisterBg10(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg10", [](engine::GameObject& root) {
    room::BuildLayout(root, Bg10Layout());
    room::BindFields(*root.AddComponent<bg10>(), root, kFields);
  });
}

}  // namespace game
