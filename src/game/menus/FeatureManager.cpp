/*
 * Unlocks the tabs and weapons the player has newly earned and announces them one after another.
 * CheckFeatures collects both kinds in a queue, saves the tabs and starts the first display. When
 * a display's icon arrives, the display is destroyed and RunUnlockAnimations takes the next entry,
 * until the queue is empty. Tabs already open and weapons already bought are passed over, so a
 * repeated check does not announce them again.
 */
#include "game/menus/FeatureManager.h"

#include "game/core/economy/ContentManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/FeatureDisplay.h"
#include "game/menus/footer/FeatureProgress.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float weaponIconScale = 2;

bool IsEarned(MenuTab which, const FooterController::NavigationTab& entry) {
    const PlayerData& player = PlayerPreferences::Instance().playerData;
    // What a level opens follows the news of that level.
    if (entry.unlockType == UnlockType::ReachPlayerLevel) {
        return RootManager::talentManager->GetAnnouncedLevel() >= entry.unlockAt;
    }

    const auto isArmor = [](const ShopItemPtr& item) { return item->itemType != ItemType::Weapon; };
    // Owning anything other than a weapon opens the inventory before its chapter is reached.
    if (which == MenuTab::Inventory && std::ranges::any_of(player.items, isArmor)) return true;
    return LevelManager::GetMaxPlayableChapter() >= entry.unlockAt;
}

// Weapons that are hidden from the shop or unlocked in another way are never given out here.
bool IsEarned(const WeaponPresentable& weapon) {
    return weapon.showInShop && weapon.unlockType == WeaponUnlockType::ChapterLevel &&
           LevelManager::GetMaxPlayableChapter() >= weapon.unlockAmount;
}

}  // namespace

void FeatureManager::OnCreate() {
    RootManager::featureManager = this;
}

void FeatureManager::CheckFeatures() {
    UnlockTabs();
    GrantChapterWeapons();
    // Saved before the announcements play, so an opened tab does not depend on the player watching
    // them to the end.
    FeatureProgress::Save(Gui().footer->navigationTabs);
    RunUnlockAnimations();
}

void FeatureManager::UnlockTabs() {
    for (const MenuTab which : EnumValues<MenuTab>()) {
        FooterController::NavigationTab& entry = Gui().footer->Tab(which);
        if (!entry.IsLocked() || !IsEarned(which, entry)) continue;
        entry.unlocked = true;
        entry.tab->SetNotSelected(false);
        unlockAnimationQue.push_back({.unlockedFeatureIcon = entry.tab->icon->GetSprite(),
                                      .unlockedFeatureTitle = entry.tab->title->Text(),
                                      .unlockedFeatureDesc = entry.featureDesc,
                                      .animationDestination = entry.tab->icon->node()});
    }
}

void FeatureManager::GrantChapterWeapons() {
    PlayerPreferences& save = PlayerPreferences::Instance();
    for (const WeaponPresentable& weapon : Gui().availableWeapons) {
        // Without the second test every check would add and announce the same weapon again.
        if (!IsEarned(weapon) || save.IsBought(weapon.uid)) continue;
        save.AddNewWeapon(weapon);
        unlockAnimationQue.push_back(AnnouncementOf(weapon));
    }
}

FeatureManager::UnlockAnimation FeatureManager::AnnouncementOf(const WeaponPresentable& weapon) {
    return {.unlockedFeatureIcon = weapon.icon,
            .unlockedFeatureTitle = weapon.name,
            .unlockedFeatureDesc = std::string(ContentManager::GetWeaponMainDescription(weapon.weaponType)),
            .animationDestination = Gui().footer->Tab(MenuTab::Weapons).tab->icon->node(),
            .iconScale = weaponIconScale};
}

// Waits its turn behind a running announcement, or starts at once if there is none.
void FeatureManager::AddFeatureUnlockAnimation(UnlockAnimation animation) {
    unlockAnimationQue.push_back(std::move(animation));
    RunUnlockAnimations();
}

bool FeatureManager::AnimationInProgress() const {
    return bool(featureDisplay);
}

void FeatureManager::RunUnlockAnimations() {
    if (AnimationInProgress() || unlockAnimationQue.empty()) return;
    featureDisplay = Instantiate<FeatureDisplay>(Gui().featureDisplay, {.parent = &Gui().node()});
    featureDisplay->OnArrived.Subscribe(*this, [this] {
        // The member is emptied before the next call, which would otherwise see an announcement in
        // progress and return, leaving the rest of the queue waiting.
        Destroy(std::exchange(featureDisplay, nullptr)->node());
        RunUnlockAnimations();
    });
    // The display takes its own copy of the entry, so the emptied front can be popped at once.
    featureDisplay->RunAnimation(std::move(unlockAnimationQue.front()));
    unlockAnimationQue.pop_front();
}
