/*
 * Runs what bosses have in common: clips, the basic blow and the choice of special attacks. Each
 * frame it may pick a special attack and play its clip; the clip's events then come back through
 * `OnClipEvent` and call the subclass. Shared flags keep the attacks apart, and nothing is chosen
 * until the spawn clip reports its end. A subclass that pins the boss with `BeginSpecialAttack`
 * has to call `EndSpecialAttack`, or it stays pinned and stops attacking.
 */
#include "game/enemies/bosses/Boss.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/CharActor.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AudioManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/waves/WaveController.h"

using TolmoExtensions::IsCloseTo;

namespace {

constexpr float walkingSpeed = 4.8f;
constexpr float shortestSpecialCd = 5;
constexpr float longestSpecialCd = 7;
constexpr float reach = 3.5f;
constexpr float minionReach = 2;
/// How far inside its reach a boss comes to rest, so that it strikes from where it stands.
constexpr float standingInReach = 0.15f;
constexpr float crossFadeShare = 0.1f;
constexpr float blowDelay = 0.5f;
constexpr float blowSeconds = 1;
constexpr float blowRadius = 1.5f;
constexpr float effectSeconds = 2;
constexpr float summonDistance = 4;
constexpr float landingDustScale = 2;
/// How much nearer a summoned foe comes at a time when something stands in its way.
constexpr float summonStep = 0.25f;
constexpr float secondsBetweenSummons = 0.1f;
// The order matters: `specialAttackIndex` is a position in this array.
constexpr std::array specialAttackAnims{BossAnim::Attack01, BossAnim::Attack02, BossAnim::Attack03};

}  // namespace

float Boss::BossSpeed() const {
    return walkingSpeed;
}

float Boss::SpecialAttackCd() const {
    return Rng().Range(shortestSpecialCd, longestSpecialCd);
}

float Boss::AttackRange() const {
    return isMinion ? minionReach : reach;
}

float Boss::StandOff() const {
    // Taken from the virtual `AttackRange`, so an override moves both. The defaults give 3.35, and
    // 1.85 for a minion.
    return AttackRange() - standingInReach;
}

std::optional<float> Boss::HpBarOffset() const {
    return isInGameBoss && !isMinion && !isBoss ? hpBarOffset : Enemy::HpBarOffset();
}

void Boss::Resize(float size) {
    // Multiplies the present size, so calls add up: 0.5 twice leaves a quarter.
    node().SetLocalScale(node().LocalScale() * size);
    hpBarOffset *= size;
}

void Boss::Awaked() {
    bossAnimator = node().FindInChildren<Animator>();
    bossAnimator->onEvent.Subscribe(*this, [this](const AnimationEvent& event) { OnClipEvent(event.name); });
    isInSpawnAnim = true;
    // Has to be forced, since `PlayAnim` refuses everything while `isInSpawnAnim` is set. The
    // subscription comes first so that no event of this clip is missed.
    ForcePlayAnim(BossAnim::Spawn);
}

void Boss::OnSpawnComplete() {
    isInSpawnAnim = false;
    PlayAnim(BossAnim::Idle);
}

void Boss::Updated() {
    DoSpecialAttackIfCan();
    AttackIfCan();
}

void Boss::Die(bool isFromExplosion, bool isFromDeletion, bool isCheat) {
    Enemy::Die(isFromExplosion, isFromDeletion, isCheat);
    StopAllRoutines();
}

bool Boss::IsAnimAttackAnim(BossAnim anim) {
    return std::ranges::count(specialAttackAnims, anim) > 0;
}

void Boss::PlayAnim(BossAnim anim) {
    // A repeated request is dropped here, so a clip asked for in every frame is not restarted each
    // time.
    if (anim == currentAnim || isDead() || isInSpawnAnim) return;
    if (isSpecialAttackAnimActive && !IsAnimAttackAnim(anim)) return;
    currentAnim = anim;
    bossAnimator->CrossFade(EnumName(anim), crossFadeShare);
}

void Boss::ForcePlayAnim(BossAnim anim) {
    if (isDead() && anim != BossAnim::Death) return;
    currentAnim = anim;
    bossAnimator->Play(EnumName(anim));
}

void Boss::OnClipEvent(std::string_view name) {
    // Sounds and dust are handled before the check of the current clip, so they also play from a
    // clip that is fading out. "Sfx:BossSlam" plays "BossSlam".
    if (name.starts_with(soundEventPrefix)) {
        return RootManager::audioManager->PlaySfx(name.substr(soundEventPrefix.size()));
    }
    if (name == dustEvent) return RaiseDust(node().Position(), landingDustScale);

    struct Handler {
        BossAnim clip;
        std::string_view event;
        void (Boss::*call)();
    };
    // Ties each event to the clip it belongs to. The calls are virtual, so a subclass's override
    // runs; a name that is not listed is ignored.
    static constexpr auto handlers = std::to_array<Handler>({
        {BossAnim::Spawn, "OnSpawnComplete", &Boss::OnSpawnComplete},
        {BossAnim::Attack01, "Attack01_OnStart", &Boss::Attack01_OnStart},
        {BossAnim::Attack01, "Attack01_OnExecute", &Boss::Attack01_OnExecute},
        {BossAnim::Attack01, "Attack01_OnEnd", &Boss::Attack01_OnEnd},
        {BossAnim::Attack02, "Attack02_OnStart", &Boss::Attack02_OnStart},
        {BossAnim::Attack02, "Attack02_OnExecute", &Boss::Attack02_OnExecute},
        {BossAnim::Attack02, "Attack02_OnEnd", &Boss::Attack02_OnEnd},
        {BossAnim::Attack03, "Attack03_OnStart", &Boss::Attack03_OnStart},
        {BossAnim::Attack03, "Attack03_OnExecute", &Boss::Attack03_OnExecute},
        {BossAnim::Attack03, "Attack03_OnEnd", &Boss::Attack03_OnEnd},
    });
    const auto handler = std::ranges::find(handlers, name, &Handler::event);
    // A clip that is fading out must not start an attack: its end event would never come.
    if (handler != handlers.end() && handler->clip == currentAnim && !isDead()) (this->*handler->call)();
}

