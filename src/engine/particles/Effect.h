#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/sprites/Sprite.h"

/// One kind of particle, and how it is given off. docs/content.md explains each field.
struct Emitter {
    /// Each particle draws its own value from between the two.
    struct Range {
        float low = 0, high = 0;
    };
    enum class Shape { Ball, Ring, Circle, Box };
    enum class Facing { Camera, Motion, Ground };
    enum class Space { Local, World };

    // When
    float delay = 0;
    int burst = 0;
    float rate = 0;
    Range life;

    // Where and how fast
    Shape shape = Shape::Ball;
    Range radius;
    Vec3 box;
    Vec3 offset;
    Space space = Space::Local;
    std::optional<Vec3> direction;
    float spread = 0;
    Range speed;
    Range lift;
    float gravity = 0;
    float drag = 0;

    // Looks; the lists run evenly over a particle's life, except the palette.
    Sprite sprite;
    Facing facing = Facing::Camera;
    Range size;
    float stretch = 1;
    Range angle;
    Range spin;
    std::vector<Color> palette;
    std::vector<Color> colors;
    std::vector<float> grow;
    std::vector<float> fade;
    float additive = 0;
    Color outline;
    float outlineWidth = 0;
};

/// An entry of assets/effects: emitters that play together, each drawn over those before it.
struct Effect {
    std::vector<Emitter> emitters;
    /// How long rates go on; in a loop, the time between bursts.
    float duration = 0;
    bool loops = false;
    /// It is measured in canvas units, not in meters.
    bool isForInterface = false;
    /// How much closer to the camera it is drawn, to show from inside a figure.
    float nearer = 0;

    /// From the start until the last particle is born; endless for a loop.
    float emissionSeconds = 0;
    /// From the start until the last particle can have died; endless for a loop.
    float totalSeconds = 0;
    float longestLife = 0;
    /// Some particles are left along the path of a moving node.
    bool leavesWake = false;

    static const AssetLibrary<Effect>& Library();
    /// Throws `AssetError`.
    static Effect Read(const AssetValue& entry);
};
