#pragma once
#include <string_view>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "foundation/types.hpp"
#include "stage/bars/delegate.hpp"

namespace engine {
class Sprite;
class Toggle;
}

namespace game {

// "ItemTowel" for ItemKind::ItemTowel; "None" for anything outside the list.
std::string_view ItemKindName(ItemKind kind);
// The icon sprite of a kind; empty for None and values outside the list (the icon stays).
std::string_view ItemIconSprite(ItemKind kind);

// One slot of the item bar: an icon, a selection mark that its toggle shows, and its kind.
class ItemController : public engine::Component {
 public:
  engine::Ref<engine::Sprite> oSpriteSelected;
  engine::Ref<engine::Sprite> oSpriteItem;
  ItemKind pCurrentItemEnum = ItemKind::None;
  bool beforeState = false;
  // The bar's zoom handlers as they were when this slot was made.
  Delegate<ItemKind> OnDoubleClick;

  ItemKind oCurrentItemEnum() const { return pCurrentItemEnum; }
  void oCurrentItemEnum(ItemKind kind) {
    pCurrentItemEnum = kind;
    ChangeImageItem();
  }

  void Start() override;
  void OnToggleChanged();
  void ChangeImageItem();

  // The slot's toggle; true while it is on.
  engine::Toggle* toggle() const;
  bool selected() const;

  const engine::MethodTable& Methods() const override;

 private:
  void OnTapped();
};

}  // namespace game
