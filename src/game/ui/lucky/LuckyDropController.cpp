/*
 * Runs the lucky machine from its entry to its exit. A spin draws its win and the winning tiles
 * first; the marching lights only lead up to that result, so skipping them changes nothing about
 * it. Each light that stops, or a tap to skip, makes its tile a winner, and the last winner ends
 * the spin, grants upgrades and coins and opens the rewards popup. Once that closes, the player
 * may spin again or leave. `spinsMade`, `winCount` and `rewardIndexes` carry the state between
 * these steps.
 */
#include "game/ui/lucky/LuckyDropController.h"

#include <numeric>

#include "engine/math/Format.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/services/AudioManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/lucky/UpgradeRewardPopUp.h"
#include "game/ui/widgets/PopIn.h"

namespace {

constexpr int tileCount = LuckyDropController::tileCount;
constexpr int spinsOffered = 2;
constexpr float offScreen = 1250;
constexpr float backdropAlpha = 0.975f;
constexpr float popStart = 0.5f, popSeconds = 0.5f;
constexpr float loserScale = 0.75f;
constexpr Vec2 doneButtonSize{200, 100};

constexpr int lapsBeforeStop = 3;
constexpr float lapDuration = 1.15f;
// Comes to 1.15 * 3 + 2.75 = 6.2 seconds, the time for the coin counter and the shaking.
constexpr float spinDuration = lapDuration * lapsBeforeStop + 2.75f;
constexpr float marchDelay = 0.4f;

struct Win {
    /// Where the lights start; each finds one winner.
    std::vector<int> startIndexes;
    int coins;
    float flashDuration;
    Ref<ParticleEffect> effect;
};

Win DrawWin(const LuckyDropController& machine) {
    constexpr float normalChance = 50, mediumChance = 35;
    // The chances are added up along the tests: a roll of 70 is above 50 but not above 85, so it
    // gives the medium win with three lights and 500 coins.
    const float roll = Rng().Range(1.0f, 101.0f);
    if (roll <= normalChance) return {{0}, 200, 0.5f, nullptr};
    if (roll <= normalChance + mediumChance) return {{2, 8, 12}, 500, 0.25f, machine.mediumWin};
    return {{0, 3, 7, 10, 13}, 1500, 0.1f, machine.bigWin};
}

std::vector<int> DecideRewardIndexes(std::size_t count) {
    std::vector<int> indexes(tileCount);
    std::iota(indexes.begin(), indexes.end(), 0);
    // Shuffling all indexes and keeping the first few makes the winners differ, so no two lights
    // stop on the same tile.
    Rng().Shuffle(indexes);
    indexes.resize(count);
    return indexes;
}

/// A light slows down before it stops.
float StepSeconds(int stepsLeft) {
    // The last nine steps take 7 * 0.2 + 2 * 0.4 = 2.2 seconds; those before them run at the speed
    // of a full lap in `lapDuration`.
    if (stepsLeft <= 2) return 0.4f;
    return stepsLeft <= 9 ? 0.2f : lapDuration / tileCount;
}

void PopInLater(Node& part, float delay) {
    // The part is switched on only when the delay is over, so it can be neither seen nor clicked
    // before.
    tween::Scale(part, 1, popSeconds).From(popStart).Eased(Ease::OutBack).Delay(delay).OnStart([&part] {
        part.SetActive(true);
    });
}

}  // namespace

void LuckyDropController::OnCreate() {
    HideSkip();
    for (Node* part : {&*rewardedIcon, &noThanks->node(), &button->node()}) part->SetActive(false);
    for (const auto& tile : rewardContainers) tile->node().SetActive(false);
    bg->SetAlpha(0);
    content->SetAnchoredPosition({0, offScreen});
}

Routine LuckyDropController::Open() {
    tween::AnchoredMove(content, Vec2(0), 1).Eased(Ease::OutBack);
    co_await RealSeconds(0.25f);
    tween::Fade(bg, backdropAlpha, 0.4f);
    co_await RealSeconds(0.5f);

    FillTiles();
    for (int i = 0; i < tileCount; ++i) {
        Node& tile = rewardContainers[i]->node();
        tile.SetActive(true);
        // The remainder starts the delays again at the second half, so both halves of the tiles
        // pop in side by side.
        tween::Scale(tile, 1, popSeconds).From(0).Eased(Ease::OutBack).Delay(0.05f * (i % (tileCount / 2)));
    }
    PopIn(button->node(), popStart, popSeconds);
}

void LuckyDropController::FillTiles() const {
    // Each tile takes one candidate by index, so the pick must return at least `tileCount` of
    // them.
    std::vector<SkillSetting> candidates = Gameplay().upgradeUi->PickUpgrades(false, tileCount, false);
    TolmoExtensions::Shuffle(candidates);
    for (int i = 0; i < tileCount; ++i) rewardContainers[i]->Offer(candidates[i]);
}

void LuckyDropController::ButtonOnClick() {
    // The one button starts the first spin, then the second, and closes the machine when both are
    // used.
    if (spinsMade == spinsOffered) return Close();
    if (spinsMade > 0) {
        FillTiles();
        // Brings the losers of the last spin back from 0.75 to full size.
        for (const auto& tile : rewardContainers) tween::Scale(tile->node(), 1, 0.1f);
    }
    ++spinsMade;
    Spin();
}

