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
    const float lag = SmoothDamp(DeltaAngle(goal, heading), 0, speed, seconds, Time::Delta());
    heading = goal + lag;
    node().SetLocalRotation(AngleAxis(lag, axis::up) * rest);
}
