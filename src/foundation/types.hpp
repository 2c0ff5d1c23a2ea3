#pragma once
#include <optional>
#include <string_view>

namespace game {

// The items of the item bar, in bar order.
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

// The argument of ButtonNavigationClicked.
enum class NavigationDirection { Left = 0, Right = 1 };

// The phase of a stage, which picks the room set-up that applies.
enum class StageScene { Scene01 = 0, Scene02, Scene03, Scene04, Scene05 };

// Where a room's go button leads. Buttons send the member's name as text.
enum class GotoTarget {
  Goto_Floor2_Outside = 0,
  Goto_Floor2_Inside,
  Goto_Floor1_FromF2,
  Goto_Floor1_FromGarden,
  Goto_Garden,
  Goto_Onsen,
  Goto_TopRoof,
  Goto_Secret,
  Goto_Floor1_From_Secret,
};

// Buttons name their target by text; anything that is not a member's exact name is none.
std::optional<GotoTarget> GotoTargetFromName(std::string_view name);
std::string_view GotoTargetName(GotoTarget target);

enum class AppLanguageType { Japanese = 1, English = 2, ChineseTraditional = 3 };

}  // namespace game
