#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gl/Texture.h"

struct TargetOptions {
    PixelFormat format = PixelFormat::Rgba8;
    bool hasDepth = false;
    /// More than 1 antialiases.
    int samples = 1;

    bool operator==(const TargetOptions&) const = default;
};

/// Something to draw into, whose result is a texture.
class RenderTarget {
public:
    /// Makes or remakes its storage if need be, and binds it.
    void Begin(PixelSize size, TargetOptions newOptions = {});
    /// Directs drawing to all of it.
    void Bind() const;
    /// Clears colour and depth of whatever is bound.
    static void Clear(Color color, std::optional<Rect> area = {});
    /// Whether it has storage: not before `Begin`, nor once the storage has gone with a lost context.
    bool HasStorage() const { return texture.IsReady(); }

    /// Only after `Begin` has made its storage, and without antialiasing: fills all of it with what the framebuffer
    /// bound for reading holds from that pixel on. Bind a target again afterwards.
    void CopyFromRead(PixelSize corner);

    /// What has been drawn. Bind a target again afterwards.
    const Texture& Resolve(std::optional<Rect> area = {});
    /// The same, copied to memory.
    Picture Read();

private:
    void Create(PixelSize size);

    TargetOptions options;
    Texture texture;
    GlName textureFrame;
    GlName sampledFrame;
    GlName sampledColor;
    GlName depth;
};

/// Directs drawing to that part of the window, in pixels from its bottom left.
void BindWindow(Rect viewport);
