#pragma once

#include "engine/math/Color.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/Shapes.h"

/// What a shape is painted with, and what moves it.
struct Surface {
    Color color;
    bool isUnlit = false;
    bool hasOutline = true;
    int joint = 0;
};

/// Merges shapes into one `Mesh`: the parts of a model, or ground that is made in code.
class MeshBuilder {
public:
    /// The placement may stretch and mirror.
    void Add(const Shape& shape, const Surface& surface, const Mat4& placement = Mat4(1));

    /// Leaves the builder empty.
    Mesh Build();

private:
    void AddVertex(const MeshVertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, bool isMirrored);

    Mesh mesh;
    std::vector<std::uint32_t> plainIndices;
};
