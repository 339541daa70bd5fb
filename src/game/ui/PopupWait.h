#pragma once

#include "engine/scene/Node.h"

/// Waits, also through a pause, until the popup is gone.
inline Routine UntilClosed(Ref<Node> popup) {
    constexpr float pollSeconds = 0.2f;
    while (popup) co_await RealSeconds(pollSeconds);
}
