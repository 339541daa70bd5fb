/*
 * Turns names into sprites, each a pointer to an entry or to nothing. Entries for baked sprites
 * come from an index that is read once, when first needed; those for portraits are made in a
 * second map as names are asked for. Both maps are static and their nodes do not move when others
 * are inserted, so the pointers stay valid. One name leads to one entry, which lets sprites be
 * compared by address.
 */
#include "engine/render/sprites/Sprite.h"

#include <map>
#include <ranges>

#include "engine/assets/AssetLibrary.h"
#include "engine/mesh/Model.h"
#include "platform/Files.h"

namespace {

constexpr Vec2 portraitSize{128, 128};

struct AtlasIndex {
    int pageCount = 0;
    std::map<std::string, Sprite::Entry, std::less<>> entries;
};

Sprite::Entry ReadEntry(const std::string& name, const AssetValue& value) {
    const auto borders = value.Get<Vec4>("borders");
    // Left, top, width and height: 10, 20, 30, 40 becomes the corners (10, 20) and (40, 60).
    const auto pixels = value.Get<Vec4>("pixels");
    return {.name = name,
            .size = value.Get<Vec2>("size"),
            .borders = {borders.x, borders.y, borders.z, borders.w},
            .page = value.Get<int>("page"),
            .pixels = {{pixels.x, pixels.y}, {pixels.x + pixels.z, pixels.y + pixels.w}}};
}

AtlasIndex ReadIndex() {
    AtlasIndex index;
    try {
        const AssetFile file(files::ProgramFolder() / "baked" / "atlas.json");
        index.pageCount = file.Root().Get<int>("pages");
        for (const auto& [name, value] : file.Root()["sprites"].Members()) index.entries[name] = ReadEntry(name, value);
    } catch (const AssetError& fault) {
        // What was read before the fault is kept, so the index may be empty or partial, and it is
        // not read again.
        Log::Error("{}", fault.what());
    }
    return index;
}

const AtlasIndex& Index() {
    static const AtlasIndex index = ReadIndex();
    return index;
}

const Sprite::Entry& PortraitEntry(std::string_view name) {
    static std::map<std::string, Sprite::Entry, std::less<>> portraits;
    if (const auto known = portraits.find(name); known != portraits.end()) return known->second;
    return portraits[std::string(name)] = {.name = std::string(name), .size = portraitSize, .isModel = true};
}

}  // namespace

Sprite::Sprite(std::string_view name) {
    if (name.starts_with(modelPrefix)) {
        // An unknown model is only reported: the sprite still gets an entry, so it does not count
        // as none.
        if (!Exists(name)) ReportMissingAsset("model", name.substr(modelPrefix.size()));
        entry = &PortraitEntry(name);
    } else if (const auto found = Index().entries.find(name); found != Index().entries.end()) {
        entry = &found->second;
    } else if (!name.empty()) {
        ReportMissingAsset("sprite", name);
    }
}

Sprite Sprite::PortraitOf(std::string_view model) {
    Sprite sprite;
    sprite.entry = &PortraitEntry(std::string(modelPrefix).append(model));
    return sprite;
}

bool Sprite::Exists(std::string_view name) {
    return name.starts_with(modelPrefix) ? Models().Has(name.substr(modelPrefix.size()))
                                         : Index().entries.contains(name);
}

std::vector<std::string> Sprite::Names() {
    const auto names = std::views::keys(Index().entries);
    return {names.begin(), names.end()};
}

int Sprite::BakedPageCount() {
    return Index().pageCount;
}

Rect Sprite::FitInto(const Rect& box) const {
    if (!entry) return box;
    const Vec2 room = box.Size() / entry->size;
    // The tighter axis decides: a sprite of 20 by 20 in a box of 100 by 50 has room (5, 2.5), so
    // half its size is 25 and it fills 50 by 50 in the middle.
    const Vec2 half = entry->size * (std::min(room.x, room.y) / 2);
    return {box.Center() - half, box.Center() + half};
}
