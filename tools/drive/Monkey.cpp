/*
 * Feeds the game random input until its own clock has passed the given time. A quarter of the
 * turns are drags; of the rest, one in five is tapped twice, so 15% of all turns.
 */
#include "drive/Monkey.h"

#include "engine/ui/UiSurvey.h"

namespace {

constexpr float dragShare = 0.25f;
constexpr float doubleTapShare = 0.2f;
constexpr float aimedShare = 0.5f;
constexpr int longestRestFrames = 20;

Vec2 PointIn(const Rect& area, Random& random) {
    // Drawn in a statement of its own, so that x comes before y and a seed repeats the same
    // points.
    const float x = random.Range(area.min.x, area.max.x);
    return {x, random.Range(area.min.y, area.max.y)};
}

Rect ChooseTarget(const Rect& screen, Random& random) {
    const std::vector<UiSurvey::SeenButton> buttons = UiSurvey::Take().buttons;
    return !buttons.empty() && random.Chance(aimedShare) ? random.Pick(buttons).rect : screen;
}

}  // namespace

void RunMonkey(HeadlessGame& game, Fingers& fingers, Random& random, double seconds) {
    game.Launch();
    const Rect screen{{0, 0}, game.settings.screenSize};
    const double end = game.clock.Seconds() + seconds;
    while (game.clock.Seconds() < end) {
        // Drags start here too, so they may begin on a button.
        const Vec2 point = PointIn(ChooseTarget(screen, random), random);
        if (random.Chance(dragShare)) {
            fingers.Drag(point, PointIn(screen, random));
        } else {
            fingers.Tap(point);
            if (random.Chance(doubleTapShare)) fingers.Tap(point);
        }
        game.RunFrames(random.Range(0, longestRestFrames));
    }
}
