/*
 * Turns a player's chosen ultimate into area strikes, a spell of berserk speed, or a call into
 * UltimateFields. ApplyPlayerUlti gathers the caster, the ability data, the rank and the damage
 * into one UltimateCast, then picks a handler by type. Blow and Barrage describe what a strike
 * does. StrikeTogether, StrikeInTurn and StrikeWide decide where and when it lands, and
 * WorldController carries it out. Delayed work runs through CallAfter, so it outlives the call
 * that started it.
 */
#include "game/combat/CharActor.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/ultimates/UltimateCast.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/ContentManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/world/WorldController.h"

namespace {

/// Beyond the weapon's range.
constexpr float extraReach = 5;
constexpr float staggerSeconds = 0.2f;
constexpr float berserkerCooldown = 0.25f;

/// So that zones hardly overlap.
float SpacingFor(const Strike& strike) {
    return strike.radius + 1;
}

// The search reaches 5 units past the caster's attack range, so a range of 8 looks for enemies
// within 13.
std::vector<Vec3> Targets(const UltimateCast& cast, float spacing, int count) {
    const float reach = cast.caster->GetAttackRange() + extraReach;
    return WorldController::NonOverlappingEnemyPositionsAroundPlayer(reach, spacing, count);
}

// The scale, interval and count of hits stay at the defaults of Strike unless Barrage or
// StrikeWide sets them.
Strike Blow(const UltimateCast& cast, float radius, float delay, BulletEffect effect = BulletEffect::None) {
    return {.radius = radius, .totalDamage = cast.damage, .dmgDelay = delay, .bulletEffect = effect};
}

Strike Barrage(Strike strike, float interval) {
    strike.dmgInterval = interval;
    strike.dmgCount = UltimateAbility::barrageHits;
    return strike;
}

// Each point gets the whole strike; the damage is not divided among the points here.
void StrikeTogether(const UltimateCast& cast, std::string_view name, const Strike& strike) {
    for (const Vec3& point : Targets(cast, SpacingFor(strike), cast.Count())) {
        WorldController::EffectStrikeOn(name, point, strike);
    }
}

// Positions are picked once, at the cast, so later strikes land where enemies stood then. The name
// is an owned string because the delayed lambda copies it and runs after this call has returned.
void StrikeInTurn(const UltimateCast& cast, std::string name, int count, const Strike& strike) {
    float delay = 0;
    for (const Vec3& point : Targets(cast, SpacingFor(strike), count)) {
        CallAfter(cast.caster, [=] { WorldController::EffectStrikeOn(name, point, strike); }, delay);
        delay += staggerSeconds;
    }
}

/// One zone, which grows with the rank.
void StrikeWide(const UltimateCast& cast, std::string_view name, Vec3 point, Strike strike) {
    constexpr float firstScale = 1.2f, growthPerRank = 0.4f;
    // With a rankEffectValue of 1, rank 2 gives 1 * 0.4 * 2 + 1.2 = 2, while rank 0 would leave
    // the first scale of 1.2.
    strike.scale = cast.ability.rankEffectValue * growthPerRank * static_cast<float>(cast.rank) + firstScale;
    WorldController::EffectStrikeOn(name, point, strike);
}

void GoBerserk(CharAttacker& attacker, const UltimateCast& cast) {
    Node& body = attacker.node();
    const Ref<Node> aura = Instantiate(Gameplay().prefabs["AuraRed"], {&body, body.Position(), Euler(-90, 0, 0)});
    attacker.berserkerSpeed = berserkerCooldown;
    // The attacker is captured by reference, which holds because the delayed call belongs to that
    // same attacker. The aura is kept as a Ref, since its node has a life of its own.
    const auto calmDown = [&attacker, aura] {
        attacker.berserkerSpeed = 1;
        UltimateFields::Dismiss(aura);
    };
    CallAfter(attacker, calmDown, cast.ability.BerserkerSecondsAt(cast.rank));
}

}  // namespace

void CharAttacker::ApplyPlayerUlti(PlayerUltiType ultiType) {
    using enum PlayerUltiType;
    // Values outside the enum stop here too, before they can be used to look up content.
    if (ultiType == None || !IsEnumMember(ultiType)) return;
    const ContentManager& content = *RootManager::contentManager;
    const UltimateCast cast{actor, content.GetUltimateData(ultiType),
                            ContentManager::GetPlayerUltimateSkill(ultiType).currentRank,
                            content.GetUltimateTotalDamage(ultiType)};

    // Each blow has its radius and its delay, which assets/shows follows.
    switch (ultiType) {
        case DivineJudgment: return StrikeTogether(cast, "DivineJudgment", Blow(cast, 6, 0.1f));
        case RocketBarrage: return StrikeTogether(cast, "RocketBarrage", Barrage(Blow(cast, 4, 1.3f), 0.2f));
        case MagicMissiles: return StrikeTogether(cast, "MagicMissiles", Barrage(Blow(cast, 5, 1.5f), 0.15f));
        case LaserCannon: return StrikeTogether(cast, "LaserCannon", Barrage(Blow(cast, 5, 2), 0.15f));
        case StarRays: return StrikeTogether(cast, "StarRays", Barrage(Blow(cast, 4, 1), 0.1f));
        case StormCall:
            return StrikeTogether(cast, "SummonStorm", Barrage(Blow(cast, 6, 1.3f, BulletEffect::Electric), 0.2f));
        case MeteorStrike:
            // With three targets the strikes start at 0, 0.2 and 0.4 seconds, and each then waits
            // its own damage delay of 1.
            return StrikeInTurn(cast, "MeteorStrike", cast.Count(), Blow(cast, 3.5f, 1, BulletEffect::Fire));
        case IonStrike: return StrikeInTurn(cast, "IonStrike", cast.Count(2), Blow(cast, 3, 3, BulletEffect::Frost));
        // One point is enough for a single zone, so there is no spacing to keep.
        case CallOfElves: return StrikeWide(cast, "Volley", Targets(cast, 0, 1).front(), Blow(cast, 6, 0.2f));
        // This zone is centered on the attacker itself, not on an enemy.
        case SpiritBomb: return StrikeWide(cast, "SpiritBomb", node().Position(), Blow(cast, 5.5f, 4.5f));
        case PlasmaBarrier: return UltimateFields::PlasmaBarrier(cast);
        case StormBeacon: return UltimateFields::StormBeacon(cast);
        case HealingSeal: return UltimateFields::HealingSeal(cast);
        case TimeBarrier: return UltimateFields::TimeBarrier(cast);
        case UfoCall: return UltimateFields::UfoCall(cast);
        case PulseGrenade: return UltimateFields::PulseGrenade(cast);
        case HammerStrike: return UltimateFields::HammerStrike(cast);
        case Berserker: return GoBerserk(*this, cast);
        case None: return;
    }
}
