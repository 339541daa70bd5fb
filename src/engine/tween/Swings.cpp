/*
 * Shakes and punches a node's local vectors and brings them back to the start. Both give a
 * SwingTimeline a function from index to turning point; the timeline cuts its time into equal
 * swings, moves from one turning point to the next and may fade them. The function is called again
 * for each value shown, so the same index must give the same point each time.
 */
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/NodeAccess.h"

namespace tween {

namespace {

/// Swings about the start value, from one turning point to the next, and ends on it. `TurningPoint` gives the offset
/// of the turning point with that index, from 0, before any fading.
template <class TurningPoint>
class SwingTimeline final : public NodeVectorTimeline {
public:
    // Ten swings a second for half a second make 5. At least 2 are needed, one out and one back,
    // since the offsets at both ends are zero.
    SwingTimeline(Ref<Node> node, const NodeVector& vector, float seconds, int vibrato, bool fadesOut,
                  TurningPoint turningPoint)
        : NodeVectorTimeline(node, vector, 0, seconds),
          swings(std::max(ToInt(static_cast<float>(vibrato) * seconds), 2)),
          fadesOut(fadesOut),
          turningPoint(std::move(turningPoint)) {
        ease = Ease::Linear;
    }

private:
    void PlanWay() override { end = start; }

    Vec4 ValueAt(float progress) const override {
        const float position = Clamp01(progress) * static_cast<float>(swings);
        const int done = FloorToInt(position);
        // With 5 swings, progress 0.3 is position 1.5: one swing is done, and OutQuad puts half of
        // the second at 0.75 of its way.
        const float share = Eased(Ease::OutQuad, position - static_cast<float>(done));
        return start + Vec4(Lerp(OffsetAfter(done), OffsetAfter(done + 1), share), 0);
    }

    Vec3 OffsetAfter(int swingsDone) const {
        if (swingsDone == 0 || swingsDone >= swings) return {};
        const int index = swingsDone - 1;
        // With 5 swings the four turning points are scaled by 1, 0.8, 0.6 and 0.4.
        return turningPoint(index) * (fadesOut ? 1 - static_cast<float>(index) / static_cast<float>(swings) : 1);
    }

    int swings;
    bool fadesOut;
    TurningPoint turningPoint;
};

/// A shaken node may carry a collider, so its shake depends on the game's state alone and on neither generator.
std::uint64_t ShakeSeed(const Node& node) {
    const Vec3 place = node.Position();
    const auto seed = static_cast<std::uint64_t>(Time::UpdateCount() + ToInt(place.x * 7919 + place.z * 104729));
    // Turning points add their index to the seed, so the bare sums of neighbouring updates would
    // share draws.
    return Random(seed).Next();
}

Tween Shake(Ref<Node> node, const NodeVector& vector, Vec3 strength, float seconds, Shaking shaking) {
    if (!node) return {};
    const auto turningPoint = [strength, shaking, seed = ShakeSeed(*node)](int index) {
        const Vec3 usedAxes = glm::abs(glm::sign(strength));
        // Masked before it is normalized, so that a strength on one axis alone gives a full swing
        // along it.
        const Vec3 line = Normalized(Random(seed).OnUnitSphere() * usedAxes);
        Random random(seed + static_cast<std::uint64_t>(index) + 1);
        const Quat miss = AngleAxis(random.Range(0.0f, shaking.randomness), random.OnUnitSphere());
        // The turn by miss can lead off the used axes, hence the second mask.
        return Normalized(miss * (index % 2 == 0 ? line : -line) * usedAxes) * strength;
    };
    return Launch<SwingTimeline<decltype(turningPoint)>>(node, vector, seconds, shaking.vibrato, shaking.fadesOut,
                                                         turningPoint);
}

Tween Punch(Ref<Node> node, const NodeVector& vector, Vec3 punch, float seconds, Punching punching) {
    // A punch of 2 with elasticity 0.5 and 5 swings turns at 2, -0.8, 1.2 and -0.4, fading
    // included.
    const auto turningPoint = [=](int index) { return index % 2 == 0 ? punch : -punch * Clamp01(punching.elasticity); };
    return Launch<SwingTimeline<decltype(turningPoint)>>(node, vector, seconds, punching.vibrato, true, turningPoint);
}

}  // namespace

Tween ShakePosition(Ref<Node> node, Amount strength, float seconds, Shaking shaking) {
    return Shake(node, localPosition, strength.As<Vec3>(), seconds, shaking);
}

Tween ShakeRotation(Ref<Node> node, Amount degrees, float seconds, Shaking shaking) {
    return Shake(node, localAngles, degrees.As<Vec3>(), seconds, shaking);
}

Tween ShakeScale(Ref<Node> node, Amount strength, float seconds, Shaking shaking) {
    return Shake(node, localScale, strength.As<Vec3>(), seconds, shaking);
}

Tween PunchPosition(Ref<Node> node, Amount punch, float seconds, Punching punching) {
    return Punch(node, localPosition, punch.As<Vec3>(), seconds, punching);
}

Tween PunchRotation(Ref<Node> node, Amount degrees, float seconds, Punching punching) {
    return Punch(node, localAngles, degrees.As<Vec3>(), seconds, punching);
}

Tween PunchScale(Ref<Node> node, Amount punch, float seconds, Punching punching) {
    return Punch(node, localScale, punch.As<Vec3>(), seconds, punching);
}

}  // namespace tween
