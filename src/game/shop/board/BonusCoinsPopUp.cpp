/*
 * Runs the ball board as a chain of timed steps. Opening builds the pegs and buckets, queues the
 * balls and shows the offer; a press on its button opens the gate, at once for the free drop and
 * after a completed video later on. Every ball leaves through `Dead`, whether it was paid, missed
 * or ran out of time. `plinkoBalls` ties the steps together: once it is empty, `Finished` shows
 * the offer again and, while chances are left, closes the gate and refills it.
 */
#include "game/shop/board/BonusCoinsPopUp.h"

#include <fmt/core.h>

#include "engine/ui/UiTweens.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/core/services/AudioManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/widgets/PopIn.h"
#include "publisher/Publisher.h"

namespace {

constexpr std::string_view placement = "Plinko";
constexpr float stepSeconds = 0.25f;
constexpr float popSeconds = 0.5f;
constexpr float buttonScale = 1.15f;
constexpr float freeIconY = 11.5f, rewardedIconY = 5;

// Row 0 has 3 pegs and each later row one more, so the tenth has 12 and spans 11 * 50 = 550 units.
constexpr int startColumns = 3;
constexpr int rows = 10;
constexpr float spacing = 50;
constexpr float gateOpenX = 200;

constexpr int diamondBallCount = 1;
constexpr int weaponEssenceBallCount = 1;
constexpr float secondsPerBall = 0.04f;
constexpr Vec2 spawnScatter{30, 50};
constexpr int goldPerBall = 4;
constexpr float multiplierPerIcon = 2.5f;
constexpr int mostIcons = 25;

// The index is the distance from the middle bucket, so these four kinds serve seven buckets. Nine
// buckets would need a fifth kind, or the outermost would read past the end.
struct BucketKind {
    int multiplier;
    Color color;
};
/// From the middle outward.
constexpr BucketKind bucketKinds[] = {
    {1, {0.43f, 1, 0.51f}}, {2, {0.5725f, 0.8825f, 0.3825f}}, {5, {0.8575f, 0.6475f, 0.1275f}}, {15, {1, 0.53f, 0}}};

}  // namespace

void BonusCoinsPopUp::OnCreate() {
    HideOffer();
    gate->node().SetActive(false);
    for (const auto& counter : currencyContainers) counter->node().SetActive(false);
}

// `SpawnBall` only queues the balls, so the offer appears 0.75 seconds after the start while
// balls, pegs and buckets are still arriving.
Routine BonusCoinsPopUp::Open() {
    Service<Publisher>().ReportRewardedButtonShown(placement);
    tween::Fade(bg, bg->Alpha(), popSeconds).From(0);
    co_await Seconds(stepSeconds);
    GeneratePlinkoGrid();
    SetUpBuckets();
    co_await Seconds(stepSeconds);
    SpawnBall();
    PopIn(gate->node(), 0, popSeconds);
    co_await Seconds(stepSeconds);
    for (const auto& counter : currencyContainers) counter->node().SetActive(true);
    ShowOffer();
}

void BonusCoinsPopUp::GeneratePlinkoGrid() {
    for (int row = 0; row < rows; ++row) {
        const int count = startColumns + row;
        for (int i = 0; i < count; ++i) {
            Node& peg = Instantiate(plinkoDotPrefab, {.parent = &gridContainer->node()});
            // Centres each row on x 0: three pegs stand at -50, 0 and 50, four at -75, -25, 25 and
            // 75. This shifts neighbouring rows by half a spacing, so a peg stands below each gap.
            peg.SetLocalPosition(
                {(i - (count - 1) / 2.0f) * spacing, gridContainer->Height() - spacing * (row + 1), 0});
            tween::Scale(peg, 1, popSeconds).From(0).Eased(Ease::OutBack).Delay(row * 0.1f + i * 0.05f);
        }
    }
}

void BonusCoinsPopUp::SetUpBuckets() {
    const int count = std::ssize(buckets);
    for (int i = 0; i < count; ++i) {
        PlinkoBucket& bucket = *buckets[i];
        // With seven buckets the middle is index 3, so the multipliers run 15, 5, 2, 1, 2, 5, 15
        // before `centerBucketMultiplier` scales them all.
        const BucketKind& kind = bucketKinds[std::abs(i - count / 2)];
        bucket.SetUp(kind.color, kind.multiplier * centerBucketMultiplier, *this);
        CallAfter(bucket, [&bucket] { PopIn(bucket.node(), 0.5f, stepSeconds); }, stepSeconds * (i + 1));
    }
}

void BonusCoinsPopUp::SpawnBall() {
    const int count = isFirstFreeUsed ? 2 * ballCount : ballCount;
    // Settled now: the gate may open while the free drop is still being filled.
    const int essenceEnd = diamondBallCount + (isFirstFreeUsed ? weaponEssenceBallCount : 0);
    for (int i = 0; i < count; ++i) {
        // The free drop gives 1 premium ball and 44 of gold; a later one gives 1 premium, 1
        // essence and 88 of gold.
        const CurrencyType type = i < diamondBallCount ? CurrencyType::Premium
                                  : i < essenceEnd     ? CurrencyType::WeaponEssence
                                                       : CurrencyType::Gold;
        CallAfter(*this, [this, type] { CreateBall(type); }, secondsPerBall * (i + 1));
    }
}

