/*
 * Rolls which item drops, and shows an item in the world until it is taken. The rolling half is
 * static: a caller passes in the rows of one type and gets a uid and a quality back. An instance
 * is filled through `SetLoot`, from outside or, for ground loot, by its own `OnFirstFrame`; the
 * row found there goes on to `Show`. Taking ground loot ends in `DisableLoot`, and
 * `isGroundLooted` then blocks a second take.
 */
#include "game/run/loot/LootController.h"

#include "engine/math/Enum.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Engine.h"
#include "game/run/GameplayManager.h"
#include "game/run/loot/QualityGlow.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr int firstChapterWithTopQualities = 3;
constexpr int lastChapterWithCommons = 4;
constexpr float rimSize = 0.35f;
constexpr float dualOffset = 0.2f;

/// The last entry also takes what rounding leaves over. `entries` must not be empty.
template <class Entry>
Entry DrawByWeight(const std::vector<Entry>& entries, float (*weightOf)(Entry)) {
    float total = 0;
    for (const Entry entry : entries) total += weightOf(entry);
    // The total is a line cut into one stretch per entry. With weights 1.5 and 0.5 it is 2 long: a
    // draw of 1.7 is not below 1.5 but is below 2, so the second entry wins.
    const float drawn = Rng().Range(0.0f, total);
    float sum = 0;
    for (const Entry entry : entries) {
        sum += weightOf(entry);
        if (drawn < sum) return entry;
    }
    return entries.back();
}

// A price of 500 weighs 2 and one of 2000 weighs 0.5, so the first comes up four times as often.
float WeightOf(const ItemPresentable* item) {
    return 1000 / static_cast<float>(item->price);
}

// Chapters 3 and 4 let every quality through; before them `Legendary` and above are barred, after
// them `Common` is.
bool DropsIn(int chapter, ItemQuality quality) {
    if (quality == ItemQuality::Common) return chapter <= lastChapterWithCommons;
    return quality < ItemQuality::Legendary || chapter >= firstChapterWithTopQualities;
}

template <class Row>
const Row& Checked(const Row* row) {
    if (!row) throw std::out_of_range("The catalogue has no such item");
    return *row;
}

}  // namespace

LootController::Roll LootController::GetLoot(const std::vector<const ItemPresentable*>& availableItems,
                                             int currentChapter, std::vector<ItemQuality> qualities) {
    static constexpr auto allQualities = EnumValues<ItemQuality>();
    if (qualities.empty()) qualities.assign(allQualities.begin(), allQualities.end());
    // Comes after the default list is filled in, so a list that the chapter empties stays empty
    // and the roll keeps `Common`. Empty `availableItems` likewise leave the uid at -1.
    std::erase_if(qualities, [&](ItemQuality quality) { return !DropsIn(currentChapter, quality); });

    Roll roll;
    if (!availableItems.empty()) roll.uid = DrawByWeight(availableItems, WeightOf)->uid;
    if (!qualities.empty()) roll.quality = DrawByWeight(qualities, GetDistributionOf);
    return roll;
}

float LootController::GetDistributionOf(ItemQuality quality) {
    switch (quality) {
        case ItemQuality::Rare: return 0.5f;
        case ItemQuality::Epic: return 0.04f;
        case ItemQuality::Legendary: return 0.02f;
        case ItemQuality::Unique: return 0.01f;
        default: return 1.5f;
    }
}

std::vector<const ItemPresentable*> LootController::RowsOf(ItemType itemType) {
    std::vector<const ItemPresentable*> rows;
    if (itemType == ItemType::Weapon) {
        for (const WeaponPresentable& row : Gui().availableWeapons) rows.push_back(&row);
    }
    for (const ArmorPresentable& row : Gui().availableArmors) {
        if (row.ItemType() == itemType) rows.push_back(&row);
    }
    return rows;
}

void LootController::OnFirstFrame() {
    if (!isGroundLoot || isGroundLooted) return;
    Gameplay().disableWhenWaveStarts.emplace_back(node());
    const int rowUid = groundItemType == ItemType::Weapon
                           ? Checked(Gui().GetWeaponPresentableFrom(groundWeaponType)).uid
                           : Checked(Gui().GetArmorPresentableFrom(groundArmorType)).uid;
    SetLoot(rowUid, groundItemType, groundItemQuality);
}

void LootController::SetLoot(int itemUid, ItemType type, ItemQuality lootQuality) {
    uid = itemUid;
    itemType = type;
    // `Show` reads this for the glow and the label, so it must be set first.
    quality = lootQuality;
    if (itemType == ItemType::Weapon) {
        const WeaponPresentable& row = Checked(Gui().GetWeaponPresentableFrom(uid));
        Show(row, EnumName(row.weaponType), row.isDualWeapon);
    } else {
        const ArmorPresentable& row = Checked(Gui().GetArmorPresentableFrom(uid));
        Show(row, EnumName(row.armorType), false);
    }
}

void LootController::Show(const ItemPresentable& row, std::string_view prefabName, bool isDual) {
    name = row.name;
    icon = row.icon;
    const QualityGlow glow = QualityGlow::Of(quality);
    lootText->SetText(EnumName(quality) + (isDual ? " Dual " : " ") + name);
    lootText->color = glow.labelColor;
    glow.CreateEffect(*vfxCarrier);

    // A dual weapon gets two models, 0.2 to either side of the template's own position; a single
    // one takes the same loop with offset 0.
    for (const float offset : isDual ? std::vector{-dualOffset, dualOffset} : std::vector{0.0f}) {
        Node& model = Instantiate(Gameplay().prefabs[prefabName], {.parent = itemCarrier.Get()});
        model.SetLocalPosition(model.LocalPosition() + axis::right * offset);
        if (auto* renderer = model.FindInChildren<ModelRenderer>(Search::IncludeInactive)) {
            renderer->material.rim = glow.rimColor;
            renderer->material.rimSize = rimSize;
        }
    }
}

void LootController::PickedUpBy() {
    if (isGroundLooted) return;
    Gameplay().LootItem(node(), true, true);
    DisableLoot();
}

void LootController::DisableLoot() {
    // Sets the flag and tests its old value in one step, so the parts are destroyed once however
    // often this is called. The root node is left alone.
    if (std::exchange(isGroundLooted, true)) return;
    Destroy(itemCarrier);
    Destroy(lootText->node());
    Destroy(vfxCarrier);
    Destroy(marble);
}
