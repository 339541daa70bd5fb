/*
 * Holds the baked pages in an array texture and the portraits in a sheet of square slots. Locate
 * only does bookkeeping: it finds a sprite's place and, for a portrait, claims a slot that is
 * still unpainted. Bind does the device work later, loading pages, growing the sheet and painting
 * what was claimed, so it has to follow the Locate calls whose portraits are to be seen. The flag
 * isPainted and the row count carry the state between the two.
 */
#include "engine/render/sprites/SpriteAtlas.h"

#include <bit>

#include <GLES3/gl3.h>

#include "engine/render/Portraits.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "platform/Files.h"

namespace {

/// Smaller ones would mix neighbours across the gutters that the bake leaves.
constexpr int mipmapLevels = 4;
constexpr std::size_t portraitsInRow = SpriteAtlas::pageSide / SpriteAtlas::portraitSide;
constexpr std::size_t mostPortraitRows = 8;

// Slots fill row by row, 8 to a row: slot 10 is column 2 of row 1, so its corner is (512, 256).
Vec2 PortraitCorner(std::size_t slot) {
    return Vec2(slot % portraitsInRow, slot / portraitsInRow) * static_cast<float>(SpriteAtlas::portraitSide);
}

/// Grows by doubling, so that a screen full of new portraits remakes the sheet only a few times.
int RowsFor(std::size_t portraits) {
    // 17 portraits need 3 rows and get 4. None still gives 1, since bit_ceil(0) is 1.
    return static_cast<int>(std::bit_ceil((portraits + portraitsInRow - 1) / portraitsInRow));
}

void UploadPortrait(std::size_t slot, const void* pixels) {
    const glm::ivec2 corner = PortraitCorner(slot);
    constexpr int side = SpriteAtlas::portraitSide;
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, side, side, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

/// 1 when the interface draws sprites at half their baked pixels or less, which leaves the largest level unsampled.
int UnseenLevels() {
    const float screenPixelsPerUnit = Service<Screen>().size.x / Screen::referenceWidth;
    return 2 * screenPixelsPerUnit <= SpriteAtlas::bakedPixelsPerUnit ? 1 : 0;
}

void UploadBakedPage(int page, int skippedLevels) {
    const auto file = files::ProgramFolder() / "baked" / fmt::format("atlas-{}.png", page);
    std::optional<Picture> picture = Picture::ReadPng(file);
    // The storage made in Load fits just this size. A page that fails is skipped with an error and
    // the others still load.
    if (!picture || picture->width != SpriteAtlas::pageSide || picture->height != SpriteAtlas::pageSide) {
        Log::Error("{}: not a page of the atlas", file.string());
        return;
    }
    // Halved before the upload, so that the picture matches the reduced side that Load gave the
    // texture.
    for (int level = 0; level < skippedLevels; ++level) picture = picture->Halved();
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, page, picture->width, picture->height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture->pixels.data());
}

/// Puts back the target and the viewport of the pass that is being drawn.
class KeptTarget {
public:
    KeptTarget() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
        glGetIntegerv(GL_VIEWPORT, viewport.data());
    }
    ~KeptTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        Service<Gpu>().targetCorner = corner;
    }

private:
    GLint target = 0;
    std::array<GLint, 4> viewport{};
    Vec2 corner = Service<Gpu>().targetCorner;
};

}  // namespace

int SpriteAtlas::PortraitPage() {
    return Sprite::BakedPageCount();
}

SpriteAtlas::Place SpriteAtlas::Locate(Sprite sprite) {
    int page = sprite.entry->page;
    Rect pixels = sprite.entry->pixels;
    if (sprite.entry->isModel) {
        page = PortraitPage();
        const Vec2 corner = PortraitCorner(PortraitSlot(sprite));
        pixels = {corner, corner + Vec2(portraitSide)};
    }
    constexpr float side = pageSide;
    // Pixels count down from the top, so the larger y belongs to the bottom left. Slot 10 covers
    // (512, 256) to (768, 512), which gives (0.25, 0.25) and (0.375, 0.125).
    return {page, {Vec2(pixels.min.x, pixels.max.y) / side, Vec2(pixels.max.x, pixels.min.y) / side}};
}

