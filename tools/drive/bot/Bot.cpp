#include "drive/bot/Bot.h"

#include <ranges>

#include "drive/Aiming.h"
#include "drive/Arguments.h"
#include "drive/bot/Errands.h"
#include "drive/bot/Footwork.h"
#include "drive/bot/Outfitter.h"
#include "engine/math/Enum.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/Player.h"
#include "game/menus/BattleTab.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/UltimateButtonInGameController.h"
#include "game/ui/results/LevelCompleteController.h"

namespace {

/// About a person's reaction time.
constexpr int framesPerDecision = 10;
/// Corners and gates take finer steering.
constexpr int framesPerErrandStep = 4;
/// After that many seconds it gives up shopping.
constexpr double longestBreak = 60;
/// After so long without a kill it goes looking for the enemy.
constexpr double patienceSeconds = 15;
/// A purchase may put something new on offer.
constexpr double lookAroundSeconds = 1.5;
/// The menu's announcements come one after the other, with less than this between them.
constexpr double menuQuietSeconds = 4;
/// The start asks first when the weapon is weak for the chapter; a beginner plays on regardless.
constexpr std::string_view weakWeaponWarning = "Your weapon is weak";
constexpr double longestMenuVisit = 180;
/// When damage is not among the cards it draws again, but not without end.
constexpr int mostReRollsPerPick = 2;

/// What a beginner likes, best first; anything else comes after.
constexpr UpgradeType favorites[] = {
    UpgradeType::Dmg,      UpgradeType::ExtraBarrel,   UpgradeType::FireRate,       UpgradeType::DiagonalBullets,
    UpgradeType::Ricochet, UpgradeType::Penetration,   UpgradeType::ElectricBullet, UpgradeType::FireBullet,
    UpgradeType::MaxHp,    UpgradeType::ShorterReload, UpgradeType::CriticalChance, UpgradeType::FrostBullet,
};

bool HasTarget() {
    return bool(Gameplay().player->attacker->currentTarget);
}

bool IsFightOn() {
    return Gameplay().isWaveActive || RootManager::levelManager->isBossLevel();
}

bool IsResultShown(bool onlyOfWin) {
    if (!RootManager::uiManager) return false;
    const auto* result = Gui().overlayCanvas->node().FindInChildren<LevelCompleteController>();
    return result && (!onlyOfWin || result->sessionEndResult == EndScreenStageStatus::Win);
}

bool IsInMenu() {
    return Gameplay().gameState == GameState::MainMenu;
}

bool IsBetweenRuns() {
    return IsInMenu() || IsResultShown(false);
}

}  // namespace

bool Bot::Play(double seconds, Goal goal) {
    const double deadline = game.clock.Seconds() + seconds;
    game.FinishLoading();
    const int firstWave = RootManager::levelManager->currentLevel;
    const auto hasEnded = [&] {
        return IsResultShown(goal == Goal::Win) ||
               (goal == Goal::Wave && RootManager::levelManager->currentLevel > firstWave);
    };
    while (!hasEnded() && game.clock.Seconds() < deadline) {
        if (goal == Goal::Win && IsBetweenRuns()) BeginAttempt();
        if (!AnswerScreen() && Gameplay().IsInGame()) IsFightOn() ? Fight() : PrepareForWave();
        game.RunFrames(IsFightOn() && !dashStart ? framesPerDecision : framesPerErrandStep);
    }
    fingers.ReleaseStick();
    return hasEnded();
}

bool Bot::BeginAttempt() {
    game.FinishLoading();
    double quietSince = game.clock.Seconds();
    const double deadline = quietSince + longestMenuVisit;
    while (!Gameplay().IsInGame() && game.clock.Seconds() < deadline) {
        // Before the screens are answered, as their answer would close the warning.
        if (IsTextVisible(weakWeaponWarning)) TryTap("CancelButton");
        if (AnswerScreen() || TryTap("ContinueButton") || !IsInMenu()) quietSince = game.clock.Seconds();
        if (game.clock.Seconds() - quietSince > menuQuietSeconds) {
            Outfitter(game, fingers).MakeRound();
            TryTap("BattleButton");
            quietSince = game.clock.Seconds();
        }
        game.RunFrames(framesPerDecision);
    }
    return Gameplay().IsInGame();
}

