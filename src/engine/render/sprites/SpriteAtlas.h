#pragma once

#include <algorithm>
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
    /// As the bake draws a sprite that asks for no density of its own, in pixels to a unit of the interface.
    static constexpr float bakedPixelsPerUnit = 2;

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
    /// Reads the pages if they are not on the device, or were read for a screen that needs other detail. On a screen
    /// so narrow that the interface draws sprites at half their baked pixels or less, the largest level would never be
    /// sampled, so the pages are kept at half their side. The renderer loads before it draws anything else, so that the
    /// memory that reading takes for a while is given back before the frame takes its own.
    void Load();
    /// Turns a portrait's place, given as if the sheet were a page, into its place on the sheet.
    Vec2 PageToSheet() const { return {1, static_cast<float>(pageSide) / static_cast<float>(SheetHeight())}; }
    /// The side in pixels at which the pages are kept on the device; 0 before they are loaded.
    int StoredSide() const { return pages ? pageSide >> skippedLevels : 0; }
    /// Loads and paints what is missing, then binds the pages and the sheet to those texture units.
    void Bind(int pageUnit, int portraitUnit);

private:
    struct Portrait {
        Sprite sprite;
        std::uint64_t lastUse = 0;
        bool isPainted = false;
    };

    std::size_t PortraitSlot(Sprite sprite);
    int SheetHeight() const { return std::max(sheetRows, 1) * portraitSide; }
    /// When it is missing or has too few rows for the portraits.
    bool IsSheetShort() const;
    /// Remakes the sheet large enough for the portraits, all of which it then lacks.
    void MakeSheet();
    void PaintPortraits();

    std::vector<Portrait> portraits;
    std::uint64_t uses = 0;
    GlName pages;
    /// The largest levels of the baked pages that were left out as the screen never samples them.
    int skippedLevels = 0;
    GlName sheet;
    int sheetRows = 0;
};
