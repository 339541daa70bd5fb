#pragma once

#include "engine/scene/Node.h"
#include "game/run/GameplayManager.h"

/// Switches the children of a widget that shows only during waves, and only if the player's options allow it.
inline void ShowWaveWidget(const Node& widget, bool show, bool isAllowed) {
    if (show && !(isAllowed && Gameplay().isWaveActive)) return;
    for (Node* child : widget.Children()) child->SetActive(show);
}
