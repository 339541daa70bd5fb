#include <regex>

#include "engine/math/Enum.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/economy/ContentManager.h"
#include "game/menus/MenuTest.h"
#include "game/menus/ultimates/UltimateAbilityDisplay.h"
#include "game/menus/ultimates/UltimateAbilityInfoPopUpController.h"
#include "game/menus/ultimates/UltimateAbilityShopController.h"
#include "game/menus/weapons/WeaponContainer.h"
#include "game/menus/weapons/WeaponsTab.h"

namespace {

using enum ItemQuality;

/// What is wrong with a text that a player reads, or nothing. Markup is left out first, so a line such as
/// "<color=red>Required:</color> Reach Chapter 3" still counts as having a value.
std::string FaultIn(const std::string& text) {
    static const std::regex markup("<[^>]*>"), placeholder(R"(\{\d*\})"),
        notANumber(R"(\b(nan|inf|infinity)\b)", std::regex::icase), negative(R"((^|[^\w.])-\s*\d)");
    const std::string plain = std::regex_replace(text, markup, "");
    if (std::regex_search(plain, placeholder)) return "a placeholder";
    if (std::regex_search(plain, notANumber)) return "not a number";
    if (std::regex_search(plain, negative)) return "a negative amount";
    std::vector<std::string> lines;
    std::istringstream stream(plain);
    for (std::string line; std::getline(stream, line);) {
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    // A heading such as "Reward From:" has its value on the next line; a row among "Name: value" rows has not.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool isLast = i + 1 == lines.size();
        if (lines[i].ends_with(':') && (isLast || lines[i + 1].find(": ") != std::string::npos))
            return "a label without its value";
    }
    return {};
}

/// Every shown text of the interface and of the popups over it, with what is wrong with it.
std::vector<std::string> FaultsOnScreen() {
    std::vector<std::string> faults;
    const Node& overlay = Gui().overlayCanvas->node();
    for (const Node* root : {static_cast<const Node*>(&Gui().node()), &overlay}) {
        if (root == &overlay && overlay.IsWithin(Gui().node())) continue;
        for (const Ref<Label>& label : root->FindAllInChildren<Label>()) {
            const std::string fault = FaultIn(label->Text());
            if (!fault.empty())
                faults.push_back(fmt::format("\"{}\" ({}): {}", label->Text(), label->node().name, fault));
        }
    }
    return faults;
}

/// The checker itself, on the texts that the screens have got wrong.
void ExpectTheCheckerToKnowTheFaults() {
    const std::pair<std::string_view, bool> samples[] = {
        {"Damage: \nSize: 4m", true},
        {"Size: {0}m", true},
        {"ATK nan", true},
        {"Heal: -3/0.2s", true},
        {"Duration: inf s", true},
        {"Damage: 120\nSize: 4.5m", false},
        {"Lv: 1 / 50", false},
        {"Info", false},
        {"-", false},
        {"<size=28><color=red>Required:</color> Ulti Level 10</size>", false},
        {"Reward From:\nDaily login bonus\nAt 7th Day", false},
        {"Heal: 4/0.2s\nSize:", true},
    };
    for (const auto& [text, isFaulty] : samples) EXPECT_EQ(FaultIn(std::string(text)).empty(), !isFaulty) << text;
}

class ShownTexts : public MenuTest {
protected:
    void SetUp() override {
        Configure(R"({"UltiConfig": {"enabled": true}})");
        LaunchIntoMenu();
    }

