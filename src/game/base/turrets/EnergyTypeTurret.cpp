/*
 * Casts a ray from each gun and strikes the first living enemy on it, with one cooldown for all
 * guns. Updated first refreshes the chain's extra targets, then shoots and draws the beams, then
 * advances the cooldown. A strike only queues its hits; LandStrike deals them a moment later, one
 * strike per delayed call. The extra targets serve both the damage and the drawn path, so their
 * order decides who is hit harder and how the lightning runs.
 */
#include "game/base/turrets/EnergyTypeTurret.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/base/turrets/TurretGun.h"
#include "game/combat/CharActor.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/Enemy.h"
#include "game/run/scenery/Tarvel_Laser.h"

namespace {

constexpr float rayLength = 50;
constexpr float showcaseBeamLength = 20;
constexpr float strikeDelay = 0.2f;

constexpr int mostChainCandidates = 10;
constexpr int shortestChain = 3;
constexpr int longestChain = 6;
constexpr float lossPerLink = 0.3f;
constexpr float leastDamageShare = 0.3f;
constexpr float lightningJitter = 0.1f;

bool Contains(const std::vector<Ref<Enemy>>& enemies, const Ref<Enemy>& enemy) {
    return std::ranges::find(enemies, enemy) != enemies.end();
}

}  // namespace

void EnergyTypeTurret::Updated() {
    if (Kind().canHitMultiple && !isSimulationModeActive) FindExtraTargets();
    TryShoot();
    if (!attackCounter) return;
    // The counter starts at 0, so a new turret waits one full cooldown before its first strike. A
    // mean delay of 1 second makes that 1.7 seconds at level 1.
    if (*attackCounter < attackCd() * levelSpeedMultiplier()) {
        *attackCounter += Time::Delta();
    } else {
        attackCounter.reset();
    }
}

void EnergyTypeTurret::HoldFire() {
    for (const Ref<TurretGun>& gun : Guns()) gun->laser->SetEnabled(false);
}

void EnergyTypeTurret::FindExtraTargets() {
    // Done in every frame, before the search may return early, because the strike and the drawing
    // dereference each entry.
    std::erase_if(extraTargets, [](const Ref<Enemy>& enemy) { return !enemy || enemy->actor->isDead(); });
    // FindTarget draws on the same wait, so the chain is refilled only in frames in which it has
    // not just searched.
    if (!BeginSearch()) return;
    // Gives 3, 4 and 6 for levels 1 to 3; the lower bound lifts level 1 from 2.
    const int capacity = std::clamp(2 * turretLevel, shortestChain, longestChain);
    for (const Ref<Enemy>& enemy : EnemiesNearby(mostChainCandidates)) {
        if (std::ssize(extraTargets) < capacity && !Contains(extraTargets, enemy)) extraTargets.push_back(enemy);
    }
    if (!target && !extraTargets.empty()) target = extraTargets.front();
}

void EnergyTypeTurret::TryShoot() {
    std::optional<Vec3> end;
    if (target) {
        // The end point is shared: the last gun's result decides whether the beams show and where
        // they end.
        for (const Ref<TurretGun>& gun : Guns()) end = TryHitFrom(gun->Muzzle());
    }
    for (const Ref<TurretGun>& gun : Guns()) {
        if (isSimulatingFireRightNow) end = gun->Muzzle().TransformPoint({0, 0, showcaseBeamLength});
        gun->laser->SetEnabled(end.has_value());
        if (end) EnableRenderPositionsFor(*gun, *end);
    }
}

std::optional<Vec3> EnergyTypeTurret::TryHitFrom(const Node& muzzle) {
    for (const RayHit& hit : Physics::RaycastAll({muzzle.Position(), muzzle.Forward()}, rayLength, Layer::Enemy)) {
        auto* struck = hit.collider->node().Find<Enemy>();
        // Dead enemies and colliders without an enemy do not stop the ray.
        if (!struck || struck->actor->isDead()) continue;
        bool reachesTarget = struck == target.Get();
        if (!attackCounter) {
            Strike(*struck);
            // In the frame of a strike the beam also counts as on target if the chain passes
            // through it.
            reachesTarget |= Contains(extraTargets, target);
        }
        return reachesTarget ? std::optional(hit.point) : std::nullopt;
    }
    return std::nullopt;
}

