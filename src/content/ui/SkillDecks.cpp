/*
 * Arranges skill icons in overlapping decks and the decks in centred rows. Measure groups the
 * cells into decks, has Pack break them into rows, searches for a smaller scale if there are too
 * many rows, and resizes the cells. Distribute then places the same cells from the stored decks
 * and rows, so it relies on a preceding Measure. Step and DeckWidth read the cell size and room
 * that Pack last set.
 */
#include "content/ui/SkillDecks.h"

#include <algorithm>

#include "engine/ui/graphics/Image.h"

namespace {

/// Decks that fill the width exactly must not lose one to rounding.
constexpr float slack = 0.01f;
/// Halvings of the scale in search of the largest at which the rows fit.
constexpr int searchSteps = 24;

/// The skill's picture on its tile.
std::string_view KindOf(const UiRect& cell) {
    // A skill is told by the sprite name of the cell's first child. Cells without a child or
    // picture give an empty name, so neighbours of that sort share a deck.
    const Node& node = cell.node();
    if (node.ChildCount() == 0) return {};
    const Image* picture = node.Child(0).Find<Image>();
    return picture ? picture->GetSprite().Name() : std::string_view();
}

}  // namespace

float SkillDecks::Step(const Deck& deck) const {
    // A deck too long for a row of its own shows less of each icon behind the front one.
    const float behind = static_cast<float>(deck.count - 1);
    const float step = rules.sliver * cell.x;
    // With a room of 264, a cell of 60 and a sliver of 0.2, the step is 12. A deck of 31 icons
    // gets 204 / 30 = 6.8 instead, which makes it exactly as wide as the room.
    return behind > 0 ? std::clamp((room - cell.x) / behind, 0.0f, step) : step;
}

float SkillDecks::DeckWidth(const Deck& deck) const {
    return cell.x + Step(deck) * static_cast<float>(deck.count - 1);
}

void SkillDecks::Pack(float scale, float roomWidth) {
    cell = rules.cellSize * scale;
    spacing = rules.spacing * scale;
    room = roomWidth;
    // The smallest gap allowed between decks. If closesUpTo is 0.7 and the cell is 60 wide, it is
    // -18, an overlap. At 1 or more, decks never come closer than the normal spacing.
    const float closest = rules.closesUpTo < 1 ? -(1 - rules.closesUpTo) * cell.x : spacing;
    rows.clear();
    Row row;
    float least = 0;
    for (int i = 0; i < static_cast<int>(decks.size()); ++i) {
        const float width = DeckWidth(decks[i]);
        // Rows break by the closest gap, not the normal one, so decks close up before they wrap. A
        // row's first deck is accepted whatever its width, so no row stays empty.
        if (row.deckCount > 0 && least + closest + width > roomWidth + slack) {
            rows.push_back(row);
            row = {.firstDeck = i};
            least = 0;
        }
        least += (row.deckCount > 0 ? closest : 0) + width;
        ++row.deckCount;
    }
    if (row.deckCount > 0) rows.push_back(row);
    for (Row& each : rows) {
        float decksWidth = 0;
        for (int i = each.firstDeck; i < each.firstDeck + each.deckCount; ++i) decksWidth += DeckWidth(decks[i]);
        const float between = static_cast<float>(each.deckCount - 1);
        // Shares the leftover room among the gaps. Three decks of 96 in a room of 264 are 24 too
        // wide, so each of the two gaps becomes -12, provided closest allows it.
        each.gap = between > 0 ? std::clamp((roomWidth - decksWidth) / between, closest, spacing) : 0;
        each.width = decksWidth + between * each.gap;
    }
}

Vec2 SkillDecks::Measure(std::span<UiRect* const> cells, Vec2 room) {
    decks.clear();
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        // Only neighbours are compared, so the cells must come sorted by skill: A A B A makes
        // three decks.
        if (decks.empty() || KindOf(*cells[i]) != KindOf(*cells[decks.back().first])) {
            decks.push_back({.first = i});
        }
        ++decks.back().count;
    }
    Pack(1, room.x);
    if (static_cast<int>(rows.size()) > rules.mostRows) {
        // Bisection, where fits holds the largest scale known to work and fails the smallest known
        // not to.
        float fits = 0, fails = 1;
        for (int step = 0; step < searchSteps; ++step) {
            const float scale = (fits + fails) / 2;
            Pack(scale, room.x);
            (static_cast<int>(rows.size()) > rules.mostRows ? fails : fits) = scale;
        }
        // The last trial may have failed and left its rows behind, so the best scale is packed
        // once more.
        Pack(fits, room.x);
    }
    for (UiRect* each : cells) each->SetSizeDelta(cell);
    float width = 0;
    for (const Row& row : rows) width = std::max(width, row.width);
    const float rowCount = static_cast<float>(rows.size());
    // Without cells there are no rows, and the clamp keeps the spacing from turning negative, so
    // the size is zero.
    return {width, rowCount * cell.y + std::max(rowCount - 1, 0.0f) * spacing};
}

void SkillDecks::Distribute(std::span<UiRect* const> cells, const Rect& block) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        // Each row is centred by its own width. Rows run downward from the block's top, where y is
        // greatest.
        float x = block.min.x + (block.Size().x - row.width) / 2;
        const float y = block.max.y - static_cast<float>(r) * (cell.y + spacing);
        for (int d = row.firstDeck; d < row.firstDeck + row.deckCount; ++d) {
            const Deck& deck = decks[d];
            for (int i = 0; i < deck.count; ++i)
                Put(*cells[deck.first + i], {x + static_cast<float>(i) * Step(deck), y});
            x += DeckWidth(deck) + row.gap;
        }
    }
}
