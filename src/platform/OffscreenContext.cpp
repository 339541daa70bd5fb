/*
 * Sets up OpenGL ES through EGL with no window system: it starts a surfaceless display, chooses a
 * config, makes a pixel buffer of the given size, and makes a context current on it. The order
 * matters, since each step uses what the earlier ones made. When a required step fails, a
 * LaunchError names what was lacking.
 */
#include "platform/OffscreenContext.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include <fmt/core.h>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/LaunchError.h"

namespace {

void Require(bool hasWorked, std::string_view what) {
    if (!hasWorked) throw LaunchError(fmt::format("cannot draw without a window: no {}", what));
}

EGLConfig ChooseConfig(EGLDisplay display) {
    // clang-format off
    constexpr EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
        EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8,
        EGL_NONE,
    };
    // clang-format on
    // Deeper colors are listed first, and a screenshot should hold what a window shows.
    std::array<EGLConfig, 64> configs{};
    EGLint count = 0;
    // The sizes asked for are minimums, so a config with 10 bits of red matches too.
    eglChooseConfig(display, wanted, configs.data(), configs.size(), &count);
    // `count` stays 0 if the call fails; the span is then empty, and the search ends in the
    // LaunchError below.
    const auto offered = std::span(configs).first(count);
    const auto found = std::ranges::find_if(offered, [display](EGLConfig config) {
        EGLint redBits = 0;
        return eglGetConfigAttrib(display, config, EGL_RED_SIZE, &redBits) && redBits == 8;
    });
    Require(found != offered.end(), "OpenGL ES 3.0");
    return *found;
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height) {
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    Require(display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr), "EGL driver");
    // eglCreateContext makes a context for the API that is bound, so this must come before it.
    eglBindAPI(EGL_OPENGL_ES_API);
    EGLConfig config = ChooseConfig(display);

    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, size);
    Require(surface != EGL_NO_SURFACE, "surface of that size");

    constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    Require(context != EGL_NO_CONTEXT && eglMakeCurrent(display, surface, surface, context), "OpenGL ES 3.0");
}

// The display belongs to the process and stays: starting the driver again would cost every launch its set-up time.
OffscreenContext::~OffscreenContext() {
    // Another context may have been made current since, and that one is left alone. Our own is let
    // go first, because EGL puts off destroying a context while it is current.
    if (eglGetCurrentContext() == context) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglDestroySurface(display, surface);
}