void Boss::CanBeMoved(bool canMove) {
    if (rigidbody) {
        rigidbody->SetKinematic(!canMove);
        rigidbody->Stop();
    }
    if (pathfinder) pathfinder->SetEnabled(canMove);
}

void Boss::BeginSpecialAttack() {
    isCustomAttackInProgress = isSpecialAttackAnimActive = true;
    CanBeMoved(false);
}

void Boss::EndSpecialAttack() {
    // The flags must fall before `PlayAnim`, which would refuse `Idle` during a special attack.
    isCustomAttackInProgress = isSpecialAttackAnimActive = false;
    CanBeMoved(true);
    PlayAnim(BossAnim::Idle);
}

void Boss::RaiseDust(Vec3 center, float scale) const {
    Gameplay().SpawnVfx("GroundHitVfx", center, effectSeconds, {.scale = scale});
    RootManager::audioManager->PlaySfx("BossSlam");
}

void Boss::MarkSummons(int count, std::string_view effect) {
    const GridMap& map = Gameplay().grid->Map();
    const Vec3 center = node().Position();
    spawnPositions.resize(count);
    for (Vec3& spot : spawnPositions) {
        // Normalizing leaves only the direction, so the foes stand on a ring 4 units away, or
        // nearer where the way is blocked, rather than scattered within it.
        const Vec2 direction = Normalized(Rng().InUnitCircle());
        // On open ground on the boss's own side, from where it can find its way.
        spot = center + FromGround(direction * map.ClearReach(ToGround(center), direction, summonDistance, summonStep));
        Gameplay().SpawnVfx(effect, spot, effectSeconds);
    }
    RootManager::audioManager->PlaySfx("BossSummon");
}

Routine Boss::SummonWaveEnemies() {
    // Takes the list out of the member, so the loop keeps its own spots across the waits and a new
    // marking cannot change them. Six foes arrive over 0.6 seconds.
    for (const Vec3& spot : std::exchange(spawnPositions, {})) {
        co_await Seconds(secondsBetweenSummons);
        Gameplay().waveController->SpawnAdditionalEnemy(spot);
    }
}

bool Boss::IsSuitable(const BossSpecialAttackSettings& attack) const {
    if (attack.maxOccurrances > 0 && attack.ocurrances >= attack.maxOccurrances) return false;
    if (!attack.canDoSpecialAttackBehindWalls && !canReachPlayerDirectly) return false;
    // Needs a target; `DoSpecialAttackIfCan` checks for one before it asks.
    return IsCloseTo(node().Position(), target->node().Position(), static_cast<float>(attack.maxDistance));
}

void Boss::DoSpecialAttackIfCan() {
    if (!target || isSpecialAttackAnimActive || isInAttackDelay || isSpecialAttackCdActive || isInSpawnAnim) return;
    std::vector<int>& candidates = suitableSpecialAttackIndices;
    candidates.clear();
    for (const BossSpecialAttackSettings& attack : specialAttackSettings) {
        if (IsSuitable(attack)) candidates.push_back(attack.specialAttackIndex);
    }
    if (candidates.empty()) return;
    // Avoids the same attack twice in a row when there is a choice: after 1, the candidates 0, 1,
    // 2 become 0 and 2. A lone candidate may repeat. The indices in the settings must differ, or
    // this could empty the list.
    if (candidates.size() > 1) std::erase(candidates, latestSpecialAttackIndex);

    latestSpecialAttackIndex = Rng().Pick(candidates);
    ++std::ranges::find(specialAttackSettings, latestSpecialAttackIndex, &BossSpecialAttackSettings::specialAttackIndex)
          ->ocurrances;
    PlayAnim(specialAttackAnims.at(latestSpecialAttackIndex));
    // The cooldown counts from the start of the clip, not from its end.
    HoldFlag(isSpecialAttackCdActive, SpecialAttackCd());
}

void Boss::AttackIfCan() {
    if (!target || isInAttackDelay || isSpecialAttackAnimActive || isInSpawnAnim) return;
    if (!IsCloseTo(node().Position(), target->node().Position(), AttackRange())) return;
    // Also holds back special attacks. `attackCd` should not be shorter than `blowSeconds`, or the
    // release below could free a boss that a special attack has just pinned. By default the blow
    // lands at 0.5 seconds, the boss is released at 1 and may strike again at 1.25.
    HoldFlag(isInAttackDelay, attackCd);
    PlayBasicAttack();
    CanBeMoved(false);
    const auto land = [this] {
        // Half a second has passed, so both are checked again. The blow is centred on where the
        // target is now, not where it was at the start of the swing.
        if (target && !isDead()) DamageNearby(target->centerPosition->Position(), blowRadius, Damage());
    };
    CallAfter(*this, land, blowDelay);
    CallAfter(*this, [this] { CanBeMoved(true); }, blowSeconds);
}

void Boss::SwingAtWall() {
    // Calls within the second that a swing takes are ignored, which is why it can be called in
    // every frame. No damage is dealt here.
    if (isSwingingAtWall) return;
    HoldFlag(isSwingingAtWall, blowSeconds);
    // A request for the clip that is already showing would leave it on its last frame.
    PlayAnim(BossAnim::Idle);
    PlayBasicAttack();
}
