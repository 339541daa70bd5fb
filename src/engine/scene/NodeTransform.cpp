#include "engine/scene/Node.h"

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkPoseStale();
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    localRotation = glm::normalize(rotation);
    MarkPoseStale();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkPoseStale();
}

Quat Node::Rotation() const {
    if (isPoseStale) RefreshPose();
    return worldRotation;
}

Vec3 Node::WorldScale() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    Vec3 scale;
    for (int i = 0; i < 3; ++i) scale[i] = Dot(axes[i], Vec3(worldMatrix[i]));
    // Rounding must not make the size of something that only turns flicker, nor drift over many changes of parent.
    Vec3 product = localScale;
    for (const Node* above = parent; above; above = above->parent) product *= above->localScale;
    constexpr float roundingShare = 0.00001f;
    return Distance(scale, product) <= roundingShare * Length(product) ? product : scale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Node::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 Node::InverseTransformPoint(Vec3 worldPoint) const {
    // One level at a time: unlike an inverse matrix, this has an answer when a scale is zero.
    constexpr float smallestScale = 1e-12f;
    Vec3 point = (Parent() ? parent->InverseTransformPoint(worldPoint) : worldPoint) - localPosition;
    if (localRotation != Quat()) point = Inverse(localRotation) * point;
    for (int i = 0; i < 3; ++i) point[i] = std::abs(localScale[i]) > smallestScale ? point[i] / localScale[i] : 0;
    return point;
}

Vec3 Node::DrawPosition() const {
    Vec3 position = Position();
    for (const Node* node = this; node; node = node->parent) position += node->drawOffset;
    return position;
}

Mat4 Node::DrawMatrix() const {
    Mat4 matrix = WorldMatrix();
    matrix[3] = Vec4(DrawPosition(), 1);
    return matrix;
}

void Node::MarkPoseStale() {
    // A stale node has only stale descendants, so there is nothing more to mark.
    if (std::exchange(isPoseStale, true)) return;
    TellWatchers(&Behaviour::OnNodeMoved);
    for (Node* child : children) child->MarkPoseStale();
}

void Node::RefreshPose() const {
    worldMatrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (Parent()) {
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        worldRotation = parent->worldRotation * localRotation;
    }
    isPoseStale = false;
}
