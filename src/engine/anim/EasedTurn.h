#pragma once

#include "engine/scene/Node.h"

/// Draws its node turning after its parent about the vertical axis. Where the parent is turned at once, the node is
/// seen to swing round to it in a short eased turn; a parent that turns steadily is followed closely. Only the node's
/// own turn changes, so whatever reads the parent (its facing, its aim, what is in front of it) is left as it is. It
/// starts in line with the parent, and keeps to a parent that is tipped out of the upright.
class EasedTurn : public Behaviour {
public:
    /// About how long a sudden turn takes to be seen through.
    float seconds = 0.08f;

    /// Where a point of the drawn figure, such as a socket that a shot starts from, would be with the figure in line
    /// with its parent: where the rules, which turn at once, have it. Any other point is where it is.
    static Vec3 InLine(const Node& part);
    /// How a part of the drawn figure would be turned with the figure in line with its parent; any other node's own
    /// turn.
    static Quat InLineRotation(const Node& part);

private:
    void OnEnable() override { isInLine = false; }
    /// Leaves the node in line, so that it is not taken to rest at the turn it was in.
    void OnDisable() override;
    void OnLateFrame() override;
    /// What brings the drawn figure back in line with its parent, as a turn in the world.
    Quat BackInLine() const;

    bool isInLine = false;
    Quat rest;
    float heading = 0;
    float speed = 0;
    /// How far, in degrees, the node is drawn turned from its parent's heading.
    float lag = 0;
};
