#include "engine/render/sprites/SpriteAtlas.h"

#include <GLES3/gl3.h>

#include "engine/render/Portraits.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "engine/scene/Engine.h"
#include "platform/Files.h"

namespace {

/// Smaller ones would mix neighbours across the gutters that the bake leaves.
constexpr int mipmapLevels = 4;
constexpr std::size_t portraitsInRow = SpriteAtlas::pageSide / SpriteAtlas::portraitSide;

Vec2 PortraitCorner(std::size_t slot) {
    return Vec2(slot % portraitsInRow, slot / portraitsInRow) * static_cast<float>(SpriteAtlas::portraitSide);
}

void Upload(int page, glm::ivec2 corner, int side, const void* pixels) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, corner.x, corner.y, page, side, side, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void UploadBlank(int page, glm::ivec2 corner, int side) {
    Upload(page, corner, side, std::vector<std::uint32_t>(static_cast<std::size_t>(side) * side).data());
}

void UploadBakedPage(int page) {
    const std::string file = (files::ProgramFolder() / "baked" / fmt::format("atlas-{}.png", page)).string();
    glm::ivec2 size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file.c_str(), &size.x, &size.y, nullptr, 4),
                                                           stbi_image_free);
    if (pixels && size == glm::ivec2(SpriteAtlas::pageSide)) {
        Upload(page, {}, SpriteAtlas::pageSide, pixels.get());
    } else {
        Log::Error("{}: not a page of the atlas", file);
    }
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

SpriteAtlas::Place SpriteAtlas::Locate(Sprite sprite) {
    int page = sprite.entry->page;
    Rect pixels = sprite.entry->pixels;
    if (sprite.entry->isModel) {
        page = Sprite::BakedPageCount();
        const Vec2 corner = PortraitCorner(PortraitSlot(sprite));
        pixels = {corner, corner + Vec2(portraitSide)};
    }
    constexpr float side = pageSide;
    return {page, {Vec2(pixels.min.x, pixels.max.y) / side, Vec2(pixels.max.x, pixels.min.y) / side}};
}

std::size_t SpriteAtlas::PortraitSlot(Sprite sprite) {
    auto slot = std::ranges::find(portraits, sprite, &Portrait::sprite);
    if (slot == portraits.end()) {
        if (portraits.size() < portraitsInRow * portraitsInRow) portraits.emplace_back();
        slot = std::ranges::min_element(portraits, {}, &Portrait::lastUse);
        *slot = {sprite};
    }
    slot->lastUse = ++uses;
    return slot - portraits.begin();
}

void SpriteAtlas::Bind(int unit) {
    if (!pages) LoadPages();
    if (!std::ranges::all_of(portraits, &Portrait::isPainted)) PaintPortraits();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, *pages);
}

void SpriteAtlas::LoadPages() {
    GLuint made = 0;
    glGenTextures(1, &made);
    pages.Reset(made, [](GLuint old) { glDeleteTextures(1, &old); });
    glBindTexture(GL_TEXTURE_2D_ARRAY, made);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);

    const int bakedPages = Sprite::BakedPageCount();
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, mipmapLevels, GL_RGBA8, pageSide, pageSide, bakedPages + 1);
    for (int page = 0; page < bakedPages; ++page) UploadBakedPage(page);
    UploadBlank(bakedPages, {}, pageSide);
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    for (Portrait& portrait : portraits) portrait.isPainted = false;
}

void SpriteAtlas::PaintPortraits() {
    const KeptTarget kept;
    const int page = Sprite::BakedPageCount();
    for (std::size_t slot = 0; slot < portraits.size(); ++slot) {
        if (std::exchange(portraits[slot].isPainted, true)) continue;
        const Model* model = Models().Find(portraits[slot].sprite.Name().substr(Sprite::modelPrefix.size()));
        const Picture picture = model ? Service<Portraits>().Paint(*model, portraitSide) : Picture();
        glBindTexture(GL_TEXTURE_2D_ARRAY, *pages);
        if (model) {
            Upload(page, PortraitCorner(slot), portraitSide, picture.pixels.data());
        } else {
            UploadBlank(page, PortraitCorner(slot), portraitSide);
        }
    }
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
}
