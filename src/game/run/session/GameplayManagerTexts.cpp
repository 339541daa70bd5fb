#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/PoolController.h"
#include "game/run/CameraManager.h"
#include "game/run/FloatingText.h"
#include "game/run/GameplayManager.h"
#include "game/shop/ShopManager.h"

namespace {

constexpr float floatTextLifeSeconds = 0.8f;
/// A longer attack range pulls the camera back, so texts grow with it.
constexpr float usualAttackRange = 9;

constexpr float lootTextSeconds = 1.5f;
constexpr float lootFontSize = 5;
constexpr Vec3 lootTextOffset{0.5f, 0, 0};
constexpr float criticalLootGrowth = 1.25f;

Vec3 Jitter() {
    const float x = CosmeticRng().Range(-0.2f, 0.25f);
    return {x, CosmeticRng().Range(0.0f, 0.3f), 0};
}

std::optional<Color> LootColor(ItemQuality quality) {
    const ShopManager& shop = *RootManager::shopManager;
    switch (quality) {
        case ItemQuality::Common: return std::nullopt;
        case ItemQuality::Rare: return shop.rareColor;
        case ItemQuality::Epic: return shop.epicColor;
        case ItemQuality::Legendary: return shop.legendaryColor;
        case ItemQuality::Unique: return shop.uniqueColor;
    }
    throw std::out_of_range("no such item quality");
}

}  // namespace

void GameplayManager::FloatText(Vec3 pos, std::string_view text, const FloatTextStyle& style) {
    Node& object = poolController->Get("FloatText", style.isRandomOffset ? pos + Jitter() : pos);
    const float range = std::max(usualAttackRange, player ? player->actor->GetAttackRange() : 0);
    auto& floating = object.Get<FloatingText>();
    floating.Show(text, range * style.fontSize / usualAttackRange, style.duration);
    if (style.color) floating.TintTo(*style.color, style.duration / 4);
    if (style.attachToParent) object.SetParent(style.attachToParent);
    CallAfter(object, [this, &object] { poolController->JunkObject("FloatText", object); }, floatTextLifeSeconds);
}

void GameplayManager::FloatTextOnPlayer(std::string_view text, FloatTextStyle style) {
    if (!player) return;
    style.attachToParent = &player->node();
    FloatText(player->node().Position(), text, style);
}

void GameplayManager::LootText(std::string_view itemName, Sprite icon, Vec3 pos, bool isRandomOffset,
                               ItemQuality quality) {
    const std::optional<Color> color = LootColor(quality);
    Node& object = poolController->Get("LootText", pos + lootTextOffset + (isRandomOffset ? Jitter() : Vec3(0)));
    auto& floating = object.Get<FloatingText>();
    floating.Show(fmt::format("+1   {} {}", EnumName(quality), itemName), lootFontSize, lootTextSeconds,
                  [this, &object] { poolController->JunkObject("LootText", object); });
    floating.icon->sprite = icon;
    if (color) floating.TintTo(*color, lootTextSeconds / 4);
    if (quality >= ItemQuality::Legendary) {
        RootManager::cameraManager->CameraShake(3, 0.3f, 3, true);
        floating.GrowBy(criticalLootGrowth, lootTextSeconds / 4);
    }
}
