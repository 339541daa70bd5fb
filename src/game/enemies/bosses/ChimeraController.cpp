/*
 * Drives three special attacks: an arc of shots, three spits at marked spots, and two blows on one
 * marked spot. The start hooks of the last two put warnings into `dangerZones`, and their execute
 * hooks use them. Each spit takes its warning along and destroys it on landing, while the pounds
 * leave theirs in the list until it is cleared.
 */
#include "game/enemies/bosses/ChimeraController.h"

#include "engine/tween/Tween.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr BossSpecialAttackSettings arc{.specialAttackIndex = 0, .maxDistance = 16, .maxOccurrances = 4};
constexpr BossSpecialAttackSettings spits{.specialAttackIndex = 1, .maxDistance = 13};
constexpr BossSpecialAttackSettings pound{.specialAttackIndex = 2, .maxDistance = 7};
// Shares the index of `pound`, so a minion makes the same attack, but from up to 10 away instead
// of 7.
constexpr BossSpecialAttackSettings minionPound{.specialAttackIndex = 2, .maxDistance = 10};

constexpr std::string_view fireball = "DemonLordProjectile";
constexpr float hitRadius = 3;
constexpr float hitEffectScale = 1.5f;
constexpr std::array spitAngles{-15.0f, 0.0f, 15.0f};
constexpr float spitDistance = 10;
constexpr float spitLift = 1.5f;
constexpr float spitHeight = 5;
constexpr float spitSeconds = 1;
constexpr float poundDistance = 2;
constexpr float secondsBetweenPounds = 1;

}  // namespace

void ChimeraController::Awaked() {
    specialAttackSettings = isMinion ? std::vector{minionPound} : std::vector{arc, spits, pound};
    ZoningBoss::Awaked();
}

void ChimeraController::Die(bool isFromExplosion, bool isFromDeletion, bool isCheat) {
    // Past `Boss::Die`, which stops the routines: this boss's go on, so an arc in flight finishes its launches.
    Enemy::Die(isFromExplosion, isFromDeletion, isCheat);  // NOLINT(bugprone-parent-virtual-call)
    // Reaches only the warnings still in the list. Those of spits in the air have left it, and go
    // when their spit lands.
    ClearDangerZones();
}

void ChimeraController::Attack01_OnExecute() {
    Start(LaunchArc(
        {.projectile = fireball, .count = 10, .startLift = 1.5f, .range = 20, .flightSeconds = attackDuration * 2}));
}

void ChimeraController::Attack02_OnStart() {
    CanBeMoved(false);
    isSpecialAttackAnimActive = true;
    for (const float angle : spitAngles) {
        // At a distance of 10, the spots at 15 degrees lie about 9.7 ahead and 2.6 to either side.
        AddDangerZone(node().Position() + AngleAxis(angle, axis::up) * node().Forward() * spitDistance);
    }
}

void ChimeraController::Attack02_OnExecute() {
    // Emptying the list hands each warning over to its spit, so a later `ClearDangerZones` cannot
    // remove it too early.
    for (const Ref<Node>& zone : std::exchange(dangerZones, {})) {
        if (zone) SpitAt(*zone);
    }
}

void ChimeraController::SpitAt(Node& zone) {
    const Vec3 mouth = goatHead->Position() + axis::up * spitLift;
    Node& spit = Instantiate(Gameplay().vfxs[fireball], {Gameplay().world.Get(), mouth, node().Rotation()});
    // Holds the boss by `Ref`, since it may be gone on landing. The blow is then left out, but the
    // spit and its warning are still removed.
    const auto land = [self = Ref(*this), &spit, warning = Ref(zone)] {
        if (self && !self->isDead()) self->HitGround(spit.Position(), hitRadius, hitEffectScale);
        Destroy(spit);
        Destroy(warning);
    };
    tween::Jump(spit, zone.Position(), spitHeight, 1, spitSeconds).Eased(Ease::Linear).OnComplete(land);
}

void ChimeraController::Attack03_OnStart() {
    BeginAimedAttack();
    AddDangerZone(node().Position() + node().Forward() * poundDistance);
}

Routine ChimeraController::PoundTwice() {
    const Ref<Node> zone = dangerZones.empty() ? Ref<Node>() : dangerZones.front();
    if (zone) HitGround(zone->Position(), hitRadius, hitEffectScale);
    co_await Seconds(secondsBetweenPounds);
    // Death does not stop this routine, so both the boss and the warning are checked again after
    // the wait.
    if (zone && !isDead()) HitGround(zone->Position(), hitRadius, hitEffectScale);
    ClearDangerZones();
}

void ChimeraController::Attack03_OnEnd() {
    EndAimedAttack();
    ClearDangerZones();
}
