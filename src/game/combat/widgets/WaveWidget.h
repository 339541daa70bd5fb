#pragma once

#include "engine/scene/Node.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"

/// Switches the children of a widget that shows only during a fight, a wave or a boss level's, and only if the
/// player's options allow it.
inline void ShowWaveWidget(const Node& widget, bool show, bool isAllowed) {
    const bool isFighting = Gameplay().isWaveActive || RootManager::levelManager->isBossLevel();
    if (show && !(isAllowed && isFighting)) return;
    for (Node* child : widget.Children()) child->SetActive(show);
}

/// Stops the widget hearing of the waves' starts and ends. When the game closes, the run may be gone first.
inline void StopFollowingWaves(const Object& widget) {
    if (!RootManager::gameplayManager) return;
    Gameplay().OnWaveStartEvent.Unsubscribe(widget);
    Gameplay().OnWaveEndEvent.Unsubscribe(widget);
}
