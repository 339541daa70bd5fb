#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "engine/scene/Transient.h"

/// A place to look from. The main camera takes the pose and lens of the live virtual camera with the highest priority,
/// blending when that changes; among equals the one shown stays. All of it runs in real time, so also in a pause.
class VirtualCamera : public Behaviour {
public:
    /// The one that the main camera shows or is blending to, or null.
    static VirtualCamera* Shown();
    /// Whom the shown camera follows, or null.
    static const Node* Followed();

    int priority = 0;
    /// How long the blend to this camera takes.
    float blendSeconds = 1;
    /// Vertical, in degrees.
    float fieldOfView = 40;
    /// Above 0, the width over height for which the shot was framed: on a narrower screen the lens widens, so that it
    /// shows as much across as there, and more above and below.
    float framedAspect = 0;

    /// The vertical field of view with which it shows a screen of this width over height.
    float FieldOfViewAt(float aspect) const;

    /// Without a target the node stays where it is. A camera that is not shown keeps up without damping.
    Ref<Node> follow;
    /// In world axes. Changes to it are not damped.
    Vec3 followOffset;
    /// For each world axis, the seconds in which all but a hundredth of a lag is made up.
    Vec3 damping;

    /// Without a target the node keeps its rotation.
    Ref<Node> lookAt;
    Vec3 lookAtOffset;

    /// The shake's strength: 3 is a near explosion.
    float amplitudeGain = 0;
    /// The shake's speed: 0.05 swings about twelve times a second.
    float frequencyGain = 0;

private:
    friend class CameraDirector;

    struct Motion {
        /// The damped position of the target, while there is one.
        std::optional<Vec3> anchor;
        float shakePhase = 0;
        float lastAmplitudeGain = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Track(bool isDamped);
    /// The shake's offset in the world.
    Vec3 AdvanceShake();

    Transient<Motion> motion;
};
