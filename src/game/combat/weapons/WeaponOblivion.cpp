/*
 * Drags enemies toward open voids frame by frame and lets a void swallow a limited number of them.
 * VoidCreated registers a void's detector, sets its swallow budget and opens it after a delay;
 * Updated then walks the open voids and the actors their detectors hold. The budgets are kept per
 * void, but the pull speed comes from voidLevel, which the latest registered void sets for all.
 */
#include "game/combat/weapons/WeaponOblivion.h"

#include "engine/nav/NavAgent.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/combat/ActorDetector.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharMovement.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/Enemy.h"

namespace {

struct VoidStrength {
    float pullSpeed;
    int swallowCount;
};
constexpr VoidStrength strengthByLevel[] = {{6, 0}, {6, 3}, {10, 6}};

constexpr float openingSeconds = 0.8f;
constexpr float swallowDistance = 0.3f;
constexpr float sinkDepth = -2;
constexpr float sinkSeconds = 0.5f;

// Levels count from 1 and are clamped to the table: 0 reads the first row, 2 the second, 5 the
// third.
const VoidStrength& StrengthAt(int level) {
    return strengthByLevel[std::clamp<int>(level, 1, std::size(strengthByLevel)) - 1];
}

// Rules out the player's side and the dead before the enemy is dereferenced.
bool CanBePulled(const CharActor& actor) {
    if (actor.IsBelongToPlayer() || actor.isDead()) return false;
    return actor.enemy->pathfinder && !actor.enemy->IsImmuneToSpecialAttacks();
}

}  // namespace

void WeaponOblivion::VoidCreated(Node& voidObject) {
    const WeaponAbility* ability = Ability(SpecialBulletEffect::Void);
    auto* detector = voidObject.Find<ActorDetector>();
    if (!ability || !detector) return;
    voidLevel = ability->abilityLevel;
    detector->genericCounter = StrengthAt(voidLevel).swallowCount;
    CallAfter(detector, [detector] { detector->genericFlag = true; }, openingSeconds);
    activeVoids.emplace_back(detector);
}

void WeaponOblivion::Updated() {
    RangedWeapon::Updated();
    RunVoids();
}

void WeaponOblivion::RunVoids() {
    std::erase(activeVoids, nullptr);
    for (const Ref<ActorDetector>& activeVoid : activeVoids) {
        if (!activeVoid->genericFlag) continue;
        for (const Ref<CharActor>& actor : activeVoid->actors) {
            if (actor && CanBePulled(*actor)) Pull(*activeVoid, *actor);
        }
    }
}

void WeaponOblivion::Pull(ActorDetector& activeVoid, CharActor& actor) const {
    // Evaluated at each call, so the distance check below reads the positions anew after the pull.
    const auto toVoid = [&] { return activeVoid.node().Position() - actor.centerPosition->Position(); };
    actor.enemy->MoveTo(Normalized(toVoid()), Time::Delta() * StrengthAt(voidLevel).pullSpeed);

    const bool canMove = actor.movement && actor.movement->canMove;
    if (activeVoid.genericCounter > 0 && canMove && Length(Flat(toVoid())) < swallowDistance) {
        --activeVoid.genericCounter;
        Swallow(actor);
    }
}

void WeaponOblivion::Swallow(CharActor& actor) const {
    actor.enemy->StopBotEntirely();
    // Tweens already on the node would compete with the sinking.
    tween::Kill(actor.node());
    const Vec3 bottom = WithY(actor.centerPosition->Position(), sinkDepth);
    tween::Move(actor.node(), bottom, sinkSeconds).OnComplete([&actor, killer = owner] {
        // Something else may have killed the actor during the half second of sinking.
        if (!actor.isDead()) actor.HandleDeath({.hitOwner = killer});
    });
}
