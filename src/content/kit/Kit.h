#pragma once

// Everything that a screen's template needs. Each `kit::` builder adds one last child to its parent and returns the
// behaviours to wire. Sizes are canvas units; see `at::` for places and docs/content.md for an example.

#include "content/kit/Containers.h"
#include "content/kit/Displays.h"
#include "content/kit/Panels.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/ClipRect.h"
#include "engine/ui/canvas/WorldCanvas.h"
#include "engine/ui/graphics/ModelView.h"
#include "engine/ui/layout/SafeArea.h"
