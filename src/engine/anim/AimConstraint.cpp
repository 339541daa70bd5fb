/*
 * Aiming takes two steps: the target is first noted in the rig's space, then each matching joint
 * is turned toward that point.
 */
#include "engine/anim/AimConstraint.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/Engine.h"

void AimConstraint::OnEnable() {
    Service<AnimationSystem>().Add(*this);
}

Rig* AimConstraint::TakeAim() {
    const bool aims = IsLive() && target && weight > 0;
    // A point left from the last frame lets one more pass through after aiming stops, so the joint
    // returns to its clips.
    if (!aims && !targetPoint) return nullptr;
    targetPoint.reset();
    Rig* rig = node().Parent() ? node().Parent()->Find<Rig>() : nullptr;
    if (!rig) return nullptr;
    if (aims) targetPoint = rig->node().InverseTransformPoint(target->Position());
    rig->AddConstraint(*this);
    rig->MarkPoseStale();
    return rig;
}

Quat AimConstraint::Aim(Vec3 position, Quat rotation) const {
    const Vec3 wanted = Normalized(*targetPoint - position);
    // A target exactly at the joint gives no direction.
    if (wanted == Vec3(0)) return rotation;
    // Heading first and pitch after: the shortest turn to a target behind would roll a gun upside down.
    const Quat headed = AngleAxis(SignedAngle(Flat(rotation * aimAxis), Flat(wanted)), axis::up) * rotation;
    const Quat aimed = FromToRotation(headed * aimAxis, wanted) * headed;
    return Slerp(rotation, aimed * Euler(offset), weight);
}
