/*
 * Passes vibration patterns to the platform while a cached flag allows it, so a changed option
 * counts only after `UpdateState`.
 */
#include "game/core/services/HapticManager.h"

#include "engine/scene/Engine.h"
#include "game/core/RootManager.h"
#include "game/ui/GUIManager.h"

void HapticManager::OnCreate() {
    RootManager::hapticManager = this;
}

void HapticManager::Haptic(HapticPattern hapticType) const {
    if (isHapticsEnabled) Service<Haptics>().Play(hapticType);
}

void HapticManager::UpdateState() {
    isHapticsEnabled = !RootManager::uiManager->IsHapticMuted();
}
