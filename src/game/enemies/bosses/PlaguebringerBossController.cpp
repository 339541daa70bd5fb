/*
 * Runs a series of leaps, a breath of fire and a summoning. Each landing either replays the leap's
 * animation or ends the series, with `jumpCount` carrying the progress from one leap to the next.
 * The breath charges up behind a marking on the ground, then switches on a flame whose detector is
 * polled on every update. `effectedActors` limits how often the flame hurts the same victim.
 */
#include "game/enemies/bosses/PlaguebringerBossController.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/ActorDetector.h"
#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/core/TolmoExtensions.h"
#include "game/run/GameplayManager.h"
#include "game/run/waves/WaveController.h"

namespace {

constexpr BossSpecialAttackSettings leaps{.specialAttackIndex = 0, .maxDistance = 9};
constexpr BossSpecialAttackSettings breath{.specialAttackIndex = 1, .maxDistance = 10};
constexpr BossSpecialAttackSettings summon{.specialAttackIndex = 2, .maxDistance = 10, .maxOccurrances = 2};
// Shares the index of `breath`, but has a maximum distance of 4 instead of 10.
constexpr BossSpecialAttackSettings minionBreath{.specialAttackIndex = 1, .maxDistance = 4};

constexpr int leapsInSeries = 3;
constexpr float leapWarningSeconds = 1;
constexpr float leapHeight = 2;
constexpr float secondsBetweenLeaps = 0.25f;
constexpr float landingDustScale = 2;
/// Only a living boss raises it.
constexpr float settlingDustScale = 1;

constexpr float chargingPace = 0.5f;
constexpr float breathingPace = 0.75f;
constexpr float aimingSeconds = 0.5f;
constexpr float markingFadeSeconds = 0.5f;
constexpr float flameSeconds = 1.2f;
constexpr float burnShare = 0.1f;
constexpr float secondsBetweenBurns = 0.1f;

constexpr int minions = 3;

}  // namespace

void PlaguebringerBossController::Awaked() {
    Boss::Awaked();
    FlameEffect->SetActive(false);
    actorDetector = FlameEffect->Get<ActorDetector>();
    // Kept because the breath fades the marking to 0, and the next one needs the full alpha to
    // fade back to.
    defaultAreaColor = flameEffectDamageIndictor->color;
    StopCharging();
    specialAttackSettings = isMinion ? std::vector{minionBreath} : std::vector{leaps, breath, summon};
}

void PlaguebringerBossController::Updated() {
    if (actorDetector->IsLive()) BurnWhoeverIsInTheFlame();
    Boss::Updated();
}

void PlaguebringerBossController::Die(bool isFromExplosion, bool isFromDeletion, bool isCheat) {
    Boss::Die(isFromExplosion, isFromDeletion, isCheat);
    // Death can come in the middle of a breath, while the animator is slowed down and the marking
    // is still on the ground.
    StopCharging();
}

void PlaguebringerBossController::Attack01_OnStart() {
    isCustomAttackInProgress = isCustomAttackWithRotation = isSpecialAttackAnimActive = true;
    // This hook runs for each leap. The count is 0 only when a new series begins, so the later
    // leaps do not start it over.
    if (jumpCount == 0) jumpCount = leapsInSeries;
    // A tween moves the body during a leap, and the agent must not steer it at the same time.
    pathfinder->SetEnabled(false);
    // Fixed when the warning appears. The leap goes to this spot even if the player has left it by
    // then.
    jumpPosition = Gameplay().player->node().Position();
    WarnOf(jumpPosition, leapWarningSeconds, attackRange);
}

void PlaguebringerBossController::Attack01_OnExecute() {
    rigidbody->SetKinematic(true);
    tween::Jump(node(), jumpPosition, leapHeight, 1, attackDuration).Eased(Ease::InOutSine).OnComplete([this] {
        Land();
    });
}

void PlaguebringerBossController::Land() {
    RaiseDust(node().Position(), landingDustScale);
    // A leap goes on after death, so a dead boss can still land. It raises the first dust, but
    // does not leap again.
    if (isDead()) return;
    RaiseDust(node().Position(), settlingDustScale);
    // Three leaps count down to 2, 1 and 0. The first two landings replay the attack, which picks
    // a new target, and the third ends the series.
    if (--jumpCount > 0) {
        ForcePlayAnim(BossAnim::Idle);
        CallAfter(*this, [this] { ForcePlayAnim(BossAnim::Attack01); }, secondsBetweenLeaps, inRealTime);
    } else {
        EndSpecialAttack();
        // The agent was off while the tween moved the body, so it has to be brought to where the
        // body landed.
        pathfinder->Teleport(node().Position());
    }
}

void PlaguebringerBossController::Attack02_OnStart() {
    BeginSpecialAttack();
    FlameChargeEffect->SetActive(true);
    bossAnimator->speed = chargingPace;
    flameEffectDamageIndictor->node().SetActive(true);
    tween::Fade(flameEffectDamageIndictor, defaultAreaColor.a, markingFadeSeconds).From(0);
    // Nobody starts a new breath as spared because of the previous one.
    effectedActors.clear();
    isCustomAttackWithRotation = true;
    // The boss turns for the first half second only. After that the marked direction holds, and
    // the player can step out of it.
    CallAfter(*this, [this] { isCustomAttackWithRotation = false; }, aimingSeconds, inRealTime);
}

void PlaguebringerBossController::Attack02_OnExecute() {
    bossAnimator->speed = breathingPace;
    tween::Fade(flameEffectDamageIndictor, 0, markingFadeSeconds);
    FlameEffect->SetActive(true);
    CallAfter(*this, [this] { FlameEffect->SetActive(false); }, flameSeconds, inRealTime);
}

void PlaguebringerBossController::Attack02_OnEnd() {
    StopCharging();
    EndSpecialAttack();
}

void PlaguebringerBossController::StopCharging() {
    FlameChargeEffect->SetActive(false);
    flameEffectDamageIndictor->node().SetActive(false);
    bossAnimator->speed = 1;
}

void PlaguebringerBossController::BurnWhoeverIsInTheFlame() {
    for (const Ref<CharActor>& victim : actorDetector->actors) {
        if (!victim || victim->isDead() || !victim->IsBelongToPlayer()) continue;
        if (std::ranges::count(effectedActors, victim) == 0) Start(Burn(victim));
    }
}

// Takes the victim by value, because the routine outlives the loop that started it.
Routine PlaguebringerBossController::Burn(Ref<CharActor> victim) {
    // Listed before the wait, so the next update does not start a second burn on the same victim.
    // A tenth of the damage every 0.1 seconds or so adds up to roughly the full damage for each
    // second in the flame.
    effectedActors.push_back(victim);
    victim->GetHit(Damage() * burnShare, {.hitOwner = actor, .hittingObject = node()});
    co_await Seconds(secondsBetweenBurns);
    std::erase(effectedActors, victim);
}

void PlaguebringerBossController::Attack03_OnStart() {
    BeginSpecialAttack();
    MarkSummons(minions, "PlagueBringerSummonEffect");
}

void PlaguebringerBossController::Attack03_OnExecute() {
    for (const Vec3& spot : spawnPositions) Gameplay().waveController->SpawnInGameBoss("PlaguebringerMinion", spot);
}
