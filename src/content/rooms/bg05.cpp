/*
 * Builds the futon and closet room, which is run in two ways. Up to stage 3 the stage calls the
 * set-up methods and passes its own callbacks; from stage 4 on Awake arms the futon and the way up
 * by itself, going through mStageBaseController. The ceiling scene has a fixed order: a tap on the
 * light area fades in the alcove close-up, ShowRoof fades in a ceiling view beside the room and
 * hides the room, and ShowRoofAnimation then moves that view's top, which it reaches through
 * go_roof.
 */
#include "content/rooms/bg05.hpp"

#include "content/rooms/go_roof.hpp"
#include "engine/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/ui.hpp"
#include "foundation/global_data.hpp"
#include "stage/stage_base.hpp"
#include "stage/stage_ui.hpp"

namespace game {

using engine::GameObject;

namespace {

using enum room::Kind;

// The futon's things (a pillow, a folded yukata) lie on it. The closet's sliding door "oDoor" is
// closed, or open when tapped; tapping the open one closes it.
constexpr room::Part kParts[] = {
    // name                                kind    atlas           sprite           depth     x     y    w    h  taps   shown
    {"Texture01",                          Sprite, "Atlas_BG05",   "bg05_makura",       3, -120, -260, 160,  90, false, true},
    {"03",                                 Sprite, "Atlas_BG05",   "bg05_yukata",       3,  130, -300, 180, 110, false, true},
    {"oTrigger_S1_Light",                  Area,   "",             "",                 10, -210,  120, 180, 300, true,  false},
    {"oPanel01S3",                         Area,   "",             "",                 10,  180,  220, 240, 200, true,  false},
    {"oPanel02S3",                         Area,   "",             "",                 10,  180,    0, 240, 200, true,  false},
    {"oTrigger_Futon_S3",                  Area,   "",             "",                 10,    0, -280, 460, 220, true,  false},
    {"Go_Navigation",                      Holder, "",             "",                  0,    0,    0,   0,   0, false, true},
    {"Go_Navigation/oButton_Goto_TopRoof", Sprite, "Atlas_GameUI", "arrow_up",         20,    0,  420,  96,  96, true,  false},
    {"oDoor",                              Holder, "",             "",                  0,  180,  110,   0,   0, false, true},
    {"oDoor/bg05_oshiire1",                Sprite, "Atlas_BG05",   "bg05_oshiire1",     2,    0,    0, 240, 420, true,  true},
    {"oDoor/bg05_oshiire2",                Sprite, "Atlas_BG05",   "bg05_oshiire2",     2,    0,    0, 240, 420, true,  true},
};

// The script's fields and the parts they hold.
const room::Field<bg05> kFields[] = {
    {"oTrigger_S1_Light", &bg05::oTrigger_S1_Light},
    {"oPanel01S3", &bg05::oPanel01S3},
    {"oPanel02S3", &bg05::oPanel02S3},
    {"oTrigger_Futon_S3", &bg05::oTrigger_Futon_S3},
    {"Go_Navigation/oButton_Goto_TopRoof", &bg05::oButton_Goto_TopRoof},
    {"oDoor", &bg05::oDoor},
};

}  // namespace

const room::Layout& Bg05Layout() {
  static constexpr room::Layout layout{"bg05", {}, kParts};
  return layout;
}

void bg05::Awake() {
  // Looked up before the stage test, since the futon's handler needs it in stage 3 as well, when a
  // stage calls SetupStage03_Scene03.
  mStageBaseController = room::FindStage(world(), "bg05");
  // Stage 3 still returns here and leaves the room to its stage; stage 4 is the first to go on.
  if (room::StageNumber() <= 3) return;
  SetupStage03_Scene03();
  HideFutonItem();
  SetupStage03_Scene04([this] { GoUp(); });
}

// Up to the stairs by the stage's own floor change, without a room set-up.
void bg05::GoUp() {
  auto* stage = mStageBaseController.get();
  auto* data = GlobalData::Instance();
  if (!stage || !data) {
    world().log().Warning("bg05: no stage to go up with");
    return;
  }
  // The floor has to change first, because ShowRoom is given the current room of mCurrentFloor.
  stage->SetupFloor(data->Map_Floor3, 0);
  stage->ShowRoom(stage->mCurrentFloor.Current());
}

GameObject* bg05::NewTexture(const char* name) {
  return room::NewTexture(world(), TexturePrefabsRef, gameObject(), name);
}

// An open closet needs no callback, so it is dropped. For a closed one OnClick is assigned, not
// added to: a later call replaces the earlier callback.
void bg05::SetupStage01(bool isOpen, room::Callback callback) {
  if (isOpen) return;
  if (auto* door = oDoor.get()) door->OnClick = std::move(callback);
}

void bg05::SetupStage01_Scene03(room::Callback callback) {
  GameObject* light = oTrigger_S1_Light.get();
  room::ActivateTrigger(light, [this, callback = std::move(callback)] {
    // The area goes at the first tap, so that a second tap cannot start another close-up during
    // the fade.
    if (auto* l = oTrigger_S1_Light.get()) l->SetActive(false);
    GameObject* alcove = NewTexture("bg01_zoom_tokonoma");
    if (!alcove) return;
    // A close-up: over everything else in the room.
    if (auto* picture = alcove->GetComponent<engine::Texture>()) picture->depth = 8;
    // Starts from fully transparent, so that the tween to 1 is seen as a fade over half a second.
    ui::SetAlpha(alcove, 0);
    auto* fade = engine::TweenAlpha::Begin(alcove, 0.5f, 1);
    engine::Ref<engine::TweenAlpha> held = fade;
    fade->AddOnFinished([held, callback] {
      // The callback comes first and may take the close-up away, so the tween is reached through
      // its Ref and tested before it is destroyed.
      if (callback) callback();
      if (auto* f = held.get()) f->world().Destroy(f);
    });
  });
}

void bg05::SetupStage01_Scene03_ShowRoof(room::Callback callback) {
  GameObject* self = gameObject();
  // The view becomes the room's sibling, not its child; as a child it would vanish when the room
  // is hidden below.
  GameObject* roof = world().AddChild(self->parent(), kGoRoofTemplate);
  if (!roof) return;
  // Kept for SetupStage01_Scene03_ShowRoofAnimation, which does nothing without it.
  go_roof = roof;
  auto* fade = engine::TweenAlpha::Begin(roof, 0.5f, 1);
  // The handler belongs to the ceiling view, which hangs outside this room, so it holds Refs and
  // tests them instead of using this.
  engine::Ref<bg05> room = this;
  engine::Ref<GameObject> held = roof;
  fade->AddOnFinished([room, held, callback = std::move(callback)] {
    // The room is hidden only when the fade is over, as it still shows through the
    // half-transparent view until then. Taps on the view count from this moment too.
    if (auto* r = room.get()) r->gameObject()->SetActive(false);
    if (auto* view = held.get()) room::OnTap(view->Find("Trigger"), callback);
  });
}

void bg05::SetupStage01_Scene03_ShowRoofAnimation(room::Callback callback) {
  GameObject* roof = go_roof.get();
  if (!roof) return;
  world().audio().PlaySound("tenjyo");
  // The top slides to y 180 over 2.4 s, and the callback waits for its end. The sound has already
  // begun, so it runs along with the movement.
  auto* slide = engine::TweenPosition::Begin(roof->Find("Texture_Top"), 2.4f, {0, 180, 0});
  if (!slide) return;
  slide->AddOnFinished([callback = std::move(callback)] {
    if (callback) callback();
  });
}

// Without show nothing happens: the callback is dropped, and a panel that is already active stays
// so.
void bg05::SetupStage03_TopCloset(bool show, room::Callback callback) {
  if (show) room::ActivateTrigger(oPanel01S3.get(), std::move(callback));
}

// The futon's picture is added either way; show decides only whether the lower panel takes taps.
void bg05::SetupStage03_BottomCloset(bool show, room::Callback callback) {
  NewTexture("bg05_futon");
  if (show) room::ActivateTrigger(oPanel02S3.get(), std::move(callback));
}

// The futon takes taps in both cases; changed only adds the picture of the changed futon first.
void bg05::SetupStage03_Futon(bool changed, room::Callback callback) {
  if (changed) NewTexture("bg05_futon2");
  room::ActivateTrigger(oTrigger_Futon_S3.get(), std::move(callback));
}

// The finished state of the futon: changed, cleared of its things, and answering taps with a
// notice instead of a stage's callback. The stage is looked up at the tap, not when the handler is
// made.
void bg05::SetupStage03_Scene03() {
  SetupStage03_FutonChanged();
  room::ActivateTrigger(oTrigger_Futon_S3.get(), [this] {
    if (auto* stage = mStageBaseController.get()) {
      stage->ShowNoticeAtIndex(kFutonNotice);
    } else {
      world().log().Warning("bg05: no stage for the futon's notice");
    }
  });
  HideFutonItem();
}

// The arrow starts hidden in the layout. Awake passes GoUp here, while a stage can pass a callback
// of its own.
void bg05::SetupStage03_Scene04(room::Callback callback) {
  room::ActivateTrigger(oButton_Goto_TopRoof.get(), std::move(callback));
}

void bg05::SetupStage03_FutonChanged() { NewTexture("bg05_futon2"); }

// The pillow and the yukata are found by their part names, as no field holds them; renaming them
// in kParts would leave them lying there.
void bg05::HideFutonItem() {
  for (const char* name : {"Texture01", "03"})
    if (auto* item = gameObject()->Find(name)) item->SetActive(false);
}

// Switches off the light area alone. The closet panels, the futon and the way up keep their state.
void bg05::DisableAllTrigger() {
  if (auto* light = oTrigger_S1_Light.get()) light->SetActive(false);
}

const engine::MethodTable& bg05::Methods() const {
  static const engine::MethodTable table = [this] {
    // Named with its class to skip the virtual call, which would lead back here before the static
    // table is ready.
    engine::MethodTable t(&this->Component::Methods());
    t.Add("SetupStage03_Scene03", &bg05::SetupStage03_Scene03)
        .Add("SetupStage03_FutonChanged", &bg05::SetupStage03_FutonChanged)
        .Add("HideFutonItem", &bg05::HideFutonItem)
        .Add("DisableAllTrigger", &bg05::DisableAllTrigger);
    return t;
  }();
  return table;
}

void RegisterBg05(engine::World& world) {
  world.RegisterTemplate("Prefabs/BG/bg05", [](GameObject& root) {
    room::BuildLayout(root, Bg05Layout());
    // Used without a test, so kParts must keep its "oDoor" row.
    GameObject* door = root.Find("oDoor");
    // Has to be added before BindFields, because the script's oDoor refers to the MyButton and not
    // to the object.
    auto* doorButton = door->AddComponent<MyButton>();
    // Its looks are its children, closed first.
    for (GameObject* look : door->children()) doorButton->arrayObject.emplace_back(look);
    // Index 0 is the closed look, so the order of the children matters.
    doorButton->oActiveIndex = 0;
    auto* script = root.AddComponent<bg05>();
    script->TexturePrefabsRef = {room::kTextureTemplate};
    room::BindFields(*script, root, kFields);
  });
}

}  // namespace game
