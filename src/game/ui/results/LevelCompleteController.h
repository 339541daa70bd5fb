#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/items/ItemTypes.h"

enum class EndScreenStageStatus { Win, Lose };

/// The end of a run, won or lost: shows what was reached and found, and leads back to the menu. `GUIManager` makes it
/// and fills in the result, which is settled by then, before its first frame; it removes itself.
class LevelCompleteController : public Behaviour {
public:
    int stage = 0;
    int chapter = 0;
    EndScreenStageStatus sessionEndResult = EndScreenStageStatus::Win;

    Ref<Image> overlayBg;
    Ref<UiRect> centerContainer;
    Ref<Image> centerContainerOutline, centerContainerBg, sideLine1, sideLine2;
    /// What stands on and around the panel after a win, and after a loss.
    Ref<CanvasGroup> winOrnaments, winGlow, lossOrnaments;
    Ref<Label> headerTitle, containerTitle;

    Ref<Image> stageBg, stageBg2, chapterBg;
    Ref<Label> stageText, stageNumberText, chapterNumberText;

    Ref<Label> lootTitleText;
    Ref<Image> lootTitleSideLine1, lootTitleSideLine2;
    /// Holds the four containers from the start.
    Ref<Node> lootGrid;
    Ref<Node> lootMoneyContainer, lootPremiumCurrencyContainer, lootWeaponEssenceContainer, lootPlusMoreContainer;
    Ref<Label> lootMoneyText, lootPremiumCurrencyText, lootWeaponEssenceText, lootPlusMoreText;
    /// An `InventorySlot`.
    Template lootedItemPrefab;

    Ref<Button> buttonResume, buttonRewarded;
    Ref<Label> rewardedCoinText;
    std::vector<Ref<Node>> disableAndHideAtStart;

    /// Opened on leaving.
    std::optional<ChestRewardQuality> chestReward;
    /// What the coins video offers after a win.
    int rewardCoinAmount = 0;

    void ContinueButtonOnClick();
    void RewardedButtonOnClick();

private:
    static constexpr std::string_view coinsPlacement = "DoubleChapterCoins";

    void OnCreate() override;
    void OnFirstFrame() override { Start(Reveal()); }

    bool IsWin() const { return sessionEndResult == EndScreenStageStatus::Win; }
    void GrantCoins();

    Routine Reveal();
    void ShowPanel() const;
    void ShowTitles() const;
    void ShowStage() const;
    void CountStage() const;
    void ShowLootTitle() const;
    /// How many places the tiles are given time for, "+n More" among them.
    int FillLootGrid();
    void PopLootTiles() const;
    void ShowButtons() const;
    void CenterContinueButton() const;

    Vec3 centerStartPosCache;
    Vec2 centerSizeDeltaCache;
    /// The room for item tiles; a currency that was not found leaves its place to one more.
    int lootShown = 6;
    bool uiLoaded = false;
    bool isContinueTapped = false;
};
