#pragma once

#include "engine/ui/Widget.h"

/// Draws the models on and below its node at its place in a screen canvas's order, clipped and faded like an image.
/// They are in canvas units and seen from -z: at scale 100 and yaw 180 a model is as large as in the world and faces
/// the viewer. Keep them on `Layer::UI`, or the world's camera draws them too.
class ModelView final : public Widget {
public:
    ModelView() { ForgoFrameHooks(); }

private:
    void Draw(QuadBatch& batch, const UiScope& scope) override;
};
