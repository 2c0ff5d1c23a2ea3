/*
 * Works the item bar by adding kinds and tapping slots, then checks the slots, the recorded zoom
 * requests, the "item" events and the sounds. The fixture attaches its zoom recorder before any
 * slot exists, because a slot takes over the bar's handlers when it is made. Add runs a frame
 * after adding so that the slots have started before they are tapped. Selection lives in the
 * slots' toggles, whose group settings change once a second slot arrives, and that decides what a
 * repeated tap does.
 */
#include <string>
#include <vector>

#include "bars_fixture.hpp"
#include "stage/bars/bars_objects.hpp"
#include "stage/bars/item_bar_controller.hpp"
#include "stage/bars/item_controller.hpp"

namespace bars_test {
namespace {

using game::ItemBarController;
using game::ItemController;
using game::ItemKind;

class ItemBarTest : public BarsTest {
 protected:
  ItemBarTest() {
    game::RegisterBarTemplates(world);
    auto* root = world.CreateObject("ItemBar", ui);
    bar = game::BuildItemBar(*root);
    bar->OnDoubleClick += [this](ItemKind k) { zooms.push_back(k); };
    world.RunFrames(1);
  }
  // Indexes follow the order of adding and shift when an item is removed, so fetch a slot again
  // after RemoveItem. at() refuses an index outside the list, a negative one included, as the cast
  // makes it huge.
  ItemController* Slot(int i) { return bar->slots().at(static_cast<size_t>(i)); }
  void Tap(int i) {
    // A failed ASSERT_TRUE leaves only Tap, not the calling test, which runs on with the tap
    // missing.
    ASSERT_TRUE(world.input().Tap(Slot(i)->gameObject())) << world.input().WhyNot(Slot(i)->gameObject());
  }
  // Adds the kinds and lets the slots start.
  void Add(std::initializer_list<ItemKind> kinds) {
    for (auto k : kinds) bar->AddItem(k);
    world.RunFrames(1);
  }
  // Kinds come back in the order they were emitted, duplicates included, counting from the last
  // Clear of the events.
  std::vector<std::string> ItemEvents(const char* op) {
    std::vector<std::string> out;
    for (auto& e : world.events().Of("item"))
      if (e["op"] == op) out.push_back(e["kind"]);
    return out;
  }

  ItemBarController* bar = nullptr;
  std::vector<ItemKind> zooms;
};

TEST_F(ItemBarTest, AddItemPlaysMakesASlotAndShowsTheIcon) {
  Add({ItemKind::ItemKey});
  EXPECT_EQ(Sounds(), std::vector<std::string>{"item"});
  ASSERT_EQ(bar->slots().size(), 1u);
  EXPECT_EQ(Slot(0)->pCurrentItemEnum, ItemKind::ItemKey);
  EXPECT_EQ(Slot(0)->oSpriteItem->spriteName, "itemicon04");
  EXPECT_EQ(ItemEvents("add"), std::vector<std::string>{"ItemKey"});
}

TEST_F(ItemBarTest, IconTable) {
  const std::pair<ItemKind, const char*> cases[] = {
      {ItemKind::ItemTowel, "itemicon02_1"}, {ItemKind::ItemTowelWithFood, "itemicon02_2"},
      {ItemKind::ItemBlanket, "itemicon01"}, {ItemKind::ItemBox, "itemicon03"},
      {ItemKind::ItemKey, "itemicon04"},     {ItemKind::ItemStone, "itemicon06"},
      {ItemKind::ItemMirrorPiece, "itemicon07"}, {ItemKind::ItemBook, "itemicon08"},
      {ItemKind::ItemLeg, "itemicon09"},     {ItemKind::ItemRope, "itemicon05"},
  };
  for (auto [kind, sprite] : cases) {
    // No frame runs before the check, so AddItem itself must set the icon. Slots pile up during
    // the loop, and back() is the one just added.
    bar->AddItem(kind);
    EXPECT_EQ(bar->slots().back()->oSpriteItem->spriteName, sprite) << game::ItemKindName(kind);
  }
  // None, and a value outside the list, leave the icon as it was.
  auto* slot = bar->slots().back();
  // This slot comes from the table's last entry, ItemRope, hence "itemicon05" as the icon to keep.
  slot->oCurrentItemEnum(ItemKind::None);
  EXPECT_EQ(slot->oSpriteItem->spriteName, "itemicon05");
  slot->oCurrentItemEnum(static_cast<ItemKind>(42));
  EXPECT_EQ(slot->oSpriteItem->spriteName, "itemicon05");
}

TEST_F(ItemBarTest, ASecondSlotPutsBothIntoOneGroupThatAllowsNone) {
  Add({ItemKind::ItemKey});
  auto* first = Slot(0)->toggle();
  EXPECT_NE(first->group, 50);
  EXPECT_FALSE(first->optionCanBeNone);
  // Adding the second slot must also change the first one, which was made with another group and
  // without the option to be none.
  Add({ItemKind::ItemRope});
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Slot(i)->toggle()->group, 50);
    EXPECT_TRUE(Slot(i)->toggle()->optionCanBeNone);
  }
}

