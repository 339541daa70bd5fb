#pragma once

#include "engine/math/Color.h"

/// How one model differs from others of its kind. None of it costs a draw call, except an opacity below 1.
struct Material {
    /// Multiplies the model's own colors.
    Color tint;
    /// Below 1 the model is a ghost: see-through, drawn after all else and without a shadow.
    float opacity = 1;
    /// Multiplies the opacity, but leaves the shadow: for what is only in the way of the view.
    float thinning = 1;
    /// Thins out as it comes between the camera and whoever that follows, as what stands about the world does.
    bool givesWay = false;
    /// Shows faintly through whatever stands in front of it, figures and effects alike, except whoever the camera
    /// follows: for a foe that must be kept in sight in a crowd.
    bool showsThroughCover = false;
    /// Covers the model, as far as its alpha says: the flash of a hit.
    Color flash = colors::white.WithAlpha(0);
    /// Stains the model, most of all its shaded side; middle gray leaves it as it is.
    Color dim = colors::gray;
    /// Added to the lit color.
    Color emission = colors::black;
    /// From 0 to 1.
    float grayscale = 0;

    /// A glow on the surfaces that turn away from the camera. Channels above 1 make it reach farther in.
    Color rim;
    /// From 0, no rim, to 1, all of the model.
    float rimSize = 0;
    /// How much of the model glows like embers, from its shaded side (0) to all of it (1).
    float burn = 0;
    /// How much of the model is a white highlight, from its sunny side (0) to all of it (1).
    float shine = 0;

    Color outline = Color::Hex(0x131129);
    /// As a multiple of the usual width.
    float outlineWidth = 1;

    /// How much of its own colours the scene's light leaves as they are, from 0 to 1: a night or an evening tints and
    /// darkens the rest, but the player's side must still be told at a glance.
    float keepsOwnColors = 0;

    bool castsShadow = true;
    /// For floors, which shadows fall on as on the ground.
    bool isGround = false;
};
