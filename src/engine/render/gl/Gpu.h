#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Vector.h"

enum class Blend { Off, Alpha, Premultiplied, Additive };
enum class Depth {
    Off,
    Test,
    TestAndWrite,
    /// Later triangles cover earlier ones wherever they lie.
    Overwrite,
};
enum class Cull { None, Back, Front };

/// How the triangles of a draw reach the target. Front faces wind clockwise as the camera sees them.
struct DrawState {
    Blend blend = Blend::Off;
    Depth depth = Depth::Off;
    Cull cull = Cull::None;
    bool writesColor = true;
    /// In pixels of the target, from its bottom left.
    std::optional<Rect> scissor;
};

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// The service that stands for the current GL context, which must outlive the engine. Making it, or any of the
/// wrappers in this folder, calls no GL, so they are harmless in a headless run.
class Gpu {
public:
    /// Every draw sets all of its state; nothing is left over from the one before.
    void Apply(const DrawState& state);

    /// Forgets all GL objects. Shaders rebuild themselves; other wrappers report `!IsReady()` until filled again.
    void ContextLost() { ++generation; }
    int Generation() const { return generation; }

    /// Since the renderer began its last frame.
    DrawStats stats;
    /// Where the bound target begins in its framebuffer; scissors count from there.
    Vec2 targetCorner;

private:
    int generation = 1;
};

/// Owns the name of one GL object, which is void once the context has been lost.
class GlName {
public:
    using Deleter = void (*)(std::uint32_t);

    GlName();
    ~GlName() { Release(); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    void Reset(std::uint32_t newName, Deleter newDeleter);
    void Release();
    explicit operator bool() const;
    std::uint32_t operator*() const { return name; }

private:
    std::uint32_t name = 0;
    int generation = 0;
    Deleter deleter = nullptr;
};