// Taps on slots: the first tap on a slot selects it, a tap on the selected slot asks for the
// zoom; with two or more slots that tap also deselects it.
TEST_F(ItemBarTest, TapTable) {
  struct Case {
    const char* name;
    std::vector<ItemKind> kinds;
    std::vector<int> taps;
    std::vector<ItemKind> zooms;
    ItemKind selectedAfter;
  };
  const Case cases[] = {
      {"one tap selects", {ItemKind::ItemKey}, {0}, {}, ItemKind::ItemKey},
      {"lone slot: second tap zooms and stays", {ItemKind::ItemKey}, {0, 0}, {ItemKind::ItemKey}, ItemKind::ItemKey},
      {"lone slot: third tap zooms again", {ItemKind::ItemKey}, {0, 0, 0}, {ItemKind::ItemKey, ItemKind::ItemKey},
       ItemKind::ItemKey},
      {"two slots: second tap zooms and deselects", {ItemKind::ItemKey, ItemKind::ItemRope}, {0, 0},
       {ItemKind::ItemKey}, ItemKind::None},
      {"two slots: switching selects without zoom", {ItemKind::ItemKey, ItemKind::ItemRope}, {0, 1}, {},
       ItemKind::ItemRope},
      {"two slots: switch then second tap", {ItemKind::ItemKey, ItemKind::ItemRope}, {0, 1, 1},
       {ItemKind::ItemRope}, ItemKind::None},
      {"after a deselect the next tap only selects", {ItemKind::ItemKey, ItemKind::ItemRope}, {0, 0, 0},
       {ItemKind::ItemKey}, ItemKind::ItemKey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The frame after the destruction empties the bar; with slots left over, index 0 would be an
    // old slot and the lone-slot cases would not be alone.
    for (auto* s : bar->slots()) world.Destroy(s->gameObject());
    world.RunFrames(1);
    zooms.clear();
    for (auto k : c.kinds) bar->AddItem(k);
    world.RunFrames(1);
    // For the taps 0, 1, 1 on key and rope: the first selects the key, the second moves the
    // selection to the rope without a zoom, and the third zooms the rope and deselects it, leaving
    // None.
    for (int t : c.taps) Tap(t);
    EXPECT_EQ(zooms, c.zooms);
    EXPECT_EQ(bar->GetCurrentSeleted(), c.selectedAfter);
  }
}

TEST_F(ItemBarTest, SelectingEmitsAnItemEventAndPlaysTheToggleSound) {
  Add({ItemKind::ItemStone, ItemKind::ItemKey});
  world.events().Clear();
  Tap(1);
  EXPECT_EQ(ItemEvents("select"), std::vector<std::string>{"ItemKey"});
  EXPECT_EQ(Sounds(), std::vector<std::string>{"itemselect"});
}

TEST_F(ItemBarTest, ASlotKeepsTheHandlersOfTheMomentItWasMade) {
  Add({ItemKind::ItemKey});
  std::vector<ItemKind> late;
  // The key's slot already exists, so it never calls this handler; the rope's slot is made
  // afterwards and calls both. Code that needs zooms from every slot must therefore attach before
  // the first AddItem.
  bar->OnDoubleClick += [&](ItemKind k) { late.push_back(k); };
  Add({ItemKind::ItemRope});
  Tap(0);
  Tap(0);
  Tap(1);
  Tap(1);
  EXPECT_EQ(zooms, (std::vector<ItemKind>{ItemKind::ItemKey, ItemKind::ItemRope}));
  EXPECT_EQ(late, std::vector<ItemKind>{ItemKind::ItemRope});
}

TEST_F(ItemBarTest, RemoveItemTakesEveryCopyAndClosesTheGap) {
  Add({ItemKind::ItemKey, ItemKind::ItemRope, ItemKind::ItemKey});
  float firstX = Slot(0)->gameObject()->localPosition.x;
  // The rope sits between the two keys and must move to the first position within this call, as no
  // frame runs before the checks.
  bar->RemoveItem(ItemKind::ItemKey);
  ASSERT_EQ(bar->slots().size(), 1u);
  EXPECT_EQ(Slot(0)->pCurrentItemEnum, ItemKind::ItemRope);
  EXPECT_FLOAT_EQ(Slot(0)->gameObject()->localPosition.x, firstX);
  EXPECT_EQ(ItemEvents("remove"), (std::vector<std::string>{"ItemKey", "ItemKey"}));
  // The group settings stay on the slot that is left.
  EXPECT_EQ(Slot(0)->toggle()->group, 50);

  world.events().Clear();
  bar->RemoveItem(ItemKind::ItemLeg);
  EXPECT_EQ(bar->slots().size(), 1u);
  EXPECT_TRUE(world.events().Of("item").empty());
}

TEST_F(ItemBarTest, SelectionQueries) {
  EXPECT_EQ(bar->GetCurrentSeleted(), ItemKind::None);
  Add({ItemKind::ItemKey, ItemKind::ItemRope});
  EXPECT_EQ(bar->GetCurrentSeleted(), ItemKind::None);
  Tap(1);
  EXPECT_EQ(bar->GetCurrentSeleted(), ItemKind::ItemRope);
  bar->DeSelectAllItem();
  EXPECT_EQ(bar->GetCurrentSeleted(), ItemKind::None);
  EXPECT_FLOAT_EQ(Slot(1)->oSpriteSelected->alpha(), 0);
}

// A lone slot cannot be deselected by a tap, but the notice's clean-up still clears it.
TEST_F(ItemBarTest, DeSelectAllClearsALoneSlot) {
  Add({ItemKind::ItemKey});
  Tap(0);
  bar->DeSelectAllItem();
  EXPECT_FALSE(Slot(0)->selected());
  // The slot counts as unselected again, so this tap only selects. If just the highlight had been
  // cleared, it would ask for a zoom.
  Tap(0);
  EXPECT_TRUE(zooms.empty());
}

TEST_F(ItemBarTest, TowelConversion) {
  Add({ItemKind::ItemKey});
  bar->TowelChangeToTowelFood();
  EXPECT_EQ(Slot(0)->pCurrentItemEnum, ItemKind::ItemKey);
  EXPECT_EQ(Slot(0)->oSpriteItem->spriteName, "itemicon04");
  // The key holds index 0, so the towels land at 1 and 2; both must change, not just the first one
  // found.
  Add({ItemKind::ItemTowel, ItemKind::ItemTowel});
  bar->TowelChangeToTowelFood();
  for (int i : {1, 2}) {
    EXPECT_EQ(Slot(i)->pCurrentItemEnum, ItemKind::ItemTowelWithFood);
    EXPECT_EQ(Slot(i)->oSpriteItem->spriteName, "itemicon02_2");
  }
}

TEST_F(ItemBarTest, ForSpecialStage4RaisesAndLowersEverySlot) {
  Add({ItemKind::ItemKey, ItemKind::ItemBox});
  // Raising comes first so that lowering is checked on slots that really stand at 200.
  for (bool raised : {true, false}) {
    bar->ForSpecialStage4(raised);
    for (auto* s : bar->slots()) EXPECT_EQ(s->gameObject()->GetComponent<engine::Widget>()->depth, raised ? 200 : 102);
  }
}

// A zoom handler that removes the item it was asked about (as a use of the item would).
TEST_F(ItemBarTest, AZoomHandlerMayRemoveItsOwnSlot) {
  // Has to happen before Add: the slot then gets the removing handler alone, without the fixture's
  // recorder.
  bar->OnDoubleClick.Clear();
  bar->OnDoubleClick += [this](ItemKind k) { bar->RemoveItem(k); };
  Add({ItemKind::ItemKey});
  Tap(0);
  // This second tap removes the slot while the slot's own tap is still being handled, so the slot
  // must not be used as if it were still in the bar once the handler returns.
  Tap(0);
  world.RunFrames(1);
  EXPECT_TRUE(bar->slots().empty());
}

}  // namespace
}  // namespace bars_test
