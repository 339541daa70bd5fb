/*
 * Draws a rank as a row of stars. With a maximum of 3 and a quality level of 1, the first star is
 * full, two are empty and the rest are hidden.
 */
#include "game/menus/inventory/RankStars.h"

#include "engine/ui/graphics/Image.h"
#include "game/core/economy/ContentManager.h"
#include "game/ui/GUIManager.h"

void ShowRankStars(std::span<const Ref<Image>> stars, ItemRank rank) {
    const int count = ContentManager::GetMaxQualityLevelFor(rank.quality);
    const auto sprites = Gui().GetStarSpritesForWeaponRank(rank.quality);
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->node().SetActive(i < count);
        stars[i]->SetSprite(i < rank.qualityLevel ? sprites.full : sprites.empty);
    }
}
