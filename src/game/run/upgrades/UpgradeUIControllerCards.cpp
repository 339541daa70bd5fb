/*
 * Builds the cards of the upgrade screen and handles their taps. `SetupUi` makes one hidden card
 * for each row of `skillSettings`, and a draw later reveals three of them by name, so it must have
 * run before `ShowDrawnCards`. A tap goes through a video first in the bonus pick, then to
 * `UpgradeClicked`, and only an accepted pick plays the chosen card's animation. The stars and the
 * row of gained icons are rebuilt from `upgradeLevels` each time.
 */
#include <fmt/format.h>

#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "game/core/RootManager.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/core/services/HapticManager.h"
#include "game/run/LevelManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/ui/widgets/SkillUpgradeItem.h"
#include "publisher/Publisher.h"

namespace {

constexpr std::string_view cardPlacement = "RvUpgrade";

constexpr float cardInterval = 0.1f;
constexpr float cardGrowSeconds = 0.25f;
/// A finger that was steering or tapping must not pick by accident.
constexpr float clickLockSeconds = 0.4f;
constexpr float dismissedScale = 0.8f;
constexpr float chosenGrowth = 0.15f;

// The link between `BuildCard`, which gives a card this name, and `ActivateButton`, which finds it
// again by it.
std::string CardName(UpgradeType type) {
    return "Upgrade_" + EnumName(type);
}

/// At once, because their successors have the same names.
void RemoveChildren(Node& parent) {
    // Walks a copy, because destroying a child at once changes the parent's own list.
    for (Node* child : std::vector(parent.Children())) DestroyNow(child);
}

/// "+25%" and the like in green, to be read at a glance.
std::string WithNumbersMarked(std::string_view text) {
    constexpr std::string_view numerals = "+0123456789%";
    std::string marked;
    while (!text.empty()) {
        // `min` turns "not found" into the text's length, so the last round takes all that is left
        // and the loop ends. For "+25% damage" the first round has start 0 and end 4 and marks
        // "+25%"; the second finds no numeral, has start and end both 7, and adds " damage"
        // unmarked.
        const std::size_t start = std::min(text.find_first_of(numerals), text.size());
        const std::size_t end = std::min(text.find_first_not_of(numerals, start), text.size());
        marked += text.substr(0, start);
        if (start < end) marked += fmt::format("<color=#1E9E2E>{}</color>", text.substr(start, end - start));
        text.remove_prefix(end);
    }
    return marked;
}

}  // namespace

void UpgradeUIController::SetupUi(bool shouldShowRv) {
    RemoveChildren(*upgradeCarrier);
    RemoveChildren(*gainedCarrier);
    for (const SkillSetting& skill : skillSettings) {
        BuildCard(skill, shouldShowRv);
        unlockLevels[skill.skillType] = skill.unlockLevel;
    }
    // Has to follow the loop, since `AddStars` fills `gainedCarrier` while the cards are built.
    gainedFrame->node().SetActive(gainedCarrier->ChildCount() > 0);
}

void UpgradeUIController::BuildCard(const SkillSetting& skill, bool isRv) const {
    auto& card = Instantiate<SkillUpgradeItem>(cardPrefab, {.parent = upgradeCarrier.Get()});
    card.node().name = CardName(skill.skillType);
    card.skillName->SetText(skill.skillName);
    card.skillDescription->SetText(WithNumbersMarked(DescriptionFromType(skill.skillType)));
    card.skillIcon->SetSprite(skill.skillIcon);
    card.glow->SetSprite(skill.tile);
    card.titleBg->SetSprite(skill.titleStrip);
    card.rewardedIcon->SetActive(isRv);
    // The label stands on a sticker, which goes with it.
    card.newText->node().Parent()->SetActive(upgradeLevels[skill.skillType] <= 0);

    if (RootManager::levelManager->currentChapter < skill.unlockLevel) {
        card.unlockText->SetText(fmt::format("<size=21>UNLOCK AT</size>\nCHAPTER {}", skill.unlockLevel));
        card.lockedVisual->SetActive(true);
    }
    AddStars(card, skill);
    // Stays hidden until `ActivateButton` picks it out for a draw.
    card.node().SetActive(false);
}

