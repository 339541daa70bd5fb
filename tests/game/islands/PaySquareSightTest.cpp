#include <algorithm>

#include "content/base/BaseLayout.h"
#include "content/base/TurretSpot.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/graphics/Label.h"
#include "game/base/ExpandController.h"
#include "game/base/ExpandZoneInteractController.h"
#include "game/base/turrets/TurretSpawner.h"
#include "support/RunTest.h"
#include "support/ScreenExtent.h"

namespace {

/// The authored shape, a tall phone's, one of 9:20 and the tallest that the picture takes.
constexpr Vec2 screens[] = {{600, 1200}, {390, 844}, {1440, 3200}, {600, 1440}};
/// The screen may leave a pixel less of a price than it draws.
constexpr float pixelSlack = 1;

/// The parameter is the chapter.
class PaySquareSight : public RunTest, public testing::WithParamInterface<int> {
protected:
    void LaunchOnTheChapter(Vec2 screen) {
        PutPlayerWhoHasReached(GetParam(), screen);
        PutProgress({.chapter = GetParam()});
    }

    /// The menu, once its shot of the base has settled.
    void LaunchIntoTheMenu(Vec2 screen) {
        LaunchOnTheChapter(screen);
        Launch();
        ASSERT_TRUE(game.RunUntil(1, [] { return bool(Gameplay().player); }));
        RunSeconds(3);
    }

    /// Fails for each square on sale beside the first base whose price runs off a side of the screen, and when none is.
    static void ExpectEveryPriceWhole(std::string_view when) {
        SCOPED_TRACE(when);
        const UiSurvey survey = UiSurvey::Take();
        int onSale = 0;
        for (const auto& square : Gameplay().world->FindAllInChildren<ExpandZoneInteractController>()) {
            if (!square->node().IsActive()) continue;
            ++onSale;
            const float across = square->node().Position().x;
            const auto price = std::ranges::find(survey.labels, &square->text->node(),
                                                 [](const auto& seen) { return seen.node.Get(); });
            ASSERT_NE(price, survey.labels.end()) << "the square at x " << across << " shows no price";
            const Rect letters = ScreenMapping::Of(square->text->node()).ToScreen(square->text->TextExtent());
            EXPECT_GE(price->rect.Size().x, letters.Size().x - pixelSlack) << price->text << " at x " << across;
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

// The menu shows the island behind it with the base in the middle: a returning player sees there what his next zones
// cost before he starts.
TEST_P(PaySquareSight, ThePricesBesideTheFirstBaseAreWholeInTheMenu) {
    for (const Vec2& screen : screens) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        LaunchIntoTheMenu(screen);
        ExpectEveryPriceWhole("in the menu");
    }
}

// The menu's shot of the base is framed for the authored shape. On a taller phone it still shows the squares beside
// the base whole, the ring and wood that say what they sell, as on the authored one, rather than cut by the sides.
TEST_P(PaySquareSight, TheSquaresBesideTheFirstBaseAreWholeInTheMenu) {
    const float halfMiddle = BaseLayout::payMiddleSize / 2;
    for (const Vec2& screen : screens) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        LaunchIntoTheMenu(screen);
        for (const auto& square : Gameplay().world->FindAllInChildren<ExpandZoneInteractController>()) {
            if (!square->node().IsActive()) continue;
            const Vec3 middle = square->node().Position();
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                const Vec3 point = middle + Vec3(corner.x, 0, corner.y) * halfMiddle;
                const float x = Camera::Main()->WorldToScreen(point).x;
                EXPECT_TRUE(x >= 0 && x <= Service<Screen>().size.x) << "the square at x " << middle.x << ": " << x;
            }
        }
    }
}

using FirstZoneSight = RunTest;

// In the infinite wave the first island's first zone is on sale from the start. A player who walks away to its right
// still reads its price whole at the screen's side, as long as any of it is in sight, also when little of its square
// is left there.
TEST_F(FirstZoneSight, ItsPriceReadsWholeAtTheScreensSideWhileThePlayerWalksAwayToItsRight) {
    constexpr float stepMeters = 0.5f;
    constexpr float farthest = 16;
    for (const Vec2& screen : screens) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        game.Quit();
        game.settings.screenSize = screen;
        Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true}})");
        LaunchIntoRun();
        const auto squares = Gameplay().world->FindAllInChildren<ExpandZoneInteractController>();
        const auto onSale = std::ranges::find_if(squares, [](const auto& square) { return square->node().IsActive(); });
        ASSERT_NE(onSale, squares.end());
        const Label& price = *(*onSale)->text;
        const float square = (*onSale)->node().Position().x;
        int pulledIn = 0;
        for (float away = 3; away <= farthest; away += stepMeters) {
            SCOPED_TRACE(fmt::format("the player {} m to its right", away));
            Hero().node().SetPosition({square + away, 0, 0});
            RunSeconds(1.5);
            const UiSurvey survey = UiSurvey::Take();
            const auto seen =
                std::ranges::find(survey.labels, &price.node(), [](const auto& label) { return label.node.Get(); });
            if (seen == survey.labels.end()) continue;
            const Rect letters = ScreenMapping::Of(price.node()).ToScreen(price.TextExtent());
            EXPECT_GE(seen->rect.Size().x, letters.Size().x - pixelSlack) << seen->text;
            pulledIn += seen->rect.min.x < letters.Size().x;
        }
        EXPECT_GT(pulledIn, 0) << "it came to the screen's side";
    }
}

