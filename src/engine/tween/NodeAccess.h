/*
 * Pairs a getter and a setter of a node in one constant, so that a single timeline class can
 * animate each of the vectors named here. The base class declares Read and Write, and both go
 * through these pointers, for the whole vector or for one component.
 */
#pragma once

#include "engine/tween/Tween.h"

namespace tween {

/// One of the vectors of a node's transform.
struct NodeVector {
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);
};

inline constexpr NodeVector worldPosition{&Node::Position, &Node::SetPosition};
inline constexpr NodeVector localPosition{&Node::LocalPosition, &Node::SetLocalPosition};
inline constexpr NodeVector worldAngles{&Node::EulerAngles, &Node::SetEulerAngles};
inline constexpr NodeVector localAngles{&Node::LocalEuler, &Node::SetLocalEuler};
inline constexpr NodeVector localScale{&Node::LocalScale, &Node::SetLocalScale};

/// Takes a vector of the node's transform, or one of its components, which leaves the others to other tweens.
class NodeVectorTimeline : public ValueTimeline {
public:
    NodeVectorTimeline(Ref<Node> node, const NodeVector& vector, Amount end, float seconds)
        : ValueTimeline(node, end, seconds), target(node.Get()), vector(&vector) {}
    NodeVectorTimeline(Ref<Node> node, const NodeVector& vector, Axis axis, float end, float seconds)
        : NodeVectorTimeline(node, vector, end, seconds) {
        component = static_cast<int>(axis);
    }

protected:
    Amount Read() const override {
        const Vec3 value = (target->*vector->get)();
        return component == wholeVector ? Amount(value) : Amount(value[component]);
    }

    void Write(Amount value) override {
        if (component == wholeVector) {
            (target->*vector->set)(value.As<Vec3>());
            return;
        }
        // The vector is read afresh at each write, so that what other tweens did to the other two
        // axes since the last one is kept.
        Vec3 whole = (target->*vector->get)();
        whole[component] = value.As<float>();
        (target->*vector->set)(whole);
    }

private:
    static constexpr int wholeVector = -1;

    Node* target;
    // Held by address, so it must outlive the timeline, as the constants above do.
    const NodeVector* vector;
    int component = wholeVector;
};

}  // namespace tween
