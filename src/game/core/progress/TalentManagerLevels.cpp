/*
 * Turns collected experience into levels and announces them. `AddCollectedXp` credits the gain,
 * raises the level and saves, then either starts `ShowLevelUp` or notes the old level as held
 * back. `ShowHeldLevelUp` plays such a level-up later. The held level is kept both in memory and
 * in the preferences, and `ShowLevelUp` clears both once it is about to show the card.
 */
#include "engine/prefs/Prefs.h"
#include "engine/scene/Engine.h"
#include "game/core/RootManager.h"
#include "game/core/economy/Saturating.h"
#include "game/core/economy/SubscriptionsManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/FeatureManager.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr std::string_view playerTitles[] = {
    "Initiate",  "Apprentice", "Rookie",    "Scavenger", "Guard",    "Defender", "Warrior",
    "Corporal",  "Survivor",   "Vanguard",  "Captain",   "Sentinel", "Elite",    "Enforcer",
    "Brigadier", "Marshal",    "Commander", "Veteran",   "Hero",     "Legend",   "Apex"};
// 21 titles of 3 levels each make 63. A change to one of these numbers alone stops the build,
// since `TitleFor` would run past the titles or never reach the last ones.
static_assert(std::size(playerTitles) * TalentManager::EACH_TITLE_LEVEL_COUNT == TalentManager::maxLevel);

constexpr float levelUpDelaySeconds = 0.4f;
constexpr std::string_view heldLevelUpKey = "held_level_up_from";

void ShowOverPlayer(const std::string& text, std::optional<Color> color = {}) {
    RootManager::gameplayManager->FloatTextOnPlayer(text, {.duration = 2, .fontSize = 7, .color = color});
}

}  // namespace

int TalentManager::GetTalentLevel() const {
    return PlayerPreferences::Instance().playerData.talentLevel;
}

std::string_view TalentManager::TitleFor(int level) {
    // Levels 1 to 3 give index 0, level 4 gives 1 and level 63 gives 20, the last title.
    return playerTitles[(std::clamp(level, 1, maxLevel) - 1) / EACH_TITLE_LEVEL_COUNT];
}

void TalentManager::LoadHeldLevelUp() {
    const int announced = Service<Prefs>().GetInt(heldLevelUpKey);
    // A held level that is not below the saved one leaves nothing to announce and is dropped.
    levelBeforeHeldUp = announced > 0 && announced < GetTalentLevel() ? announced : 0;
}

void TalentManager::HoldLevelUpFrom(int announcedLevel) {
    levelBeforeHeldUp = announcedLevel;
    Service<Prefs>().SetInt(heldLevelUpKey, announcedLevel);
}

int TalentManager::CalculateXpAmountFor(int level) {
    // The fifth power of the level plus 9, over 50: level 1 takes 100000 / 50 = 2000, level 11
    // takes 64000.
    const double base = level + 9.0;
    return ToInt(base * base * base * base * base / 50);
}

void TalentManager::AddCollectedXp(bool isLevelUpHeld) {
    auto& save = PlayerPreferences::Instance();
    const int oldLevel = GetTalentLevel();
    if (collectedXp <= 0 || oldLevel >= maxLevel) return;

    // The packages' multiplier starts at 1 too, so experience counts double without any bonus.
    const float factor = 1 + talentXpGainBonus + RootManager::subscriptionManager->xpGainMultiplier;
    // With 100 collected, a talent bonus of 0.5 and a multiplier of 1, the factor is 2.5 and the
    // gain 250.
    const int gain = CreditOf(factor * static_cast<float>(collectedXp));
    if (!GameplayManager::isInfiniteWaveActive()) ShowOverPlayer(fmt::format("+ {} XP", gain), colors::green);
    RootManager::uiManager->XpGained(gain);

    int level = oldLevel;
    int xp = AddToAmount(save.playerData.talentXp, gain);
    // One gain can pay for several levels, and `reqXp` must be refreshed at each. From level 1
    // with 6000, 2000 and then 3221 are taken, which leaves 779 at level 3.
    while (xp >= reqXp && level < maxLevel) {
        xp -= reqXp;
        RefreshFor(++level);
    }
    save.playerData.talentLevel = level;
    // The last level has nothing to save up for, so what is left over is dropped.
    save.playerData.talentXp = level == maxLevel ? 0 : xp;
    save.SavePlayerData();
    // Cleared once credited, so that a second call cannot count the same experience again.
    collectedXp = 0;
    if (level == oldLevel) return;
    if (!isLevelUpHeld) {
        Start(ShowLevelUp(level));
    } else if (!levelBeforeHeldUp) {
        // Only the first hold is noted: going from 10 to 11 and then to 12 still keeps 10 as the
        // announced level.
        HoldLevelUpFrom(oldLevel);
    }
}

void TalentManager::ShowHeldLevelUp(bool afterChests) {
    // The hold is not cleared here but in the routine, after its waits.
    if (levelBeforeHeldUp) Start(ShowLevelUp(GetTalentLevel(), afterChests));
}

void TalentManager::SetTalentLevel(int newLevel) {
    // The experience towards the next level stays as it was; only the level and its requirement
    // change.
    const int level = std::clamp(newLevel, 1, maxLevel);
    auto& save = PlayerPreferences::Instance();
    save.playerData.talentLevel = level;
    save.SavePlayerData();
    RefreshFor(level);
    Start(ShowLevelUp(level));
}

Routine TalentManager::ShowLevelUp(int level, bool afterChests) {
    co_await Seconds(levelUpDelaySeconds);
    // The card covers the island and takes every touch: a wave that was started in the meantime is fought first.
    co_await Until([] { return !RootManager::gameplayManager->isWaveActive; });
    if (afterChests) co_await Until([] { return !RootManager::uiManager->IsOpeningChests(); });
    // Cleared only after the waits, so a game closed during them still has the level-up to show at
    // the next launch. It also comes before the header update, so `GetAnnouncedLevel` gives the
    // new level by then.
    if (levelBeforeHeldUp) HoldLevelUpFrom(0);
    GUIManager& ui = *RootManager::uiManager;
    ShowOverPlayer("Leveled Up!");
    ui.UpdateHeader();
    RootManager::featureManager->AddFeatureUnlockAnimation({.unlockedFeatureIcon = ui.levelSprite,
                                                            .unlockedFeatureTitle = "Level Up!",
                                                            .unlockedFeatureDesc = "New talents available",
                                                            .animationDestination = ui.HeaderLevelLabel(),
                                                            .iconScale = 0.65f,
                                                            .iconText = std::to_string(level),
                                                            .subText = fmt::format("You are now level {}.", level)});
    RootManager::featureManager->CheckFeatures();
    ui.UpdateFooterBadges();
}
