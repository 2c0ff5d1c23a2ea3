/*
 * Builds the window and dinner room from a table of parts and lets the stages drive it. The set-up
 * methods hide, show or re-arm parts for one scene, and most take a callback that carries the
 * story on after the player's tap. The box works without a stage: Awake gives it a handler that
 * makes it vanish, which the stage 3 set-ups take off and put back. Dinner pictures hang under
 * o_Tmp or under the room itself, and that decides whether RemoveAllTmpTexture clears them.
 */
#include "content/rooms/bg04.hpp"

#include <memory>

#include "engine/audio.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/ui.hpp"
#include "foundation/message_buttons.hpp"

namespace game {

using engine::GameObject;

namespace {

using enum room::Kind;

// The window's notice is set here too, so that a window no stage set up still says something.
constexpr room::Part kParts[] = {
    // name               kind    atlas          sprite         depth     x     y    w    h  taps   shown   go  notice
    {"oWindow01",         Sprite, "Atlas_BG04",  "bg04_shoji1",     2,  -90,  250, 180, 360, false, true},
    {"oWindow02",         Sprite, "Atlas_BG04",  "bg04_shoji2",     2,   90,  250, 180, 360, false, true},
    {"oTrigger_WindowS1", Area,   "",            "",               10,    0,  250, 360, 360, true,  true,   {}, kWindowNotice},
    {"o_Tmp",             Holder, "",            "",                0,    0,    0,   0,   0, false, true},
    {"oTrigger_FoodS3",   Area,   "",            "",               10,    0, -150, 420, 220, true,  false},
    {"oSprite_Box",       Sprite, "Atlas_BG04",  "bg04_item01",     3,  220, -330, 120,  90, false, true},
    {"oTrigger_Box",      Area,   "",            "",               10,  220, -330, 140, 110, true,  true},
    {"goKitan",           Sprite, "Atlas_Kitan", "kitan",          12, -220, -300,  80,  80, true,  false},
};

// The script's fields and the parts they hold.
const room::Field<bg04> kFields[] = {
    {"oTrigger_WindowS1", &bg04::oTrigger_WindowS1},
    {"oWindow02", &bg04::oWindow02},
    {"oWindow01", &bg04::oWindow01},
    {"o_Tmp", &bg04::o_Tmp},
    {"oTrigger_FoodS3", &bg04::oTrigger_FoodS3},
    {"oTrigger_Box", &bg04::oTrigger_Box},
    {"oSprite_Box", &bg04::oSprite_Box},
    {"goKitan", &bg04::goKitan},
};

}  // namespace

const room::Layout& Bg04Layout() {
  static constexpr room::Layout layout{"bg04", {}, kParts};
  return layout;
}

namespace {

// Can be null for a trigger without a notice too, as after Setup_AllWindowOpen, so callers test
// the result.
ButtonShowNotify* Notice(GameObject* trigger) { return trigger ? trigger->GetComponent<ButtonShowNotify>() : nullptr; }

void Hide(GameObject* object) {
  if (object) object->SetActive(false);
}

}  // namespace

void bg04::Awake() { AddBoxClicked(); }

// Each call adds one more OnBoxClicked and keeps its token, without which SetupStage03_01 could
// not take the handler off again.
void bg04::AddBoxClicked() {
  auto* listener = engine::UIEventListener::Get(oTrigger_Box.get());
  if (!listener) return;
  boxClicked_.push_back(listener->onClick.Add([this] { OnBoxClicked(); }));
}

// The sprite and its tap area go together. Running twice on one tap changes nothing more.
void bg04::OnBoxClicked() {
  if (auto* box = oSprite_Box.get()) box->gameObject()->SetActive(false);
  Hide(oTrigger_Box.get());
}

// With isOpen the window is already open: the view and its notice are set and the callback is
// dropped. Otherwise the window waits for one tap and the callback comes 0.25 s after it; changing
// the panels is left to the callback.
void bg04::SetupStage01(bool isOpen, room::Callback callback) {
  GameObject* window = oTrigger_WindowS1.get();
  auto* notice = Notice(window);
  if (notice) notice->oIndex = kWindowNotice;
  if (isOpen) {
    Setup_OneWindowOpen();
    return;
  }
  // The notice speaks for the open window, so it must stay quiet on the tap that opens it.
  if (notice) notice->SetEnabled(false);
  auto* listener = engine::UIEventListener::Get(window);
  if (!listener) return;
  // The first tap opens it; the handler goes with that tap, so later taps do nothing.
  auto token = std::make_shared<engine::EventList::Token>(0);
  engine::Ref<engine::UIEventListener> held = listener;
  *token = listener->onClick.Add([this, held, token, callback = std::move(callback)] {
    if (auto* l = held.get()) l->onClick.Remove(*token);
    world().audio().PlaySound("mado");
    Wait(0.25f, callback);
  });
}

// Leaves oWindow01 standing and switches the notice back on, which SetupStage01 turns off for a
// closed window.
void bg04::Setup_OneWindowOpen() {
  auto* notice = Notice(oTrigger_WindowS1.get());
  if (notice) notice->oIndex = kWindowNotice;
  Hide(oWindow02.get());
  if (notice) notice->SetEnabled(true);
}

void bg04::Setup_AllWindowOpen(room::Callback callback) {
  Hide(oWindow01.get());
  Hide(oWindow02.get());
  GameObject* window = oTrigger_WindowS1.get();
  // Destroyed, not disabled: from here on the tap belongs to the callback, and a later
  // Setup_OneWindowOpen has no notice to enable.
  if (auto* notice = Notice(window)) world().Destroy(notice);
  room::OnTap(window, std::move(callback));
}

// While mDinnerTexture holds a picture, another call adds none.
void bg04::Stage3_DinnerImage() {
  if (mDinnerTexture) return;
  mDinnerTexture = room::NewTexture(world(), TexturePrefabsRef, o_Tmp.get(), "bg04_gozen1");
}

// An existing picture is changed in place and stays where it hangs. A new one hangs under the
// room, so RemoveAllTmpTexture does not reach it.
void bg04::Stage3_DinnerImageDone() {
  if (!mDinnerTexture) mDinnerTexture = room::NewTexture(world(), TexturePrefabsRef, gameObject(), "bg04_gozen2");
  if (auto* dinner = mDinnerTexture.get())
    if (auto* picture = dinner->GetComponent<engine::Texture>()) picture->SetTexture("BG/bg04_gozen2");
}

void bg04::Setup_Dinner(room::Callback callback) {
  Stage3_DinnerImage();
  room::ActivateTrigger(oTrigger_FoodS3.get(), std::move(callback));
}

void bg04::Setup_Dinner_Done(room::Callback callback) {
  Stage3_DinnerImageDone();
  room::ActivateTrigger(oTrigger_FoodS3.get(), std::move(callback));
}

// Arms the food area alone and leaves the dinner picture as it stands.
void bg04::SetupFoodClick(room::Callback callback) { room::ActivateTrigger(oTrigger_FoodS3.get(), std::move(callback)); }

void bg04::SetupStage03_01(room::Callback callback) {
  auto* listener = engine::UIEventListener::Get(oTrigger_Box.get());
  if (!listener) return;
  // Left on, OnBoxClicked would hide the box and its tap area at the first tap, and the second
  // could not come.
  if (!boxClicked_.empty()) {
    listener->onClick.Remove(boxClicked_.back());
    boxClicked_.pop_back();
  }
  // First tap: the box opens. Second tap: it is taken.
  auto taps = std::make_shared<int>(0);
  // The token is known only once Add has returned, yet the handler needs it to remove itself, so
  // both share it through a pointer.
  auto token = std::make_shared<engine::EventList::Token>(0);
  engine::Ref<engine::UIEventListener> held = listener;
  *token = listener->onClick.Add([this, held, taps, token, callback = std::move(callback)] {
    auto* box = oSprite_Box.get();
    if (++*taps == 1) {
      if (box) box->spriteName = "bg04_item02";
      return;
    }
    // Reached from the second tap on. The callback runs before the box is hidden, and the tap area
    // is not hidden here.
    if (callback) callback();
    if (box) box->gameObject()->SetActive(false);
    if (auto* l = held.get()) l->onClick.Remove(*token);
  });
}

void bg04::SetupStage03_02(room::Callback callback) {
  room::NewTexture(world(), TexturePrefabsRef, o_Tmp.get(), "bg04_gozen1");
  // Puts back the handler that SetupStage03_01 took off. If none was taken off, the trigger
  // carries two, which together do the same as one.
  AddBoxClicked();
  room::ActivateTrigger(oTrigger_FoodS3.get(), std::move(callback));
}

void bg04::RemoveAllTmpTexture() { RemoveAllChild(o_Tmp.get()); }

const engine::MethodTable& bg04::Methods() const {
  static const engine::MethodTable table = [this] {
    // The qualified call goes straight to the base's table; a plain Methods() would re-enter this
    // function while its static is still being built.
    engine::MethodTable t(&this->ExtendedBehavior::Methods());
    t.Add("OnBoxClicked", &bg04::OnBoxClicked)
        .Add("Setup_OneWindowOpen", &bg04::Setup_OneWindowOpen)
        .Add("Stage3_DinnerImage", &bg04::Stage3_DinnerImage)
        .Add("Stage3_DinnerImageDone", &bg04::Stage3_DinnerImageDone)
        .Add("RemoveAllTmpTexture", &bg04::RemoveAllTmpTexture)
        .Add("SetupKitan", &bg04::SetupKitan);
    return t;
  }();
  return table;
}

void RegisterBg04(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg04", [](GameObject& root) {
    // The layout comes first, because BindFields fills the fields with the parts it built. The
    // names in kFields must match those in kParts.
    room::BuildLayout(root, Bg04Layout());
    auto* script = root.AddComponent<bg04>();
    script->TexturePrefabsRef = {room::kTextureTemplate};
    room::BindFields(*script, root, kFields);
  });
}

}  // namespace game
