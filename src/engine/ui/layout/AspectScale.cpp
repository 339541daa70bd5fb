/*
 * Looks up a scale for the screen's aspect and applies it to the node or to its width, once at
 * creation and again at each screen change.
 */
#include "engine/ui/layout/AspectScale.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"

AspectScale::AspectScale(std::vector<Step> steps, Scales scales) : steps(std::move(steps)), scales(scales) {
    ForgoFrameHooks();
}

float AspectScale::ScaleAt(float aspect) const {
    if (steps.empty()) return 1;
    // The first step strictly above the aspect; the one before it is then at or below, so the
    // division has a divisor above 0.
    const auto after = std::ranges::find_if(steps, [&](const Step& step) { return step.aspect > aspect; });
    if (after == steps.begin()) return after->scale;
    if (after == steps.end()) return steps.back().scale;
    const Step& before = *std::prev(after);
    // Between steps (1, 1) and (2, 0.5), an aspect of 1.5 gives a share of 0.5 and a scale of
    // 0.75.
    const float share = (aspect - before.aspect) / (after->aspect - before.aspect);
    return std::lerp(before.scale, after->scale, share);
}

void AspectScale::OnCreate() {
    // Must be read before the first Fit, which multiplies it; starting from the current width each
    // time would compound the scales.
    width = rect().Width();
    Service<Ui>().onScreenChange.Subscribe(*this, &AspectScale::Fit);
    Fit();
}

void AspectScale::Fit() {
    const Screen& screen = Service<Screen>();
    if (screen.size.y <= 0) return;
    const float scale = ScaleAt(screen.Aspect());
    if (scales == Scales::Width) {
        rect().SetWidth(width * scale);
    } else {
        node().SetLocalScale(scale);
    }
}