    /// Every ultimate at every rank and at every level that rank allows, in the top panel of its screen, and once in
    /// its info popup.
    void CheckEveryUltimate() {
        Press("UltimatesButton");
        RunSeconds(1);
        auto& shop = *Gui().node().FindInChildren<UltimateAbilityShopController>();
        for (const UltimateAbility& ability : RootManager::contentManager->ultimatesData.availableUltimateAbilities) {
            const PlayerUltiType type = ability.abilityType;
            for (int rank = 0; rank <= ContentManager::ULTIMATE_MAX_RANK; ++rank) {
                const int lowest = rank == 0 ? 1 : ContentManager::GetMaxUltimateLevelFor(rank - 1);
                for (int level = lowest; level <= ContentManager::GetMaxUltimateLevelFor(rank); ++level) {
                    PlayerPreferences::Instance().AddOrUpdateUltimateSkill({type, rank, level});
                    shop.activeAbility.Show(type);
                    for (const std::string& fault : FaultsOnScreen())
                        ADD_FAILURE() << ability.abilityName << " at rank " << rank << ", level " << level << ": "
                                      << fault;
                }
            }
            shop.UltimateAbilityOnClick(
                shop.abilityGrid->FindChild(EnumName(type) + "Tile")->Get<UltimateAbilityDisplay>());
            shop.InteractWindowInfoButtonOnClick();
            RunSeconds(1);
            for (const std::string& fault : FaultsOnScreen())
                ADD_FAILURE() << ability.abilityName << " popup: " << fault;
            Gui().node().FindInChildren<UltimateAbilityInfoPopUpController>()->Close();
            RunFrames(1);
        }
        shop.closeButton->Click();
        RunSeconds(1);
    }

    /// Every weapon of the shop at the first and last level of every rank, on its row of the weapons tab and in its
    /// specs popup.
    void CheckEveryShopWeapon() {
        Press("WeaponsTabButton");
        WeaponContainer& row = *Footer().ViewOf<WeaponsTab>(MenuTab::Weapons)->weaponsOnTab.at(0);
        for (const WeaponPresentable& weapon : Gui().availableWeapons) {
            // The others are the bandits' and never reach these screens.
            if (!weapon.showInShop) continue;
            for (std::optional<ItemRank> rank = ItemRank{}; rank;
                 rank = ContentManager::GetNextQualityFor(rank->quality, rank->qualityLevel)) {
                const int top = ContentManager::GetMaxUpgradeLevelFor(rank->quality, rank->qualityLevel);
                for (const int level : {1, top}) {
                    const ShopItemPtr item =
                        ShopItem::Create(weapon.uid, ItemType::Weapon, rank->quality, rank->qualityLevel);
                    item->level = level;
                    row.SetUp(item);
                    const Ref<Node> popup = Gui().OpenWeaponSpecs(item, row);
                    RunSeconds(0.7);
                    for (const std::string& fault : FaultsOnScreen())
                        ADD_FAILURE() << weapon.name << " " << static_cast<int>(rank->quality) << "+"
                                      << rank->qualityLevel << " at level " << level << ": " << fault;
                    DestroyNow(popup);
                }
            }
        }
    }

    /// Every piece of armour at every rank, in its details popup with its card.
    void CheckEveryArmour() {
        for (const ArmorPresentable& armour : Gui().availableArmors) {
            for (std::optional<ItemRank> rank = ItemRank{}; rank;
                 rank = ContentManager::GetNextQualityFor(rank->quality, rank->qualityLevel)) {
                const Ref<Node> popup = Gui().OpenItemSpecs(
                    ShopItem::Create(armour.uid, armour.ItemType(), rank->quality, rank->qualityLevel), {});
                RunSeconds(0.7);
                for (const std::string& fault : FaultsOnScreen())
                    ADD_FAILURE() << armour.name << " " << static_cast<int>(rank->quality) << "+" << rank->qualityLevel
                                  << ": " << fault;
                DestroyNow(popup);
            }
        }
    }
};

TEST_F(ShownTexts, NoScreenShowsAnEmptyValueAPlaceholderOrABrokenNumber) {
    ExpectTheCheckerToKnowTheFaults();
    CheckEveryUltimate();
    CheckEveryShopWeapon();
    CheckEveryArmour();
}

}  // namespace
