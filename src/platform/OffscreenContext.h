#pragma once

/// An OpenGL ES 3.0 context that needs no display, current for as long as this object lives. Framebuffer 0 has the
/// given size, with color, depth and stencil, as a window's would. Owned by the tool or test that draws; make it before
/// the engine, so that it outlives every GPU resource. Throws a `LaunchError` when the system has no such context.
class OffscreenContext {
public:
    OffscreenContext(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* display = nullptr;
    void* surface = nullptr;
    void* context = nullptr;
};
