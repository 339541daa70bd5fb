/*
 * Keeps one OpenGL ES 2D texture: `Create` allocates the storage and sets its sampling, `Update`
 * overwrites a part of it, and `Bind` puts it on a unit for drawing. `Update` reads its pixels by
 * the options that `Create` stored, so `Create` has to come first.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

namespace {

struct GlFormat {
    GLint stored;
    GLenum channels;
    GLenum type;
};

GlFormat ToGl(PixelFormat format) {
    switch (format) {
        case PixelFormat::Rgba8: break;
        case PixelFormat::Rg8: return {GL_RG8, GL_RG, GL_UNSIGNED_BYTE};
        case PixelFormat::RFloat16: return {GL_R16F, GL_RED, GL_FLOAT};
        case PixelFormat::RgbaFloat32: return {GL_RGBA32F, GL_RGBA, GL_FLOAT};
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

void SetSampling(const TextureOptions& options) {
    const GLint filter = options.filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Only level 0 is ever filled, and the GL default filter, which wants mipmaps, would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

void Texture::Create(PixelSize newSize, const void* pixels, TextureOptions newOptions) {
    size = newSize;
    options = newOptions;
    GLuint made = 0;
    glGenTextures(1, &made);
    name.Reset(made, [](GLuint old) { glDeleteTextures(1, &old); });

    const GlFormat format = ToGl(options.format);
    Bind(0);
    SetSampling(options);
    // Rows come without padding: at the default alignment of 4, a row of three Rg8 pixels would be
    // read as 8 bytes instead of 6. `Update` relies on this setting too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format.stored, size.x, size.y, 0, format.channels, format.type, pixels);
}

void Texture::Update(PixelSize corner, PixelSize areaSize, const void* pixels) {
    const GlFormat format = ToGl(options.format);
    Bind(0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, areaSize.x, areaSize.y, format.channels, format.type, pixels);
}

// Leaves `unit` active, so `Create` and `Update` replace whatever was bound to unit 0.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, *name);
}
