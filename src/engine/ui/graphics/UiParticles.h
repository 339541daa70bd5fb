#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/ui/Widget.h"

/// Draws its node's effect as part of a canvas: in sibling order, clipped and faded like an image, and in canvas units.
class UiParticles : public Widget {
public:
    /// Adds both behaviours. The effect goes on in a pause unless told otherwise.
    static ParticleEffect& AddTo(Node& node, std::string_view effectName, bool playsOnEnable = true);

    UiParticles() { ForgoFrameHooks(); }

    void Draw(QuadBatch& batch, const UiScope& scope) override;

private:
    Ref<ParticleEffect> effect;
};