/// How many pixels of the price's letters the picture shows: those that change when they are taken away.
int LetterPixelsSeen(HeadlessGame& game, Label& price) {
    const Rect letters = ScreenMapping::Of(price.node()).ToScreen(price.TextExtent());
    const Picture with = game.Shot();
    price.node().SetActive(false);
    const Picture without = game.Shot();
    price.node().SetActive(true);
    constexpr float seenChange = 0.04f;
    int seen = 0;
    for (int y = std::max(0, ToInt(letters.min.y)); y < std::min(with.height, ToInt(letters.max.y)); ++y) {
        for (int x = std::max(0, ToInt(letters.min.x)); x < std::min(with.width, ToInt(letters.max.x)); ++x) {
            const int row = with.height - 1 - y;
            const Vec4 change = glm::abs(with.At(x, row).ToVec4() - without.At(x, row).ToVec4());
            seen += std::max({change.x, change.y, change.z}) > seenChange;
        }
    }
    return seen;
}

/// Where a turret's square lies on the screen, in pixels from the bottom left as the letters are measured.
Rect SquareOnScreen(const TurretSpawner& spot) {
    constexpr float half = turretSpotSize / 2;
    const Vec3 middle = spot.node().Position();
    Rect seen{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 pixel = Camera::Main()->WorldToScreen(middle + Vec3(corner.x, 0, corner.y) * half);
        seen.min = glm::min(seen.min, Vec2(pixel));
        seen.max = glm::max(seen.max, Vec2(pixel));
    }
    return seen;
}

using SlidPriceSight = RunTest;

// On the fifth island the square east of the first base sells its zone for thousands. A player who walks west from
// the start sees its price slide in at the screen's right side, over the wall and the Ricochet Turret's square there:
// its letters are drawn whole over them, as many of them as with nothing in the way.
TEST_F(SlidPriceSight, APriceThatSlidOverATurretsSquareShowsAllItsLetters) {
    for (const Vec2& screen : {Vec2(390, 844), Vec2(412, 915), Vec2(390, 900)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        game.Quit();
        game.settings.screenSize = screen;
        PutProgress({.chapter = 5, .level = 3});
        LaunchIntoRun();
        RunSeconds(2);
        std::vector<std::pair<Ref<Label>, int>> prices;
        for (const auto& zone : Gameplay().expandZones) {
            if (!zone->interactController || !zone->interactController->node().IsActive()) continue;
            Label& price = *zone->interactController->text;
            if (zone->interactController->node().Position().x > 0)
                prices.emplace_back(price, LetterPixelsSeen(game, price));
        }
        ASSERT_FALSE(prices.empty());
        int overSquares = 0;
        for (float west = 0.25f; west <= 3; west += 0.25f) {
            SCOPED_TRACE(fmt::format("{} m west of the start", west));
            Hero().node().SetPosition({-west, 0, 0});
            RunSeconds(1.5);
            for (const auto& [price, whole] : prices) {
                const Rect letters = ScreenMapping::Of(price->node()).ToScreen(price->TextExtent());
                const bool meets = std::ranges::any_of(Gameplay().turretSpawners, [&](const auto& spot) {
                    return !SquareOnScreen(*spot).Intersection(letters).IsEmpty();
                });
                if (!meets || letters.max.x > screen.x) continue;
                ++overSquares;
                EXPECT_GE(LetterPixelsSeen(game, *price), whole * 9 / 10) << price->Text();
            }
        }
        EXPECT_GT(overSquares, 0) << "a price came over a turret's square";
    }
}

INSTANTIATE_TEST_SUITE_P(Chapter, PaySquareSight, testing::Range(2, LevelManager::numChapters + 1),
                         testing::PrintToStringParamName());

}  // namespace
