/*
 * Watches how far the player gets from call to call and, after two seconds within 0.3 of one spot,
 * replaces the wanted direction with a turned one for a second.
 */
#include "drive/bot/Sidestep.h"

#include "game/combat/Player.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float leastProgress = 0.3f;
constexpr double patienceSeconds = 2;
constexpr double escapeSeconds = 1;
/// Degrees, tried in turn.
constexpr float turns[] = {90, -90, 135, -135, 180};

}  // namespace

Vec2 Sidestep::Adjust(Vec2 wanted, double now) {
    const Vec2 place = ToGround(Gameplay().player->node().Position());
    const bool wasAway = now - std::exchange(lastCall, now) > escapeSeconds;
    if (wasAway || wanted == Vec2(0) || Distance(place, lastPlace) > leastProgress) {
        lastPlace = place;
        lastMove = now;
    } else if (now - lastMove > patienceSeconds) {
        escape = ToGround(HeadingDirection(HeadingOf(FromGround(wanted)) + turns[escapeCount++ % std::size(turns)]));
        // Restarting the wait leaves a second of the wanted direction after each escape before the
        // next turn is tried.
        lastMove = now;
        escapeEnd = now + escapeSeconds;
    }
    return now < escapeEnd ? escape : wanted;
}
