#pragma once

#include <span>
#include <vector>

#include "engine/scene/Node.h"

class LineRenderer;
class ParticleEffect;

/// The beam of an energy turret, which owns it. On a node with a `LineRenderer`. It starts switched off.
class Tarvel_Laser : public Behaviour {
public:
    /// The sparks where it strikes.
    Ref<Node> HitEffect;
    /// How often the beam's sprite repeats in a meter.
    float MainTextureLength = 1;

    /// Shows or hides the beam and all its particles.
    void SetEnabled(bool isActive);
    /// Ignored while the beam is hidden.
    void UpdateLaserWithPoints(std::span<const Vec3> points, float totalLength, std::size_t hitIndex);

private:
    void OnCreate() override;

    Ref<LineRenderer> lineRenderer;
    std::vector<Ref<ParticleEffect>> effects;
    /// Of the last update. Each update shows that of the one before.
    float tiles = 1;
};
