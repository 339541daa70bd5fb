#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/math/Rotation.h"
#include "engine/mesh/Mesh.h"

/// A place and a turn, without scale.
struct Frame {
    Vec3 position{0};
    Quat rotation;

    /// `inner` is given in this frame; the result is in the frame that this one is given in.
    Frame operator*(const Frame& inner) const {
        return {position + rotation * inner.position, rotation * inner.rotation};
    }
    Frame Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }
    Mat4 Matrix() const { return Compose(position, rotation, Vec3(1)); }
};

/// A pivot that carries its parts, and the joints below it, rigidly.
struct Joint {
    std::string name;
    /// An earlier joint; -1 for the root.
    int parent = -1;
    /// At rest, in the parent's frame.
    Frame local;
    /// From the model's space into this joint's, at rest.
    Mat4 inverseRest{1};
    /// How much the model was scaled here. A clip's moves are scaled alike, so that giants can share it.
    float size = 1;
};

/// A named place on a joint where something is held or comes out: a hand, a muzzle.
struct Socket {
    std::string name;
    int joint = 0;
    /// In the joint's frame.
    Frame local;
};

/// One merged mesh in its rest pose, with its joints and sockets. Shared and unchanging.
struct Model {
    static constexpr int maxJoints = 32;

    std::string name;
    Mesh mesh;
    /// Parents come before their children. The first is always "root", at the origin.
    std::vector<Joint> joints{Joint{.name = "root"}};
    std::vector<Socket> sockets;
    /// The name of the set of clips that moves it; empty for a still model.
    std::string clips;
    /// How its icon shows it, in degrees: seen from above by x, turned by y (180 faces the viewer), rolled by z.
    std::optional<Vec3> portraitTurn;

    std::optional<int> FindJoint(std::string_view jointName) const;
    /// A joint serves as a socket of its own name.
    std::optional<Socket> FindSocket(std::string_view socketName) const;
};

/// Everything in assets/models. The format is described in docs/content.md.
const AssetLibrary<Model>& Models();
