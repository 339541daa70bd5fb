#include <map>

#include "game/shop/ObtainedPanelController.h"
#include "game/ui/results/LevelCompleteController.h"
#include "support/RunTest.h"

namespace {

/// Longer than either screen takes to show all of its tiles.
constexpr double revealSeconds = 7;

/// Watches the tiles of a row of rewards pop in, one by one.
class RewardRows : public RunTest {
protected:
    /// Notes where each tile stands when it is first shown, until the screen has shown them all.
    void WatchTilesAppear(const Node& tiles) {
        firstPlaces.clear();
        game.RunUntil(revealSeconds, [&] {
            for (const Node* tile : tiles.Children()) {
                if (tile->IsActive()) firstPlaces.try_emplace(tile, PlaceOf(*tile));
            }
            return false;
        });
    }

    /// The shown tiles lie in rows of these lengths from the top, in their order from the top left, every row in the
    /// middle of the others; and none has moved since it appeared.
    void ExpectRows(const Node& tiles, const std::vector<int>& lengths) const {
        std::map<float, std::vector<float>, std::greater<>> rows;
        std::optional<Vec2> previous;
        for (const Node* tile : tiles.Children()) {
            if (!tile->IsActive()) continue;
            const Vec2 place = PlaceOf(*tile);
            rows[place.y].push_back(place.x);
            if (previous) EXPECT_TRUE(place.y < previous->y || (place.y == previous->y && place.x > previous->x));
            previous = place;
            const auto first = firstPlaces.find(tile);
            ASSERT_NE(first, firstPlaces.end());
            EXPECT_EQ(first->second, place) << "it moved after it appeared";
        }
        std::vector<int> seen;
        for (const auto& [y, xs] : rows) {
            seen.push_back(static_cast<int>(xs.size()));
            const auto middle = [](const std::vector<float>& row) { return (row.front() + row.back()) / 2; };
            EXPECT_NEAR(middle(xs), middle(rows.begin()->second), 0.5f) << "the row at " << y;
        }
        EXPECT_EQ(seen, lengths);
    }

private:
    static Vec2 PlaceOf(const Node& tile) { return glm::round(Vec2(tile.LocalPosition())); }

    std::map<const Node*, Vec2> firstPlaces;
};

TEST_F(RewardRows, TheLootOfARunLiesInBalancedRowsOfTilesOfOneSize) {
    struct Case {
        int items;
        bool hasOtherCurrencies;
        std::vector<int> rows;
    };
    // Coins always, diamonds and essence when found, at most six items (eight without those two), then "+N More".
    const Case cases[] = {{0, false, {1}},   {2, true, {5}},    {3, true, {3, 3}}, {4, true, {4, 3}},
                          {5, true, {4, 4}}, {6, true, {5, 4}}, {7, true, {5, 5}}, {12, false, {5, 5}}};
    LaunchIntoRun();
    std::optional<Vec2> tileSize;
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} items", c.items));
        GameplayManager& run = Gameplay();
        run.collectedItems->clear();
        for (int i = 0; i < c.items; ++i) run.collectedItems->push_back(ShopItem::Create(200, ItemType::Vest));
        run.collectedPremiumCoins = run.collectedWeaponEssence = c.hasOtherCurrencies ? 3 : 0;

        auto& screen = Gui().Open(Gui().levelCompletePrefab)->Get<LevelCompleteController>();
        screen.sessionEndResult = EndScreenStageStatus::Lose;
        WatchTilesAppear(*screen.lootGrid);
        ExpectRows(*screen.lootGrid, c.rows);
        for (const Node* tile : screen.lootGrid->Children()) {
            const Vec2 size = tile->Get<UiRect>().Size();
            EXPECT_EQ(size, tileSize.value_or(size));
            tileSize = size;
        }
        Destroy(screen.node());
        RunFrames(1);
    }
}

TEST_F(RewardRows, ObtainedRewardsLieInBalancedRowsOfAtMostThree) {
    const std::vector<std::vector<int>> cases{{1}, {2}, {3}, {2, 2}, {3, 2}, {3, 3}, {4, 3}};
    LaunchIntoRun();
    for (const std::vector<int>& rows : cases) {
        const int count = std::reduce(rows.begin(), rows.end());
        SCOPED_TRACE(fmt::format("{} rewards", count));
        const std::vector<CurrencyAmount> rewards(count, {CurrencyType::Gold, 100});
        auto& panel = Gui().ShowObtainedPanel(rewards)->Get<ObtainedPanelController>();
        WatchTilesAppear(*panel.itemContainer);
        ExpectRows(*panel.itemContainer, rows);
        panel.Close();
        RunFrames(1);
    }
}

}  // namespace
