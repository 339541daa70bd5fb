#pragma once

#include <memory>
#include <vector>

#include "game/core/items/ShopItem.h"
#include "game/run/upgrades/UpgradeType.h"

/// A list that copies of its record have in common. Never null.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

template <class T>
SharedList<T> NewSharedList(std::vector<T> content = {}) {
    return std::make_shared<std::vector<T>>(std::move(content));
}

struct TurretProgress {
    int turretUid = 0;
    int turretLevel = 0;

    static void Fields(auto& self, auto&& field) {
        field("turretUid", self.turretUid);
        field("turretLevel", self.turretLevel);
    }
    bool IsSound() const;
};

/// Chapter resource paid into an expansion zone that is not bought yet.
struct ZonePayment {
    int zoneUid = 0;
    int paid = 0;

    static void Fields(auto& self, auto&& field) {
        field("zoneUid", self.zoneUid);
        field("paid", self.paid);
    }
    bool IsSound() const;
};

/// The record of the chapter in play, held by `PlayerPreferences`.
struct ChapterProgress {
    /// As `hp`, it starts the next run at full health.
    static constexpr int fullHp = -1;
    /// As `maxHp`, in a save from before it was kept.
    static constexpr int maxHpNotKept = 0;

    int chapter = 1;
    /// The wave.
    int level = 1;
    int playerLevel = 1;
    int hp = 100;
    int armor = 0;
    int resource = 0;
    int baseLevel = 1;
    int availableRerollCount = 0;
    int collectedGold = 0;
    int collectedPremium = 0;
    int collectedWeaponEssence = 0;
    /// In the order picked.
    SharedList<UpgradeType> upgrades = NewSharedList<UpgradeType>();
    /// Found in this run.
    SharedList<ShopItemPtr> items = NewSharedList<ShopItemPtr>();
    SharedList<int> expandZones = NewSharedList<int>();
    /// Completed hire, loot and pet zones.
    SharedList<int> hireZones = NewSharedList<int>();
    SharedList<TurretProgress> turretZones = NewSharedList<TurretProgress>();
    /// Partly paid expansion zones; a save from before it was kept has none.
    SharedList<ZonePayment> zonePayments = NewSharedList<ZonePayment>();
    /// Level-ups whose upgrade was still to be picked; a save from before it was kept has none.
    int upgradesOwed = 0;
    /// The maximum, rounded, that `hp` was saved under. A run that goes on under another one, since armour was put on
    /// or taken off in the menu, has its hit points moved by the difference, as the armour moved them: the restore
    /// neither gives that back nor takes it again.
    int maxHp = maxHpNotKept;
    /// What taking armour off could not take without killing, which armour put on pays first; a save from before it
    /// was kept owes nothing.
    int owedHp = 0;

    /// Like every copy it shares its lists with this record, until one of the two is given a new list.
    ChapterProgress Clone() const { return *this; }

    static void Fields(auto& self, auto&& field) {
        field("chapter", self.chapter);
        field("level", self.level);
        field("playerLevel", self.playerLevel);
        field("hp", self.hp);
        field("armor", self.armor);
        field("resource", self.resource);
        field("baseLevel", self.baseLevel);
        field("availableRerollCount", self.availableRerollCount);
        field("collectedGold", self.collectedGold);
        field("collectedPremium", self.collectedPremium);
        field("collectedWeaponEssence", self.collectedWeaponEssence);
        field("upgrades", self.upgrades);
        field("items", self.items);
        field("expandZones", self.expandZones);
        field("hireZones", self.hireZones);
        field("turretZones", self.turretZones);
        field("zonePayments", self.zonePayments);
        field("upgradesOwed", self.upgradesOwed);
        field("maxHp", self.maxHp);
        field("owedHp", self.owedHp);
    }
    bool IsSound() const;
};

/// Loaded with the other records; no rule reads it.
struct DynamicHardness {
    std::vector<float> hardness{1};

    static void Fields(auto& self, auto&& field) { field("hardness", self.hardness); }
};
