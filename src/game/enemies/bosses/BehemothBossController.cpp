/*
 * Fills in the three special attacks that `Boss` starts through clip events: a smash ahead, a
 * summoning and a series of stomps. The smash and the stomps warn of an area first and strike it
 * when the clip's execute event comes. The stomps replay one clip, with `stompCount` carrying the
 * progress from one run to the next.
 */
#include "game/enemies/bosses/BehemothBossController.h"

namespace {

constexpr BossSpecialAttackSettings smash{.specialAttackIndex = 0, .maxDistance = 6};
// With six foes marked each time, five uses ask for at most 30.
constexpr BossSpecialAttackSettings summon{.specialAttackIndex = 1, .maxDistance = 10, .maxOccurrances = 5};
constexpr BossSpecialAttackSettings stomp{.specialAttackIndex = 2, .maxDistance = 9};
constexpr BossSpecialAttackSettings minionSmash{.specialAttackIndex = 0, .maxDistance = 2};

constexpr float hitRadius = 5;
constexpr float warningSeconds = 1;
constexpr float smashEffectScale = 3;
constexpr int summons = 6;
constexpr int stomps = 3;
constexpr float stompGrowth = 0.75f;
constexpr float stompEffectScale = 2;
constexpr float secondsBetweenStomps = 0.1f;

}  // namespace

void BehemothBossController::Awaked() {
    specialAttackSettings = isMinion ? std::vector{minionSmash} : std::vector{smash, summon, stomp};
    // A minion at the default goes from 0.9 to 0.225, which makes its smash radius 5 * 0.225 =
    // 1.125.
    if (isMinion) multiplier *= minionMultiplier;
    spawnEffect->SetActive(true);
    Boss::Awaked();
}

void BehemothBossController::HitGround(float radius, float effectScale) {
    RaiseDust(smashPosition, effectScale);
    DamageNearby(smashPosition, radius, Damage() * multiplier);
}

void BehemothBossController::Attack01_OnStart() {
    BeginSpecialAttack();
    // The centre lies one radius ahead, so the circle's near edge is at the boss's own position.
    // It is kept for the execute event, so the blow lands where the warning was.
    smashPosition = node().Position() + node().Forward() * hitRadius * multiplier;
    WarnOf(smashPosition, warningSeconds, hitRadius * multiplier);
}

void BehemothBossController::Attack01_OnExecute() {
    HitGround(hitRadius * multiplier, smashEffectScale * multiplier);
}

void BehemothBossController::Attack02_OnStart() {
    BeginSpecialAttack();
    MarkSummons(summons, "BehemothSummonEffect");
}

float BehemothBossController::StompSize() const {
    // The count runs 2, 1, 0, so the factor before `multiplier` is 0.75, 1.5, 2.25. At 0.9 the
    // radii are 3.375, 6.75 and 10.125; the damage does not grow with them.
    return multiplier * static_cast<float>(stomps - stompCount) * stompGrowth;
}

void BehemothBossController::Attack03_OnStart() {
    BeginSpecialAttack();
    isCustomAttackWithRotation = true;
    // Only the first stomp sets the count. The clip's later runs come through here too and must
    // keep what is left.
    if (stompCount == notStomping) stompCount = stomps - 1;
    WarnOf(node().Position(), warningSeconds, hitRadius * StompSize(), &node());
}

void BehemothBossController::Attack03_OnExecute() {
    smashPosition = node().Position();
    HitGround(hitRadius * StompSize(), stompEffectScale * StompSize());
}

void BehemothBossController::Attack03_OnEnd() {
    if (--stompCount == notStomping) {
        EndSpecialAttack();
    } else {
        Start(StompAgain());
    }
}

Routine BehemothBossController::StompAgain() {
    // Both clips are forced because `PlayAnim` would refuse them: `Idle` during a special attack,
    // and `Attack03` while it is still the current clip.
    ForcePlayAnim(BossAnim::Idle);
    co_await Seconds(secondsBetweenStomps);
    ForcePlayAnim(BossAnim::Attack03);
}
