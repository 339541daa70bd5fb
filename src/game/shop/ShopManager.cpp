#include "game/shop/ShopManager.h"

#include "game/core/RootManager.h"

void ShopManager::OnCreate() {
    RootManager::shopManager = this;
}
