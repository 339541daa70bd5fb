#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/gl/Gpu.h"

/// All reach the shader as floats; `UnitByte` maps 0..255 to 0..1.
enum class AttributeType { Float, UnitByte, Byte };

struct VertexAttribute {
    int count;
    AttributeType type;
    std::size_t offset;
};

/// Attributes take the shader's locations in order from 0; those of instances follow those of vertices.
struct VertexLayout {
    std::size_t stride = 0;
    std::vector<VertexAttribute> attributes;
};

enum class BufferUse { Static, Stream };

/// Indexed triangles on the GPU, with optional values per instance. Its owner fills it whenever it is about to draw
/// and finds it not ready, or every frame when it streams.
class GpuMesh {
public:
    explicit GpuMesh(VertexLayout vertexLayout, VertexLayout instanceLayout = {});

    bool IsReady() const { return static_cast<bool>(vertexArray); }

    /// `mesh.Upload(std::as_bytes(std::span(vertices)), indices)`.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
                BufferUse use = BufferUse::Static);
    /// After `Upload`.
    void UploadInstances(std::span<const std::byte> instances);

    /// With the shader in use and the state last applied.
    void Draw() const { Draw(0, indexCount); }
    void Draw(int firstIndex, int count, int instances = 1) const;

private:
    void Create();

    VertexLayout vertexLayout;
    VertexLayout instanceLayout;
    GlName vertexArray;
    GlName vertexBuffer;
    GlName indexBuffer;
    GlName instanceBuffer;
    int indexCount = 0;
};
