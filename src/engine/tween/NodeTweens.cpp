/*
 * Builds the tweens of a node's transform: each function picks a timeline class and passes the
 * target and settings to Launch. The subclasses differ in two hooks: PlanWay, which settles the
 * end or the route from the start, and ValueAt, which turns progress into a value. Turns change
 * the first, jumps the second, and paths both, since ValueAt walks the corners that PlanWay laid
 * down.
 */
#include "engine/tween/NodeAccess.h"

namespace tween {

namespace {

class TurnTimeline : public NodeVectorTimeline {
public:
    TurnTimeline(Ref<Node> node, const NodeVector& angles, Vec3 degrees, float seconds, Turn turn)
        : NodeVectorTimeline(node, angles, degrees, seconds), turn(turn) {}

protected:
    void PlanWay() override {
        if (turn == Turn::AsWritten || isRelative) return;
        // With a start of 350 and an end of 10 the difference is 20, so the end becomes 370 and
        // the angle goes on through 360 instead of back by 340.
        for (int i = 0; i < 3; ++i) end[i] = start[i] + DeltaAngle(start[i], end[i]);
    }

private:
    Turn turn;
};

class LookTimeline final : public TurnTimeline {
public:
    LookTimeline(Ref<Node> node, Vec3 point, float seconds)
        : TurnTimeline(node, worldAngles, {}, seconds, Turn::Shortest), node(node), point(point) {}

private:
    void PlanWay() override {
        const Vec3 direction = point - node->Position();
        // Too close to the point there is no direction to turn to, so the node keeps its start
        // angles.
        end = Length(direction) > shortestDirection ? Vec4(EulerOf(LookRotation(direction)), 0) : start;
        TurnTimeline::PlanWay();
    }

    Ref<Node> node;
    Vec3 point;
};

class JumpTimeline final : public NodeVectorTimeline {
public:
    JumpTimeline(Ref<Node> node, const NodeVector& position, Vec3 to, float height, int count, float seconds)
        : NodeVectorTimeline(node, position, to, seconds), height(height), count(std::max(count, 1)) {
        ease = Ease::Linear;
    }

private:
    Vec4 ValueAt(float progress) const override {
        const float ofArc = Repeat(Clamp01(progress) * static_cast<float>(count), 1);
        // The product of the two shares peaks at a quarter, hence the 4. With two arcs, progress
        // 0.25 is halfway through the first and adds the full height; at 0.5 and 1 Repeat gives 0
        // and the node is on the straight way.
        return ValueTimeline::ValueAt(progress) + Vec4(axis::up, 0) * (height * 4 * ofArc * (1 - ofArc));
    }

    float height;
    int count;
};

/// Follows a Catmull-Rom curve as a chain of short straight pieces, whose lengths make the speed even.
class PathTimeline final : public NodeVectorTimeline {
public:
    PathTimeline(Ref<Node> node, std::vector<Vec3> waypoints, float seconds)
        : NodeVectorTimeline(node, worldPosition, waypoints.back(), seconds), waypoints(std::move(waypoints)) {}

private:
    static constexpr int piecesPerWaypoint = 10;

    struct Corner {
        Vec3 position;
        float distance;
    };

    void PlanWay() override {
        // The curve starts where the node is. This adds to the list, so it may run only once.
        waypoints.insert(waypoints.begin(), Vec3(start));
        corners = {{waypoints.front(), 0}};
        for (int leg = 0; leg + 1 < std::ssize(waypoints); ++leg) {
            for (int piece = 1; piece <= piecesPerWaypoint; ++piece) {
                const Vec3 position = PointOnLeg(leg, static_cast<float>(piece) / piecesPerWaypoint);
                corners.push_back({position, WayLength() + Distance(corners.back().position, position)});
            }
        }
    }

    Vec3 PointOnLeg(int leg, float t) const {
        const int last = static_cast<int>(waypoints.size()) - 1;
        // The first and last legs lack a neighbour; clamping repeats the end waypoint in its
        // place.
        const auto at = [&](int offset) { return waypoints[std::clamp(leg + offset, 0, last)]; };
        const Vec3 a = at(-1), b = at(0), c = at(1), d = at(2);
        return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
    }

    float WayLength() const override { return corners.back().distance; }

    Vec4 ValueAt(float progress) const override {
        // Below zero there would be no corner before the first, so progress that undershoots stays
        // at the start.
        const float distance = std::max(progress, 0.0f) * WayLength();
        // Takes the first corner that is strictly farther, which skips pieces of no length. With
        // corners at 0, 2 and 5, a distance of 3 lies a third of the way from the second to the
        // third.
        const auto next = std::ranges::upper_bound(corners, distance, {}, &Corner::distance);
        if (next == corners.end()) return end;
        const Corner& passed = *std::prev(next);
        return {Lerp(passed.position, next->position, InverseLerp(passed.distance, next->distance, distance)), 0};
    }

    std::vector<Vec3> waypoints;
    std::vector<Corner> corners;
};

}  // namespace

Tween Move(Ref<Node> node, Vec3 to, float seconds) {
    return Launch<NodeVectorTimeline>(node, worldPosition, to, seconds);
}

Tween Move(Ref<Node> node, Axis axis, float to, float seconds) {
    return Launch<NodeVectorTimeline>(node, worldPosition, axis, to, seconds);
}

Tween LocalMove(Ref<Node> node, Vec3 to, float seconds) {
    return Launch<NodeVectorTimeline>(node, localPosition, to, seconds);
}

Tween LocalMove(Ref<Node> node, Axis axis, float to, float seconds) {
    return Launch<NodeVectorTimeline>(node, localPosition, axis, to, seconds);
}

Tween Scale(Ref<Node> node, Amount to, float seconds) {
    return Launch<NodeVectorTimeline>(node, localScale, to, seconds);
}

Tween Scale(Ref<Node> node, Axis axis, float to, float seconds) {
    return Launch<NodeVectorTimeline>(node, localScale, axis, to, seconds);
}

Tween Rotate(Ref<Node> node, Vec3 degrees, float seconds, Turn turn) {
    return Launch<TurnTimeline>(node, worldAngles, degrees, seconds, turn);
}

Tween LocalRotate(Ref<Node> node, Vec3 degrees, float seconds, Turn turn) {
    return Launch<TurnTimeline>(node, localAngles, degrees, seconds, turn);
}

Tween LookAt(Ref<Node> node, Vec3 point, float seconds) {
    return Launch<LookTimeline>(node, point, seconds);
}

Tween Jump(Ref<Node> node, Vec3 to, float height, int count, float seconds) {
    return Launch<JumpTimeline>(node, worldPosition, to, height, count, seconds);
}

Tween Path(Ref<Node> node, std::vector<Vec3> waypoints, float seconds) {
    // The timeline's constructor calls back() on the list, which is undefined when it is empty.
    if (waypoints.empty()) throw std::invalid_argument("a path needs a waypoint");
    return Launch<PathTimeline>(node, std::move(waypoints), seconds);
}

}  // namespace tween
