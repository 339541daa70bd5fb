/*
 * Plays the end screen as one timed sequence: backdrop, panel, titles, stage, loot and buttons.
 * `OnCreate` hides the parts and stores the panel's layout, and `Reveal` then starts each step and
 * waits before the next. The Show methods start their tweens and return at once, so the pace lies
 * in the waits of `Reveal`, and a tween made longer may need a longer wait there. Win or loss and
 * boss or ordinary level choose the texts, colours and steps. `FillLootGrid` has to run before
 * `PopLootTiles`, which animates whatever the grid holds by then.
 */
#include <fmt/format.h>

#include "engine/math/Format.h"
#include "engine/ui/UiTweens.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/HapticManager.h"
#include "game/menus/inventory/InventorySlot.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/loot/LootController.h"
#include "game/run/waves/WaveController.h"
#include "game/ui/results/LevelCompleteController.h"
#include "game/ui/results/Reveal.h"
#include "publisher/Publisher.h"

namespace {

/// Every part of the reveal is timed in these.
constexpr float baseStepDuration = 0.75f;
constexpr float halfStep = baseStepDuration / 2;

constexpr float backdropAlpha = 0.985f;
constexpr float bossPanelHeight = 155;
constexpr float panelWidening = 1.5f;
constexpr float panelWaitingOffset = 1;
constexpr Color winTint{0.5f, 1, 0.5f};
constexpr Color lossTint{1, 0.5f, 0.5f};
constexpr float ornamentStartScale = 0.4f;

constexpr float numberTintSeconds = 2.25f;
constexpr float numberPopScale = 1.25f;
constexpr float numberPopSeconds = 0.6f;

constexpr float tilePopScale = 1.5f;
constexpr float tilePopSeconds = baseStepDuration / 4;
// Shorter than one pop, so neighbouring tiles overlap: they start 0.125 s apart and each takes
// 0.1875 s.
constexpr float tileInterval = baseStepDuration / 6;
constexpr float pauseAfterTiles = 0.25f;

constexpr float buttonStartScale = 0.75f;
constexpr float buttonPopSeconds = 0.25f;

bool IsBossLevel() {
    return RootManager::levelManager->isBossLevel();
}

void Bounce(Label& number) {
    tween::Scale(number.node(), 1, numberPopSeconds).From(numberPopScale).Eased(Ease::OutBounce);
}

void PopIn(Button& button) {
    button.node().SetActive(true);
    tween::Scale(button.node(), 1, buttonPopSeconds).From(buttonStartScale).Eased(Ease::OutBack);
}

// Sorts a copy, so the run's own list keeps its order. The quality with the smallest value from
// `GetDistributionOf` comes first; items of equal quality come in no fixed order, as the sort is
// not stable.
std::vector<ShopItemPtr> RarestFirst(std::vector<ShopItemPtr> items) {
    std::ranges::sort(items, {}, [](const auto& item) { return LootController::GetDistributionOf(item->quality); });
    return items;
}

}  // namespace

void LevelCompleteController::OnCreate() {
    // Both are read before the panel is moved below: `ShowLootTitle` slides it back to this
    // position, and `ShowPanel` works out its sizes from the other.
    centerStartPosCache = centerContainer->node().LocalPosition();
    centerSizeDeltaCache = centerContainer->SizeDelta();
    // Near the middle, until the loot needs the room.
    centerContainer->node().SetLocalPosition(Vec3(panelWaitingOffset));
    overlayBg->SetAlpha(0);
    for (Node* tile : lootGrid->Children()) tile->SetActive(false);
    buttonResume->node().SetActive(false);
    buttonRewarded->node().SetActive(false);
    reveal::Hide(disableAndHideAtStart);
}

