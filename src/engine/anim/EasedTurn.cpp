#include "engine/anim/EasedTurn.h"

#include "engine/scene/Time.h"

namespace {

/// Of the parent's up with the world's; an upright walker's is exactly 1.
constexpr float leastUpright = 0.999f;

}  // namespace

void EasedTurn::OnLateFrame() {
    const Node* parent = node().Parent();
    if (!parent) return;
    const float goal = HeadingOf(parent->Forward());
    if (!isInLine) {
        isInLine = true;
        rest = node().LocalRotation();
        heading = goal;
        speed = 0;
    }
    // A parent that tumbles has no heading to trail (one whose forward points nearly up flips it about), so the node
    // keeps to it, and takes up the heading afresh once it stands again.
    if (Dot(parent->Rotation() * axis::up, axis::up) < leastUpright) {
        lag = 0;
        isInLine = false;
        node().SetLocalRotation(rest);
        return;
    }
    lag = SmoothDamp(DeltaAngle(goal, heading), 0, speed, seconds, Time::Delta());
    heading = goal + lag;
    node().SetLocalRotation(AngleAxis(lag, axis::up) * rest);
}

void EasedTurn::OnDisable() {
    if (!isInLine) return;
    node().SetLocalRotation(rest);
    lag = 0;
}

Quat EasedTurn::BackInLine() const {
    return AngleAxis(-lag, node().Parent()->Rotation() * axis::up);
}

Vec3 EasedTurn::InLine(const Node& part) {
    const EasedTurn* turn = part.FindInParents<EasedTurn>();
    if (!turn || turn->lag == 0) return part.Position();
    const Vec3 pivot = turn->node().Position();
    return pivot + turn->BackInLine() * (part.Position() - pivot);
}

Quat EasedTurn::InLineRotation(const Node& part) {
    const EasedTurn* turn = part.FindInParents<EasedTurn>();
    if (!turn || turn->lag == 0) return part.Rotation();
    return turn->BackInLine() * part.Rotation();
}
