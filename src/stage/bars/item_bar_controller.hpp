#pragma once
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/world.hpp"
#include "foundation/types.hpp"
#include "stage/bars/delegate.hpp"
#include "stage/bars/item_controller.hpp"

namespace engine {
class Grid;
}

namespace game {

// The row of items the player carries: one slot per item, in a grid. A tap selects a slot; a tap
// on the slot that is already selected asks for the item's zoom through OnDoubleClick.
class ItemBarController : public engine::Component {
 public:
  // The zoom request; the stage engine adds its handler at stage start, before any AddItem.
  Delegate<ItemKind> OnDoubleClick;
  engine::TemplateRef ItemPrefabsRef;
  // Lays out the slots, which are its object's children.
  engine::Ref<engine::Grid> oGrid;

  void AddItem(ItemKind kind);
  void RemoveItem(ItemKind kind);
  ItemKind GetCurrentSeleted() const;
  void DeSelectAllItem();
  void TowelChangeToTowelFood();
  void ForSpecialStage4(bool raised);

  // The live slots in grid order.
  std::vector<ItemController*> slots() const;

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