std::size_t SpriteAtlas::PortraitSlot(Sprite sprite) {
    auto slot = std::ranges::find(portraits, sprite, &Portrait::sprite);
    if (slot == portraits.end()) {
        // A new portrait has lastUse 0 while those in use have at least 1, so the search below
        // picks it. Once 64 exist none is added and the search finds the one unused for longest.
        // Either way the slot is overwritten as unpainted, which makes Bind paint it.
        if (portraits.size() < portraitsInRow * mostPortraitRows) portraits.emplace_back();
        slot = std::ranges::min_element(portraits, {}, &Portrait::lastUse);
        *slot = {sprite};
    }
    slot->lastUse = ++uses;
    return slot - portraits.begin();
}

void SpriteAtlas::Bind(int pageUnit, int portraitUnit) {
    Load();
    // With no portraits all_of is true, so the second test is what makes the first sheet. Loading
    // and painting bind textures themselves, hence the binding to the two units comes after both.
    if (!std::ranges::all_of(portraits, &Portrait::isPainted) || IsSheetShort()) PaintPortraits();
    glActiveTexture(GL_TEXTURE0 + portraitUnit);
    glBindTexture(GL_TEXTURE_2D, *sheet);
    glActiveTexture(GL_TEXTURE0 + pageUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, *pages);
}

void SpriteAtlas::Load() {
    const int unseen = UnseenLevels();
    // Cheap enough for every Bind: the pages are read again only when the screen's size changes
    // the number of skipped levels.
    if (pages && unseen == skippedLevels) return;
    skippedLevels = unseen;
    GLuint made = 0;
    glGenTextures(1, &made);
    pages.Reset(made, [](GLuint old) { glDeleteTextures(1, &old); });
    glBindTexture(GL_TEXTURE_2D_ARRAY, made);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);

    const int bakedPages = Sprite::BakedPageCount();
    const int side = pageSide >> skippedLevels;
    // Leaving out the largest level also takes one from the count, so the smallest stays 256
    // pixels wide: 2048 with 4 levels or 1024 with 3. Storage needs at least one layer, even
    // without baked pages.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, mipmapLevels - skippedLevels, GL_RGBA8, side, side, std::max(bakedPages, 1));
    for (int page = 0; page < bakedPages; ++page) UploadBakedPage(page, skippedLevels);
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
}

bool SpriteAtlas::IsSheetShort() const {
    return !sheet || sheetRows < RowsFor(portraits.size());
}

void SpriteAtlas::MakeSheet() {
    sheetRows = RowsFor(portraits.size());
    GLuint made = 0;
    glGenTextures(1, &made);
    sheet.Reset(made, [](GLuint old) { glDeleteTextures(1, &old); });
    glBindTexture(GL_TEXTURE_2D, made);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, mipmapLevels, GL_RGBA8, pageSide, SheetHeight());
    for (Portrait& portrait : portraits) portrait.isPainted = false;
}

void SpriteAtlas::PaintPortraits() {
    const KeptTarget kept;
    if (IsSheetShort()) MakeSheet();
    // For a model that is not found: it wipes what an earlier portrait may have left in the slot.
    const std::vector<std::uint32_t> blank(static_cast<std::size_t>(portraitSide) * portraitSide);
    for (std::size_t slot = 0; slot < portraits.size(); ++slot) {
        // Marked even if the model turns out to be missing, so that it is not looked up again at
        // each Bind.
        if (std::exchange(portraits[slot].isPainted, true)) continue;
        const Model* model = Models().Find(portraits[slot].sprite.Name().substr(Sprite::modelPrefix.size()));
        const Picture picture = model ? Service<Portraits>().Paint(*model, portraitSide) : Picture();
        // UploadPortrait writes to whatever texture is bound, so the sheet is bound anew after
        // each Paint.
        glBindTexture(GL_TEXTURE_2D, *sheet);
        UploadPortrait(slot, model ? picture.pixels.data() : blank.data());
    }
    glBindTexture(GL_TEXTURE_2D, *sheet);
    // Once after all uploads, as it rebuilds the smaller levels of the whole sheet.
    glGenerateMipmap(GL_TEXTURE_2D);
}
