#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"

/// Fills its rectangle in a screen canvas with what a second camera sees of the world, clipped and faded like an image.
/// The camera's field of view spans the rectangle's height. It costs as much as drawing the world again.
class CameraView final : public Widget {
public:
    Ref<Camera> camera;

    CameraView() { ForgoFrameHooks(); }

private:
    void Draw(QuadBatch& batch, const UiScope& scope) override;
};
