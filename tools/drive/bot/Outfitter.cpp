#include "drive/bot/Outfitter.h"

#include "drive/Aiming.h"
#include "engine/math/Enum.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/FooterController.h"
#include "game/menus/inventory/Gear.h"
#include "game/menus/inventory/InventoryTab.h"
#include "game/menus/weapons/WeaponContainer.h"
#include "game/menus/weapons/WeaponsTab.h"
#include "game/rewards/talents/TalentsTab.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr double secondsPerTap = 1;
/// A merge, a rank-up or an announcement takes no taps for a while.
constexpr double showSeconds = 4;
/// The rank-up screen shows it after each merge, and at the top rank, where only a tap closes the screen.
constexpr std::string_view continuePrompt = "Tap to continue";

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

/// The rows are listed weakest first.
const WeaponContainer* FindNewestWeaponInView(const WeaponsTab& tab) {
    const WeaponContainer* newest = nullptr;
    for (const Ref<WeaponContainer>& row : tab.weaponsOnTab) {
        if (TapPointOfButton(row->rankUpButton->node())) newest = row.Get();
    }
    return newest;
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
    const WeaponContainer* row = tab ? FindNewestWeaponInView(*tab) : nullptr;
    if (!row) return;
    if (!PlayerPreferences::Instance().IsEquipped(*row->weaponItem) && Press(row->node())) Press("EquipButton");
    if (WeaponsTab::CanAffordWeaponRankUp()) RankUp(*row);
    while (WeaponsTab::CanAffordWeaponUpgrade() && Press(row->levelButton->node())) {
    }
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
