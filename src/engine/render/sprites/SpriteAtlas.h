#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/sprites/Sprite.h"

/// The pictures of all sprites on the graphics device: the baked pages, and one more for portraits of models, which are
/// painted when first drawn. A service.
class SpriteAtlas {
public:
    static constexpr int pageSide = 2048;
    static constexpr int portraitSide = 256;

    /// Gives `side` by `side` pixels with premultiplied alpha, or an empty picture when it cannot. It is
    /// called in the middle of a pass and may change any graphics state; the target and the viewport are put back.
    using PortraitPainter = std::function<Picture(std::string_view model, int side)>;

    struct Place {
        int page = 0;
        /// The sprite's bottom left and top right on its page.
        Rect uv;
    };

    void SetPortraitPainter(PortraitPainter painter) { paintPortrait = std::move(painter); }

    /// `sprite` must not be none. A portrait takes the place of the one that has gone undrawn for longest.
    Place Locate(Sprite sprite);
    /// Loads and paints what is missing, then binds the pages to that texture unit.
    void Bind(int unit);

private:
    struct Portrait {
        Sprite sprite;
        std::uint64_t lastUse = 0;
        bool isPainted = false;
    };

    std::size_t PortraitSlot(Sprite sprite);
    void LoadPages();
    void PaintPortraits();

    PortraitPainter paintPortrait;
    std::vector<Portrait> portraits;
    std::uint64_t uses = 0;
    GlName pages;
};
