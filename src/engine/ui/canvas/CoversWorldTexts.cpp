#include "engine/ui/canvas/CoversWorldTexts.h"

#include "engine/scene/Engine.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/CanvasWalk.h"

Rect CoversWorldTexts::CoveredPixels() const {
    return ScreenMapping::Of(node()).ToScreen(UiRect::Of(node()).LocalRect());
}

void CoversWorldTexts::OnEnable() {
    Service<TextCovers>().Add(*this);
}

void CoversWorldTexts::OnDisable() {
    Service<TextCovers>().Remove(*this);
}
