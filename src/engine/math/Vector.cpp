/*
 * Measures angles and headings, and keeps axis-aligned boxes. The angle functions work in degrees
 * and give 0 for vectors without a direction.
 */
#include "engine/math/Vector.h"

float Angle(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == Vec3(0) || to == Vec3(0)) return 0;
    // Unlike an arc cosine, this stays precise near 0 and 180 degrees.
    return Degrees(std::atan2(Length(Cross(from, to)), Dot(from, to)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 about) {
    const float angle = Angle(from, to);
    // From +z to +x the cross product is +y, so about `up` the angle is +90.
    return Dot(about, Cross(from, to)) < 0 ? -angle : angle;
}

float HeadingOf(Vec3 direction) {
    return Repeat(Degrees(std::atan2(direction.x, direction.z)), 360);
}

Vec3 HeadingDirection(float heading) {
    return {std::sin(Radians(heading)), 0, std::cos(Radians(heading))};
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    for (int i = 0; i < 3; ++i) current[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime);
    return current;
}

void Bounds::Include(Vec3 point) {
    // An empty box holds +infinity and -infinity, so the first point becomes both corners.
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // `Center` reports 0 for an empty box, which would otherwise come out as a single point.
    if (IsEmpty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    Vec3 reach(0);
    // Absolute columns add up to the farthest any corner gets along each axis. Half sizes of 1
    // turned 45 degrees about y reach 0.707 + 0.707 = 1.414 in x and z.
    for (int i = 0; i < 3; ++i) reach += glm::abs(Vec3(matrix[i])) * half[i];
    return {center - reach, center + reach};
}
