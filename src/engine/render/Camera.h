#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

/// What one pass of drawing looks through.
struct View {
    Mat4 viewProjection;
    Vec3 position;
    Vec3 right = axis::right;
    Vec3 up = axis::up;
    Vec3 forward = axis::forward;
    bool isOrthographic = false;
    LayerMask layers = LayerMask::All();

    /// Sees x and y from (0, 0) at the bottom left to `size`, and z to twice the height either way.
    static View OfPixels(Vec2 size);
};

/// Looks along its node's +z and fills the screen. The main one draws the world; others serve canvases and convert
/// positions. Works headless.
class Camera : public Behaviour {
public:
    /// The live camera with `isMain` that was enabled last, or null.
    static Camera* Main();

    bool isMain = true;
    /// Stays the main one while it is live, and no virtual camera moves it.
    bool isFixed = false;
    bool isOrthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 40;
    float orthographicHalfHeight = 6;
    float nearPlane = 2;
    float farPlane = 300;
    LayerMask layers = LayerMask::All().Without(Layer::UI | Layer::Preview);
    Color background = Color::Hex(0x259FE4);

    View GetView() const;

    /// Screen pixels, with the distance in front of the camera as z (negative behind it).
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 pixelAndDistance) const;
    Ray ScreenRay(Vec2 pixel) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half of what is seen at that distance, in world units.
    Vec2 HalfExtent(float distance) const;
};
