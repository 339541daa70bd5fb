#include "engine/anim/EasedTurn.h"

#include "engine/scene/Time.h"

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
