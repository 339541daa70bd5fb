#include "engine/render/text/TextCovers.h"

#include <algorithm>

#include "engine/render/text/WorldText.h"
#include "engine/scene/Time.h"

void TextCovers::Add(const TextCover& cover) {
    covers.push_back(&cover);
    measuredInUpdate = -1;
}

void TextCovers::Remove(const TextCover& cover) {
    std::erase(covers, &cover);
    measuredInUpdate = -1;
}

const std::vector<Rect>& TextCovers::Rects() {
    if (measuredInUpdate == Time::UpdateCount()) return rects;
    measuredInUpdate = Time::UpdateCount();
    rects.clear();
    for (const TextCover* cover : covers) {
        const Rect rect = cover->CoveredPixels();
        if (!rect.IsEmpty()) rects.push_back(rect);
    }
    return rects;
}

void TextCovers::Join(WorldText& text) {
    apart.emplace_back(text);
}

std::span<const Ref<WorldText>> TextCovers::Apart() {
    std::erase_if(apart, [](const Ref<WorldText>& text) { return !text; });
    return apart;
}
