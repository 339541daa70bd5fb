/*
 * Registers itself with RootManager on creation and copies the ids of the enabled bundles once, in
 * the configuration's order.
 */
#include "game/shop/ShopManager.h"

#include "game/core/RemoteConfigsLoader.h"
#include "game/core/RootManager.h"

void ShopManager::OnCreate() {
    RootManager::shopManager = this;
    for (const ShopBundleConfig& bundle : RemoteConfigsLoader::ShopBundleConfig()) {
        if (bundle.IsEnabled) enabledBundleIds.push_back(bundle.ID);
    }
}
