#pragma once

#include "engine/math/Vector.h"

enum class GraphicsQuality { Low, Medium, High };

/// The service that says how large the game's picture is, with or without a window. Screen positions are its pixels,
/// counted from the bottom left with y up. The application sets the size; the game sets the render width and quality.
class Screen {
public:
    /// The width in which sizes that stay the same on every screen are given: outlines, and the interface.
    static constexpr float referenceWidth = 600;

    Vec2 size{600, 1200};
    /// How far notches and system bars reach in.
    float safeInsetTop = 0;
    float safeInsetBottom = 0;
    float safeInsetLeft = 0;
    float safeInsetRight = 0;

    /// The most pixels across with which the world is drawn; high quality then doubles them. With 0 the world is drawn
    /// at the screen's size, as the interface always is.
    int renderWidth = 0;
    /// Low has only discs for shadows and no antialiasing; High adds the shadows of clouds, and more pixels.
    GraphicsQuality quality = GraphicsQuality::Medium;

    float Aspect() const { return size.x / size.y; }
    Rect SafeArea() const { return {{safeInsetLeft, safeInsetBottom}, size - Vec2(safeInsetRight, safeInsetTop)}; }
};
