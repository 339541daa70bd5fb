/*
 * Carries out the ultimates that place an object in the world. An ability spawns its field through
 * PlaceField and hooks an action onto the field's ActorDetector, on enter, on exit or on a
 * repeating beat, and a later call takes the hook off or dismisses the field. The hammers hook
 * nothing and read their detector once, at the blow. Hooks and delayed calls run after the ability
 * has returned, so they hold copies of the cast or of the values they need.
 */
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/combat/ActorDetector.h"
#include "game/combat/CharActor.h"
#include "game/combat/HPBarController.h"
#include "game/combat/ultimates/UltimateCast.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/world/WorldController.h"

namespace {

/// In seconds.
struct Beat {
    float interval, until;
};

Vec3 PositionOf(const UltimateCast& cast) {
    return cast.caster->node().Position();
}

// Without a `life` the caller has to end the field, as PlasmaBarrier does through Dismiss. The
// spawned object must carry an ActorDetector.
ActorDetector& PlaceField(std::string_view name, Vec3 position, std::optional<float> life) {
    Node& field = Gameplay().Spawn(name, position);
    if (life) Destroy(field, *life);
    return field.Get<ActorDetector>();
}

// The filter runs at the moment of the call, not when the action is hooked up, so an enemy that
// has died or changed sides since then is passed over. Actors with no `enemy` are skipped.
ActorDetector::Callback ForEnemies(std::function<void(Enemy&)> action) {
    return [action = std::move(action)](CharActor& actor) {
        if (actor.enemy && !actor.isDead() && !actor.IsBelongToPlayer()) action(*actor.enemy);
    };
}

void Repeat(ActorDetector& field, Beat beat, ActorDetector::Callback action) {
    field.SetDoOnRepeat(std::move(action), beat.interval);
    // The action is cleared while the field still stands: with `until` at 6 and a life of 7, the
    // last second has no effect.
    CallAfter(field, [&field] { field.SetDoOnRepeat(nullptr, 0); }, beat.until);
}

void Push(Enemy& enemy, Vec3 from, float distance) {
    enemy.Jump(Flat(Normalized(enemy.node().Position() - from)), distance);
}

/// It waits for the run to go on: an enemy left hanging while the player was down could never be reached.
Routine DieAloft(Ref<CharActor> victim, Ref<CharActor> killer) {
    const auto isPlaying = [] { return Gameplay().IsInGame() && !GameplayManager::isGamePaused(); };
    if (!isPlaying()) co_await Until(isPlaying);
    // Asked again after the wait, because the victim may have died in the meantime.
    if (!victim->isDead()) victim->HandleDeath({.hitOwner = killer});
}

void Abduct(Enemy& enemy, Vec3 craft, Ref<CharActor> killer) {
    constexpr float longestDelay = 0.3f, liftSeconds = 0.5f;
    Node& body = enemy.node();
    // The bot and the running tweens are stopped first, or they would go on moving the body
    // against the lift.
    enemy.StopBotEntirely();
    tween::Kill(body);
    // One delay serves both tweens, so turning and rising begin together. Death comes at most 0.3
    // + 0.5 = 0.8 seconds after the pick-up, unless the run is halted.
    const float delay = Rng().Range(0.0f, longestDelay);
    const auto anyAngle = [] { return CosmeticRng().Range(0.0f, 360.0f); };
    tween::Rotate(body, {anyAngle(), anyAngle(), anyAngle()}, liftSeconds).Delay(delay);
    tween::Move(body, craft, liftSeconds).Delay(delay).OnComplete([victim = enemy.actor, killer] {
        victim->Start(DieAloft(victim, killer));
    });
}

// The blow falls 1.3 seconds after the hammer appears and hits whoever is in its detector then: an
// enemy that has left is spared, one that has just walked in is not.
void SwingHammer(const UltimateCast& cast, Vec3 point) {
    constexpr float life = 4, blowTime = 1.3f;
    ActorDetector& hammer = PlaceField("HammerStrike", point, life);
    hammer.node().LookAt(PositionOf(cast));
    const auto hit = ForEnemies([cast](Enemy& enemy) { enemy.actor->GetHit(cast.damage, {.hitOwner = cast.caster}); });
    const auto land = [&hammer, hit] {
        for (const Ref<CharActor>& actor : hammer.actors) {
            // A reference in the list may have become empty, and `hit` needs a real actor.
            if (actor) hit(*actor);
        }
    };
    CallAfter(hammer, land, blowTime);
}

}  // namespace

void UltimateFields::Dismiss(Ref<Node> node) {
    tween::Scale(node, 0.1f, 0.3f).OnComplete([node] { Destroy(node); });
}

void UltimateFields::PlasmaBarrier(const UltimateCast& cast) {
    static constexpr float radius = 4.5f, clearance = 0.5f, life = 6;
    const Vec3 center = PositionOf(cast);
    ActorDetector& field = PlaceField("PlasmaBarrier", center, std::nullopt);
    field.SetDoOnEnter(ForEnemies([center](Enemy& enemy) {
        // Drives the enemy half a unit past the rim: at 3 from the center it is pushed 4.5 - 3 +
        // 0.5 = 2. One that touches the field from beyond 4.5 is still pushed by the clearance of
        // 0.5.
        Push(enemy, center, std::max(clearance, radius - Distance(enemy.node().Position(), center) + clearance));
    }));
    // The field was placed without a life, so this call alone ends it. It is gone about 6.3
    // seconds after the cast, once the shrinking is done.
    CallAfter(field, [&field] { Dismiss(field.node()); }, life);
}

