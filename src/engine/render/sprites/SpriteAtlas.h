#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/Gpu.h"
#include "engine/render/sprites/Sprite.h"

/// The pictures of all sprites on the graphics device: the baked pages, and a sheet of portraits of models, which are
/// painted when first drawn. The sheet has only as many rows as the portraits drawn so far need, and one before the
/// first, so that its unit holds a whole texture from the first drawing on. A service.
class SpriteAtlas {
public:
    static constexpr int pageSide = 2048;
    static constexpr int portraitSide = 256;

    struct Place {
        /// A portrait's is the number of baked pages.
        int page = 0;
        /// The sprite's bottom left and top right on its page. A portrait's are given as if the sheet were a page.
        Rect uv;
    };

    /// `sprite` must not be none. A portrait takes the place of the one that has gone undrawn for longest.
    Place Locate(Sprite sprite);
    /// The page number that `Locate` gives portraits.
    static int PortraitPage();
    /// Reads the pages if they are not on the device. The renderer does so before it draws anything else, so that the
    /// memory that reading takes for a while is given back before the frame takes its own.
    void Load();
    /// Loads and paints what is missing, then binds the pages and the sheet to those texture units.
    void Bind(int pageUnit, int portraitUnit);

private:
    struct Portrait {
        Sprite sprite;
        std::uint64_t lastUse = 0;
        bool isPainted = false;
    };

    std::size_t PortraitSlot(Sprite sprite);
    /// When it is missing or has too few rows for the portraits.
    bool IsSheetShort() const;
    /// Remakes the sheet large enough for the portraits, all of which it then lacks.
    void MakeSheet();
    void PaintPortraits();

    std::vector<Portrait> portraits;
    std::uint64_t uses = 0;
    GlName pages;
    GlName sheet;
    int sheetRows = 0;
};
