/*
 * Lays out every named sprite in a grid of 12 by 9, each fitted into its cell and drawn from a
 * copy that its draw function keeps.
 */
#include "engine/render/sprites/QuadBatch.h"
#include "gallery/Sections.h"

void DrawSprites(Studio& studio) {
    std::vector<Cell> cells;
    for (const std::string& name : Sprite::Names()) {
        const auto draw = [sprite = Sprite(name)](QuadBatch& batch, const Rect& area) {
            batch.DrawSprite(sprite, sprite.FitInto(area));
        };
        cells.push_back({.label = name, .draw = draw});
    }
    studio.WriteSheets("sprites", {.columns = 12, .rows = 9, .cellPixels = 160, .floor = Color::Hex(0x3F66D0)}, cells);
}
