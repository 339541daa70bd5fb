/*
 * Animates the ultimate ability pop-up and fills in its texts. Appear runs once at the start and
 * picks the owned or the locked look; ShowUnlocking later turns the locked look into the owned one
 * in place. UpdateButtons and UpdateContent redraw from the saved skill after the start and after
 * purchases. The effect spot holds either a question mark or the ability's effect, which restarts
 * itself at an interval.
 */
#include "engine/ui/UiTweens.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/ultimates/UltimateAbilityDisplay.h"
#include "game/menus/ultimates/UltimateAbilityInfoPopUpController.h"
#include "game/menus/ultimates/UltimateAbilityShopController.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float fadeSeconds = 0.25f;
constexpr float cardDelay = 0.2f;
constexpr float cardSeconds = 0.35f;
constexpr float glowSeconds = 0.45f;
constexpr float popSeconds = 0.25f;
constexpr float swaySeconds = 1.75f;
constexpr float swayHeight = 10;
constexpr float ownedScale = 1.025f;
// The resting size of a locked card, and the peak of a Bump on an owned one.
constexpr float largeScale = 1.15f;
constexpr float questionMarkScale = 0.01f;
constexpr float glowAlpha = 0.3f;

// Turns the node on and grows it with a slight overshoot, by default from half size.
void PopIn(Node& node, float scale = 1, float seconds = popSeconds, float from = 0.5f) {
    node.SetActive(true);
    tween::Scale(node, scale, seconds).From(from).Eased(Ease::OutBack);
}

// A closed button keeps its place but can't be pressed, and its label tells what is needed, such
// as a title with "Required: Ulti Level 10" below it.
void Offer(Button& button, bool isOpen, const std::string& offer, std::string_view title,
           std::string_view requirement) {
    button.SetInteractable(isOpen);
    const std::string refusal =
        fmt::format("{}\n\n<size=28><color=red>Required:</color> {}</size>", title, requirement);
    // Inactive labels are searched too, because UpdateButtons also writes to buttons that are
    // hidden, such as the unlock button right after an unlock.
    button.node().FindInChildren<Label>(Search::IncludeInactive)->SetText(isOpen ? offer : refusal);
}

}  // namespace

Routine UltimateAbilityInfoPopUpController::Appear() {
    // The background's own alpha is the goal, so the strength set in the scene is kept.
    tween::Fade(bg, bg->Alpha(), fadeSeconds).From(0);
    co_await Seconds(cardDelay);
    // Without an ability there is nothing to look up, so just the background is shown.
    if (bindedUltimateAbility == PlayerUltiType::None) co_return;

    // The card drifts 10 units and back for as long as it lives.
    tween::LocalMove(content, tween::Axis::Y, swayHeight, swaySeconds).Relative().Loops(tween::endless, Loop::Yoyo);
    tween::Scale(glow->node(), 1.3f, swaySeconds).From(1.2f).Eased(Ease::OutBack).Loops(tween::endless, Loop::Yoyo);
    PlayerPreferences::Instance().GetSavedUltimateSkill(bindedUltimateAbility) ? ShowOwned() : ShowLocked();
    // Follows ShowOwned, which pops in both purchase buttons: UpdateButtons then hides those with
    // nothing left to buy.
    UpdateButtons();
    UpdateContent();
}

void UltimateAbilityInfoPopUpController::ShowOwned() {
    PopIn(*content, ownedScale, cardSeconds);
    containerBg->rect().SetSizeDelta(bgDeltaSizeUnlocked);
    glow->rect().SetSizeDelta(glowDeltaSizeUnlocked);
    ShowDetails(true);
    PopIn(upgradeButton->node());
    PopIn(rankUpButton->node());
    InitiateUltimateVfx();
}

void UltimateAbilityInfoPopUpController::ShowLocked() {
    PopIn(*content, largeScale, cardSeconds);
    containerBg->rect().SetSizeDelta(bgDeltaSizeLocked);
    glow->rect().SetSizeDelta(glowDeltaSizeLocked);
    ShowDetails(false);
    PopIn(unlockButton->node());
    Node& mark = Instantiate(Gameplay().prefabs["QuestionMark"], {.parent = ultiEffectSpot.Get()});
    // Grows from 0.005 to 0.01, as the default start of 0.5 would make it shrink from a huge size.
    PopIn(mark, questionMarkScale, popSeconds, questionMarkScale / 2);
}