void UltimateFields::StormBeacon(const UltimateCast& cast) {
    constexpr float life = 7, portions = 17;
    const auto zap = ForEnemies([cast](Enemy& enemy) {
        enemy.actor->Zapped(true, cast.caster);
        // A beat deals a seventeenth of the cast's damage: 170 makes 10.
        enemy.actor->GetHit(cast.damage / portions, {.hitOwner = cast.caster});
    });
    Repeat(PlaceField("StormBeacon", PositionOf(cast), life), {.interval = 0.4f, .until = 6}, zap);
}

void UltimateFields::HealingSeal(const UltimateCast& cast) {
    constexpr float life = 7;
    // The rank's effect is read once, at the cast, so the beats heal by the same share even if the
    // ability's values change later.
    const auto heal = [share = cast.ability.RankEffectAt(cast.rank)](CharActor& actor) {
        if (actor.IsBelongToPlayer() && !actor.isDead() && actor.hpBarController) actor.hpBarController->HealBy(share);
    };
    Repeat(PlaceField("HealingSeal", PositionOf(cast), life), {.interval = 0.2f, .until = 6}, heal);
}

void UltimateFields::TimeBarrier(const UltimateCast& cast) {
    static constexpr float life = 15, slowSeconds = 11, usualSpeed = 0.2f, immuneSpeed = 0.7f;
    ActorDetector& field = PlaceField("SourceEnergyShield", PositionOf(cast), life);
    // Ordinary enemies drop to a fifth of their speed, immune ones to 0.7. The multiplier is
    // overwritten, not scaled, so entering twice does not slow an enemy further.
    field.SetDoOnEnter(ForEnemies(
        [](Enemy& enemy) { enemy.speedMultiplier = enemy.IsImmuneToSpecialAttacks() ? immuneSpeed : usualSpeed; }));
    field.SetDoOnExit(ForEnemies([](Enemy& enemy) { enemy.speedMultiplier = 1; }));
    const auto release = [&field] {
        field.SetDoOnEnter(nullptr);
        field.SetDoOnExit(nullptr);
    };
    CallAfter(field, release, slowSeconds);
}

void UltimateFields::UfoCall(const UltimateCast& cast) {
    static constexpr float life = 5, arrival = 0.6f, beamSeconds = 3, groundClearance = 0.05f, craftHeight = 6;
    constexpr int seatsPerCount = 8;
    ActorDetector& field = PlaceField("EssenceHarvest", PositionOf(cast) + axis::up * groundClearance, life);
    const auto take = ForEnemies([&field, cast](Enemy& enemy) {
        if (enemy.IsImmuneToSpecialAttacks() || field.genericCounter > cast.Count(seatsPerCount)) return;
        ++field.genericCounter;
        // The point is fixed at the pick-up, six above the field, so the body does not depend on
        // the field while it rises.
        Abduct(enemy, field.node().Position() + axis::up * craftHeight, cast.caster);
    });
    CallAfter(field, [&field, take] { field.SetDoOnEnter(take); }, arrival);
    // The beam takes enemies from 0.6 to 3.6 seconds. The last one taken has risen by 4.4, before
    // the field is destroyed at 5.
    CallAfter(field, [&field] { field.SetDoOnEnter(nullptr); }, arrival + beamSeconds);
}

void UltimateFields::PulseGrenade(const UltimateCast& cast) {
    constexpr float life = 7, widening = 1.4f, pushDistance = 2, portions = 6;
    const Vec3 center = PositionOf(cast);
    ActorDetector& field = PlaceField("PulseGrenade", center, life);
    auto& trigger = field.node().Get<Collider>();
    // This is a copy, so the wider size takes hold only through SetShape: a size of 5 becomes 7.
    ColliderShape sphere = trigger.Shape();
    sphere.size *= widening;
    trigger.SetShape(sphere);

    const auto pulse = ForEnemies([cast, center](Enemy& enemy) {
        Push(enemy, center, pushDistance);
        enemy.actor->GetHit(cast.damage / portions, {.hitOwner = cast.caster});
    });
    // Five seconds hold six whole intervals of 0.75, which matches the six portions the damage is
    // split into.
    Repeat(field, {.interval = 0.75f, .until = 5}, pulse);
}

void UltimateFields::HammerStrike(const UltimateCast& cast) {
    constexpr float outerRadius = 8, innerRadius = 4;
    const auto swingRing = [&cast](int count, float radius) {
        for (const Vec3& point : WorldController::GetCircularPositionsAroundPlayer(count, radius))
            SwingHammer(cast, point);
    };
    // From rank 3 on, a count of 9 gives 6 outer and 3 inner hammers, while a count of 7 still
    // gives 2 inner ones. Below rank 3 the inner ring is empty.
    const UltimateCast::HammerRings hammers = cast.Hammers();
    swingRing(hammers.outer, outerRadius);
    swingRing(hammers.inner, innerRadius);
}
