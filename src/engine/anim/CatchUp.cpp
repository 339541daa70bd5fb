/*
 * Keeps the starting offset in the parent's space and shrinks it in a straight line as time runs
 * out.
 */
#include "engine/anim/CatchUp.h"

#include "engine/scene/Time.h"

void CatchUp::StartFrom(Vec3 place) {
    const Node* parent = node().Parent();
    if (!parent) return;
    offset = parent->InverseTransformPoint(place);
    left = seconds;
    node().SetLocalPosition(offset);
}

void CatchUp::OnFrame() {
    if (left <= 0) return;
    left -= Time::Delta();
    if (left <= 0) return Rest();
    // With 0.03 of 0.06 seconds left, half the offset remains.
    node().SetLocalPosition(offset * (left / seconds));
}

void CatchUp::Rest() {
    left = 0;
    offset = Vec3(0);
    node().SetLocalPosition(Vec3(0));
}
