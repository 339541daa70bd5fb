#pragma once

#include <vector>

#include "game/menus/weapons/WeaponPopup.h"

/// Compares a weapon with itself at the next rank, and ranks it up for weapon essence. Closed after a rank-up, it opens
/// again for the rank after that.
class WeaponRankUpController : public WeaponPopup {
public:
    Ref<WeaponCard> weaponCardCurrent, weaponCardNextRank;
    Ref<Label> currentMaxLevel, nextRankMaxLevel, currentAtk, nextRankAtk, nextRankQualityBonus, tapToContinue, cost;
    Ref<Image> qualityBonusIcon, rankUpEffect;
    Ref<CurrencySpenderButton> rankUp;
    /// Says where essence comes from.
    Ref<Node> helperPopup;
    /// The panel.
    Ref<UiRect> container;
    std::vector<Ref<Node>> hideOnRankUp, hideOnMaxLevel;
    Ref<Node> showOnMaxLevel;

    void RankUpButtonOnClick();
    /// Ignored until the cards of a rank-up have met.
    void Close() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { Start(Open()); }

    Routine Open();
    void SetUp() const;
    void ShowRank(ItemRank rank, WeaponCard& card, Label& maxLevel, Label& attack) const;
    bool CanPay() const;
    void UpdateCostText() const;
    void CheckButtons() const;

    /// For good: the popup that comes next has a button of its own.
    void LockRankUpButton() const;
    void MergeCards() const;
    void Flash() const;

    bool delayBeforeClose = false;
    bool shouldResetUiOnClose = false;
};
