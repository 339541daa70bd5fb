/*
 * Plays the second half of opening a chest, from the burst of the lid to the tiles of loot.
 * `ChestAnimAfterSkip` first ends the routines and tweens of the shaking half, then has
 * `BurstOpen` animate the chest and `ChestReward` settle the count and credit the loot.
 * `ShowRewards` runs alongside it and is display only, since the loot is credited before the first
 * tile appears. The stage is `Revealed` during the first delay and `Open` after it.
 */
#include "engine/tween/Tween.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/services/AudioManager.h"
#include "game/menus/inventory/ItemContainer.h"
#include "game/shop/chest/ChestPanelController.h"
#include "game/shop/chest/UnopenedChests.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float openScale = 1.1f;
constexpr float swellSeconds = 0.2f;
constexpr Vec3 facingAngles{0, 180, 0};
constexpr float faceSeconds = 0.35f;
constexpr Vec3 openLidAngles{-110, 0, 0};
constexpr float lidSeconds = 0.25f;

constexpr float settleSeconds = 0.5f;
constexpr float patternFadeSeconds = 0.3f;
constexpr float counterPopScale = 1.25f;
constexpr float continueDelay = 1;
constexpr float coinsLingerSeconds = 3;

constexpr float tileInterval = 0.25f;
constexpr float tileFlightSeconds = 1;
constexpr float tileGrowSeconds = 0.4f;
constexpr Vec3 tileStartFromChest{-150, 0, 0};

/// All places of a row are laid out at once, so that no tile's goal moves while it flies.
void AddSlots(Node& row, std::size_t count) {
    const float side = UiRect::Of(row).Height();
    for (std::size_t i = 0; i < count; ++i) AddRect(row, "Slot", at::Size(side, side));
}

}  // namespace

Routine ChestPanelController::ChestAnimAfterSkip() {
    stage = Stage::Revealed;
    shaking.Stop();
    // After a skip, `PlayChestVfx` may still be waiting for its next surge, which would otherwise
    // jolt the opened chest.
    surging.Stop();
    StopMusic();
    BurstOpen();

    TweenScrollSpeed(reversedScrollSpeed, 1, settleSeconds).Eased(Ease::OutBack).Unscaled(false);
    // Completing jumps to the final colours and the full gold count, however early the skip came.
    // The pattern is killed instead, because it fades out from wherever it stands.
    tween::Complete(bg);
    tween::Complete(glow);
    tween::Complete(bottomText);
    tween::Kill(bgSc);
    tween::Fade(bgSc, 0, patternFadeSeconds);
    tween::Scale(bottomText->node(), 1, settleSeconds).From(counterPopScale).Eased(Ease::OutBack);
    ChestReward();

    co_await RealSeconds(continueDelay);
    tapToContinue->node().SetActive(true);
    tween::Fade(tapToContinue, 1, settleSeconds).From(0);
    stage = Stage::Open;
    // The last chest's tap now only closes the panel, so the way back does too; before a chest to come it would open
    // that one instead.
    tapListener->answersBack = chestAmount == 0;
    // The first delay is taken off, so the coins stop 3 s after the burst: 1 s above and 2 s here.
    co_await RealSeconds(coinsLingerSeconds - continueDelay);
    StopCoins();
}

void ChestPanelController::BurstOpen() const {
    tween::Kill(chest);
    tween::Scale(chest, chestScaleCache * openScale, swellSeconds).Eased(Ease::OutBack);
    tween::LocalRotate(chest, facingAngles, faceSeconds).Eased(Ease::OutBack);
    tween::LocalRotate(chestTop, openLidAngles, lidSeconds).Eased(Ease::OutBack);
    firework->SetColor(GetChestOpeningColor());
    firework->Play();
    rays->Play();
    treasureLight->Play();
    purpleVfx->Stop();
    redVfx->Stop();
    RootManager::audioManager->PlayGunShotSound("ChestOpened");
}

void ChestPanelController::ChestReward() {
    // Lowered before the save, so that a relaunch does not offer this chest again. After the last
    // one a count of 0 is saved, which `Resume` ignores.
    --chestAmount;
    if (isKept) UnopenedChests{realChestQuality, chestAmount, isShopChest}.Save();
    if (isShopChest && chestQuality != ChestRewardQuality::Rare) {
        RootManager::contentManager->LegendaryIndexIteratorChestOpened();
    }
    loot.Credit();
    Start(ShowRewards());
}

// Currencies go first, then armor, one tile each 0.25 s. With two currencies, the first armor tile
// leaves at 0.75 s, while both earlier ones are still on their 1 s flight.
Routine ChestPanelController::ShowRewards() {
    AddSlots(*currencyRow, loot.currencies.size());
    AddSlots(*armorRow, loot.armor.size());
    for (int i = 0; i < std::ssize(loot.currencies); ++i) {
        co_await RealSeconds(tileInterval);
        FlyTileInto(currencyRow->Child(i)).SetItem(loot.currencies[i].type, loot.currencies[i].amount);
    }
    for (int i = 0; i < std::ssize(loot.armor); ++i) {
        co_await RealSeconds(tileInterval);
        FlyTileInto(armorRow->Child(i)).SetItem(*loot.armor[i], 1);
    }
}

ItemContainer& ChestPanelController::FlyTileInto(Node& slot) const {
    auto& tile = Instantiate<ItemContainer>(Gui().itemContainerPrefab, {.parent = &slot});
    UiRect::Of(tile.node()).SetPlace(at::Fill());
    // The tile is a child of its slot, so the chest's position is converted to the slot's space
    // and the flight ends at the slot's own origin.
    const Vec2 start = slot.InverseTransformPoint(chest->Position()) + tileStartFromChest;
    tween::LocalMove(tile.node(), {}, tileFlightSeconds).From(start);
    tween::Scale(tile.node(), 1, tileGrowSeconds).From(0).Eased(Ease::OutBack);
    return tile;
}
