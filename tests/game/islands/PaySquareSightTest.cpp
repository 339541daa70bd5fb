#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "game/base/ExpandController.h"
#include "game/base/ExpandZoneInteractController.h"
#include "game/base/WallController.h"
#include "support/RunTest.h"

namespace {

/// The authored shape and a tall phone's. The run's camera keeps the same width of ground in view on both.
constexpr Vec2 screens[] = {{600, 1200}, {390, 844}};
/// A price is cut when the screen leaves less of its letters than this share of them. Unclipped, a canvas unit on the
/// ground looks about as large as one of the screen's, so perspective alone comes nowhere near it.
constexpr float wholeShare = 0.9f;
/// The nearest that a zone's pay square can come to the start point, across: its zone must share an edge with the
/// first base, and the square must lie within the zone's walls. A zone that begins further off than this keeps its
/// price beyond the sides of the screen until the player walks toward it.
constexpr float nearestZoneEdge = 3 * WallController::length;
constexpr float slack = 0.01f;

/// The parameter is the chapter.
class PaySquareSight : public RunTest, public testing::WithParamInterface<int> {
protected:
    void LaunchOnTheChapter(Vec2 screen) {
        PutPlayerWhoHasReached(GetParam(), screen);
        PutProgress({.chapter = GetParam()});
    }

    /// Fails for each square on sale beside the first base whose price runs off a side of the screen, and when none is.
    static void ExpectEveryPriceWhole(std::string_view when) {
        SCOPED_TRACE(when);
        const float width = Service<Screen>().size.x;
        const UiSurvey survey = UiSurvey::Take();
        int onSale = 0;
        for (const auto& square : Gameplay().world->FindAllInChildren<ExpandZoneInteractController>()) {
            if (!square->node().IsActive()) continue;
            ++onSale;
            const ExpandController& zone = *square->expandZone;
            const float across = square->node().Position().x;
            const float zoneEdge = std::abs(zone.node().Position().x) - zone.zone->size.x / 2;
            if (zoneEdge > nearestZoneEdge + slack) continue;
            const auto price = std::ranges::find(survey.labels, &square->text->node(),
                                                 [](const auto& seen) { return seen.node.Get(); });
            ASSERT_NE(price, survey.labels.end()) << "the square at x " << across << " shows no price";
            const float letters = square->text->TextExtent().Size().x * width / canvasSpace::width;
            EXPECT_GT(price->rect.Size().x, wholeShare * letters) << price->text << " at x " << across;
        }
        EXPECT_GT(onSale, 0);
    }
};

// A player who starts a chapter reads what each square beside his base costs from the start point, without first
// walking toward it.
TEST_P(PaySquareSight, ThePricesBesideTheFirstBaseAreWholeOnTheScreen) {
    for (const Vec2& screen : screens) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        LaunchOnTheChapter(screen);
        LaunchIntoRun();
        RunSeconds(2);
        ExpectEveryPriceWhole("on the start point");
    }
}

INSTANTIATE_TEST_SUITE_P(Chapter, PaySquareSight, testing::Range(2, LevelManager::numChapters + 1),
                         testing::PrintToStringParamName());

}  // namespace
