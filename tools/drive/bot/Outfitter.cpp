#include "drive/bot/Outfitter.h"

#include "drive/Aiming.h"
#include "engine/math/Enum.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/FooterController.h"
#include "game/menus/inventory/Gear.h"
#include "game/menus/inventory/InventoryTab.h"
#include "game/menus/weapons/WeaponContainer.h"
#include "game/menus/weapons/WeaponDisplay.h"
#include "game/menus/weapons/WeaponsTab.h"
#include "game/shop/talents/TalentsTab.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr double secondsPerTap = 1;
/// A merge, a rank-up or an announcement takes no taps for a while.
constexpr double showSeconds = 4;
/// The rank-up screen shows it after each merge, and at the top rank, where only a tap closes the screen.
constexpr std::string_view continuePrompt = "Tap to continue";
/// Enough to run the whole list of weapons past.
constexpr int mostScrollNotches = 60;

const InventorySlot* FindBetterArmor(const InventoryTab& tab) {
    for (const Ref<InventorySlot>& slot : tab.inventorySlots) {
        if (slot->state == InventorySlotState::Filled && gear::IsBetterThanWorn(*slot->containingItem))
            return slot.Get();
    }
    return nullptr;
}

/// Null unless the player has the level and the money for it.
const TalentContainer* FindNextTalent(const TalentsTab& tab, bool isSpecial) {
    const TalentManager& talents = *RootManager::talentManager;
    const int next = talents.GetUnlockedTalentCount(isSpecial);
    if (next >= talents.GetUnlockableTalentCount(isSpecial)) return nullptr;
    const PlayerTalent& talent = TalentManager::GetTalent(next, isSpecial);
    if (!RootManager::currencyManager->CanAfford(talent.currencyType, talent.cost)) return nullptr;
    for (const Ref<TalentContainer>& container : tab.node().FindAllInChildren<TalentContainer>()) {
        if (container->isSpecial == isSpecial && container->talentIndex == next) return container.Get();
    }
    return nullptr;
}

/// The attack that the weapon's row would show once that much gold were spent on its levels.
int AttackWithGold(const ShopItem& weapon, int gold) {
    const int topLevel = ContentManager::GetMaxUpgradeLevelFor(weapon.quality, weapon.qualityLevel);
    int level = weapon.level;
    while (level < topLevel && ContentManager::GetUpgradePriceFor(level) <= gold) {
        gold -= ContentManager::GetUpgradePriceFor(level);
        ++level;
    }
    return ContentManager::ShopAttackValue(WeaponDisplay::RowOf(weapon).weaponType, weapon.Rank(), level);
}

/// The owned weapon that the gold at hand makes strongest; the worn one while none beats it.
const WeaponContainer* FindBestOwnedWeapon(const WeaponsTab& tab) {
    const PlayerPreferences& save = PlayerPreferences::Instance();
    const int gold = RootManager::currencyManager->GetCurrency(CurrencyType::Gold);
    const WeaponContainer* best = nullptr;
    int bestAttack = 0;
    for (const Ref<WeaponContainer>& row : tab.weaponsOnTab) {
        const ShopItem& weapon = *row->weaponItem;
        if (!save.IsBought(weapon)) continue;
        const int attack = AttackWithGold(weapon, gold);
        if (!best || attack > bestAttack || (attack == bestAttack && save.IsEquipped(weapon))) {
            best = row.Get();
            bestAttack = attack;
        }
    }
    return best;
}

/// The notch of the mouse's wheel that brings the row's buttons into sight: 1 scrolls up, -1 down, and 0 leaves them
/// where they are already in sight.
float NotchToward(const WeaponsTab& tab, const WeaponContainer& row) {
    // The level's button lies above the rank's.
    const bool isTopInSight = IsButtonInSight(row.levelButton->node());
    const bool isBottomInSight = IsButtonInSight(row.rankUpButton->node());
    if (isTopInSight != isBottomInSight) return isTopInSight ? -1 : 1;
    if (isTopInSight) return 0;
    for (const Ref<WeaponContainer>& other : tab.weaponsOnTab) {
        if (other.Get() == &row) return 1;
        if (IsButtonInSight(other->node())) return -1;
    }
    return 0;
}

}  // namespace

void Outfitter::MakeRound() {
    WearArmor();
    BuyTalents();
    ImproveWeapon();
    Visit<TabView>(MenuTab::Battle);
}

void Outfitter::WearArmor() {
    const auto* tab = Visit<InventoryTab>(MenuTab::Inventory);
    if (!tab) return;
    while (const InventorySlot* slot = FindBetterArmor(*tab)) {
        if (!Press(slot->button->node()) || !Press("Equip")) return;
    }
}

void Outfitter::BuyTalents() {
    const auto* tab = Visit<TalentsTab>(MenuTab::Talents);
    if (!tab) return;
    for (const bool isSpecial : {false, true}) {
        while (const TalentContainer* talent = FindNextTalent(*tab, isSpecial)) {
            if (!Press(talent->button->node()) || !Press("BuyTalentButton")) break;
            if (!isSpecial) continue;
            game.RunSeconds(showSeconds);
            Press("AnnouncementCover");
            game.RunSeconds(showSeconds);
        }
    }
}

void Outfitter::ImproveWeapon() {
    const auto* tab = Visit<WeaponsTab>(MenuTab::Weapons);
    const WeaponContainer* row = tab ? FindBestOwnedWeapon(*tab) : nullptr;
    if (!row || !ScrollTo(*tab, *row)) return;
    if (!PlayerPreferences::Instance().IsEquipped(*row->weaponItem) && Press(row->node())) Press("EquipButton");
    if (WeaponsTab::CanAffordWeaponRankUp()) RankUp(*row);
    while (WeaponsTab::CanAffordWeaponUpgrade() && Press(row->levelButton->node())) {
    }
}

bool Outfitter::ScrollTo(const WeaponsTab& tab, const WeaponContainer& row) {
    for (int notches = 0; notches < mostScrollNotches; ++notches) {
        const float notch = NotchToward(tab, row);
        if (notch == 0) return true;
        const std::optional<Vec2> list = TapPointOfButton(tab.scrollRect->node());
        if (!list) return false;
        fingers.TurnWheel(*list, notch);
    }
    return false;
}

void Outfitter::RankUp(const WeaponContainer& row) {
    if (!Press(row.rankUpButton->node())) return;
    while (WeaponsTab::CanAffordWeaponRankUp() && Press("RankUp")) {
        game.RunSeconds(showSeconds);
        TapAndWait(TapPointOfText(continuePrompt));
    }
    // At the top rank the screen opens again with nothing left to buy.
    if (IsTextVisible(continuePrompt)) {
        TapAndWait(TapPointOfText(continuePrompt));
    } else {
        Press("CloseButton");
    }
}

template <class View>
View* Outfitter::Visit(MenuTab tab) {
    FooterController& footer = *Gui().footer;
    if (!footer.Tab(tab).IsLocked()) Press(EnumName(tab) + "TabButton");
    return footer.ActiveTab() == tab ? footer.ViewOf<View>(tab) : nullptr;
}

bool Outfitter::Press(const Node& button) {
    return TapAndWait(TapPointOfButton(button));
}

bool Outfitter::Press(std::string_view buttonName) {
    return TapAndWait(TapPointOfButton(buttonName));
}

bool Outfitter::TapAndWait(std::optional<Vec2> point) {
    if (!point) return false;
    fingers.Tap(*point);
    game.RunSeconds(secondsPerTap);
    return true;
}
