/*
 * Builds view matrices from a camera's node and lens, and converts between pixels and world
 * points. HalfExtent, half the visible width and height at a distance, underlies both, so picking
 * agrees with what is drawn.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Roster.h"
#include "engine/render/Screen.h"

View View::OfPixels(Vec2 size) {
    // A size of 800 by 600 gives a depth range of -1200 to 1200, so tilted things are not cut off.
    const float reach = 2 * size.y;
    return {.viewProjection = glm::ortho(0.0f, size.x, 0.0f, size.y, -reach, reach),
            .position = Vec3(size / 2.0f, -reach),
            .isOrthographic = true};
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Roster<Camera>::All()) {
        // A fixed camera wins at once; otherwise the last main one in the roster does, or null if
        // there is none.
        if (camera->isFixed) return camera;
        if (camera->isMain) main = camera;
    }
    return main;
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

Vec2 Camera::HalfExtent(float distance) const {
    // With a 60 degree field of view at distance 10, the half height is 10 * tan(30°), about 5.77.
    const float halfHeight = isOrthographic ? orthographicHalfHeight : distance * std::tan(Radians(fieldOfView / 2));
    return {halfHeight * Service<Screen>().Aspect(), halfHeight};
}

View Camera::GetView() const {
    const Vec2 half = HalfExtent(nearPlane);
    const Mat4 projection = isOrthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                           : glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    const Node& eye = node();
    // Points are moved to the eye first and then turned; the node's scale plays no part.
    const Mat4 fromWorld = glm::translate(glm::mat4_cast(Inverse(eye.Rotation())), -eye.Position());
    return {projection * fromWorld, eye.Position(), eye.Right(), eye.Up(), eye.Forward(), isOrthographic, layers};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = Inverse(node().Rotation()) * (point - node().Position());
    // A zero distance would make the perspective extent zero and the division below fail. Behind
    // the camera z is negative and the perspective pixel is mirrored, so check z.
    const Vec2 half = HalfExtent(local.z != 0 ? local.z : shortestDirection);
    return {(Vec2(local) / half + 1.0f) * 0.5f * Service<Screen>().size, local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 pixelAndDistance) const {
    // Pixel 600 of 800 becomes 0.5, halfway from the centre to the right edge.
    const Vec2 fromCenter = Vec2(pixelAndDistance) / Service<Screen>().size * 2.0f - 1.0f;
    const float distance = pixelAndDistance.z;
    return node().Position() + node().Rotation() * Vec3(fromCenter * HalfExtent(distance), distance);
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    const Vec3 origin = ScreenToWorld({pixel, nearPlane});
    return {origin, Normalized(ScreenToWorld({pixel, farPlane}) - origin)};
}
