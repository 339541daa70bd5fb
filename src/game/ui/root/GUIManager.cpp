#include "game/ui/GUIManager.h"

#include "game/core/RootManager.h"

void GUIManager::OnCreate() {
    RootManager::uiManager = this;
}