// Goes from the locked look to the owned one without rebuilding the card: it shrinks from 1.15 to
// 1.025 while its background grows from 170 to 370 in height.
void UltimateAbilityInfoPopUpController::ShowUnlocking() {
    InitiateUltimateVfx();
    unlockButton->node().SetActive(false);
    PopIn(upgradeButton->node());
    PopIn(rankUpButton->node());
    tween::Scale(content, ownedScale, cardSeconds);
    // The details wait for the end of the resize, since the low card has no room for them.
    tween::Resize(containerBg->rect(), bgDeltaSizeUnlocked, cardSeconds).OnComplete([this] { ShowDetails(true); });
    tween::Resize(glow->rect(), glowDeltaSizeUnlocked, glowSeconds);
}

void UltimateAbilityInfoPopUpController::ShowDetails(bool isOwned) const {
    sheet.SetProgressShown(isOwned);
    sheet.description->node().SetActive(isOwned);
    ultimateDescLocked->node().SetActive(!isOwned);
}

void UltimateAbilityInfoPopUpController::Bump(float growSeconds, float settleSeconds) const {
    // Brings a bump that is still running to its end, so that a quick second purchase starts from
    // a settled size and the scales don't fight.
    tween::Complete(content);
    tween::Sequence(content)
        .Append(tween::Scale(content, largeScale, growSeconds))
        .Append(tween::Scale(content, ownedScale, settleSeconds).Eased(Ease::OutBack));
}

// Exactly one of upgrade and rank up is open, as their conditions are opposites: with a cap of 10,
// level 9 opens the upgrade and level 10 the rank up.
void UltimateAbilityInfoPopUpController::UpdateButtons() const {
    constexpr std::string_view diamond = "<sprite=\"diamond\" index=0>", coin = "<sprite=\"coinimg\" index=0>";
    // The parts are bound by position, so this line depends on the order of the skill's fields.
    const auto [type, rank, level] = ContentManager::GetPlayerUltimateSkill(bindedUltimateAbility);
    const int cap = ContentManager::GetMaxUltimateLevelFor(rank);

    Offer(*unlockButton, IsChapterReached(),
          fmt::format("{}{} \nUnlock Ability", diamond, ContentManager::GetUltimateRankUpPriceFor(0)),
          "Unlock\nUltimate Ability", fmt::format("Reach Chapter {}", Ability().unlockChapterNo));
    Offer(*upgradeButton, level < cap,
          fmt::format("<size=25>Upgrade</size>\n{}{}", coin, ContentManager::GetUltimateLevelUpPriceFor(level)),
          "Upgrade\nUltimate", "Ulti Next Rank");
    Offer(*rankUpButton, level >= cap,
          fmt::format("<size=25>Rank Up</size>\n{}{}", diamond, ContentManager::GetUltimateRankUpPriceFor(rank)),
          "Rank Up\nUltimate", fmt::format("Ulti Level {}", cap));
    // These two lines hide and never show again, so code that pops the buttons in has to run
    // before this method.
    if (rank >= ContentManager::ULTIMATE_MAX_RANK) rankUpButton->node().SetActive(false);
    if (level >= ContentManager::ULTIMATE_MAX_LEVEL) upgradeButton->node().SetActive(false);
}

void UltimateAbilityInfoPopUpController::UpdateContent() const {
    sheet.Show(bindedUltimateAbility);
    ultimateDescLocked->SetText(Ability().abilityDesc);
    // Taken after the sheet is filled, so that the glow is tinted with the grade text's current
    // color.
    glow->SetColor(sheet.gradeText->GetColor().WithAlpha(glowAlpha));
    // Called without a screen, so the tile redraws and keeps its tap handler.
    if (bindedAbilityDisplay) bindedAbilityDisplay->SetAbility(Ability());
    if (shopUi) shopUi->UpdateActiveUltimateAbility();
}

void UltimateAbilityInfoPopUpController::InitiateUltimateVfx() {
    // Also clears away the question mark when the ability has just been unlocked.
    for (Node* child : ultiEffectSpot->Children()) Destroy(child);
    RepeatVfx(Instantiate(Ability().effectVfx, {.parent = ultiEffectSpot.Get()}), Ability().uiVfxRepeatInterval);
}

// Switches the effect off and on to play it again, then sets the next round, so one call keeps it
// going.
void UltimateAbilityInfoPopUpController::RepeatVfx(Node& effect, float interval) {
    // Capturing the effect by reference is fine after this call returns: it refers to the node
    // itself, not to the parameter.
    const auto restart = [this, &effect, interval] {
        effect.SetActive(false);
        effect.SetActive(true);
        RepeatVfx(effect, interval);
    };
    CallAfter(effect, restart, interval);
}
