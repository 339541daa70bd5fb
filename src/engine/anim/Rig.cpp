/*
 * Turns a pose into joint matrices and keeps follower nodes on their sockets. Changes only mark
 * the pose stale; `JointMatrices` and `MoveFollowers` run `Evaluate` when they need it. That
 * samples the source, places each joint under its parent and lets the constraints turn it.
 */
#include "engine/anim/Rig.h"

#include "engine/anim/AimConstraint.h"
#include "engine/anim/PoseSource.h"

void Rig::SetModel(const Model* newModel) {
    if (std::exchange(model, newModel) == newModel) return;
    // A socket holds a joint's index in the old model, so it must be looked up again by name
    // before the followers are moved.
    for (Follower& follower : followers) follower.socket = SocketNamed(follower.socket.name);
    MarkPoseStale();
    MoveFollowers();
}

std::span<const Mat4> Rig::JointMatrices() {
    if (!model) return {};
    if (isStale) Evaluate();
    return jointMatrices;
}

Node& Rig::Follow(std::string_view socketName) {
    // Forgets followers whose nodes are gone, so that the dereference below holds and the name can
    // be given a new node.
    std::erase_if(followers, [](const Follower& follower) { return !follower.node; });
    for (const Follower& follower : followers) {
        if (follower.socket.name == socketName) return *follower.node;
    }
    Node& child = node().AddChild(std::string(socketName));
    followers.push_back({child, SocketNamed(socketName)});
    MoveFollowers();
    return child;
}

void Rig::SetPoseSource(PoseSource& newSource) {
    source = newSource;
    MarkPoseStale();
}

void Rig::AddConstraint(AimConstraint& constraint) {
    // Adding a constraint twice has no effect.
    if (std::ranges::find(constraints, Ref(constraint)) == constraints.end()) constraints.emplace_back(constraint);
}

void Rig::MoveFollowers() {
    if (!model || followers.empty()) return;
    if (isStale) Evaluate();
    for (const auto& [child, socket] : followers) {
        // A node that was moved to another parent is left alone, because its local place would no
        // longer be in this rig's space.
        if (!child || child->Parent() != &node()) continue;
        // The matrix may stretch unevenly but the child gets a single scale, the cube root of the
        // change in volume: 1, 1 and 8 give 2.
        const PlacedJoint& joint = placed[socket.joint];
        child->SetLocalPosition(Vec3(joint.matrix * Vec4(socket.local.position, 1)));
        child->SetLocalRotation(joint.rotation * socket.local.rotation);
        // What a hand holds grows and shrinks with it, so that a figure that shrinks away takes its gun along.
        child->SetLocalScale(std::cbrt(std::abs(glm::determinant(glm::mat3(joint.matrix)))));
    }
}

Socket Rig::SocketNamed(std::string_view name) const {
    if (model) {
        if (const auto socket = model->FindSocket(name)) return *socket;
        Log::Error("{}: model {} has no joint or socket \"{}\"", Describe(), model->name, name);
    }
    // Keeps the name, so that `SetModel` can try it on the next model.
    return {.name = std::string(name)};
}

// Callers must make sure that there is a model.
void Rig::Evaluate() {
    isStale = false;
    const std::size_t count = model->joints.size();
    std::array<JointPose, Model::maxJoints> pose;
    if (source) source->Sample(*model, Pose(pose).first(count));

    placed.resize(count);
    jointMatrices.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Joint& joint = model->joints[i];
        // Relies on parents standing before their children in `joints`; otherwise this would read
        // a place from the previous pose.
        const PlacedJoint parent = joint.parent < 0 ? PlacedJoint() : placed[joint.parent];
        const Vec3 position = joint.local.position + pose[i].move * joint.size;
        // The rotation is carried apart from the matrix, which also holds scale, so that
        // constraints get a pure turn.
        Quat rotation = parent.rotation * joint.local.rotation * pose[i].turn;
        if (!constraints.empty())
            rotation = Aimed(static_cast<int>(i), Vec3(parent.matrix * Vec4(position, 1)), rotation);
        // `Compose` needs the turn relative to the parent, so the parent's is taken off again. An
        // aimed joint is stored as aimed, and its children follow it.
        placed[i] = {parent.matrix * Compose(position, Inverse(parent.rotation) * rotation, pose[i].scale), rotation};
        jointMatrices[i] = placed[i].matrix * joint.inverseRest;
    }
}

Quat Rig::Aimed(int joint, Vec3 position, Quat rotation) const {
    // Constraints apply in the order they were added, each to the result of the one before.
    for (const Ref<AimConstraint>& constraint : constraints) {
        if (constraint && constraint->Turns(model->joints[joint])) rotation = constraint->Aim(position, rotation);
    }
    return rotation;
}
