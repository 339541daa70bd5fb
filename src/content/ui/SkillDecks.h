#pragma once

#include <vector>

#include "engine/ui/layout/Layout.h"

/// A run's row of taken skills: an icon for each level taken, those of one skill in a deck, each icon in front of the
/// one before with a sliver of that in sight, so that the dozens of levels of a long run fit their room at a size that
/// reads. The decks fill rows from the top, each row in the middle. Where a row runs out of room they close up before
/// they wrap, each keeping `closesUpTo` of its front icon in sight, and beyond `mostRows` rows they shrink. A deck too
/// long for the room's width draws its icons closer together instead.
class SkillDecks final : public Layout {
public:
    struct Rules {
        Vec2 cellSize{60};
        /// Between decks, while a row has room for it.
        float spacing = 0;
        /// Of an icon's width, what shows of each one behind it in its deck.
        float sliver = 0.2f;
        float closesUpTo = 1;
        int mostRows = 1;
    };

    explicit SkillDecks(const Rules& rules, const LayoutFrame& frame = {}) : Layout(frame), rules(rules) {}

private:
    struct Deck {
        int first = 0;
        int count = 0;
    };
    struct Row {
        int firstDeck = 0;
        int deckCount = 0;
        /// From a deck's last icon to the next deck's first; below 0 they overlap.
        float gap = 0;
        float width = 0;
    };

    Vec2 Measure(std::span<UiRect* const> cells, Vec2 room) override;
    void Distribute(std::span<UiRect* const> cells, const Rect& block) override;
    /// Lays the decks out in rows at that share of the rules' size, as wide as the room.
    void Pack(float scale, float roomWidth);
    /// From one of the deck's icons to the next.
    float Step(const Deck& deck) const;
    float DeckWidth(const Deck& deck) const;

    Rules rules;
    std::vector<Deck> decks;
    std::vector<Row> rows;
    Vec2 cell;
    float spacing = 0;
    float room = 0;
};
