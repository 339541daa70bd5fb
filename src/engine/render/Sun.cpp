/*
 * Turns the sun enabled last into the scene's light, or falls back to the default lighting once
 * that one is no longer live.
 */
#include "engine/render/Sun.h"

#include "engine/scene/Engine.h"

namespace {

constexpr float ambientShare = 0.4f;

struct LastEnabledSun {
    Ref<Sun> sun;
};

}  // namespace

Lighting Sun::Current() {
    const Ref<Sun>& sun = Service<LastEnabledSun>().sun;
    if (!sun || !sun->IsLive()) return {};
    // Only the direct part scales with intensity: 0.75 halves it, and the result is 0.6 of that
    // plus 0.4 of the ambient color.
    const Color direct = sun->color * (sun->intensity / standardIntensity);
    return {Normalized(sun->toSun), Vec3(Lerp(direct, sun->ambient, ambientShare).ToVec4())};
}

void Sun::OnEnable() {
    Service<LastEnabledSun>().sun = this;
}