Routine LevelCompleteController::Reveal() {
    tween::Fade(overlayBg, backdropAlpha, halfStep);
    co_await Seconds(halfStep);

    ShowPanel();
    co_await Seconds(baseStepDuration);

    ShowTitles();
    co_await Seconds(halfStep);

    if (!IsBossLevel()) {
        ShowStage();
        co_await Seconds(baseStepDuration);
    }

    ShowLootTitle();
    const int places = FillLootGrid();
    PopLootTiles();
    // Ten places give 0.1875 * 10 + 0.25 = 2.125 s. The tenth tile starts at 9 * 0.125 = 1.125 s
    // and has settled at 1.3125 s, so the buttons come after the loot.
    co_await Seconds(tilePopSeconds * static_cast<float>(places) + pauseAfterTiles);

    ShowButtons();
    co_await Seconds(halfStep);
    uiLoaded = true;
}

void LevelCompleteController::ShowPanel() const {
    // `Reveal` leaves out the stage step on a boss level, so the panel has a fixed height there.
    const Vec2 size(centerSizeDeltaCache.x, IsBossLevel() ? bossPanelHeight : centerSizeDeltaCache.y);
    const float narrow = size.x / panelWidening;
    // The panel opens in two moves: first its height grows from 0 at two thirds of the width, then
    // the width follows. A panel 300 wide starts at 200. The delay of the second tween equals the
    // length of the first, which keeps them from resizing the panel at the same time.
    tween::Resize(centerContainer, {narrow, size.y}, halfStep).From(Vec2(narrow, 0));
    tween::Resize(centerContainer, size, halfStep).Delay(halfStep);
    reveal::FadeIn(*centerContainerOutline, baseStepDuration);
    reveal::FadeIn(*centerContainerBg, baseStepDuration);
    for (const Ref<Image>& line : {sideLine1, sideLine2}) {
        tween::Tint(line, IsWin() ? winTint : lossTint, baseStepDuration).Loops(tween::endless, Loop::Yoyo);
    }
}

void LevelCompleteController::ShowTitles() const {
    headerTitle->SetText(IsWin() ? "Success!" : "");
    containerTitle->SetText(!IsWin() ? "Game Over" : IsBossLevel() ? "Boss Defeated!" : "Chapter Completed");
    reveal::FadeIn(*containerTitle, halfStep);
    // Starts when the panel's title has faded in, and is still running when `Reveal` goes on to
    // the next step.
    reveal::FadeIn(*headerTitle, halfStep, halfStep);
    reveal::ScaleIn(IsWin() ? *winOrnaments : *lossOrnaments, ornamentStartScale, halfStep);
    if (IsWin()) reveal::FadeIn(*winGlow, baseStepDuration);
}

void LevelCompleteController::ShowStage() const {
    for (const Ref<Image>& ground : {stageBg, stageBg2, chapterBg}) reveal::FadeIn(*ground, halfStep);
    reveal::FadeIn(*stageText, halfStep);
    reveal::FadeIn(*stageNumberText, halfStep);
    reveal::FadeIn(*chapterNumberText, halfStep, halfStep);
    chapterNumberText->SetText(fmt::format("Chapter {}", chapter));
    // Both kinds of run share the same labels: the infinite wave shows the time at once, the
    // others count up to the stage.
    if (!GameplayManager::isInfiniteWaveActive()) return CountStage();

    const int seconds = ToInt(Gameplay().waveController->GetInfiniteWavePassedSeconds());
    stageText->SetText("Time Survived:");
    stageNumberText->SetText(TolmoExtensions::FormatTimeAsTimer(seconds));
    Bounce(*stageNumberText);
}

void LevelCompleteController::CountStage() const {
    // Has to wait for the end of the count, which would otherwise write its next number over
    // "Max". A loss keeps the stage number and fades from red instead of green.
    const auto finish = [this] {
        if (IsWin()) stageNumberText->SetText("Max");
        tween::Tint(stageNumberText, colors::white, numberTintSeconds).From(IsWin() ? colors::green : colors::red);
        Bounce(*stageNumberText);
    };
    const auto format = [](int number) { return FormatGrouped(number); };
    tween::Count(stageNumberText, 0, stage, baseStepDuration, format).Eased(Ease::Linear).OnComplete(finish);
}

