/*
 * Lets drawing go into a texture, either directly or through multisampled storage that is copied
 * down to it afterwards. `Begin` makes new storage only when the size, the options or the context
 * has changed. Whether `sampledFrame` exists decides where `Bind` sends the drawing and whether
 * `Resolve` has anything to copy.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

#include "engine/scene/Engine.h"

namespace {

void CreateFrame(GlName& frame) {
    GLuint made = 0;
    glGenFramebuffers(1, &made);
    frame.Reset(made, [](GLuint old) { glDeleteFramebuffers(1, &old); });
    glBindFramebuffer(GL_FRAMEBUFFER, made);
}

void AttachStorage(GlName& storage, GLenum attachment, GLenum format, PixelSize size, int samples) {
    GLuint made = 0;
    glGenRenderbuffers(1, &made);
    storage.Reset(made, [](GLuint old) { glDeleteRenderbuffers(1, &old); });
    glBindRenderbuffer(GL_RENDERBUFFER, made);
    // A count of 0 asks for ordinary storage. Depth must have as many samples as the colour beside
    // it, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, made);
}

}  // namespace

void RenderTarget::Begin(PixelSize size, TargetOptions newOptions) {
    if (!texture.IsReady() || size != texture.Size() || newOptions != options) {
        options = newOptions;
        Create(size);
    }
    Bind();
}

void RenderTarget::Create(PixelSize size) {
    // A change from several samples to one makes no new sampled frame, so an old one left here
    // would still be taken for the current target.
    for (GlName* old : {&sampledFrame, &sampledColor, &depth}) old->Release();
    texture.Create(size, nullptr, {.format = options.format});
    CreateFrame(textureFrame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *texture.name, 0);
    if (options.samples > 1) {
        CreateFrame(sampledFrame);
        AttachStorage(sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, options.samples);
    }
    // Depth attaches to the frame bound last, which is the sampled one if there is one and the
    // texture's otherwise.
    if (options.hasDepth) AttachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, options.samples);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFrame ? *sampledFrame : *textureFrame);
    Service<Gpu>().targetCorner = {};
    glViewport(0, 0, texture.Size().x, texture.Size().y);
}

void RenderTarget::Clear(Color color, std::optional<Rect> area) {
    // Clearing obeys the write masks and the scissor. After a draw that wrote no depth, the depth
    // would otherwise keep its old values.
    Service<Gpu>().Apply({.depth = Depth::TestAndWrite, .scissor = area});
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::CopyFromRead(PixelSize corner) {
    const PixelSize size = texture.Size();
    // A scissor left from an earlier draw would clip the copy. Below, only the drawing side is
    // bound, so the source stays bound for reading.
    Service<Gpu>().Apply({});
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, *textureFrame);
    glBlitFramebuffer(corner.x, corner.y, corner.x + size.x, corner.y + size.y, 0, 0, size.x, size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

const Texture& RenderTarget::Resolve(std::optional<Rect> area) {
    if (!sampledFrame) return texture;
    const PixelSize size = texture.Size();
    // The area limits the copy through the scissor, since resolving samples needs equal rectangles
    // on both sides. It is shifted by `targetCorner`, which `Bind` sets to zero.
    Service<Gpu>().Apply({.scissor = area});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, *sampledFrame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, *textureFrame);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return texture;
}

Picture RenderTarget::Read() {
    const PixelSize size = Resolve().Size();
    Picture picture{size.x, size.y, std::vector<std::uint32_t>(size.x * size.y)};
    // `Resolve` may leave the multisampled frame bound for reading, and `glReadPixels` cannot read
    // from that.
    glBindFramebuffer(GL_FRAMEBUFFER, *textureFrame);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

    const auto row = [&](int y) { return picture.pixels.begin() + y * size.x; };
    // GL returns the bottom row first, so the rows are swapped end for end. Of five rows, 0 and 4
    // change places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return picture;
}

void BindWindow(Rect viewport) {
    const PixelSize corner = viewport.min;
    const PixelSize size = viewport.Size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Scissors move along with the viewport: one that starts at x = 10 in a viewport starting at
    // 100 reaches GL as 110.
    Service<Gpu>().targetCorner = viewport.min;
    glViewport(corner.x, corner.y, size.x, size.y);
}
