#include "content/base/BaseLayout.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/graphics/Label.h"
#include "game/base/ExpandZoneInteractController.h"
#include "support/RunTest.h"
#include "support/ScreenExtent.h"

namespace {

/// The authored shape, a short phone's, a taller one's, and a tall phone's at its own resolution.
constexpr Vec2 screens[] = {{600, 1200}, {390, 844}, {390, 900}, {1170, 2532}};
/// What the battle tab lays over the world in the menu.
constexpr std::string_view menuButtons[] = {"BossButton",     "DailyBonusButton", "UltimatesButton",
                                            "MissionsButton", "BattleButton",     "MapButton"};

/// The parameter is the chapter.
class MenuBaseSight : public RunTest, public testing::WithParamInterface<int> {
protected:
    /// The menu's buttons that are shown, and the titles that hang from them, by what they are.
    static std::vector<std::pair<std::string, Rect>> MenuParts(const UiSurvey& survey) {
        std::vector<std::pair<std::string, Rect>> parts;
        for (const std::string_view name : menuButtons) {
            const std::optional<Rect> button = UiSurvey::Locate(name);
            if (!button) continue;
            parts.emplace_back(name, *button);
            for (const UiSurvey::SeenLabel& label : survey.labels) {
                for (const Node* above = label.node->Parent(); above; above = above->Parent()) {
                    if (above->name != name) continue;
                    parts.emplace_back(fmt::format("{}'s \"{}\"", name, label.text), label.rect);
                    break;
                }
            }
        }
        return parts;
    }

    /// The ring in the middle of a square on sale, in pixels from the top left.
    static Rect RingOnScreen(const ExpandZoneInteractController& square) {
        const Vec3 middle = square.node().Position();
        const float half = BaseLayout::payMiddleSize / 2;
        ScreenExtent extent;
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            extent.See(middle + Vec3(corner.x, 0, corner.y) * half);
        }
        return extent.Seen();
    }
};

// The menu shows the island behind it with the base in view: a returning player reads there what each square beside
// his base costs, and sees its ring, rather than a side button, the missions bar or START lying over them.
TEST_P(MenuBaseSight, NoButtonOfTheMenuLiesOverASquareOnSaleOrItsPrice) {
    for (const Vec2& screen : screens) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        LaunchIntoMenuOf(GetParam(), screen);
        const UiSurvey survey = UiSurvey::Take();
        const std::vector<std::pair<std::string, Rect>> parts = MenuParts(survey);
        ASSERT_TRUE(UiSurvey::Locate("UltimatesButton")) << "the menu shows its side buttons";
        int onSale = 0;
        for (const auto& square : Gameplay().world->FindAllInChildren<ExpandZoneInteractController>()) {
            if (!square->node().IsActive()) continue;
            ++onSale;
            const auto price = std::ranges::find(survey.labels, &square->text->node(),
                                                 [](const auto& seen) { return seen.node.Get(); });
            ASSERT_NE(price, survey.labels.end()) << "a square shows no price";
            for (const auto& [what, rect] : parts) {
                EXPECT_TRUE(rect.Intersection(RingOnScreen(*square)).IsEmpty())
                    << "the ring of the square that costs " << price->text << " under " << what;
                EXPECT_TRUE(rect.Intersection(price->rect).IsEmpty()) << price->text << " under " << what;
            }
        }
        EXPECT_GT(onSale, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Chapter, MenuBaseSight, testing::Range(2, LevelManager::numChapters + 1),
                         testing::PrintToStringParamName());

}  // namespace