void LuckyDropController::Spin() {
    const Win win = DrawWin(*this);
    coinShower->Play();
    if (win.effect) win.effect->Play();
    coinsToReward = win.coins;
    winCount = 0;
    rewardIndexes = DecideRewardIndexes(win.startIndexes.size());

    button->node().SetActive(false);
    // It pops in a second after the spin button, so a quick click can come first; its pending
    // tween would then show it in the middle of the spin.
    tween::Kill(noThanks->node());
    noThanks->node().SetActive(false);
    tween::ShakeRotation(coinContainer, Vec3(0, 0, 5), spinDuration, {.vibrato = 12, .fadesOut = false});
    tween::Count(coinCounter, 0, coinsToReward, spinDuration, [](int coins) {
        return FormatGrouped(coins);
    }).Eased(Ease::OutSine);

    Start(OfferSkip());
    // Each light has its own routine, and they may end in any order, which is why `MakeWinner`
    // counts them.
    for (std::size_t i = 0; i < rewardIndexes.size(); ++i) {
        Start(March(win.startIndexes[i], rewardIndexes[i], win.flashDuration));
    }
}

Routine LuckyDropController::March(int start, int finish, float flashDuration) {
    co_await RealSeconds(marchDelay);
    rewardContainers[start]->SelectorFlash(flashDuration);
    // Counted on past the last tile, so the light makes three laps plus the way from start to
    // finish. From 2 to 5 that is three laps and 3 steps, and the remainder below turns the last
    // position back into 5.
    const int end = finish + lapsBeforeStop * tileCount;
    for (int at = start; at < end; ++at) {
        const float seconds = StepSeconds(end - at);
        co_await RealSeconds(seconds);
        // A tile stays lit for its own step and `flashDuration` longer, so the light leaves a
        // trail.
        rewardContainers[(at + 1) % tileCount]->SelectorFlash(seconds + flashDuration);
        RootManager::audioManager->PlaySfx("SelectorStep");
    }
    MakeWinner(finish);
}

Routine LuckyDropController::OfferSkip() {
    constexpr float fadeSeconds = 0.4f;
    co_await RealSeconds(1.5f);
    tapToSkip->node().SetActive(true);
    tween::Fade(tapToSkip, 1, fadeSeconds).From(0);
    co_await RealSeconds(fadeSeconds);
    // Taps count only when the hint is fully visible, 1.9 seconds after the start of the spin.
    tapToSkipListener->node().SetActive(true);
}

void LuckyDropController::HideSkip() const {
    tapToSkipListener->node().SetActive(false);
    tapToSkip->node().SetActive(false);
}

void LuckyDropController::TapToSkip() {
    // Stops the lights first, as each would otherwise make its tile a winner a second time on
    // arrival.
    StopAllRoutines();
    for (const int index : rewardIndexes) MakeWinner(index);
}

void LuckyDropController::MakeWinner(int index) {
    // From the first winner on there is no skipping, which would count that one twice.
    HideSkip();
    LuckyDropRewardContainer& tile = *rewardContainers[index];
    tile.Winner();
    RootManager::audioManager->PlaySfx("BucketHit");
    Node& flash = Instantiate(selectedRewardPrefab, {.parent = &content->node(), .position = tile.node().Position()});
    CallAfter(flash, [&flash] { Destroy(flash); }, 1, inRealTime);
    // `winCount` goes back to 0 in `Spin`, so this holds once per spin, at the last winner.
    if (++winCount == std::ssize(rewardIndexes)) FinishSpin();
}

void LuckyDropController::FinishSpin() {
    for (const auto& tile : rewardContainers) {
        if (!tile->winner) tween::Scale(tile->node(), loserScale, 0.1f);
    }
    UpgradeUIController& upgrades = *Gameplay().upgradeUi;
    std::vector<WonUpgrade> won;
    for (const int index : rewardIndexes) {
        const UpgradeType type = rewardContainers[index]->upgradeType;
        // A description is of the next level, so it is taken first.
        won.push_back({type, upgrades.DescriptionFromType(type)});
        upgrades.UpgradeLevelUp(type);
    }

    // After a skip the shaking and the counter are still running; completing them puts the
    // container at rest and shows the full amount.
    tween::Complete(coinContainer);
    tween::Complete(coinCounter);
    RootManager::currencyManager->AddCurrency(CurrencyType::Gold, coinsToReward,
                                              AnalyticsHelper::CurrencyTransactionType::Other);
    // On the main canvas with the machine, in front of it.
    auto& popup = Instantiate<UpgradeRewardPopUp>(upgradeRewardsPopUpPrefab, {.parent = &Gui().mainCanvas->node()});
    popup.owner = this;
    popup.SetUp(won);
}

void LuckyDropController::RewardsPopUpClosed() {
    coinShower->Stop();
    // `spinsMade` already includes the spin that has just ended.
    const bool hasSpinLeft = spinsMade < spinsOffered;
    rewardedIcon->SetActive(hasSpinLeft);
    if (hasSpinLeft) {
        // The spaces leave room for the icon.
        buttonText->SetText("      Spin Again?");
        PopInLater(noThanks->node(), 1.5f);
    } else {
        buttonText->SetText("Done");
        button->rect().SetSizeDelta(doneButtonSize);
        button->node().Get<Image>().SetSprite(completedSprite);
    }
    PopInLater(button->node(), 0.5f);
}

void LuckyDropController::Close() {
    Destroy(source);
    coinShower->Stop();
    tween::Scale(coinShower->node(), 0, 0.5f);
    // Blocks further clicks while the machine slides out, so that it cannot be closed twice.
    group->isInteractable = false;
    tween::AnchoredMove(content, {0, -offScreen}, 0.4f).OnComplete([this] {
        // Set before the game resumes, so that whatever runs on resuming already finds the machine
        // closed.
        hasClosed = true;
        Gameplay().ResumeAfterPopup();
    });
    bg->SetAlpha(0);
    // Later than the slide of 0.4 seconds, whose completion still needs this object to resume the
    // game.
    CallAfter(*this, [this] { Destroy(node()); }, 0.6f, inRealTime);
}
