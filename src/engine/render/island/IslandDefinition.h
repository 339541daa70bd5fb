#pragma once

#include "engine/assets/AssetValue.h"
#include "engine/math/Curve.h"
#include "engine/math/CurveIndex.h"

/// The look of one island, as the "ground" of a level gives it. Positions are [x, z]; the land is level at y = 0.
///
///     "outline": [[-24, 0], ...]      a smooth shore is laid through these points
///     "palette": {"ground": [base, light, dark], "path", "cliff", "sand", "foam", "water": [shallow, middle, deep],
///                 "flowers": [...]}
///     "seed", "beachWidth", "blobs", "tufts", "flowers"       optional; the last three are counts
///     "paths": [{"points": [...], "width": 2.6}]
///     "patches": [{"at", "radii", "color"}]       ponds, ice, bare earth; painted in order
///     "clearings": [[minX, minZ, maxX, maxZ]]     kept free of scattered props
///     "props": [{"model", "at", "heading", "scale"}]
///     "scatter": [{"models": [...], "count", "inland": [least, most], "spacing", "scale": [least, most]}]
///
/// "inland" is the distance from the edge of the land, negative toward the sea.
struct IslandDefinition {
    /// The height of beach and water.
    static constexpr float seaLevel = -1.1f;

    struct Palette {
        std::array<Color, 3> ground;
        Color path;
        Color cliff;
        Color sand;
        Color foam;
        std::array<Color, 3> water;
        std::vector<Color> flowers;
    };
    struct Path {
        Curve curve;
        float width = 0;
    };
    struct Patch {
        Vec2 center;
        Vec2 radii;
        Color color;
    };
    struct Prop {
        std::string model;
        Vec3 position;
        float heading = 0;
        float scale = 1;
    };

    /// Throws `AssetError`.
    static IslandDefinition Parse(const AssetValue& ground);

    /// The distance from the edge of the land, negative toward the sea.
    float Inland(Vec2 point) const;
    /// At least `margin` from every path and patch.
    bool IsBare(Vec2 point, float margin) const;
    /// As far from every clearing too.
    bool IsOpen(Vec2 point, float margin) const;
    /// The box around the land, grown by `margin`.
    Rect Extent(float margin = 0) const;

    /// Smoothed, and counterclockwise seen from above.
    Curve outline;
    Palette palette;
    int seed = 1;
    float beachWidth = 2.8f;
    int blobs = 120;
    int tufts = 320;
    int flowers = 190;
    std::vector<Path> paths;
    std::vector<Patch> patches;
    std::vector<Rect> clearings;
    /// Those placed by hand, then the scattered ones.
    std::vector<Prop> props;
    /// Of the outline, for `Inland`, which the shore and the land ask of many thousand places.
    CurveIndex outlineIndex;
};
