#pragma once

#include <span>
#include <vector>

#include "engine/anim/Pose.h"
#include "engine/mesh/Model.h"
#include "engine/scene/Node.h"

class AimConstraint;
class PoseSource;

/// A model in the scene, in its current pose: what a renderer draws and what held things hang from. An `Animator` or a
/// `ClipPlayer` moves it. The pose is worked out only when somebody asks, so a rig that is neither drawn nor followed
/// costs nothing.
class Rig : public Behaviour {
public:
    explicit Rig(const Model* model = nullptr) : model(model) {}
    explicit Rig(std::string_view modelName) : model(Models().Find(modelName)) {}

    /// Null when it has none, or its model is missing.
    const Model* GetModel() const { return model; }
    /// The model must outlive the rig. Followers move to the new model's places of the same names.
    void SetModel(const Model* newModel);

    /// For each joint, what takes its vertices from the mesh's rest pose to the current one, in the node's space.
    std::span<const Mat4> JointMatrices();

    /// The child node that keeps to this socket or joint, drawn or not, and takes its size; it is made on first use and
    /// has that name. An unknown name is logged as an error and gives a node that stays at the origin.
    Node& Follow(std::string_view socketName);

    // For what moves the rig

    void SetPoseSource(PoseSource& newSource);
    void AddConstraint(AimConstraint& constraint);
    void MarkPoseStale() { isStale = true; }
    /// Brings the followers up to date with the pose.
    void MoveFollowers();

private:
    struct Follower {
        Ref<Node> node;
        Socket socket;
    };
    /// In the node's space.
    struct PlacedJoint {
        Mat4 matrix{1};
        Quat rotation;
    };

    Socket SocketNamed(std::string_view name) const;
    void Evaluate();
    Quat Aimed(int joint, Vec3 position, Quat rotation) const;

    const Model* model;
    Ref<PoseSource> source;
    std::vector<Ref<AimConstraint>> constraints;
    std::vector<Follower> followers;
    std::vector<PlacedJoint> placed;
    std::vector<Mat4> jointMatrices;
    bool isStale = true;
};
