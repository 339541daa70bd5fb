/*
 * Reads the weapons and armours of the catalogue from two tables, one row to an item. ReadWeapon
 * and ReadArmor refuse unknown keys, let ReadItem read the fields they share, and add their own.
 */
#include "content/ui/Catalogue.h"

#include "content/core/Table.h"
#include "content/menus/weapons/WeaponPreview.h"
#include "game/combat/weapons/WeaponKind.h"
#include "game/ui/catalogue/ItemCatalogue.h"

namespace {

/// An item's model is named after its kind.
ItemPresentable ReadItem(const std::string& kindName, const AssetValue& row) {
    // A price of 0 or less fails and 1 passes. Quality and stars fall back to Common and 0, which
    // armour always gets, since ReadArmor allows neither key.
    const int price = row.Get<int>("price");
    if (price <= 0) row["price"].Fail("must be above 0");
    return {.uid = row.Get<int>("uid"),
            .name = row.Get<std::string>("name"),
            .icon = Sprite::PortraitOf(kindName),
            .quality = row.Get("quality", ItemQuality::Common),
            .qualityLevel = row.Get("stars", 0),
            .price = price};
}

WeaponPresentable ReadWeapon(WeaponType type, const AssetValue& row) {
    // Checked first, so that a misspelt optional key fails instead of quietly giving its default.
    row.AllowOnly({"uid", "name", "price", "quality", "stars", "unlockType", "unlockAmount", "isDual", "isSpecial"});
    WeaponPresentable weapon{ReadItem(EnumName(type), row)};
    weapon.weaponType = type;
    weapon.weaponFamilyType = WeaponKind::Of(type).weaponFamilyType;
    weapon.isDualWeapon = row.Get("isDual", false);
    weapon.isSpecial = row.Get("isSpecial", false);
    // An unlockType puts the weapon in the shop, and unlockAmount is then needed too. The preview
    // comes last, as it is made from the weapon as filled so far.
    weapon.showInShop = row.Has("unlockType");
    if (weapon.showInShop) {
        weapon.unlockType = row.Get<WeaponUnlockType>("unlockType");
        weapon.unlockAmount = row.Get<int>("unlockAmount");
        weapon.preview = WeaponPreview(weapon);
    }
    return weapon;
}

ArmorPresentable ReadArmor(ArmorType type, const AssetValue& row) {
    row.AllowOnly({"uid", "name", "price", "family", "armor"});
    return {ReadItem(EnumName(type), row), type, row.Get<ArmorFamilyType>("family"), row.Get<int>("armor")};
}

}  // namespace

void FillCatalogue(ItemCatalogue& catalogue) {
    catalogue.availableWeapons = ReadTable("weapon-catalogue.json", ReadWeapon);
    catalogue.availableArmors = ReadTable("armor-catalogue.json", ReadArmor);
}