void UpgradeUIController::AddStars(const SkillUpgradeItem& card, const SkillSetting& skill) const {
    // An unlimited skill has -1 here, so like a consumable it gets no stars, and no icons in the
    // gained row either. With a maximum of 3 and level 2 there are two full stars and an empty
    // one, and two icons numbered 1 and 2.
    const int starCount = skill.IsConsumable() ? 0 : skill.maxUpgrade;
    card.starContainer->SetActive(starCount > 0);
    for (int i = 0; i < starCount; ++i) {
        const bool isTaken = i < upgradeLevels[skill.skillType];
        Instantiate<Image>(starPrefab, {.parent = card.starContainer.Get()}).SetSprite(isTaken ? starFull : starEmpty);
        if (isTaken) AddSkillsIcon(skill, *gainedCarrier, i + 1);
    }
}

// Returns the tile's root so that the caller can still move it within its row.
Node& UpgradeUIController::AddSkillsIcon(const SkillSetting& skill, Node& row, int level) const {
    auto& tile = Instantiate<Image>(skillIconPrefab, {.parent = &row});
    tile.SetSprite(skill.tile);
    tile.node().Child(0).Get<Image>().SetSprite(skill.skillIcon);
    if (level <= 0) return tile.node();
    Node& count = *tile.node().FindChild("Count");
    count.Get<Label>().SetText(std::to_string(level));
    count.SetActive(true);
    return tile.node();
}

void UpgradeUIController::ShowDrawnCards(bool isRv) {
    // `at` throws on a draw of fewer than three, so an internal request needs a `fillMax` of at
    // least `cardsShown`. The cards start to grow after 0, 0.1 and 0.2 seconds.
    for (int i = 0; i < cardsShown; ++i) ActivateButton(possibleUpgrades.at(i), cardInterval * i, isRv);
    // Lifts the lock that `PickUpgrades` set. The third card is full-grown after 0.2 + 0.25 = 0.45
    // seconds, so taps count from just before that.
    After(clickLockSeconds, [this] { waitBeforeClick = false; });
}

void UpgradeUIController::ActivateButton(const SkillSetting& skill, float delay, bool isRv) {
    Node& card = *upgradeCarrier->FindChild(CardName(skill.skillType));
    // The cards were built in the table's order; moving each to the end in turn puts the shown
    // ones in the order of the draw.
    card.SetAsLastSibling();
    card.SetActive(true);
    tween::Kill(card);
    tween::Scale(card, 1, cardGrowSeconds).From(0).Delay(delay).OnComplete([] {
        RootManager::hapticManager->Haptic(HapticPattern::LightImpact);
    });
    Service<Publisher>().ReportRewardedButtonShown(cardPlacement);

    // The skill is copied because the handler runs later, when `possibleUpgrades`, which the
    // parameter refers to, may have been cleared by another draw. Called with false, it picks
    // nothing and leaves the card as it is.
    const auto pick = [this, skill, &card](bool isPaid) {
        if (isPaid) CardClicked(skill, card);
    };
    Event<>& onClick = card.Get<Button>().onClick;
    // A draw filled up with `Dmg` can name the same card twice; clearing first leaves it a single
    // handler.
    onClick.Clear();
    onClick.Subscribe(*this, [pick, isRv] {
        if (isRv) {
            RootManager::adManager->ShowRewardedVideo(pick, cardPlacement);
        } else {
            pick(true);
        }
    });
}

void UpgradeUIController::CardClicked(const SkillSetting& skill, Node& card) {
    // Asked first, so a refused tap leaves the card's look untouched.
    if (!UpgradeClicked(skill)) return;
    auto& group = card.Get<CanvasGroup>();
    // A growth or fade still running would work against the two tweens below.
    tween::Kill(card);
    tween::Kill(group);
    // Relative to the present scale: a full-grown card goes from 1 to 1.15.
    tween::Scale(card, chosenGrowth, chosenAnimDuration).Relative();
    tween::Fade(group, 0, chosenAnimDuration).Eased(Ease::InQuad);
}

void UpgradeUIController::DismissCards() const {
    for (const Ref<CanvasGroup>& card : upgradeCarrier->FindAllInChildren<CanvasGroup>()) {
        // Taps stop at once, though the card remains visible for the 0.25 seconds of its fade.
        card->blocksTaps = false;
        tween::Scale(card->node(), dismissedScale, leaveSeconds);
        tween::Fade(card, 0, leaveSeconds);
    }
    for (Node* icon : gainedCarrier->Children()) tween::Scale(icon, 0, leaveSeconds);
    tween::Fade(chooseText, 0, leaveSeconds);
}
