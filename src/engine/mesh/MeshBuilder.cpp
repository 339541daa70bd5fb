/*
 * Turns placed shapes into one triangle mesh with smoothed normals. `Add` moves the points,
 * gathers each face's normal at the points it touches, and only then writes vertices, because a
 * mean needs all neighbouring faces. Each face gets vertices of its own, so sharp edges can keep
 * different normals. Outlined and plain triangles collect in separate lists until `Build` joins
 * them and empties the builder for the next mesh.
 */
#include "engine/mesh/MeshBuilder.h"

#include <utility>

namespace {

/// A face's share in the normals at one of its points.
struct Corner {
    Vec3 normal;
    float angle;
};

bool Mirrors(const Mat4& placement) {
    // A negative determinant means the placement turns the shape inside out, which reverses the
    // winding of its faces.
    return glm::determinant(glm::mat3(placement)) < 0;
}

/// Unlike `Normalized`, this keeps the direction of the tiny areas that small details have.
Vec3 Direction(Vec3 v) {
    const float length = Length(v);
    return length > 0 ? v / length : Vec3(0);
}

Vec3 FaceNormal(const std::vector<int>& face, const std::vector<Vec3>& points) {
    const Vec3& first = points[face[0]];
    Vec3 area(0);
    // Summing the fan's cross products gives the face's direction even if some of its points lie
    // on one line. Fewer than three points leave it zero, but a face must have at least one.
    for (std::size_t i = 2; i < face.size(); ++i) area += Cross(points[face[i - 1]] - first, points[face[i]] - first);
    return Direction(area);
}

float CornerAngle(const std::vector<int>& face, std::size_t corner, const std::vector<Vec3>& points) {
    const Vec3& here = points[face[corner]];
    const Vec3& next = points[face[(corner + 1) % face.size()]];
    const Vec3& previous = points[face[(corner + face.size() - 1) % face.size()]];
    return Angle(next - here, previous - here);
}

/// The mean normal of those corners that lie within `degrees` of `own`.
Vec3 MeanNormal(const std::vector<Corner>& corners, Vec3 own, float degrees) {
    constexpr float tolerance = 0.0001f;
    // The tolerance keeps rounding from splitting faces that lie exactly at the limit. At 180
    // degrees the bound falls below -1, so every corner counts, as outline normals need.
    const float leastDot = std::cos(Radians(degrees)) - tolerance;
    Vec3 sum(0);
    for (const Corner& corner : corners) {
        // Weighting by angle makes the result independent of how a flat face is divided: one
        // corner of 90 degrees counts as much as two of 45.
        if (Dot(corner.normal, own) >= leastDot) sum += corner.normal * corner.angle;
    }
    const Vec3 mean = Normalized(sum);
    // Opposite normals can cancel out, and the face then keeps its own.
    return mean == Vec3(0) ? own : mean;
}

}  // namespace

void MeshBuilder::Add(const Shape& shape, const Surface& surface, const Mat4& placement) {
    std::vector<Vec3> points;
    points.reserve(shape.points.size());
    for (const Vec3& point : shape.points) points.emplace_back(placement * Vec4(point, 1));
    const bool isMirrored = Mirrors(placement);

    std::vector<Vec3> normals;
    std::vector<std::vector<Corner>> cornersAt(points.size());
    for (const std::vector<int>& face : shape.faces) {
        // Taken from the placed points, normals stay right under uneven scaling. Mirroring would
        // make them point inward, hence the sign.
        normals.push_back(FaceNormal(face, points) * (isMirrored ? -1.0f : 1.0f));
        for (std::size_t i = 0; i < face.size(); ++i) {
            // Faces are smoothed together only if they share a point's index; equal positions
            // under different indices stay apart.
            cornersAt[face[i]].push_back({normals.back(), CornerAngle(face, i, points)});
        }
    }

    for (std::size_t f = 0; f < shape.faces.size(); ++f) {
        // A face without area has no direction to give its vertices, so nothing is written for it.
        if (normals[f] == Vec3(0)) continue;
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int point : shape.faces[f]) {
            AddVertex({.position = points[point],
                       .normal = MeanNormal(cornersAt[point], normals[f], shape.smoothAngle),
                       .outlineNormal = MeanNormal(cornersAt[point], normals[f], 180),
                       .color = surface.color.Packed(),
                       .joint = static_cast<std::uint8_t>(surface.joint),
                       .isUnlit = surface.isUnlit,
                       .hasOutline = surface.hasOutline});
        }
        // A fan from the first point: a quad becomes 0, 1, 2 and 0, 2, 3. The whole face must be
        // visible from that point, as in a convex one.
        for (std::uint32_t i = 2; i < shape.faces[f].size(); ++i) {
            AddTriangle(first, first + i - 1, first + i, isMirrored);
        }
    }
}

Mesh MeshBuilder::Build() {
    // The count must be taken before the plain indices are appended.
    mesh.outlinedIndexCount = static_cast<std::uint32_t>(mesh.indices.size());
    mesh.indices.insert(mesh.indices.end(), plainIndices.begin(), plainIndices.end());
    plainIndices.clear();
    return std::exchange(mesh, {});
}

void MeshBuilder::AddVertex(const MeshVertex& vertex) {
    mesh.vertices.push_back(vertex);
    mesh.bounds.Include(vertex.position);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, bool isMirrored) {
    // Swapping two corners restores the outward winding that mirroring reversed.
    if (isMirrored) std::swap(b, c);
    // All three corners come from one face and surface, so the first one's flag speaks for the
    // triangle.
    auto& indices = mesh.vertices[a].hasOutline ? mesh.indices : plainIndices;
    indices.insert(indices.end(), {a, b, c});
}
