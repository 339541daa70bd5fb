/*
 * Builds one vertex and index list that holds the mesh as it was, then its outline; surface
 * vertices keep their places, so the copied indices stay valid.
 */
#include "engine/render/models/ToonMesh.h"

#include <array>
#include <map>
#include <ranges>
#include <span>

// `indices` must be declared before `surfaceIndexCount`, which takes its size before the outline
// is added.
ToonMesh::ToonMesh(const Mesh& mesh) : indices(mesh.indices), surfaceIndexCount(static_cast<int>(indices.size())) {
    for (const MeshVertex& v : mesh.vertices) {
        vertices.push_back({v.position, v.normal, v.color, v.joint, v.isUnlit ? Kind::Unlit : Kind::Lit});
    }

    // Flat faces repeat each corner; the outline needs it only once.
    std::map<std::pair<std::array<float, 6>, int>, std::uint32_t> corners;
    // Read backwards, a triangle a, b, c becomes c, b, a, which turns its face round.
    for (const std::uint32_t index : std::span(mesh.indices).first(mesh.outlinedIndexCount) | std::views::reverse) {
        const MeshVertex& v = mesh.vertices[index];
        const Vec3 p = v.position, n = v.outlineNormal;
        // The colour is not part of the key: the first one met wins.
        const auto [corner, isNew] = corners.try_emplace({{p.x, p.y, p.z, n.x, n.y, n.z}, v.joint}, vertices.size());
        if (isNew) vertices.push_back({p, n, v.color, v.joint, Kind::Outline});
        indices.push_back(corner->second);
    }
}
