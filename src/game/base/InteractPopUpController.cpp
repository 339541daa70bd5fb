/*
 * Fills the popup for a place where the player can buy something. Each SetUp keeps its target,
 * makes an offer with a price and an action, and then writes the texts for that kind of purchase.
 * Most kinds use the compact form through Describe, while the base upgrade keeps the full height
 * and its row of stats. ClosePopUp also releases the zone, so that its square goes dark and it can
 * be used again.
 */
#include "game/base/InteractPopUpController.h"

#include "engine/math/Enum.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/base/BaseRules.h"
#include "game/base/ExpandController.h"
#include "game/base/InteractZoneController.h"
#include "game/base/WallController.h"
#include "game/run/GameplayManager.h"
#include "game/run/loot/LootController.h"
#include "game/shop/ShopManager.h"
#include "game/ui/GUIManager.h"

namespace {

Color ColorOf(ItemQuality quality) {
    const ShopManager& shop = *RootManager::shopManager;
    // The order must match the values of ItemQuality, as the quality is the index. A value past
    // the fifth colour throws.
    const std::array colors{shop.commonColor, shop.rareColor, shop.epicColor, shop.legendaryColor, shop.uniqueColor};
    return colors.at(static_cast<std::size_t>(quality));
}

std::string DroneTitle(const InteractZoneController& zone) {
    std::string kind = EnumName(zone.petType);
    for (char& letter : kind) letter = static_cast<char>(std::toupper(letter));
    return fmt::format("Lv.{} {}", zone.upgradeLevel, kind);
}

std::string DroneDescription(const InteractZoneController& zone) {
    // No effect stands for the first purchase of the drone; otherwise the text names the effect
    // that the upgrade adds.
    if (zone.upgradeEffect == BulletEffect::None) return "Buy Attack Drone";
    return fmt::format("Adds {} effect\n++ Increased Damage", EnumName(zone.upgradeEffect));
}

}  // namespace

void InteractPopUpController::ClosePopUp() {
    Destroy(node());
    // Empty for an expansion, whose SetUp leaves it unset and which has no zone to release.
    if (!activeInteractZone) return;
    activeInteractZone->IsPlayerOnIt(false);
    activeInteractZone->interactedBy = nullptr;
}

void InteractPopUpController::SetUp(ExpandController& zone) {
    activeExpandController = zone;
    Describe("EXPAND", "EXPAND ZONE", "Expand your base");
    Offer(zone.zoneUnlockCost, [this] {
        // A second click must not buy the zone again.
        button->onClick.Clear();
        activeExpandController->ZoneBought();
        ClosePopUp();
    });
}

void InteractPopUpController::SetUp(InteractZoneController& zone) {
    activeInteractZone = zone;
    // The vendor's square only opens the shop, so its offer is 0 and no price is asked of the
    // zone.
    const bool isFree = zone.zoneType == InteractZoneType::ShopVendor;
    Offer(isFree ? 0 : zone.Price(), [this] { Buy(*activeInteractZone); });
    switch (zone.zoneType) {
        case InteractZoneType::UpgradeBase: return DescribeUpgrade();
        case InteractZoneType::HireSoldier:
            return Describe("HIRE", "HIRE SOLDIER",
                            zone.isPetStatic ? "Strong rifleman tower" : "Strong rifleman follower");
        case InteractZoneType::BuyPet: return Describe("BUY", DroneTitle(zone), DroneDescription(zone));
        case InteractZoneType::BuyLoot: return DescribeLoot(zone);
        case InteractZoneType::ShopVendor: return DescribeShop();
    }
}

void InteractPopUpController::CompactView() const {
    UiRect::Of(node()).SetHeight(compactHeight);
    // These parts belong to the base upgrade, which compares one level with the next. The other
    // purchases have nothing to put there.
    for (Node* part : {&currentStats->node(), &nextLevelStatDiff->node(), &lvStat->node(), &statIcon->node()}) {
        part->SetActive(false);
    }
    statRow->SetActive(false);
}

void InteractPopUpController::Describe(std::string_view verb, std::string_view heading, std::string_view text) const {
    CompactView();
    buttonTitle->SetText(verb);
    title->SetText(heading);
    description->SetText(text);
}

void InteractPopUpController::DescribeUpgrade() const {
    const int level = Gameplay().wallLevel;
    const int hp = ToInt(WallController::HpFrom(level));
    title->SetText("BASE UPGRADE");
    description->SetText("Upgrade Base Defenses");
    currentStats->SetText(std::to_string(hp));
    // Both values become whole numbers before the subtraction, so the two shown add up to the next
    // level's. With 100 now and 150 next, the popup reads 100 and +50.
    nextLevelStatDiff->SetText(fmt::format("+{}", ToInt(WallController::HpFrom(level + 1)) - hp));
    lvStat->SetText(fmt::format("Lv. {}", level));
    // At the highest level there is no next one to compare with, so the difference goes and the
    // maximum is shown.
    if (level < InteractZoneController::MaxBaseUpgradeLevel()) return;

    nextLevelStatDiff->node().SetActive(false);
    ShowMaximum();
}

void InteractPopUpController::DescribeLoot(const InteractZoneController& zone) const {
    const auto& loot = zone.node().Get<LootController>();
    std::string extra;
    // Only armour has this line; a weapon's description stays empty.
    if (loot.groundItemType != ItemType::Weapon) {
        extra = fmt::format("+{} ARMOR", Gui().GetArmorPresentableFrom(loot.groundArmorType)->armor);
    }
    title->SetColor(ColorOf(loot.groundItemQuality));
    Describe("BUY", EnumName(loot.groundItemQuality) + " " + zone.GroundItem()->name, extra);
}

void InteractPopUpController::DescribeShop() const {
    Describe("", "EQUIPMENT SHOP", "Discover new weapons, armors and more!");
    // The shop has nothing to pay, so the button's usual title and price parts give way to this
    // one word.
    secondaryButtonText->SetText("ENTER");
    secondaryButtonText->node().SetActive(true);
    for (Node* part : {&buttonTitle->node(), &moneyIcon->node(), &price->node(), priceWell.Get()}) {
        part->SetActive(false);
    }
}
