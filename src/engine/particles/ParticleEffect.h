#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/render/sprites/WorldDrawable.h"
#include "engine/scene/Restartable.h"

/// Plays an entry of assets/effects at its node, turned and scaled with it: `node.Add<ParticleEffect>("Explosion")`, or
/// `UiParticles::AddTo` on a canvas. Its colour multiplies every particle.
///
/// Particles are only born when a picture is about to show them, so a headless run pays for little but the clock. What
/// the game can ask never depends on that.
class ParticleEffect : public TintedDrawable, public Restartable {
public:
    /// So that switching its node off and on restarts it.
    bool playsOnEnable = true;
    /// Goes on in a pause.
    bool isUnscaled = false;

    /// A missing or malformed effect is reported, and plays nothing.
    explicit ParticleEffect(std::string_view name, bool playsOnEnable = true);
    /// `effect` must outlive it.
    explicit ParticleEffect(const Effect* effect) : effect(effect) {}

    /// Begins anew beside the particles that there are; a running loop just goes on. Nothing plays on an inactive node.
    void Play();
    /// Gives off no more; the living particles run their course.
    void Stop();
    /// Removes the living particles.
    void Clear();
    void StopAndClear();
    void ClearAndRestart() override;
    /// It is giving off particles, or some may still be alive.
    bool IsPlaying() const;

    /// Jumps ahead, so that a loop can appear in full swing.
    void Skip(float seconds);

    /// Particles a second, in place of the authored rate of each emitter that has one.
    void SetRate(float perSecond) { rate = perSecond; }

    void Draw(QuadBatch& batch, const View& view) override;

private:
    friend class UiParticles;

    /// Times are on the effect's own clock.
    struct Run {
        double now = 0;
        double start = 0;
        double emissionEnd = -1;
        double end = -1;
        /// Births up to this time have been dealt with.
        double emittedUntil = 0;
        /// Where the node was then, if that is known.
        std::optional<Vec3> lastPosition;
        std::vector<Particle> particles;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void CatchUp(const Mat4& pose);
    void EmitDue(const Emitter& emitter, const Mat4& pose);
    void Emit(const Emitter& emitter, double time, Mat4 pose, float heading);
    void DrawOn(QuadBatch& batch, const ParticleStage& stage);

    const Effect* effect;
    std::optional<float> rate;
    bool isOnCanvas = false;
    Transient<Run> run;
};

/// The same for every effect on and below a node.
void PlayEffects(Node& root);
void StopEffects(Node& root);
