#pragma once

#include <span>

#include "game/menus/FooterController.h"

/// The saved record of which tabs are unlocked.
namespace FeatureProgress {

void Save(std::span<const FooterController::NavigationTab> tabs);
/// Reads only `unlocked`. Tabs that the record lacks stay as they are.
void Load(std::span<FooterController::NavigationTab> tabs);

}  // namespace FeatureProgress
