/*
 * Runs the skill choice panel through its cycle: opening, dealing the cards, taking a pick or
 * re-roll, and closing. Opening shows and fades in the parts, then deals and pauses the game after
 * a short delay. A pick, a re-roll and a resume all leave through the same closing fade, whose end
 * resumes the game. The flag `upgradePicked` lets one answer through per opening, while `isActive`
 * stays set across a re-roll so that outside requests are turned away until the forced reopening.
 * Delays run in real time, since the game is paused for much of the cycle.
 */
#include <fmt/format.h>

#include "engine/particles/ParticleEffect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/Player.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/core/services/AudioManager.h"
#include "game/core/services/HapticManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/TopPanelController.h"
#include "publisher/Publisher.h"

namespace {

constexpr std::string_view reRollPlacement = "Upgrade_ReRoll";
constexpr const char* prompt = "<size=25>POWER LEVEL UP!</size>\nCHOOSE SKILL";

constexpr float drawDelay = 0.05f;
constexpr float reopenDelay = 0.05f;
constexpr float fadeInSeconds = 0.2f;
constexpr float promptTypingSeconds = 0.5f;
constexpr float captionTypingSeconds = 0.75f;
constexpr float bonusTitleSeconds = 0.5f;
constexpr float backdropAlpha = 0.9875f;
constexpr int firstBonusWave = 2;

/// Ends whatever tween the part is in, so that an old fade cannot finish a new opening.
template <class Part>
Tween FadeAnew(const Ref<Part>& part, float alpha, float seconds) {
    tween::Kill(part);
    return tween::Fade(part, alpha, seconds);
}

/// The game runs on in the moments before the cards are dealt, as it does between a re-roll and its new cards.
bool HasRunStopped() {
    const GameState state = Gameplay().gameState;
    return state == GameState::DeadStage || state == GameState::WinStage;
}

// The interval is tested against 0 before it divides. With an interval of 3, the video re-roll is
// due at player levels 3, 6, 9 and so on.
bool IsVideoReRollDue() {
    const auto& config = RemoteConfigsLoader::GameplayConfig();
    return config.isReRollRvActive && config.reRollShowInterval != 0 &&
           Gameplay().playerLevel % config.reRollShowInterval == 0;
}

}  // namespace

void UpgradeUIController::OnCreate() {
    Gameplay().upgradeUi = *this;
    // The caption is kept here because `FadeIn` types it out anew at each opening and needs the
    // full text.
    yourSkillsCaption = yourSkillsText->Text();
    ShowParts(false);
}

void UpgradeUIController::After(float realSeconds, std::function<void()> action) {
    CallAfter(*this, std::move(action), realSeconds, inRealTime);
}

void UpgradeUIController::ShowParts(bool show) const {
    for (Node* part : node().Children()) part->SetActive(show);
}

// A forced opening passes the guard because a re-roll or bonus leaves `isActive` set between two
// sets of cards.
void UpgradeUIController::OpenUpgradesUi(bool forced, bool shouldShowRv) {
    if (isActive && !forced) return;
    isActive = true;
    upgradePicked = false;
    isBonusPanel = shouldShowRv;
    // One bonus panel blocks the next: `ShouldShowSecondTime` refuses while this is set.
    if (isBonusPanel) isBonusRvBlocked = true;
    Service<Publisher>().ReportRewardedButtonShown(reRollPlacement);
    Gui().joystick->Release();
    Gui().joystick->SetEnabled(false);

    // This switches on every direct child, so it has to come before the button and title setup,
    // which hide some parts again.
    ShowParts(true);
    node().SetAsLastSibling();
    levelText->SetText(fmt::format("LEVEL {}", Gameplay().playerLevel));
    SetupUi(isBonusPanel);
    SetUpButtons();
    ShowBonusTitle();
    FadeIn();
    // The run can end during the delay, so its state is checked again before anything is dealt or
    // paused.
    After(drawDelay, [this] {
        if (HasRunStopped()) return WithdrawOpening();
        PickUpgrades(isBonusPanel);
        GameplayManager::PauseGame(true);
    });
}

// Undoes an opening before any card was dealt. A regular choice is asked for again through the
// `GameplayManager`; a bonus is simply dropped.
void UpgradeUIController::WithdrawOpening() {
    isActive = false;
    Gui().joystick->SetEnabled(true);
    ShowParts(false);
    if (!isBonusPanel) Gameplay().ShowUpgradeMenuIfNecessary();
}

void UpgradeUIController::FadeIn() const {
    bg->catchesTaps = true;
    FadeAnew(bg, backdropAlpha, fadeInSeconds).From(0);
    for (const auto& group : {ribbon, buttons, gainedFrame}) FadeAnew(group, 1, fadeInSeconds).From(0);
    FadeAnew(chooseText, 1, fadeInSeconds).From(0);
    tween::Type(chooseText, prompt, promptTypingSeconds).From(0);
    tween::Kill(yourSkillsText);
    tween::Type(yourSkillsText, yourSkillsCaption, captionTypingSeconds).From(0);
}

