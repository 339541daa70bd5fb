#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/Gpu.h"
#include "engine/render/sprites/Sprite.h"

/// The pictures of all sprites on the graphics device: the baked pages, and one more for portraits of models, which are
/// painted when first drawn. A service.
class SpriteAtlas {
public:
    static constexpr int pageSide = 2048;
    static constexpr int portraitSide = 256;

    struct Place {
        int page = 0;
        /// The sprite's bottom left and top right on its page.
        Rect uv;
    };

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

    std::vector<Portrait> portraits;
    std::uint64_t uses = 0;
    GlName pages;
};
