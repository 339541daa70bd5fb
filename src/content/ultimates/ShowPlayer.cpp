/*
 * Turns the cues of a show into timed models, trails, effects, sounds and shakes below the
 * player's node. OnFirstFrame marks the zone and schedules a Send for each repeat of each cue;
 * Send flies the model or trail to its spot, and Arrive does what happens there. The spot is
 * partly random, so it is drawn once in Send and passed on.
 */
#include "content/ultimates/ShowPlayer.h"

#include "content/combat/Walker.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/RingRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "game/core/RootManager.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AudioManager.h"
#include "game/run/CameraManager.h"

namespace {

constexpr float popSeconds = 0.2f;
/// Enough for the last particle of any of these effects.
constexpr float afterglowSeconds = 1.6f;
constexpr float rimWidth = 0.16f;
constexpr float zoneAlpha = 0.24f;
constexpr float glowWidth = 3;
constexpr float shakeSeconds = 0.45f;

/// Each lies far round from the one before, so that even a few cover the zone evenly.
Vec3 SpotOf(const Cue& cue, int index) {
    constexpr float goldenAngle = 137.5f;
    // The square root spreads the spots evenly by area instead of crowding them in the middle.
    // With a scatter of 4 the distance lies between about 0.9 and 4; with 0 it is always 0.
    const float distance = cue.scatter * std::sqrt(CosmeticRng().Range(0.05f, 1.0f));
    return cue.at + HeadingDirection(goldenAngle * static_cast<float>(index)) * distance;
}

// Without a model the prop is an empty node, so that Send can turn and scale it all the same.
Node& AddProp(Node& carrier, const Cue& cue) {
    Node& prop = carrier.AddChild("Prop");
    prop.SetLocalScale(cue.scale);
    if (cue.model.empty()) return prop;
    ModelRenderer& renderer = AddModel(prop, cue.model);
    renderer.material.opacity = cue.opacity;
    if (cue.glow) {
        renderer.material.outline = *cue.glow;
        renderer.material.outlineWidth = glowWidth;
        renderer.material.castsShadow = false;
    }
    const Model* model = renderer.GetRig()->GetModel();
    if (model && !model->clips.empty()) prop.Add<ClipPlayer>().PlayFrom("Show", 0);
    return prop;
}

}  // namespace

void ShowPlayer::OnFirstFrame() {
    if (!show) return;
    if (show->radius > 0) MarkZone();
    for (const Cue& cue : show->cues) {
        for (int i = 0; i < cue.count; ++i) {
            // With time 2, flight 0.5 and every 0.3, the third one leaves at 2.1 and arrives at
            // 2.6.
            const float departure = cue.time - cue.flight + cue.every * static_cast<float>(i);
            // The cue is captured by reference, which holds because it lives in the library and
            // not in this player.
            CallAfter(*this, [this, &cue, i] { Send(cue, i); }, departure);
        }
    }
}

void ShowPlayer::MarkZone() {
    Node& zone = node().AddChild("Zone");
    AddGroundRing(zone, "Fill", show->radius, RingRenderer::filled, show->color.WithAlpha(zoneAlpha)).order = 1;
    AddGroundRing(zone, "Rim", show->radius, 2 * rimWidth, show->color).order = 2;
    AddGroundRing(zone, "Edge", show->radius, rimWidth / 2, colors::white).order = 3;
    tween::Scale(zone, 1, popSeconds).From(0).Eased(Ease::OutBack);
    // Closing starts after `seconds` and takes 0.2 more. A show with less than 0.2 seconds would
    // have both tweens on the scale at once.
    tween::Scale(zone, 0, popSeconds).Delay(show->seconds).Eased(Ease::InQuad);
}

void ShowPlayer::Send(const Cue& cue, int index) {
    const Vec3 spot = SpotOf(cue, index);
    // Nothing would be seen on the way, so no carrier is needed.
    if (cue.model.empty() && cue.trail.empty()) return Arrive(cue, spot);

    // The carrier moves and bears the trail while the prop below it turns and scales. The prop can
    // thus vanish and leave the trail's last particles to fade.
    Node& carrier = node().AddChild("Carrier", spot + cue.from);
    Node& prop = AddProp(carrier, cue);
    if (!cue.trail.empty()) carrier.Add<ParticleEffect>(cue.trail);
    // What stays has to stand upright.
    if (cue.stay == 0) prop.SetLocalRotation(LookRotation(-cue.from));
    // What does not fly in widens from a thin upright line. A stay of 0.3 allows 0.1 seconds for
    // it.
    if (cue.flight == 0) tween::Scale(prop, cue.scale, std::min(popSeconds, cue.stay / 3)).From({0, cue.scale, 0});

    // At the end a glowing prop keeps its height and narrows to a line, while others shrink to a
    // point. With a stay of 0 this takes no time.
    tween::Sequence(carrier)
        .Append(tween::LocalMove(carrier, spot, cue.flight).Eased(Ease::Linear))
        .Call([this, &cue, spot] { Arrive(cue, spot); })
        .Wait(cue.stay)
        .Call([&carrier] { StopEffects(carrier); })
        .Append(tween::Scale(prop, {0, cue.glow ? cue.scale : 0, 0}, std::min(popSeconds, cue.stay)))
        .Call([&prop] { Destroy(prop); });
    Destroy(carrier, cue.flight + cue.stay + afterglowSeconds);
}

void ShowPlayer::Arrive(const Cue& cue, Vec3 spot) {
    if (!cue.effect.empty()) {
        Node& effect = node().AddChild("Effect", spot);
        effect.SetLocalScale(cue.effectScale);
        effect.Add<ParticleEffect>(cue.effect);
        Destroy(effect, afterglowSeconds);
    }
    // Comes after the effect, which a preview shows too, and before the sound and the shake.
    if (node().GetLayer() == Layer::Preview) return;
    if (!cue.sound.empty()) RootManager::audioManager->PlaySfx(cue.sound);
    if (cue.shake > 0) RootManager::cameraManager->CameraShake(cue.shake, shakeSeconds, 2, false);
}
