#pragma once

#include <string_view>
#include <vector>

#include "game/core/items/ShopItem.h"
#include "game/core/progress/PlayerTalent.h"
#include "game/core/stats/Abilities.h"

struct ChapterStatus {
    int level = 1;
    /// 1 to 4; each win raises it.
    int difficulty = 1;
    bool isCompleted = false;

    static void Fields(auto& self, auto&& field) {
        field("level", self.level);
        field("difficulty", self.difficulty);
        field("isCompleted", self.isCompleted);
    }
    bool IsSound() const;
};

enum class PetType { Drone };

struct Pet {
    PetType petType = PetType::Drone;
    int level = 1;
    std::vector<BulletEffect> bulletEffects;

    static void Fields(auto& self, auto&& field) {
        field("petType", self.petType);
        field("level", self.level);
        field("bulletEffects", self.bulletEffects);
    }
    bool IsSound() const;
};

/// The player's permanent record, held by `PlayerPreferences`. A new one is a new game.
struct PlayerData {
    static constexpr std::string_view starterWeaponUuid = "initial_item_weapon";
    static constexpr int starterWeaponUid = 150;

    PlayerData();

    int talentLevel = 1;
    int talentXp = 0;
    int currencyGold = 0;
    int currencyPremium = 0;
    int currencyEnergy;
    int currencyWeaponEssence = 0;
    std::vector<ShopItemPtr> items;
    /// After loading, these equal their entries of `items` but are not the same objects: see `UpdateItem`.
    std::vector<ShopItemPtr> equippedItems;
    std::vector<Pet> pets;
    /// One for each unlocked chapter, in order.
    std::vector<ChapterStatus> chapterStatuses{ChapterStatus()};
    std::vector<PlayerTalent> unlockedTalents;

    static void Fields(auto& self, auto&& field) {
        field("talentLevel", self.talentLevel);
        field("talentXp", self.talentXp);
        field("currencyGold", self.currencyGold);
        field("currencyPremium", self.currencyPremium);
        field("currencyEnergy", self.currencyEnergy);
        field("currencyWeaponEssence", self.currencyWeaponEssence);
        field("items", self.items);
        field("equippedItems", self.equippedItems);
        field("pets", self.pets);
        field("chapterStatuses", self.chapterStatuses);
        field("unlockedTalents", self.unlockedTalents);
    }
    bool IsSound() const;
};