// Free re-rolls come first: with 2 left the button reads "Re-Roll (2 Left)" without the video
// icon. With none left it appears only when a video re-roll is due. A bonus panel offers resuming
// instead of a re-roll.
void UpgradeUIController::SetUpButtons() const {
    const int reRollsLeft = PlayerPreferences::Instance().chapterProgress.availableRerollCount;
    const bool isFree = reRollsLeft > 0;
    resumeButton->node().SetActive(isBonusPanel);
    reRollButton->node().SetActive(!isBonusPanel && (isFree || IsVideoReRollDue()));
    rvIcon->SetActive(!isFree);
    reRollButtonText->SetText(isFree ? fmt::format("Re-Roll ({} Left)", reRollsLeft) : "Re-Roll Upgrades");
}

void UpgradeUIController::ShowBonusTitle() const {
    bonusUpgradeFound->SetActive(isBonusPanel);
    if (levelStars) levelStars->SetActive(!isBonusPanel);
    if (!isBonusPanel) return;
    vfx->Play();
    tween::Scale(bonusUpgradeFound, 1, bonusTitleSeconds).From(0).Eased(Ease::OutBack);
}

// The backdrop's fade carries the call to `FinishClosing`. For a re-roll it takes zero seconds,
// because the reopening 0.05 seconds later kills the backdrop's tween, and a longer fade would
// lose that call.
void UpgradeUIController::CloseUpgradesUi(bool isReRoll) {
    if (!isActive) return;
    for (const auto& group : {ribbon, buttons, gainedFrame}) FadeAnew(group, 0, leaveSeconds);
    FadeAnew(bg, 0, isReRoll ? 0 : leaveSeconds).OnComplete([this, isReRoll] { FinishClosing(isReRoll); });
}

// `ResumeAfterPopup` stands first in the condition so that it runs on every closing, whatever the
// wave mode or the kind of closing.
void UpgradeUIController::FinishClosing(bool isReRoll) {
    // In an infinite wave the base's popups and a look at a prompt hold the game themselves.
    if (Gameplay().ResumeAfterPopup() && GameplayManager::isInfiniteWaveActive() && !isReRoll) {
        Gameplay().player->attacker->PushAllEnemies();
    }
    // Staying active through a re-roll keeps an unforced opening from slipping in before
    // `ReopenSoon` fires.
    isActive = isReRoll;
    Gui().joystick->SetEnabled(true);
    ShowParts(false);
}

void UpgradeUIController::ReopenSoon(bool shouldShowRv) {
    After(reopenDelay, [this, shouldShowRv] { OpenUpgradesUi(true, shouldShowRv); });
}

void UpgradeUIController::ReRollButtonOnClick() {
    if (upgradePicked) return;
    PlayerPreferences& saved = PlayerPreferences::Instance();
    if (saved.chapterProgress.availableRerollCount > 0) {
        // The spent re-roll is saved before the new cards come.
        --saved.chapterProgress.availableRerollCount;
        saved.SaveChapterProgress();
        ReRoll();
    } else if (RemoteConfigsLoader::GameplayConfig().isReRollRvActive) {
        // Only a completed video earns the re-roll. After an abandoned one `upgradePicked` is
        // still false, so the present cards can still be chosen.
        const auto onVideo = [this](bool isCompleted) {
            if (isCompleted) ReRoll();
        };
        RootManager::adManager->ShowRewardedVideo(onVideo, reRollPlacement);
    }
}

void UpgradeUIController::ReRoll() {
    // Locks the old cards until the reopening clears the flag.
    upgradePicked = true;
    CloseUpgradesUi(true);
    ReopenSoon(false);
}

void UpgradeUIController::ResumeButtonOnClick() {
    // Reads and sets the flag in one step, so a second tap, or a tap after a pick, does nothing.
    if (std::exchange(upgradePicked, true)) return;
    DismissCards();
    CloseUpgradesUi();
}

// Returns whether the tap was taken as the pick.
bool UpgradeUIController::UpgradeClicked(const SkillSetting& skill) {
    if (waitBeforeClick || upgradePicked) return false;
    upgradePicked = true;
    // The text has to be built before the level-up, because `DescriptionFromType` describes the
    // level after the current one.
    const std::string description = DescriptionFromType(skill.skillType);
    UpgradeLevelUp(skill.skillType);
    if (RootManager::levelManager->isFirstGame) std::erase(biasedUpgrades, skill.skillType);

    bg->catchesTaps = false;
    DismissCards();
    Gui().topPanelController->TopNotification(skill.skillName, description);
    RootManager::hapticManager->Haptic(HapticPattern::MediumImpact);
    RootManager::audioManager->PlaySfx("Clicked");
    After(leaveSeconds, [this] { FinishPick(); });
    return true;
}

// The bonus is decided first, since the closing has to know whether another panel follows.
// `UpgradeSelected` is told of the panel just finished, before the reopening overwrites
// `isBonusPanel`.
void UpgradeUIController::FinishPick() {
    const bool offersBonus = ShouldShowSecondTime();
    CloseUpgradesUi(offersBonus);
    Gameplay().UpgradeSelected(isBonusPanel);
    if (offersBonus) ReopenSoon(true);
}

// The first wave never leads to a bonus; from the second on it is left to the configured chance.
bool UpgradeUIController::ShouldShowSecondTime() const {
    if (RootManager::levelManager->currentLevel < firstBonusWave || isBonusRvBlocked) return false;
    return Rng().Chance(RemoteConfigsLoader::GameFlowConfig().bonusRvChance);
}
