/*
 * Builds the object trees that the bar, rubble and fog components work on. The item slot and the
 * rubble are registered as templates and built when something instantiates their path; the gauge,
 * item bar and fog are built directly on a root the caller passes. Components find several
 * children by name and some callbacks are bound by method name, so the strings here have to match
 * the lookups in the controllers.
 */
#include "stage/bars/bars_objects.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "stage/bars/fog_mng.hpp"
#include "stage/bars/gareki_manager.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/bars/item_controller.hpp"
#include "stage/bars/timer_progress_bar_controller.hpp"

namespace game {

using engine::GameObject;
using engine::Sprite;

namespace {

constexpr const char* kAtlas = "GameUI";
// The single slot's group: a lone slot stays selected on a second tap; AddItem moves the slots
// into the shared group once there are two.
constexpr int kLoneSlotGroup = 49;

Sprite* AddSprite(GameObject& parent, const char* name, const char* sprite, int depth, float w, float h) {
  return engine::AddSpriteChild(parent, name, kAtlas, sprite, depth, w, h);
}

// Depths stack the frame at 102, the icon at 103 and the selection mark at 104. The frame's 102 is
// also the value ItemBarController::ForSpecialStage4 puts back, so change both together.
void BuildItemSlot(GameObject& root) {
  auto* frame = root.AddComponent<engine::Widget>();
  frame->depth = 102;
  frame->width = frame->height = 100;
  root.AddComponent<engine::BoxCollider>();
  Sprite* mark = AddSprite(root, "Selected", "itemselect", 104, 100, 100);
  Sprite* icon = AddSprite(root, "Icon", "itemicon01", 103, 90, 90);
  auto* slot = root.AddComponent<ItemController>();
  slot->oSpriteSelected = mark;
  slot->oSpriteItem = icon;
  auto* toggle = root.AddComponent<engine::Toggle>();
  toggle->group = kLoneSlotGroup;
  toggle->optionCanBeNone = false;
  toggle->activeSprite = mark;
  // Bound by name: ItemController::Methods has to list OnToggleChanged.
  toggle->onChange.Add(slot, "OnToggleChanged");
}

// The three pieces are patterns that GarekiManager::Shower finds by the names Gareki_1 to Gareki_3
// and copies; it fades the child called "Panel" at the end.
void BuildGareki(GameObject& root) {
  root.AddComponent<engine::Widget>()->depth = 300;
  for (int i = 1; i <= 3; ++i) {
    std::string name = "Gareki_" + std::to_string(i);
    Sprite* piece = AddSprite(root, name.c_str(), ("gareki_" + std::to_string(i)).c_str(), 301, 120, 120);
    // Off the top of the screen until a copy falls.
    piece->gameObject()->localPosition = {0, 760, 0};
    auto* fall = piece->gameObject()->AddComponent<engine::TweenPosition>();
    fall->from = {0, 760, 0};
    fall->to = {0, -760, 0};
    fall->duration = 1.5f;
    // Off in the pattern, so the pattern itself stays put; Shower enables the tween on each copy
    // once its x is set.
    fall->SetEnabled(false);
  }
  Sprite* dust = AddSprite(root, "Panel", "gareki_dust", 310, 640, 1136);
  dust->SetAlpha(1);
  root.AddComponent<GarekiManager>();
}

}  // namespace

void RegisterBarTemplates(engine::World& world) {
  world.RegisterTemplate(std::string(kItemSlotTemplate), BuildItemSlot);
  world.RegisterTemplate(std::string(kGarekiTemplate), BuildGareki);
}

// Depths run effect 1, background 2, foreground 3, overlay 4, icon 5. The controller returns the
// overlay to 4 at rest and lifts it to 6, above the icon, while it flashes. The controller finds
// both progress bars itself in Start, the second through the child name "Effect".
TimerProgressBarController* BuildGaugeBar(GameObject& root, float startValue) {
  Sprite* back = AddSprite(root, "Background", "gauge_back", 2, 400, 24);
  Sprite* fore = AddSprite(root, "Foreground", "gauge_fore", 3, 400, 24);
  fore->fillType = engine::FillType::Filled;
  auto* bar = root.AddComponent<engine::ProgressBar>();
  bar->background = back;
  bar->foreground = fore;
  bar->SetValue(startValue);

  GameObject* effect = root.world().CreateObject("Effect", &root);
  Sprite* effectFore = AddSprite(*effect, "Foreground", "gauge_effect", 1, 400, 24);
  effectFore->fillType = engine::FillType::Filled;
  auto* effectBar = effect->AddComponent<engine::ProgressBar>();
  effectBar->foreground = effectFore;
  effectBar->SetValue(startValue);

  Sprite* overlay = AddSprite(root, "SpriteEffect", "gauge_overlay", 4, 400, 24);
  overlay->SetAlpha(0);

  Sprite* icon = AddSprite(root, "Icon", "gauge_icon", 5, 48, 48);
  icon->gameObject()->localPosition = {-230, 0, 0};
  auto* pulse = icon->gameObject()->AddComponent<engine::TweenScale>();
  pulse->from = {1, 1, 1};
  pulse->to = {1.2f, 1.2f, 1};
  pulse->duration = 1.0f;
  pulse->style = engine::Tweener::Style::PingPong;

  auto* controller = root.AddComponent<TimerProgressBarController>();
  controller->oSpriteEffect = overlay;
  controller->tsIcon = pulse;
  return controller;
}

ItemBarController* BuildItemBar(GameObject& root) {
  GameObject* gridObject = root.world().CreateObject("Grid", &root);
  auto* grid = gridObject->AddComponent<engine::Grid>();
  // Slots are 100 wide, so a cell of 110 leaves a gap of 10 between neighbours.
  grid->cellWidth = 110;
  grid->cellHeight = 110;
  auto* bar = root.AddComponent<ItemBarController>();
  bar->ItemPrefabsRef = engine::TemplateRef{std::string(kItemSlotTemplate)};
  bar->oGrid = grid;
  return bar;
}

FogMng* BuildFog(GameObject& root, engine::Vec3 from, engine::Vec3 to) {
  auto* picture = root.AddComponent<engine::Texture>();
  picture->SetTexture("BG/fog");
  picture->width = 1200;
  picture->height = 600;
  picture->depth = 2;
  root.localPosition = from;
  auto* drift = root.AddComponent<engine::TweenPosition>();
  drift->from = from;
  drift->to = to;
  // Each pass has to end for the finished notification to come, and that notification is what
  // picks the next path; a looping style would repeat one path.
  drift->style = engine::Tweener::Style::Once;
  drift->SetEnabled(false);
  auto* fog = root.AddComponent<FogMng>();
  // Set here so that FogMng::Awake need not search for the tween. No duration is given because
  // creatNewSpeed sets one before every pass.
  fog->Twp = drift;
  drift->AddOnFinished(fog, "TweenPosSetEvent");
  return fog;
}

}  // namespace game
