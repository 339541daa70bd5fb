/*
 * Lets a bot play a run in one-second slices and looks after each slice for somebody off the
 * island, an enemy that makes no headway, or a wave or break that goes nowhere. The first such
 * finding ends the run with a text that names the wave. The checks for stalls and stuck enemies
 * compare the present with what earlier calls left in the object, so they only work when called
 * again and again over the same run.
 */
#include "game/islands/RunWatch.h"

#include "engine/nav/NavAgent.h"
#include "engine/render/island/Island.h"
#include "game/combat/CharMovement.h"
#include "game/combat/PlayerParts.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"

namespace {

using Fault = std::optional<std::string>;

constexpr double stallSeconds = 90;
constexpr double longestWaveSeconds = 600;
/// Long enough to wait in a crowd for a wall to fall.
constexpr double stuckSeconds = 20;
constexpr float stuckDistance = 0.5f;
/// One who presses against the player is not stuck.
constexpr float meleeDistance = 4;
/// A shove may carry somebody this far into the fence for a moment.
constexpr float shoreTolerance = 1;
constexpr float deepestFooting = -0.5f;

// Drops empty references, so callers may dereference each entry. The player itself must exist,
// which PlayToWin makes sure of before it calls a check.
std::vector<Ref<CharActor>> Everybody() {
    std::vector<Ref<CharActor>> actors = Gameplay().enemies;
    actors.insert(actors.end(), Gameplay().playerPets.begin(), Gameplay().playerPets.end());
    actors.push_back(Gameplay().player->actor);
    std::erase_if(actors, [](const Ref<CharActor>& actor) { return !actor; });
    return actors;
}

Vec2 PlaceOf(const CharActor& actor) {
    return ToGround(actor.node().Position());
}

std::string Describe(const CharActor& actor) {
    return fmt::format("{} at [{:.1f}, {:.1f}]", actor.node().name, PlaceOf(actor).x, PlaceOf(actor).y);
}

/// A void that swallows an enemy sinks it into the ground, and a UFO lifts one away: both stop it for good first.
bool IsCarriedOff(const CharActor& actor) {
    // Pets and the player are never excused this way, nor is an enemy without a movement part.
    return actor.enemy && actor.movement && !actor.movement->canMove;
}

// Only for enemies: it reads the pathfinder through actor.enemy without asking whether there is
// one.
bool IsOnTheWay(const CharActor& actor) {
    const Ref<NavAgent>& agent = actor.enemy->pathfinder;
    return agent && !agent->isStopped && Distance(PlaceOf(actor), PlaceOf(*Gameplay().player->actor)) > meleeDistance;
}

}  // namespace

Fault RunWatch::PlayToWin() {
    lastHurt = phaseStart = game.clock.Seconds();
    while (!bot.Play(1, Bot::Goal::Win)) {
        if (!Gameplay().player) continue;
        // The list is built in full before the loop reads it, so all three checks run each second
        // and keep their records current. A castaway is reported ahead of the others.
        for (const Fault& fault : {FindCastaway(), FindStuckEnemy(), FindStall()}) {
            if (fault) return fmt::format("in wave {}, {}", RootManager::levelManager->currentLevel, *fault);
        }
        // A boss takes a share of the hit points however many there are, so no gear is strong enough.
        if (Gameplay().IsInGame()) Gameplay().player->actor->hpBarController->HealBy(1);
    }
    return {};
}

Fault RunWatch::FindStall() {
    const double now = game.clock.Seconds();
    double hitPoints = 0;
    for (const Ref<CharActor>& actor : Everybody()) {
        if (actor->hpBarController) hitPoints += actor->hpBarController->currentHp;
    }
    // The exchange stores the new total and compares the old one, so a change in either direction
    // counts, healing as well as harm.
    if (std::exchange(hitPointsSeen, hitPoints) != hitPoints) lastHurt = now;
    const bool isWaveActive = Gameplay().isWaveActive;
    if (std::exchange(wasWaveActive, isWaveActive) != isWaveActive) lastHurt = phaseStart = now;
    // Either limit is enough. In a wave begun at second 100 and last hurt at 650, second 700 is a
    // fault, since 600 seconds have passed, though the last change is only 50 old.
    if (now - lastHurt < stallSeconds && now - phaseStart < longestWaveSeconds) return {};

    std::string fault = isWaveActive ? "the fight stalls:" : "the game does not go on:";
    for (const Ref<CharActor>& actor : Everybody()) fault += ' ' + Describe(*actor);
    return fault;
}

Fault RunWatch::FindCastaway() const {
    const IslandDefinition& island =
        *Islands().Find(fmt::format("Chapter{}", RootManager::levelManager->currentChapter));
    for (const Ref<CharActor>& actor : Everybody()) {
        // Somebody with an Inland value of -0.8 at height -0.2 is still ashore; at -1 or at height
        // -0.5 no longer.
        const bool isAshore =
            island.Inland(PlaceOf(*actor)) > -shoreTolerance && actor->node().Position().y > deepestFooting;
        if (!isAshore && !IsCarriedOff(*actor) && Gameplay().isWaveActive)
            return Describe(*actor) + " has left the island";
    }
    return {};
}

Fault RunWatch::FindStuckEnemy() {
    const double now = game.clock.Seconds();
    // Distance is taken from where the stay began, not from the last look, so slow walkers pass:
    // at 0.1 a second one gets beyond 0.5 within some six seconds, and the loop below starts a new
    // stay for it.
    std::erase_if(stays, [](const Stay& stay) {
        return !stay.actor || !IsOnTheWay(*stay.actor) || Distance(PlaceOf(*stay.actor), stay.place) > stuckDistance;
    });
    for (const Ref<CharActor>& actor : Gameplay().enemies) {
        if (!actor || !IsOnTheWay(*actor)) continue;
        const auto stay = std::ranges::find(stays, actor.Get(), [](const Stay& known) { return known.actor.Get(); });
        if (stay == stays.end()) {
            stays.push_back({actor, PlaceOf(*actor), now});
        } else if (now - stay->since > stuckSeconds) {
            return Describe(*actor) + " is stuck";
        }
    }
    return {};
}
