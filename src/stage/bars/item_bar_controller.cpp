/*
 * Holds the carried items as children of a grid and keeps no list of its own: slots() reads the
 * children afresh for each operation. AddItem instantiates the slot template, hands it its kind
 * and the zoom handlers, and regroups the toggles; the other methods walk the slots and change or
 * query them. Adding and removing are also reported as "item" events.
 */
#include "stage/bars/item_bar_controller.hpp"

#include "engine/audio.hpp"
#include "engine/ui/controls.hpp"
#include "engine/world.hpp"

namespace game {

namespace {
// The radio group of the item slots; nothing else in the game scene may use it.
constexpr int kSlotGroup = 50;
constexpr int kRaisedDepth = 200;
constexpr int kSlotDepth = 102;

void Emit(engine::World& world, const char* op, ItemKind kind) {
  world.events().Emit("item", {{"op", op}, {"kind", std::string(ItemKindName(kind))}});
}
}  // namespace

// Children without an ItemController are left out, and a missing grid gives an empty list, so
// callers need no check of their own.
std::vector<ItemController*> ItemBarController::slots() const {
  std::vector<ItemController*> out;
  auto* grid = oGrid.get();
  if (!grid) return out;
  for (auto* child : grid->gameObject()->children())
    if (auto* slot = child->GetComponent<ItemController>()) out.push_back(slot);
  return out;
}

void ItemBarController::AddItem(ItemKind kind) {
  world().audio().PlaySound("item");
  auto* grid = oGrid.get();
  if (!grid) {
    world().log().Error("ItemBarController: no grid");
    return;
  }
  engine::GameObject* made = world().AddChild(grid->gameObject(), ItemPrefabsRef);
  if (!made) return;
  if (auto* slot = made->GetComponent<ItemController>()) {
    slot->oCurrentItemEnum(kind);
    // Copies the handlers, so one added to the bar later does not reach slots that already exist.
    slot->OnDoubleClick = OnDoubleClick;
  } else {
    world().log().Error("ItemBarController: the slot template has no ItemController");
  }
  auto children = grid->gameObject()->children();
  // The new slot is already counted. A first item stays in its template group 49; when the second
  // arrives both move to group 50, where selecting one clears the other and having none selected
  // is allowed.
  if (children.size() > 1) {
    for (auto* child : children)
      if (auto* t = child->GetComponent<engine::Toggle>()) {
        t->group = kSlotGroup;
        t->optionCanBeNone = true;
      }
  }
  grid->Reposition();
  Emit(world(), "add", kind);
}

// Removes every slot of the kind, with one event for each. The loop walks the vector slots()
// returned, not the grid's own child list.
void ItemBarController::RemoveItem(ItemKind kind) {
  auto* grid = oGrid.get();
  if (!grid) return;
  for (auto* slot : slots()) {
    if (slot->pCurrentItemEnum != kind) continue;
    world().Destroy(slot->gameObject());
    grid->Reposition();
    Emit(world(), "remove", kind);
  }
}

// None when nothing is selected; if several slots were on, the last in grid order would win.
ItemKind ItemBarController::GetCurrentSeleted() const {
  ItemKind found = ItemKind::None;
  for (auto* slot : slots())
    if (slot->selected()) found = slot->pCurrentItemEnum;
  return found;
}

void ItemBarController::DeSelectAllItem() {
  for (auto* slot : slots())
    if (auto* t = slot->toggle()) t->SetValue(false);
}

void ItemBarController::TowelChangeToTowelFood() {
  // Goes through the setter, so the icon changes along with the kind.
  for (auto* slot : slots())
    if (slot->pCurrentItemEnum == ItemKind::ItemTowel) slot->oCurrentItemEnum(ItemKind::ItemTowelWithFood);
}

void ItemBarController::ForSpecialStage4(bool raised) {
  for (auto* slot : slots())
    if (auto* w = slot->gameObject()->GetComponent<engine::Widget>()) w->depth = raised ? kRaisedDepth : kSlotDepth;
}

const engine::MethodTable& ItemBarController::Methods() const {
  using T = ItemBarController;
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("DeSelectAllItem", &T::DeSelectAllItem)
        .Add("TowelChangeToTowelFood", &T::TowelChangeToTowelFood)
        .Add<T, bool>("ForSpecialStage4", &T::ForSpecialStage4);
    return t;
  }();
  return table;
}

}  // namespace game
