/*
 * Enters the manager in the registry, gives its node the pool controller, and attaches the
 * player's texts to the player's node.
 */
#include "game/run/GameplayManager.h"

#include "game/combat/Player.h"
#include "game/core/RootManager.h"
#include "game/core/services/PoolController.h"

void GameplayManager::OnCreate() {
    RootManager::gameplayManager = this;
    poolController = node().Add<PoolController>();
}

void GameplayManager::FloatTextOnPlayer(const std::string& text, FloatTextStyle style) {
    if (!player) return;
    style.attachToParent = &player->node();
    FloatText(player->node().Position(), text, style);
}
