#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

/// A part of the interface, in front of the world, that holds what must be read: texts in the world that stay on screen
/// keep clear of it.
class TextCover {
public:
    /// In screen pixels; empty while it covers nothing.
    virtual Rect CoveredPixels() const = 0;

protected:
    ~TextCover() = default;
};

/// The service that knows the live covers.
class TextCovers {
public:
    void Add(const TextCover& cover);
    void Remove(const TextCover& cover);
    /// Where they lie in this frame; an interface that moves does so before it.
    const std::vector<Rect>& Rects();

private:
    std::vector<const TextCover*> covers;
    std::vector<Rect> rects;
    std::int64_t measuredInFrame = -1;
};
