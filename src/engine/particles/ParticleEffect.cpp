/*
 * Runs an effect on its own clock and makes up births in arrears. Play, Stop and Clear only set
 * times and drop particles, and OnLateFrame moves the clock. CatchUp then erases the dead, lets
 * EmitDue create what fell due since emittedUntil, and only afterwards moves emittedUntil and
 * lastPosition on, because Emit still needs the old ones. IsPlaying asks the clock and not the
 * particle list, so its answer does not depend on drawing.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/scene/Engine.h"

namespace {

/// Puts the start of a run inside the first span of time that is emitted.
constexpr double instant = 1e-6;
/// Whatever rate the game asks for.
constexpr int mostParticles = 1000;

/// Calls `visit` with each of `first`, `first + period` and so on that lies in (from, to].
template <class Visit>
void ForEachBeat(double first, double period, double from, double to, Visit visit) {
    // Counts the beats up to and including a time. With first 1 and period 0.5, time 2.2 gives 3:
    // the beats at 1, 1.5 and 2. A beat exactly at `from` counts as past, which keeps two
    // adjoining spans from both visiting it.
    const auto beatsUntil = [&](double time) { return std::max(0, FloorToInt((time - first) / period + 1)); };
    const int last = beatsUntil(to);
    // After a long gap only the latest beats are visited, which bounds the loop at any rate.
    for (int beat = std::max(beatsUntil(from), last - mostParticles); beat < last; ++beat) visit(first + beat * period);
}

void ForEachEffect(Node& root, void (ParticleEffect::*action)()) {
    for (Behaviour* behaviour : root.Behaviours()) {
        if (auto* effect = dynamic_cast<ParticleEffect*>(behaviour)) (effect->*action)();
    }
    for (Node* child : root.Children()) ForEachEffect(*child, action);
}

}  // namespace

ParticleEffect::ParticleEffect(std::string_view name, bool playsOnEnable)
    : playsOnEnable(playsOnEnable), effect(Effect::Library().Find(name)) {}

void ParticleEffect::Play() {
    // Without an effect nothing ever starts, so IsPlaying stays false. Stop, Skip, Draw and
    // OnLateFrame rely on that before they use the pointer.
    if (!effect || !IsEnabled() || !node().IsActive()) return;
    if (effect->loops && run->emissionEnd > run->now) return;
    run->start = run->now;
    run->emissionEnd = run->now + effect->emissionSeconds;
    // Particles of an earlier run may outlast this one, so the end never moves closer.
    run->end = std::max(run->end, run->now + effect->totalSeconds);
    // Spans leave out their lower end, so a burst due exactly at the start would otherwise be
    // missed.
    run->emittedUntil = run->now - instant;
    // The node may have moved since the last catch-up, and new births must not be strung out along
    // that way.
    run->lastPosition.reset();
}

void ParticleEffect::Stop() {
    if (!IsPlaying()) return;
    run->emissionEnd = std::min(run->emissionEnd, run->now);
    // This gives a loop a finite end: stopped at 5 with a longest life of 2, it is over at 7.
    run->end = std::min(run->end, run->emissionEnd + effect->longestLife);
}

void ParticleEffect::Clear() {
    run->particles.clear();
    // Births that are due but not yet made are dropped too, or the next catch-up would bring them
    // in.
    run->emittedUntil = run->now;
    if (run->emissionEnd <= run->now) run->end = run->now;
}

void ParticleEffect::StopAndClear() {
    // Stop has to come first: it ends the emission, and only then does Clear end the run. Play
    // would otherwise leave a running loop as it is.
    Stop();
    Clear();
}

void ParticleEffect::ClearAndRestart() {
    StopAndClear();
    Play();
}

bool ParticleEffect::IsPlaying() const {
    return run->now < run->end;
}

void ParticleEffect::Skip(float seconds) {
    if (!IsPlaying()) return;
    run->now += seconds;
    CatchUp(isOnCanvas ? Mat4(1) : node().DrawMatrix());
}

void ParticleEffect::OnEnable() {
    TintedDrawable::OnEnable();
    if (playsOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    TintedDrawable::OnDisable();
    StopAndClear();
}

void ParticleEffect::OnLateFrame() {
    if (!IsPlaying()) return;
    run->now += isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    // A wake cannot be made up later: the path would be lost.
    if (effect->leavesWake && !isOnCanvas) CatchUp(node().DrawMatrix());
}

void ParticleEffect::CatchUp(const Mat4& pose) {
    // Clearing out the dead first makes room under the limit that Emit checks.
    std::erase_if(run->particles,
                  [this](const Particle& particle) { return particle.birth + particle.life <= run->now; });
    for (const Emitter& emitter : effect->emitters) EmitDue(emitter, pose);
    run->emittedUntil = run->now;
    run->lastPosition = pose[3];
}

void ParticleEffect::EmitDue(const Emitter& emitter, const Mat4& pose) {
    // Those that would have died by now need never be born.
    const double from = std::max(run->emittedUntil, run->now - emitter.life.high);
    const double first = run->start + emitter.delay;
    // The slack keeps a birth due right at the end of the emission from being lost to rounding.
    const double to = std::min(run->now, run->emissionEnd + instant);
    const double lastOfRate = effect->loops ? to : std::min(to, first + effect->duration);
    // A single run stops at its first beat and so bursts once. A loop with delay 0.5 and duration
    // 2 bursts at 0.5, 2.5, 4.5 and so on.
    const double lastBurst = effect->loops ? to : std::min(to, first);

    ForEachBeat(first, effect->duration, from, lastBurst, [&](double time) {
        // Each gets its own slice of the turn: left to chance, a few would bunch on one side.
        const float slice = 360.0f / static_cast<float>(std::max(emitter.burst, 1));
        const float firstHeading = CosmeticRng().Range(0.0f, slice);
        for (int i = 0; i < emitter.burst; ++i) {
            // Each stays in the first half of its slice. In a burst of 4 the slices are 90 degrees
            // wide, so neighbours are at least 45 apart.
            Emit(emitter, time, pose, firstHeading + slice * (static_cast<float>(i) + CosmeticRng().Value() / 2));
        }
    });
    const float perSecond = emitter.rate > 0 ? rate.value_or(emitter.rate) : 0;
    // A rate set to 0 silences these births but not the bursts, and must not reach the division
    // below.
    if (perSecond <= 0) return;
    ForEachBeat(first, 1.0 / perSecond, from, lastOfRate,
                [&](double time) { Emit(emitter, time, pose, CosmeticRng().Range(0.0f, 360.0f)); });
}

void ParticleEffect::Emit(const Emitter& emitter, double time, Mat4 pose, float heading) {
    if (std::ssize(run->particles) >= mostParticles) return;
    if (run->lastPosition) {
        // Places a birth on the way between two catch-ups: from 2.0 to 2.1, one due at 2.05 lands
        // halfway. The divisor is above 0, since a beat is only visited in a span that has some
        // length. Turn and scale are not blended.
        const auto share = static_cast<float>((time - run->emittedUntil) / (run->now - run->emittedUntil));
        pose[3] = Vec4(Lerp(*run->lastPosition, Vec3(pose[3]), share), 1);
    }
    const Particle particle = Particle::Born(emitter, time, pose, heading, CosmeticRng());
    // EmitDue reckoned with the longest possible life; the one rolled may already be over.
    if (time + particle.life > run->now) run->particles.push_back(particle);
}

void ParticleEffect::Draw(QuadBatch& batch, const View& view) {
    if (isOnCanvas || !IsPlaying()) return;
    const Mat4 pose = batch.Matrix();
    // In an orthographic view all lines of sight are parallel, so the node's position does not
    // matter.
    const Vec3 toViewer = view.isOrthographic ? -view.forward : Normalized(view.position - Vec3(pose[3]));
    // Place applies the pose itself, so leaving it in the batch would apply it twice.
    batch.SetMatrix(Mat4(1));
    DrawOn(batch, {pose, view.right, view.up, toViewer, effect->nearer, color});
}

void ParticleEffect::DrawOn(QuadBatch& batch, const ParticleStage& stage) {
    CatchUp(stage.pose);
    const auto drawCoat = [&](const Emitter& emitter, Particle::Coat coat) {
        for (const Particle& particle : run->particles) {
            // All emitters share one list, and this check keeps them in their order of drawing.
            if (particle.emitter == &emitter) particle.Draw(batch, stage, run->now, coat);
        }
    };
    // With all outlines below all fills, an emitter's particles merge into one bold shape.
    for (const Emitter& emitter : effect->emitters) {
        if (emitter.outline.a > 0) drawCoat(emitter, Particle::Coat::Outline);
        drawCoat(emitter, Particle::Coat::Fill);
    }
}

void PlayEffects(Node& root) {
    ForEachEffect(root, &ParticleEffect::Play);
}

void StopEffects(Node& root) {
    ForEachEffect(root, &ParticleEffect::Stop);
}
