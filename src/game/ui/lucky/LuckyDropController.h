#pragma once

#include <array>
#include <vector>

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/lucky/LuckyDropRewardContainer.h"

/// The slot machine in a supply drop: lights race around a ring of upgrades and stop on one, three or five, which the
/// player gets with some gold. There are two spins. `GUIManager` makes it in a pause, which it ends when it closes.
class LuckyDropController : public Behaviour {
public:
    static constexpr int tileCount = 16;

    /// In the order of the ring.
    std::array<Ref<LuckyDropRewardContainer>, tileCount> rewardContainers;
    Ref<Image> bg;
    /// The machine, and the group on its node.
    Ref<UiRect> content;
    Ref<CanvasGroup> group;
    Ref<Button> button, noThanks, tapToSkipListener;
    Ref<Label> tapToSkip, buttonText, coinCounter;
    Ref<Node> rewardedIcon, coinContainer;
    Ref<ParticleEffect> coinShower, mediumWin, bigWin;
    Sprite completedSprite;
    Template selectedRewardPrefab, upgradeRewardsPopUpPrefab;
    /// The supply drop, which is destroyed at the closing.
    Ref<Node> source;

    /// Spins, or after the last spin closes.
    void ButtonOnClick();
    void TapToSkip();
    void Close();
    void RewardsPopUpClosed();
    /// Until its closing has handed the pause back.
    bool HoldsTheFight() const { return !hasClosed; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { Start(Open()); }

    Routine Open();
    void FillTiles() const;
    void Spin();
    Routine March(int start, int finish, float flashDuration);
    Routine OfferSkip();
    void HideSkip() const;
    void MakeWinner(int index);
    void FinishSpin();

    int spinsMade = 0;
    // Of the current spin.
    std::vector<int> rewardIndexes;
    int coinsToReward = 0;
    int winCount = 0;
    bool hasClosed = false;
};
