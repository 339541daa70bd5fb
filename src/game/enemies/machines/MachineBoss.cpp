/*
 * Runs the life of a machine boss from its opening delay to its wreck. Started begins
 * WaitThenFight, which clears delayBeforeStart and hands over to the derived class's Fight. The
 * engine sound runs as a separate routine, and timed attacks go through Later. Die ends the
 * routines and the movement first, then lets the derived class hide its lines through ShutDown,
 * and last breaks the model into debris.
 */
#include "game/enemies/machines/MachineBoss.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/LoopingTween.h"
#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AudioManager.h"
#include "game/run/CameraManager.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr Color charred{0.15f, 0.15f, 0.15f, 1};
/// Without it a charred piece would be a black blot.
constexpr Color ash{0.16f, 0.15f, 0.2f, 1};
constexpr float charringSeconds = 0.25f;
constexpr float blastScale = 3;
constexpr float blastSeconds = 5;
constexpr float blastVolume = 3;

constexpr float debrisScatterSpeed = 2.5f;
constexpr float debrisRiseSpeed = 6.25f;
constexpr float debrisSpin = 2;
constexpr float debrisSeconds = 3;
constexpr float debrisShrinkSeconds = 0.3f;

void ThrowAsDebris(ModelRenderer& renderer) {
    Node& part = renderer.node();
    // Under the world node the piece outlives the boss it came from.
    part.SetParent(Gameplay().world.Get());
    part.SetLayer(Layer::Debris);
    renderer.material.emission = ash;
    const Bounds& bounds = renderer.GetRig()->GetModel()->mesh.bounds;
    part.Add<Collider>(ColliderShape::Box(bounds.Size(), bounds.Center()));

    auto& body = part.Add<RigidBody>();
    // The random part is at most 2.5 downwards against 6.25 up, so every piece starts by rising,
    // at 3.75 or more.
    body.SetVelocity(debrisScatterSpeed * CosmeticRng().OnUnitSphere() + debrisRiseSpeed * axis::up);
    body.SetAngularVelocity(debrisSpin * CosmeticRng().OnUnitSphere());
    // The piece lies for 3 seconds, shrinks for 0.3 and is then destroyed.
    tween::Scale(part, 0.01f, debrisShrinkSeconds).Delay(debrisSeconds).OnComplete([&part] { Destroy(part); });
}

}  // namespace

void MachineBoss::Started() {
    Start(WaitThenFight());
}

void MachineBoss::OnLateFrame() {
    KeepHitFlashFaint();
}

Routine MachineBoss::WaitThenFight() {
    co_await Seconds(BOSS_START_DELAY);
    delayBeforeStart = false;
    co_await Fight();
}

Routine MachineBoss::RunEngine(std::string sound) {
    const auto isMuted = [] { return RootManager::uiManager->IsMusicMuted(); };
    while (true) {
        RootManager::audioManager->PlayBossSound(sound);
        co_await Until([=] { return Gameplay().gameState == GameState::DeadStage || isMuted(); });
        // The player's death has silenced it already.
        if (isMuted()) RootManager::audioManager->StopBossSound();
        // Both conditions are needed: switching the music on while the player is dead must not
        // bring the sound back before play resumes.
        co_await Until([=] { return Gameplay().IsInGame() && !isMuted(); });
    }
}

// The check is made when the time is up, so nothing has to be cancelled at death. It also covers a
// boss that is being removed without having died.
void MachineBoss::Later(float seconds, std::function<void()> action) {
    const auto ifAlive = [this, action = std::move(action)] {
        if (!isDead() && !node().IsDestroyPending()) action();
    };
    CallAfter(*this, ifAlive, seconds);
}

float MachineBoss::HeadingToPlayer() const {
    return HeadingOf(Gameplay().player->node().Position() - node().Position());
}

Vec3 MachineBoss::SpotNearPlayer(float spread) {
    return Gameplay().player->node().Position() + Vec3{Rng().Range(-spread, spread), 0, Rng().Range(-spread, spread)};
}

// A chance of 0.6 succeeds for random values above 0.4.
bool MachineBoss::Happens(float chance) {
    return Rng().Value() > 1 - chance;
}

void MachineBoss::TurnTowards(Node& part, float heading, float rate) {
    // Covers a fraction of the turn that remains, so it slows down near the goal: at rate 8 and 60
    // frames a second, about 13% a frame. The goal is level, so any tilt fades too.
    part.SetRotation(Lerp(part.Rotation(), AngleAxis(heading, axis::up), rate * Time::Delta()));
}

// The last argument is ignored: Enemy::Die gets false whatever the caller passes.
void MachineBoss::Die(bool isFromExplosion, bool isFromDeletion, bool) {
    if (isDead()) return;
    // Without this Fight would go on moving and firing a dead boss.
    StopAllRoutines();
    tween::Kill(node());
    Enemy::Die(isFromExplosion, isFromDeletion, false);

    RootManager::audioManager->StopBossSound();
    Destroy(invisWall);
    for (const Ref<LoopingTween>& motion : prefabAnims) motion->Stop();
    ShutDown();
    BlowApart();
}

void MachineBoss::BlowApart() {
    TolmoExtensions::AnimateSkinColorFrom(actor->renderer, charred, colors::white, charringSeconds);
    Gameplay().SpawnVfx("Explosion17", actor->centerPosition->Position(), blastSeconds, {.scale = blastScale});
    RootManager::audioManager->PlayGunShotSound("Explosion", blastVolume);
    RootManager::cameraManager->CameraShake(3, 0.7f, 2.5f, false);
    for (const Ref<ModelRenderer>& renderer : actor->renderer) ThrowAsDebris(*renderer);
}