void BonusCoinsPopUp::CreateBall(CurrencyType type) {
    auto& ball = Instantiate<PlinkoBall>(plinkoBallPrefab, {.parent = &gridContainer->node()});
    const Vec3 scatter{Rng().Range(-spawnScatter.x, spawnScatter.x), Rng().Range(-spawnScatter.y, spawnScatter.y), 0};
    ball.node().SetLocalPosition(ballSpawnPoint->node().LocalPosition() + scatter);
    ball.SetUp(type, *this);
    plinkoBalls.push_back(ball);
}

// `AdjustDropBallsButton` comes after the pop-ins, because it has the last word on whether the
// resume button is active: not before the free drop is used.
void BonusCoinsPopUp::ShowOffer() const {
    PopIn(text->node(), 0, popSeconds);
    for (const Ref<Button>& button : {buttonRewarded, buttonResume}) PopIn(button->node(), 0, popSeconds, buttonScale);
    chancesText->SetText(fmt::format("{} Chance{} Left!", chances, chances == 1 ? "" : "s"));
    AdjustDropBallsButton();
}

void BonusCoinsPopUp::HideOffer() const {
    for (Node* part : {&text->node(), &buttonRewarded->node(), &buttonResume->node()}) part->SetActive(false);
}

void BonusCoinsPopUp::AdjustDropBallsButton() const {
    buttonResume->node().SetActive(isFirstFreeUsed);
    buttonIcon->SetSprite(isFirstFreeUsed ? rewardedIcon : freeIcon);
    UiRect& icon = buttonIcon->rect();
    icon.SetAnchoredPosition({icon.AnchoredPosition().x, isFirstFreeUsed ? rewardedIconY : freeIconY});
}

void BonusCoinsPopUp::RewardedButtonOnClick() {
    // The exchange returns the old value, so just the first press gets past the video. A video
    // that isn't completed spends no chance and leaves the offer up.
    if (!std::exchange(isFirstFreeUsed, true)) return OpenGate();
    const auto onVideo = [this](bool isCompleted) {
        if (isCompleted) OpenGate();
    };
    RootManager::adManager->ShowRewardedVideo(onVideo, placement);
}

void BonusCoinsPopUp::OpenGate() {
    RootManager::adManager->InGameChapterEndRvWatched();
    tween::AnchoredMove(gate, tween::Axis::X, gateOpenX, popSeconds).OnComplete([this] {
        gate->node().SetActive(false);
    });
    // With the offer hidden, its button can't start a second drop while this one falls. The chance
    // is spent here, so the next offer already shows the new number: 2 after the free drop.
    HideOffer();
    --chances;
    boardClearing = Start(ClearBoardLater());
}

Routine BonusCoinsPopUp::ClearBoardLater() {
    co_await Seconds(dropTimeLimit);
    while (!plinkoBalls.empty()) Dead(*plinkoBalls.back());
}

void BonusCoinsPopUp::HitVfx(Vec3 position) const {
    hitParticle->node().SetPosition(position);
    hitParticle->ClearAndRestart();
}

void BonusCoinsPopUp::Rewarded(const PlinkoBucket& from, PlinkoBall& ball) {
    RootManager::audioManager->PlaySfx("BucketHit");
    // In an x15 bucket a gold ball pays 4 * 15 = 60, a ball of another currency 15.
    const int amount = (ball.ballType == CurrencyType::Gold ? goldPerBall : 1) * from.bonusMultiplier;
    RootManager::currencyManager->AddCurrency(ball.ballType, amount, AnalyticsHelper::CurrencyTransactionType::Plinko);

    // An x15 bucket sends 15 / 2.5 = 6 icons and an x1 bucket still sends one. The icons are for
    // show: the full amount has been credited above.
    const int icons = std::clamp(ToInt(from.bonusMultiplier / multiplierPerIcon), 1, mostIcons);
    for (const auto& counter : currencyContainers) {
        if (counter->type != ball.ballType) continue;
        counter->AddCurrency(amount);
        Gui().CurrencyEffect(counter->flyingIcon, from.node().Position(), counter->icon->node().Position(),
                             {.amount = icons, .scaleMultiplier = 0.6f});
    }
    // Last, since the steps above still read the ball's type.
    Dead(ball);
}

void BonusCoinsPopUp::Dead(PlinkoBall& ball) {
    std::erase(plinkoBalls, Ref(ball));
    Destroy(ball.node());
    if (plinkoBalls.empty()) CallAfter(*this, [this] { Finished(); }, popSeconds, {.tag = {node(), "finish"}});
}

void BonusCoinsPopUp::Finished() {
    // Must stop before the gate is refilled: a time limit still running from this drop would clear
    // away the balls of the next.
    boardClearing.Stop();
    ShowOffer();
    buttonText->SetText("Drop\n2x More!");
    RootManager::audioManager->PlaySfx("FinishedPlinko");
    if (chances <= 0) {
        // After `ShowOffer`, which pops this button in again. The resume button stays as the way
        // out.
        buttonRewarded->node().SetActive(false);
        text->SetText("All chances have been used! Congratulations!");
        return;
    }
    gate->SetAnchoredPosition({0, gate->AnchoredPosition().y});
    gate->node().SetActive(true);
    SpawnBall();
}
