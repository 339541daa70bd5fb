#include "game/core/CoreTest.h"

namespace {

using ItemInstanceTest = CoreTest;

// Each launch on a save plays the same seed from the same start, yet the pieces that it hands out must not take the
// ids of those that an earlier launch put in the save.
TEST_F(ItemInstanceTest, ALaunchOnTheSameSaveGivesOutNewItemIds) {
    // Only the first launch starts a chapter by itself, so the later ones are alike up to the new piece.
    Launch();
    Restart();
    Save().AddNewItem(ShopItem::Create(200, ItemType::Vest, ItemQuality::Rare, 0));
    const std::string earlier = Save().playerData.items.back()->uuid;

    Restart();
    Save().AddNewItem(ShopItem::Create(200, ItemType::Vest, ItemQuality::Rare, 0));

    ASSERT_EQ(Save().playerData.items.size(), 3u);
    EXPECT_EQ(Save().playerData.items[1]->uuid, earlier);
    EXPECT_NE(Save().playerData.items[2]->uuid, earlier);
}

}  // namespace
