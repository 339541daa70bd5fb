#pragma once

#include "engine/tween/Tween.h"

/// Shows the node and lets it spring from one scale to another.
inline void PopIn(Node& node, float from, float seconds, float to = 1) {
    node.SetActive(true);
    tween::Scale(node, to, seconds).From(from).Eased(Ease::OutBack);
}
