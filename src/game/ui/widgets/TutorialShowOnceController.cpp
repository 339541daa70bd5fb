/*
 * Checks the first-game flag each time the node is enabled and destroys the node if it is false.
 */
#include "game/ui/widgets/TutorialShowOnceController.h"

#include "engine/scene/Node.h"
#include "game/core/RootManager.h"
#include "game/run/LevelManager.h"

void TutorialShowOnceController::OnEnable() {
    if (!RootManager::levelManager->isFirstGame) Destroy(node());
}
