/*
 * Keeps indexed triangles, and optionally values per instance, in GL buffers and draws them. The
 * first `Upload`, or the first after a lost context, makes a vertex array that records the layouts
 * and the index buffer, so that a draw need bind nothing else. Instances and draws rely on that
 * upload, since neither makes any buffers.
 */
#include "engine/render/gl/GpuMesh.h"

#include <GLES3/gl3.h>

#include "engine/scene/Engine.h"

namespace {

/// GL takes an offset into the bound buffer where its calls name a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the offset is no address
}

void CreateBuffer(GlName& buffer, GLenum kind) {
    GLuint made = 0;
    glGenBuffers(1, &made);
    // GL deletes buffers by count and array, which does not fit the deleter's signature, so a
    // lambda without captures adapts it.
    buffer.Reset(made, [](GLuint old) { glDeleteBuffers(1, &old); });
    // The buffer stays bound on return, because `Describe` ties its attributes to whichever array
    // buffer is bound.
    glBindBuffer(kind, made);
}

void Fill(const GlName& buffer, GLenum kind, std::span<const std::byte> bytes, BufferUse use) {
    glBindBuffer(kind, *buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 use == BufferUse::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

void Describe(const VertexLayout& layout, GLuint location, GLuint divisor) {
    for (const VertexAttribute& attribute : layout.attributes) {
        const GLenum type = attribute.type == AttributeType::Float ? GL_FLOAT : GL_UNSIGNED_BYTE;
        glEnableVertexAttribArray(location);
        // Only `UnitByte` is normalised: a stored 255 reaches the shader as 1, but as 255 with
        // `Byte`.
        glVertexAttribPointer(location, attribute.count, type, attribute.type == AttributeType::UnitByte,
                              static_cast<GLsizei>(layout.stride), BufferOffset(attribute.offset));
        // A divisor of 0 advances the attribute per vertex, 1 per instance.
        glVertexAttribDivisor(location++, divisor);
    }
}

}  // namespace

GpuMesh::GpuMesh(VertexLayout vertexLayout, VertexLayout instanceLayout)
    : vertexLayout(std::move(vertexLayout)), instanceLayout(std::move(instanceLayout)) {}

void GpuMesh::Create() {
    GLuint made = 0;
    glGenVertexArrays(1, &made);
    vertexArray.Reset(made, [](GLuint old) { glDeleteVertexArrays(1, &old); });
    // Bound before the buffers are made, because the index buffer's binding and the attributes are
    // recorded in the current vertex array.
    glBindVertexArray(made);

    CreateBuffer(indexBuffer, GL_ELEMENT_ARRAY_BUFFER);
    CreateBuffer(vertexBuffer, GL_ARRAY_BUFFER);
    Describe(vertexLayout, 0, 0);
    if (instanceLayout.attributes.empty()) return;
    CreateBuffer(instanceBuffer, GL_ARRAY_BUFFER);
    // With three vertex attributes at locations 0 to 2, those of instances start at 3.
    Describe(instanceLayout, vertexLayout.attributes.size(), 1);
}

void GpuMesh::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, BufferUse use) {
    if (!IsReady()) Create();
    // Without this, binding the index buffer in `Fill` would change the vertex array of whichever
    // mesh was bound last.
    glBindVertexArray(*vertexArray);
    Fill(vertexBuffer, GL_ARRAY_BUFFER, vertices, use);
    Fill(indexBuffer, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), use);
    indexCount = static_cast<int>(indices.size());
}

void GpuMesh::UploadInstances(std::span<const std::byte> instances) {
    Fill(instanceBuffer, GL_ARRAY_BUFFER, instances, BufferUse::Stream);
}

void GpuMesh::Draw(int firstIndex, int count, int instances) const {
    if (count <= 0 || instances <= 0) return;
    glBindVertexArray(*vertexArray);
    // GL wants the start in bytes: index 6 lies at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)),
                            instances);
    DrawStats& stats = Service<Gpu>().stats;
    ++stats.drawCalls;
    // 36 indices drawn 10 times count as 120 triangles.
    stats.triangles += count / 3 * instances;
}
