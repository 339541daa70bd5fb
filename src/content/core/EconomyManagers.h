#pragma once

#include <filesystem>
#include <vector>

#include "game/core/economy/SubscriptionsManager.h"

// The templates of the managers that are filled from assets/tables.
void BuildCurrencyManager(Node& root);
void BuildSubscriptionsManager(Node& root);

/// Throws `AssetError` for a bad entry.
std::vector<SubscriptionConfigSO> ReadBonusPackages(const std::filesystem::path& file);
