/*
 * Runs one item slot: its icon, its selection and the second tap that asks for a zoom. Setting the
 * kind picks the icon through ItemIconSprite. A tap reaches OnTapped first and the toggle
 * afterwards, so the first tap finds the mark hidden and only selects, while the next finds it
 * shown and calls the zoom handlers. Toggle changes then play the sound and report the selection.
 */
#include "stage/bars/item_controller.hpp"

#include "engine/audio.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"

namespace game {

// These strings are the "kind" values of the "item" events, so renaming one changes what event
// readers see.
std::string_view ItemKindName(ItemKind kind) {
  switch (kind) {
    case ItemKind::None: return "None";
    case ItemKind::ItemTowel: return "ItemTowel";
    case ItemKind::ItemTowelWithFood: return "ItemTowelWithFood";
    case ItemKind::ItemBlanket: return "ItemBlanket";
    case ItemKind::ItemBox: return "ItemBox";
    case ItemKind::ItemKey: return "ItemKey";
    case ItemKind::ItemStone: return "ItemStone";
    case ItemKind::ItemMirrorPiece: return "ItemMirrorPiece";
    case ItemKind::ItemBook: return "ItemBook";
    case ItemKind::ItemLeg: return "ItemLeg";
    case ItemKind::ItemRope: return "ItemRope";
  }
  return "None";
}

// The sprite numbers do not follow the order of the kinds: the blanket has 01 and the rope 05,
// while the two towels share 02 with a suffix.
std::string_view ItemIconSprite(ItemKind kind) {
  switch (kind) {
    case ItemKind::ItemTowel: return "itemicon02_1";
    case ItemKind::ItemTowelWithFood: return "itemicon02_2";
    case ItemKind::ItemBlanket: return "itemicon01";
    case ItemKind::ItemBox: return "itemicon03";
    case ItemKind::ItemKey: return "itemicon04";
    case ItemKind::ItemStone: return "itemicon06";
    case ItemKind::ItemMirrorPiece: return "itemicon07";
    case ItemKind::ItemBook: return "itemicon08";
    case ItemKind::ItemLeg: return "itemicon09";
    case ItemKind::ItemRope: return "itemicon05";
    case ItemKind::None: break;
  }
  return {};
}

engine::Toggle* ItemController::toggle() const { return gameObject()->GetComponent<engine::Toggle>(); }

// A slot without a toggle counts as not selected.
bool ItemController::selected() const {
  auto* t = toggle();
  return t && t->value();
}

void ItemController::Start() {
  // Tap handlers run before the toggle takes the tap, so the mark still shows the state from
  // before this tap: shown means this is the second tap on the slot.
  auto self = ref<ItemController>();
  engine::UIEventListener::Get(gameObject())->onClick.Add([self] {
    if (auto* slot = self.get()) slot->OnTapped();
  });
  if (auto* t = toggle()) {
    t->onChange.Add([self] {
      auto* slot = self.get();
      // Emits only when the toggle has gone on; being switched off by another slot is not
      // reported.
      if (slot && slot->selected())
        slot->world().events().Emit(
            "item", {{"op", "select"}, {"kind", std::string(ItemKindName(slot->pCurrentItemEnum))}});
    });
  }
}

void ItemController::OnTapped() {
  auto* mark = oSpriteSelected.get();
  if (!mark || mark->alpha() <= 0) return;
  auto zoom = OnDoubleClick;  // a handler may remove this slot
  zoom(pCurrentItemEnum);
}

// Called for changes in both directions, unlike the select event.
void ItemController::OnToggleChanged() { world().audio().PlaySound("itemselect"); }

void ItemController::ChangeImageItem() {
  auto name = ItemIconSprite(pCurrentItemEnum);
  // None has no sprite, so the previous picture stays instead of being replaced by an empty name.
  if (name.empty()) return;
  if (auto* icon = oSpriteItem.get()) icon->spriteName = std::string(name);
}

const engine::MethodTable& ItemController::Methods() const {
  using T = ItemController;
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("OnToggleChanged", &T::OnToggleChanged).Add("ChangeImageItem", &T::ChangeImageItem);
    return t;
  }();
  return table;
}

}  // namespace game
