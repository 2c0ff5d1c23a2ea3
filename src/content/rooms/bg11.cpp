/*
 * Builds the bg11 room template and runs its script: a closet whose two door pictures swap on
 * taps, and a scroll that treats its first tap differently from later ones. Registration creates
 * the parts and binds them to the script's fields, and Awake then wires the doors without needing
 * a stage. What a tap on the closet's inside or on the scroll leads to comes from callbacks handed
 * to the set-up methods.
 */
#include "content/rooms/bg11.hpp"

#include <memory>

#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui.hpp"
#include "foundation/message_buttons.hpp"
#include "stage/stage_ui.hpp"

namespace game {

using engine::GameObject;

namespace {

using enum room::Kind;

// The closet starts shut; the tap area inside shows only while it stands open.
constexpr room::Part kParts[] = {
    // name              kind    atlas          sprite             depth     x     y    w    h  taps  shown   go  notice
    {"oPictureTrigger",  Area,   "",            "",                   10, -180,  160, 160, 420, true, true,   {}, kScrollNotice},
    {"goDoorOpen",       Sprite, "Atlas_BG11",  "bg11_door_open",      2,  150,    0, 300, 520, true, false},
    {"goDoorClose",      Sprite, "Atlas_BG11",  "bg11_door_close",     2,  150,    0, 300, 520, true, true},
    {"goClosetTorriger", Area,   "",            "",                   10,  150,  -40, 200, 300, true, false},
    {"goKitan",          Sprite, "Atlas_Kitan", "kitan",              12,  150, -200,  80,  80, true, false},
};

// The script's fields and the parts they hold.
const room::Field<bg11> kFields[] = {
    {"oPictureTrigger", &bg11::oPictureTrigger},
    {"goDoorOpen", &bg11::goDoorOpen},
    {"goDoorClose", &bg11::goDoorClose},
    {"goClosetTorriger", &bg11::goClosetTorriger},
    {"goKitan", &bg11::goKitan},
};

}  // namespace

const room::Layout& Bg11Layout() {
  static constexpr room::Layout layout{"bg11", {}, kParts};
  return layout;
}

namespace {

// An unset reference is skipped, so one missing part doesn't keep the others from switching.
void Show(const engine::Ref<GameObject>& object, bool on) {
  if (auto* o = object.get()) o->SetActive(on);
}

}  // namespace

void bg11::Awake() {
  // Closing joins the open door's handlers; opening replaces the closed door's.
  room::OnTap(goDoorOpen.get(), [this] {
    // Both door handlers set all three objects, so the tap area inside follows the open door.
    Show(goDoorOpen, false);
    Show(goDoorClose, true);
    Show(goClosetTorriger, false);
  });
  ui::ReplaceTap(goDoorClose.get(), [this] {
    Show(goDoorOpen, true);
    Show(goDoorClose, false);
    Show(goClosetTorriger, true);
  });
}

void bg11::SetupClosetTorriger(room::Callback callback) { room::OnTap(goClosetTorriger.get(), std::move(callback)); }

void bg11::ShowScroll() {
  room::NewTexture(world(), {mTexturePrefabsRef}, gameObject(), "bg11_kakejiku");
}

void bg11::Setup_Stage03_Picture(bool tappedBefore, room::Callback onFirstTap, room::Callback onLaterTap) {
  GameObject* scroll = oPictureTrigger.get();
  // Left in place, the notice would still answer taps beside the callbacks.
  if (auto* notice = scroll ? scroll->GetComponent<ButtonShowNotify>() : nullptr) world().Destroy(notice);
  if (tappedBefore) ShowScroll();
  // The flag is shared, so it outlasts this call and stays one flag even if the handler is copied.
  // Starting from false, tap 1 sets it, shows the scroll and calls onFirstTap, and tap 2 calls
  // only onLaterTap. Starting from true, tap 1 already counts as a later one.
  auto tapped = std::make_shared<bool>(tappedBefore);
  room::OnTap(scroll, [this, tapped, onFirstTap = std::move(onFirstTap), onLaterTap = std::move(onLaterTap)] {
    if (*tapped) {
      if (onLaterTap) onLaterTap();
      return;
    }
    *tapped = true;
    ShowScroll();
    if (onFirstTap) onFirstTap();
  });
}

const engine::MethodTable& bg11::Methods() const {
  static const engine::MethodTable table = [this] {
    // The qualified call reaches the base's table; a virtual call would re-enter this initialiser.
    engine::MethodTable t(&this->ExtendedBehavior::Methods());
    t.Add("SetupKitan", &bg11::SetupKitan);
    return t;
  }();
  return table;
}

void RegisterBg11(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg11", [](GameObject& root) {
    room::BuildLayout(root, Bg11Layout());
    room::BindFields(*root.AddComponent<bg11>(), root, kFields);
  });
}

}  // namespace game
