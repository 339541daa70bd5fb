#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

/// The hint with the tapping finger.
class TapTapController : public Behaviour {
public:
    Ref<Label> text;
    Ref<Image> fingerImg;
    /// The ripple under the fingertip.
    Ref<Image> fingerFxImg;

private:
    void OnFirstFrame() override;
};
