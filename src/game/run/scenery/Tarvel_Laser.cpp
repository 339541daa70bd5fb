/*
 * Switches a beam together with its particles and redraws its line from the points that a caller
 * supplies. The line renderer's enabled flag serves as the switch: while it is off, updates change
 * nothing.
 */
#include "game/run/scenery/Tarvel_Laser.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/render/sprites/LineRenderer.h"

namespace {

/// Keeps the sparks outside of what is hit.
constexpr float hitOffset = 0.15f;

}  // namespace

void Tarvel_Laser::OnCreate() {
    lineRenderer = node().Get<LineRenderer>();
    effects = node().FindAllInChildren<ParticleEffect>(Search::IncludeInactive);
    SetEnabled(false);
}

void Tarvel_Laser::SetEnabled(bool isActive) {
    lineRenderer->SetEnabled(isActive);
    HitEffect->SetActive(isActive);
    for (const Ref<ParticleEffect>& effect : effects) {
        if (!isActive) {
            effect->Stop();
        } else if (!effect->IsPlaying()) {
            // One that already plays is left alone, so a repeated call does not restart it.
            effect->Play();
        }
    }
}

void Tarvel_Laser::UpdateLaserWithPoints(std::span<const Vec3> points, float totalLength, std::size_t hitIndex) {
    if (!lineRenderer->IsEnabled()) return;
    // Stores the new count and hands over the old one: with MainTextureLength 1, a first update of
    // length 5 shows 1 and the next shows 5.
    lineRenderer->tiles = std::exchange(tiles, MainTextureLength * totalLength);
    lineRenderer->points.assign(points.begin(), points.end());
    // An index past the end leaves the sparks where they were. This also covers an empty span, so
    // points[0] exists below.
    if (hitIndex >= points.size()) return;
    HitEffect->SetPosition(points[hitIndex] + Normalized(points[0] - points[hitIndex]) * hitOffset);
    HitEffect->SetRotation(Quat());
}