void EnergyTypeTurret::Strike(Enemy& struck) {
    // Set before anything else, so that the next gun in the same frame finds the cooldown running.
    attackCounter = 0;
    // Otherwise the struck enemy would be hit a second time as a link of its own chain.
    std::erase(extraTargets, Ref(struck));
    const std::size_t hitsBefore = hitsOnTheirWay.size();
    int place = 0;
    HitSoon(struck, place);
    for (const Ref<Enemy>& enemy : extraTargets) HitSoon(*enemy, ++place);
    // HitSoon may have turned down every victim. Marking the back would then touch an older
    // strike's hit or an empty list.
    if (hitsOnTheirWay.size() == hitsBefore) return;
    hitsOnTheirWay.back().endsStrike = true;
    // Every strike waits as long, so the calls come due in the order of the strikes.
    CallAfter(*this, [this] { LandStrike(); }, strikeDelay);
}

void EnergyTypeTurret::HitSoon(Enemy& victim, int placeInChain) {
    if (victim.isOnPlayerSide()) return;
    // The links get 1, 0.7, 0.4 and from then on 0.3 of the damage, which is fixed now and not
    // when it lands.
    const float damage = GetDamage() * std::max(1 - lossPerLink * static_cast<float>(placeInChain), leastDamageShare);
    hitsOnTheirWay.push_back({.victim = victim.actor, .damage = damage});
}

void EnergyTypeTurret::LandStrike() {
    std::size_t landed = 0;
    // With strikes of three and two hits waiting, the first call lands three and leaves two. A
    // victim that is gone still counts, so the list stays in step with the calls.
    for (bool isLast = false; !isLast && landed < hitsOnTheirWay.size(); ++landed) {
        // A copy: a hit may kill, and whatever that sets off must not pull the list from under it.
        const DelayedHit hit = hitsOnTheirWay[landed];
        isLast = hit.endsStrike;
        if (!hit.victim) continue;
        hit.victim->GetHit(hit.damage, {.hittingObject = node(), .knockBackMultiplier = attackCd(), .turret = this});
        hit.victim->HitByBulletEffect(nullptr, Kind().bulletEffect);
    }
    hitsOnTheirWay.erase(hitsOnTheirWay.begin(), hitsOnTheirWay.begin() + static_cast<std::ptrdiff_t>(landed));
}

void EnergyTypeTurret::EnableRenderPositionsFor(const TurretGun& gun, Vec3 farestPos) {
    const Vec3 start = gun.Muzzle().Position();
    float length = Distance(start, farestPos);
    if (!Kind().canHitMultiple) {
        gun.laser->UpdateLaserWithPoints(std::array{start, farestPos}, length, 1);
        return;
    }

    // The path already leads to the target's end point, and the lightning must not return to it.
    std::erase(extraTargets, target);
    path = {start};
    AddLightning(start, farestPos);
    // The index of the struck point: a first leg of 3.4 m adds three kinks and its end, which
    // gives 4.
    const std::size_t hitIndex = path.size() - 1;
    for (const Ref<Enemy>& enemy : extraTargets) {
        const Vec3 center = enemy->actor->centerPosition->Position();
        length += Distance(path.back(), center);
        AddLightning(path.back(), center);
    }
    gun.laser->UpdateLaserWithPoints(path, length, hitIndex);
}

// Takes copies on purpose of safety: callers pass the path's last point, and a reference to it
// would dangle when the path grows. A leg shorter than a meter gets no kink.
void EnergyTypeTurret::AddLightning(Vec3 from, Vec3 to) {
    const Quat along = LookRotation(to - from);
    const int meters = static_cast<int>(Distance(from, to));
    for (int meter = 1; meter <= meters; ++meter) {
        const Vec3 kink{CosmeticRng().Range(-lightningJitter, lightningJitter),
                        CosmeticRng().Range(-lightningJitter, lightningJitter), static_cast<float>(meter)};
        path.push_back(from + along * kink);
    }
    path.push_back(to);
}
