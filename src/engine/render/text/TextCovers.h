#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

class WorldText;

/// A part of the interface, in front of the world, that holds what must be read: texts in the world that stay on screen
/// keep clear of it.
class TextCover {
public:
    /// In screen pixels; empty while it covers nothing.
    virtual Rect CoveredPixels() const = 0;
    /// A column at a side of the screen: texts beside it keep out of it sideways, as they keep within the screen's
    /// edges, rather than above or below it.
    virtual bool IsColumn() const { return false; }

protected:
    ~TextCover() = default;
};

/// The service that knows the live covers, and the world texts that keep apart once pulled in among them.
class TextCovers {
public:
    void Add(const TextCover& cover);
    void Remove(const TextCover& cover);
    /// Where they lie in this frame, but for the columns; an interface that moves does so before it.
    const std::vector<Rect>& Rects();
    /// Where the columns lie in this frame.
    const std::vector<Rect>& Columns();
    /// From where to where across the screen, in pixels, the columns leave room for a text that spans these heights in
    /// pixels: the whole width where none stands beside it.
    Vec2 RoomAcross(float low, float high);

    /// Once, as the text is first placed: those that joined before it give it way.
    void Join(WorldText& text);
    /// Those that joined and are still shown, in the order they joined.
    std::span<const Ref<WorldText>> Apart();

private:
    std::vector<const TextCover*> covers;
    std::vector<Ref<WorldText>> apart;
    std::vector<Rect> rects, columns;
    std::int64_t measuredInUpdate = -1;

    void Measure();
};
