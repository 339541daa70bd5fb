#pragma once

#include "engine/tween/Tween.h"

namespace tween {

/// One of the vectors of a node's transform.
struct NodeVector {
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);

    detail::Access Of(Ref<Node> node) const {
        return {[node = node.Get(), this] { return (node->*get)(); },
                [node = node.Get(), this](Amount value) { (node->*set)(value.As<Vec3>()); }};
    }

    detail::Access Of(Ref<Node> node, Axis axis) const {
        const int index = static_cast<int>(axis);
        return {[node = node.Get(), this, index] { return (node->*get)()[index]; },
                [node = node.Get(), this, index](Amount value) {
                    Vec3 vector = (node->*get)();
                    vector[index] = value.As<float>();
                    (node->*set)(vector);
                }};
    }
};

inline constexpr NodeVector worldPosition{&Node::Position, &Node::SetPosition};
inline constexpr NodeVector localPosition{&Node::LocalPosition, &Node::SetLocalPosition};
inline constexpr NodeVector worldAngles{&Node::EulerAngles, &Node::SetEulerAngles};
inline constexpr NodeVector localAngles{&Node::LocalEuler, &Node::SetLocalEuler};
inline constexpr NodeVector localScale{&Node::LocalScale, &Node::SetLocalScale};

}  // namespace tween
