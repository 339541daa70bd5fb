/*
 * Moves the enabled virtual cameras in each Cameras phase, picks one of them and writes its pose
 * and lens to the main camera. Cameras join the director's list when enabled and leave it when
 * disabled. An update first tracks, then chooses, then blends, so the shot is built from this
 * frame's positions. The shake is added only as the main camera is placed, so neither the nodes
 * nor the stored shots contain it.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"

namespace {

constexpr float lagLeftAfterDamping = 0.01f;
constexpr float shakeReachPerGain = 0.13f;
constexpr float shakeHertzPerGain = 240;

struct Shot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 0;
};

Shot Mix(const Shot& from, const Shot& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

/// Two waves that share no period, so that the shake does not repeat.
float Wobble(float phase) {
    return 0.65f * std::sin(phase) + 0.35f * std::sin(1.73f * phase + 1);
}

}  // namespace

/// The service that moves the virtual cameras and puts the main camera where they say.
class CameraDirector {
public:
    CameraDirector() {
        Engine::Current().On(Phase::Cameras, [this] { Update(); });
    }

    std::vector<Ref<VirtualCamera>> cameras;
    Ref<VirtualCamera> shown;

private:
    void Update() {
        // This compares with last frame's choice. A camera that `Choose` is about to pick has
        // therefore just been tracked undamped and starts without lag.
        for (const auto& camera : cameras) camera->Track(camera == shown);
        Choose();
        if (!shown) return;

        const Shot target{shown->node().Position(), shown->node().Rotation(),
                          shown->FieldOfViewAt(Service<Screen>().Aspect())};
        blendElapsed += Time::UnscaledDelta();
        const bool isBlending = blendFrom && blendElapsed < shown->blendSeconds;
        // The target is read anew each frame, so a blend homes in on a moving camera. A quarter of
        // the way through its time it has covered about 16 percent. With `blendSeconds` at 0 the
        // smoothstep, whose edges would coincide, is not evaluated.
        current =
            isBlending ? Mix(*blendFrom, target, glm::smoothstep(0.0f, shown->blendSeconds, blendElapsed)) : target;

        if (Camera* main = Camera::Main(); main && !main->isFixed) {
            main->node().SetPosition(current->position + shown->AdvanceShake());
            main->node().SetRotation(current->rotation);
            main->fieldOfView = current->fieldOfView;
        }
    }

    void Choose() {
        Ref<VirtualCamera> best = shown && shown->IsLive() ? shown : nullptr;
        for (const auto& camera : cameras) {
            // Only a strictly higher priority wins, so among equal newcomers the first in the list
            // is taken.
            if (!best || camera->priority > best->priority) best = camera;
        }
        // With no camera left the last shot is forgotten, and the next camera cuts in instead of
        // blending from a stale pose.
        if (!best) current.reset();
        if (best == shown) return;
        shown = best;
        // `current` still holds last frame's result, so a switch in the middle of a blend goes on
        // from the mixed shot without a jump.
        blendFrom = current;
        blendElapsed = 0;
    }

    std::optional<Shot> current;
    std::optional<Shot> blendFrom;
    float blendElapsed = 0;
};

VirtualCamera* VirtualCamera::Shown() {
    return Service<CameraDirector>().shown.Get();
}

const Node* VirtualCamera::Followed() {
    const VirtualCamera* shot = Shown();
    return shot && shot->follow ? shot->follow.Get() : nullptr;
}

float VirtualCamera::FieldOfViewAt(float aspect) const {
    if (framedAspect <= 0 || aspect >= framedAspect) return fieldOfView;
    // Half the width seen is the tangent of half the angle times the aspect, so the tangent is
    // what scales. A shot of 40 degrees framed for 2 and shown at 1 gets about 72.1 degrees.
    return Degrees(2 * std::atan(std::tan(Radians(fieldOfView / 2)) * framedAspect / aspect));
}

void VirtualCamera::OnEnable() {
    Service<CameraDirector>().cameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Service<CameraDirector>().cameras, Ref(this));
}

void VirtualCamera::Track(bool isDamped) {
    if (follow) {
        const Vec3 target = follow->DrawPosition();
        // Without an anchor the lag starts from where the node stands, so a newly followed target
        // is approached smoothly. The anchor leaves out the offset, which is why offset changes
        // apply at once.
        Vec3 lag = isDamped ? motion->anchor.value_or(node().Position() - followOffset) - target : Vec3(0);
        for (int i = 0; i < 3; ++i) {
            // Powers multiply over frames, so the result does not depend on the frame rate. With a
            // damping of 0.5, a tenth of the lag is left after 0.25 seconds and a hundredth after
            // 0.5.
            lag[i] *= damping[i] > 0 ? std::pow(lagLeftAfterDamping, Time::UnscaledDelta() / damping[i]) : 0;
        }
        motion->anchor = target + lag;
        node().SetPosition(*motion->anchor + followOffset);
    } else {
        motion->anchor.reset();
    }
    // Turning comes after moving, since the direction depends on the new position.
    if (lookAt) node().LookAt(lookAt->DrawPosition() + lookAtOffset);
}

Vec3 VirtualCamera::AdvanceShake() {
    // A pause freezes the gain of a shake that runs in game time; the picture must not rattle on until it ends.
    const bool isFrozen = Time::Scale() == 0 && amplitudeGain == motion->lastAmplitudeGain;
    motion->lastAmplitudeGain = amplitudeGain;
    if (!isFrozen) motion->shakePhase += 2 * pi * shakeHertzPerGain * frequencyGain * Time::UnscaledDelta();

    // Different rates and starts keep the two axes from moving in step. The zero keeps the shake
    // off the camera's own z axis, and the rotation then turns the swing into world space.
    const Vec3 swing{Wobble(motion->shakePhase), Wobble(0.83f * motion->shakePhase + 2), 0};
    return node().Rotation() * swing * (amplitudeGain * shakeReachPerGain);
}
