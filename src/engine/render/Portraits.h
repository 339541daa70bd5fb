#pragma once

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/models/ModelBatches.h"

/// The service that makes icons of models.
class Portraits {
public:
    /// The model at rest, outlined and filling a square; the colors are premultiplied and the background is clear. It
    /// is turned by its `portraitTurn`; without one, a long model such as a gun shows its side, and any other its
    /// front. Leaves another target bound.
    Picture Paint(const Model& model, int side);

private:
    ModelBatches models;
    RenderTarget target;
};