bool Bot::AnswerScreen() {
    if (Gameplay().upgradeUi->isActive) return PickUpgrade();
    if (GameplayManager::isInfiniteWaveActive() && Gameplay().IsInGame() && (TakeVideoOffer() || AnswerBaseOffer()))
        return true;
    constexpr std::string_view answers[] = {"AnnouncementCover", "ReviveButton", "ClaimLoginButton",
                                            "CloseButton",       "DropButton",   "LeaveBoardButton"};
    return std::ranges::any_of(answers, [this](std::string_view button) { return TryTap(button); });
}

void Bot::Fight() {
    breakStart.reset();
    if (Gui().BattleTab_->inGameUltimateButton->IsReady() && HasTarget()) TryTap("UltimateButton");
    if (ShopInFight()) return;
    const int kills = Gameplay().enemiesDiedInWave;
    if (std::exchange(killsSeen, kills) != kills) lastProgress = game.clock.Seconds();
    const bool isBored = game.clock.Seconds() - lastProgress > patienceSeconds;
    const std::optional<Vec2> straggler = isBored ? EnemyOutOfRange() : std::nullopt;
    Walk(straggler ? DirectionToward(*straggler) : ChooseDirection(heading));
}

void Bot::PrepareForWave() {
    lastProgress = game.clock.Seconds();
    if (!breakStart) breakStart = game.clock.Seconds();
    const double elapsed = game.clock.Seconds() - *breakStart;
    const bool mayShop = elapsed < longestBreak && !GameplayManager::isInfiniteWaveActive();
    if (const Node* square = mayShop ? ChooseErrand() : nullptr) {
        lastErrand = game.clock.Seconds();
        const Node* button = BuyButtonOver(*square);
        Walk(button ? Vec2(0) : DirectionToward(ToGround(square->Position())));
        if (button) TryTap(button->name);
        return;
    }
    const Vec2 wayHome = mayShop ? DirectionToward({}) : Vec2(0);
    if (wayHome != Vec2(0) || game.clock.Seconds() - lastErrand < lookAroundSeconds) return Walk(wayHome);
    // The button is hidden while he stands on a square.
    if (!TryTap("StartWaveButton")) Walk(DirectionToward({}));
}

bool Bot::PickUpgrade() {
    const UpgradeUIController& panel = *Gameplay().upgradeUi;
    // A pick that the panel refused while its cards were still locked is tapped again, so only a new level counts.
    // Every pick raises a level, the armour and heal ones too, which the list of skills taken leaves out.
    int picks = 0;
    for (UpgradeType type : EnumValues<UpgradeType>()) picks += panel.upgradeLevels[type];
    if (std::exchange(picksSeen, picks) != picks) reRollsThisPick = 0;
    // The draw may hold more than the cards on show, and the list still holds the last draw until the new cards are up.
    std::vector<UpgradeType> offered;
    for (const SkillSetting& card : panel.possibleUpgrades | std::views::take(UpgradeUIController::cardsShown)) {
        offered.push_back(card.skillType);
    }
    const auto isShown = [](UpgradeType type) { return TapPointOfButton("Upgrade_" + EnumName(type)).has_value(); };
    if (offered.empty() || !std::ranges::all_of(offered, isShown)) return false;
    std::ranges::sort(offered, {},
                      [](UpgradeType type) { return std::pair(std::ranges::find(favorites, type), type); });
    const bool isDamageOffered = std::ranges::find(offered, UpgradeType::Dmg) != offered.end();
    if (!isDamageOffered && reRollsThisPick < mostReRollsPerPick && TryTap("ReRollButton")) {
        ++reRollsThisPick;
        return true;
    }
    return std::ranges::any_of(offered, [this](UpgradeType type) { return TryTap("Upgrade_" + EnumName(type)); });
}

bool Bot::TryTap(std::string_view nodeName) {
    const std::optional<Vec2> point = TapPointOfButton(nodeName);
    if (!point) return false;
    fingers.ReleaseStick();
    fingers.Tap(*point);
    return true;
}

void Bot::Walk(Vec2 direction) {
    heading = sidestep.Adjust(direction, game.clock.Seconds());
    if (heading == Vec2(0)) return fingers.ReleaseStick();
    try {
        fingers.HoldStick(heading);
    } catch (const CommandError&) {  // NOLINT(bugprone-empty-catch)
        // A screen that is still opening covers the joystick; it is answered next time.
    }
}
