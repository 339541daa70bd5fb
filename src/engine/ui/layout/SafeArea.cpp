/*
 * Refits its node at creation and at each screen change, turning the safe insets from pixels into
 * canvas units.
 */
#include "engine/ui/layout/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"

SafeArea::SafeArea(Insets allowance) : allowance(allowance) {
    ForgoFrameHooks();
}

void SafeArea::OnCreate() {
    Service<Ui>().onScreenChange.Subscribe(*this, &SafeArea::Fit);
    Fit();
}

void SafeArea::Fit() {
    const Screen& screen = Service<Screen>();
    const auto beyond = [&](float pixels, float allowed) {
        // On a screen with two pixels to the canvas unit, an inset of 100 pixels is 50 units; an
        // allowance of 30 leaves 20, and one of 60 leaves 0.
        return std::max(pixels * canvasSpace::width / std::max(screen.size.x, 1.0f) - allowed, 0.0f);
    };
    rect().SetPlace(
        at::Fill({beyond(screen.safeInsetLeft, allowance.left), beyond(screen.safeInsetTop, allowance.top),
                  beyond(screen.safeInsetRight, allowance.right), beyond(screen.safeInsetBottom, allowance.bottom)}));
}