void LevelCompleteController::ShowLootTitle() const {
    // The titles and the stage are done by now, so the panel leaves its waiting place to make room
    // for the loot.
    tween::LocalMove(centerContainer->node(), centerStartPosCache, halfStep);
    reveal::FadeIn(*lootTitleText, halfStep, halfStep);
    reveal::FadeIn(*lootTitleSideLine1, halfStep, baseStepDuration);
    reveal::FadeIn(*lootTitleSideLine2, halfStep, baseStepDuration);
}

int LevelCompleteController::FillLootGrid() {
    const GameplayManager& run = Gameplay();
    lootMoneyText->SetText(std::to_string(run.collectedCoins));
    // A currency with nothing collected loses its container at once, and its place goes to an
    // item: with one of the two missing, `lootShown` goes from 6 to 7. Coins are not passed
    // through here and keep their tile even at 0.
    const auto showIfFound = [this](Node& container, Label& text, int amount) {
        text.SetText(std::to_string(amount));
        if (amount > 0) return;
        DestroyNow(container);
        ++lootShown;
    };
    showIfFound(*lootPremiumCurrencyContainer, *lootPremiumCurrencyText, run.collectedPremiumCoins);
    showIfFound(*lootWeaponEssenceContainer, *lootWeaponEssenceText, run.collectedWeaponEssence);

    const std::vector<ShopItemPtr> items = RarestFirst(*run.collectedItems);
    const int itemCount = static_cast<int>(items.size());
    // Needs the final `lootShown`, so both currencies have to be settled before this loop.
    for (int i = 0; i < std::min(itemCount, lootShown); ++i) {
        auto& slot = Instantiate<InventorySlot>(lootedItemPrefab, {.parent = lootGrid.Get()});
        slot.SetSlotItem(items[i]);
        Destroy(slot.button);
        slot.node().SetActive(false);
    }

    // The pace is the same whether "+n More" is needed or not; the grid keeps the places of hidden tiles, so an
    // unneeded one is taken out rather than hidden.
    const int places = lootGrid->ChildCount();
    // Nine items with room for seven give "+2". With seven or fewer nothing is left over.
    if (itemCount > lootShown) {
        lootPlusMoreText->SetText(fmt::format("+{}\n More", itemCount - lootShown));
        // The item slots were added behind it, so it has to move to the end to pop last.
        lootPlusMoreContainer->SetAsLastSibling();
    } else {
        DestroyNow(lootPlusMoreContainer);
    }
    return places;
}

void LevelCompleteController::PopLootTiles() const {
    for (int i = 0; i < lootGrid->ChildCount(); ++i) {
        Node& tile = lootGrid->Child(i);
        const bool isLoot = &tile != lootPlusMoreContainer.Get();
        // Each tile stays switched off until its own delay is over, so the grid fills one by one.
        // "+n More" pops like the others but without the haptic tick.
        tween::Scale(tile, 1, tilePopSeconds).From(tilePopScale).Delay(tileInterval * i).OnStart([&tile, isLoot] {
            tile.SetActive(true);
            if (isLoot) RootManager::hapticManager->Haptic(HapticPattern::LightImpact);
        });
    }
}

void LevelCompleteController::ShowButtons() const {
    const auto& config = RemoteConfigsLoader::GameplayConfig();
    // A win and a loss have separate switches in the remote config. The win offers a fixed amount,
    // such as "+120", the loss a doubling.
    if (IsWin() ? config.isExtraCoinsAtChapterSuccessActive : config.isDoubleCoinsAtChapterFailActive) {
        const std::string gain = IsWin() ? fmt::format("+{}", rewardCoinAmount) : "x2";
        rewardedCoinText->SetText(gain + "\n<sprite=\"coinimg\" index=0> Coins");
        Service<Publisher>().ReportRewardedButtonShown(coinsPlacement);
        PopIn(*buttonRewarded);
    } else {
        // Without the rewarded button the other one stands alone, so it is moved to the middle
        // before it pops in.
        CenterContinueButton();
    }
    PopIn(*buttonResume);
}

void LevelCompleteController::CenterContinueButton() const {
    UiRect& rect = buttonResume->rect();
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
}
