#include "game/menus/FeatureManager.h"

#include "game/core/RootManager.h"

void FeatureManager::OnCreate() {
    RootManager::featureManager = this;
}
