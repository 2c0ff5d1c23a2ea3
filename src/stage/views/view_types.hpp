#pragma once
// The shared item and direction types. The foundation owns them; until it is merged here the
// window declares the same enums itself.
#if __has_include("foundation/types.hpp")
#include "foundation/types.hpp"
#else
namespace game {

enum class ItemKind {
  None = 0,
  ItemTowel,
  ItemTowelWithFood,
  ItemBlanket,
  ItemBox,
  ItemKey,
  ItemStone,
  ItemMirrorPiece,
  ItemBook,
  ItemLeg,
  ItemRope,
};

enum class NavigationDirection { Left = 0, Right = 1 };

}  // namespace game
#endif
