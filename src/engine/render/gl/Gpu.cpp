/*
 * Translates a `DrawState` into GL calls and ties the names of GL objects to the context that made
 * them. A name remembers the generation in which it was set. Once the context is lost the
 * generations differ, so the name tests false and is dropped without a call to delete it.
 */
#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>

#include "engine/scene/Engine.h"

namespace {

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

void ApplyBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Off);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.75,
    // where the colour factors would leave 0.5.
    if (blend == Blend::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (blend == Blend::Premultiplied) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The target's alpha is left as it was.
    if (blend == Blend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

}  // namespace

void Gpu::Apply(const DrawState& state) {
    ApplyBlend(state.blend);

    Switch(GL_DEPTH_TEST, state.depth != Depth::Off);
    // Overwriting uses a test that always passes, because GL writes no depth while the test is
    // disabled.
    glDepthFunc(state.depth == Depth::Overwrite ? GL_ALWAYS : GL_LEQUAL);
    glDepthMask(state.depth == Depth::TestAndWrite || state.depth == Depth::Overwrite);

    Switch(GL_CULL_FACE, state.cull != Cull::None);
    glFrontFace(GL_CW);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);

    glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);

    Switch(GL_SCISSOR_TEST, state.scissor.has_value());
    if (state.scissor) {
        const glm::ivec2 corner = glm::round(state.scissor->min);
        // Rounding both corners, not the size, lets adjoining areas share an edge. GL rejects
        // negative sizes, so a reversed area becomes empty.
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(state.scissor->max)) - corner, 0);
        glScissor(corner.x + ToInt(targetCorner.x), corner.y + ToInt(targetCorner.y), size.x, size.y);
    }
}

GlName::GlName() {
    // Made now, the context's service is older than whichever service holds this name, and so outlives it.
    if (Engine::Exists()) Service<Gpu>();
}

void GlName::Reset(std::uint32_t newName, Deleter newDeleter) {
    // The old object has to go first, while its own deleter and generation are still stored.
    Release();
    name = newName;
    deleter = newDeleter;
    generation = Service<Gpu>().Generation();
}

void GlName::Release() {
    if (*this) deleter(name);
    name = 0;
}

GlName::operator bool() const {
    const Gpu* gpu = Engine::FindService<Gpu>();
    return name != 0 && gpu && gpu->Generation() == generation;
}
