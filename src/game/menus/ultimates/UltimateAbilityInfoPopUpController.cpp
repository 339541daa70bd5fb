/*
 * Handles the buttons of the ultimate ability pop-up: unlocking, leveling up with gold and ranking
 * up with diamonds. Each purchase checks its conditions first, then plays its effects, saves the
 * skill and takes the price, and then redraws from the saved state. Leveling and ranking take
 * turns, since the rank sets the level cap and a rank up needs that cap to be reached. The tile
 * and the abilities' screen are refreshed along the way if the opener set them.
 */
#include "game/menus/ultimates/UltimateAbilityInfoPopUpController.h"

#include <fmt/core.h>

#include "engine/particles/ParticleEffect.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/core/services/AudioManager.h"
#include "game/menus/ultimates/UltimateAbilityDisplay.h"
#include "game/menus/ultimates/UltimateAbilityShopController.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"

namespace {

CurrencyManager& Purse() {
    return *RootManager::currencyManager;
}

void Refuse(const Button& button, std::string_view reason) {
    Gui().BubbleNotification(reason, button.node(), {}, true);
}

void Celebrate(ParticleEffect& effect, std::string_view sound) {
    effect.Play();
    RootManager::audioManager->PlaySfx(sound);
}

// The cap follows the current rank, so the same level can be at the cap before a rank up and below
// it afterwards.
bool IsAtLevelCap(const UltimateSkill& skill) {
    return skill.currentLevel >= ContentManager::GetMaxUltimateLevelFor(skill.currentRank);
}

}  // namespace

void UltimateAbilityInfoPopUpController::OnCreate() {
    using Self = UltimateAbilityInfoPopUpController;
    closeButton->Bind(*this, &Self::Close);
    bgButton->Bind(*this, &Self::Close);
    unlockButton->Bind(*this, &Self::UnlockButtonOnClick);
    upgradeButton->Bind(*this, &Self::UpgradeButtonOnClick);
    rankUpButton->Bind(*this, &Self::RankUpButtonOnClick);
    // The card stays hidden until Appear pops it in.
    content->SetActive(false);
}

// Looks the ability up by its type at each call, so the type must be set before this is used;
// Appear stops early when it is None.
const UltimateAbility& UltimateAbilityInfoPopUpController::Ability() const {
    return RootManager::contentManager->GetUltimateData(bindedUltimateAbility);
}

// Reaching the chapter is enough, clearing it isn't: an ability of chapter 3 opens as soon as
// chapter 3 is playable.
bool UltimateAbilityInfoPopUpController::IsChapterReached() const {
    return LevelManager::GetMaxPlayableChapter() >= Ability().unlockChapterNo;
}

void UltimateAbilityInfoPopUpController::UnlockButtonOnClick() {
    // Unlocking is priced as the rank up from rank 0.
    const int price = ContentManager::GetUltimateRankUpPriceFor(0);
    if (!IsChapterReached()) return Refuse(*unlockButton, fmt::format("Reach Chapter {}", Ability().unlockChapterNo));
    if (!Purse().CanAfford(CurrencyType::Premium, price)) return Refuse(*unlockButton, "Not Enough Diamonds");

    // Comes before UnlockAbility, because it pops in both purchase buttons and UpdateButtons must
    // have the last word on which of them stay.
    ShowUnlocking();
    Celebrate(*rankUpVfx, "Bonus");
    Purse().ConsumeCurrency(CurrencyType::Premium, price);
    UnlockAbility();
}

void UltimateAbilityInfoPopUpController::UnlockAbility() {
    // Saved first: the buttons, the tile and the order of the grid all read ownership from the
    // preferences.
    PlayerPreferences::Instance().AddOrUpdateUltimateSkill({bindedUltimateAbility});
    UpdateButtons();
    if (bindedAbilityDisplay) bindedAbilityDisplay->SetAbility(Ability());
    if (!shopUi) return;
    shopUi->UpdateWindowButtons();
    shopUi->OrderUltimatesByStatus();
    // Opened from the window's info button, the pop-up leaves its tile selected, so this equips
    // the new ability at once. Without a selection it merely hides the window.
    shopUi->InteractWindowEquipButtonOnClick();
}

void UltimateAbilityInfoPopUpController::UpgradeButtonOnClick() {
    UltimateSkill skill = ContentManager::GetPlayerUltimateSkill(bindedUltimateAbility);
    // The price belongs to the level being left: going from 4 to 5 costs the price for 4.
    const int price = ContentManager::GetUltimateLevelUpPriceFor(skill.currentLevel);
    if (IsAtLevelCap(skill)) return Refuse(*upgradeButton, "Rank Up First!");
    if (!Purse().CanAfford(CurrencyType::Gold, price)) {
        Refuse(*upgradeButton, "Not Enough Coins");
        Gui().ShowNotEnoughGoldPopUp();
        return;
    }

    Gui().CurrencyEffect(Gameplay().prefabs["UltiXpVfx"], upgradeButton->node().Position(),
                         sheet.xpBar->node().Position(), {.amount = 5, .isScreenSpaceCamera = true, .linger = 1.5f});
    Celebrate(*levelUpVfx, "UpgradeUp");
    // The skill is a local copy, so the new level counts only once it is stored, and the redraws
    // below must follow that.
    ++skill.currentLevel;
    PlayerPreferences::Instance().AddOrUpdateUltimateSkill(skill);
    Purse().ConsumeCurrency(CurrencyType::Gold, price);
    UpdateContent();
    UpdateButtons();
    Bump(0.15f, 0.35f);
}

void UltimateAbilityInfoPopUpController::RankUpButtonOnClick() {
    UltimateSkill skill = ContentManager::GetPlayerUltimateSkill(bindedUltimateAbility);
    const int price = ContentManager::GetUltimateRankUpPriceFor(skill.currentRank);
    if (!IsAtLevelCap(skill)) return Refuse(*rankUpButton, "Level Up First!");
    if (!Purse().CanAfford(CurrencyType::Premium, price)) return Refuse(*rankUpButton, "Not Enough Diamonds");

    Gui().CurrencyEffect(flyingStar, rankUpButton->node().Position(), sheet.rankIcon->node().Position(),
                         {.amount = 1, .isScreenSpaceCamera = true, .scaleMultiplier = 2});
    Celebrate(*rankUpVfx, "Bonus");
    // The rank can't pass the maximum, whatever was saved.
    skill.currentRank = std::min(skill.currentRank + 1, ContentManager::ULTIMATE_MAX_RANK);
    PlayerPreferences::Instance().AddOrUpdateUltimateSkill(skill);
    Purse().ConsumeCurrency(CurrencyType::Premium, price);
    UpdateContent();
    UpdateButtons();
    Bump(0.25f, 0.5f);
}
