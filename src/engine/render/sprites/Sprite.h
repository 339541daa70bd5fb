#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

/// The edges of a nine-slice sprite that do not stretch, in canvas units.
struct SpriteBorders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return left + top + right + bottom <= 0; }
    bool operator==(const SpriteBorders&) const = default;
};

/// A picture of the baked atlas, as cheap to copy as a pointer. It needs no graphics device.
///
/// Every SVG below assets/sprites is a sprite with its file's name, as large in canvas units as its `viewBox`. Its root
/// declares nine-slice borders with `data-borders="left top right bottom"` (or one number for all four). Icons of the
/// two sets are listed in JSON files in the same folder. "model:NAME" is a square portrait of that model.
class Sprite {
public:
    static constexpr std::string_view modelPrefix = "model:";

    /// Where a sprite lies in the atlas.
    struct Entry {
        std::string name;
        Vec2 size;
        SpriteBorders borders;
        int page = 0;
        /// In pixels from the page's top left. A model's portrait has no fixed place.
        Rect pixels;
        bool isModel = false;
    };

    /// None. Where none is drawn, it is a plain white rectangle.
    Sprite() = default;
    /// An unknown name is reported as a missing asset and gives none; an empty name gives none quietly.
    explicit Sprite(std::string_view name);
    /// "model:NAME" without looking for the model until it is drawn: for tables that are read at launch.
    static Sprite PortraitOf(std::string_view model);

    static bool Exists(std::string_view name);
    /// Of all baked sprites, sorted.
    static std::vector<std::string> Names();

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const { return entry ? std::string_view(entry->name) : ""; }
    /// In canvas units; zero for none.
    Vec2 Size() const { return entry ? entry->size : Vec2(0); }
    SpriteBorders Borders() const { return entry ? entry->borders : SpriteBorders{}; }
    /// The largest rectangle of this sprite's proportions in the middle of `box`.
    Rect FitInto(const Rect& box) const;

private:
    friend class SpriteAtlas;

    static int BakedPageCount();

    const Entry* entry = nullptr;
};
