#pragma once

#include "engine/render/gl/Gpu.h"

using PixelSize = glm::ivec2;

/// The float formats are filled from `float`s, the others from bytes.
enum class PixelFormat { Rgba8, Rg8, RFloat16, RgbaFloat32 };
enum class Filter { Nearest, Linear };

struct TextureOptions {
    PixelFormat format = PixelFormat::Rgba8;
    Filter filter = Filter::Linear;
};

/// A 2D texture. Its owner fills it whenever it is about to draw and finds it not ready. The first row is at v = 0.
class Texture {
public:
    bool IsReady() const { return static_cast<bool>(name); }
    PixelSize Size() const { return size; }

    /// Without pixels the content is undefined.
    void Create(PixelSize newSize, const void* pixels, TextureOptions newOptions = {});
    /// Replaces a rectangle with tightly packed pixels.
    void Update(PixelSize corner, PixelSize areaSize, const void* pixels);

    void Bind(int unit) const;

private:
    friend class RenderTarget;

    GlName name;
    PixelSize size;
    TextureOptions options;
};
