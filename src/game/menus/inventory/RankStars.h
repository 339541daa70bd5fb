#pragma once

#include <span>

#include "engine/scene/Ref.h"
#include "game/core/items/ShopItem.h"

class Image;

/// Shows as many of a row's stars as the quality has, full up to the rank's. The lowest rank hides them all.
void ShowRankStars(std::span<const Ref<Image>> stars, ItemRank rank);
