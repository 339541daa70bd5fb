/*
 * Works out a clip's pose at a share of its length, either from its own tracks or by mixing the
 * clips of a blend. The same weights pick the clip whose events count.
 */
#include "engine/anim/Clip.h"

#include "engine/anim/PoseMix.h"

namespace {

using BlendWeights = std::array<float, Clip::maxBlendPoints>;

/// Each clip's weight falls from 1 at its own point to 0 at any other's. They need not add up to 1.
BlendWeights WeightsAt(const std::vector<Clip::BlendPoint>& points, Vec2 position) {
    BlendWeights weights{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        weights[i] = 1;
        for (std::size_t other = 0; other < points.size(); ++other) {
            if (other == i) continue;
            const Vec2 away = points[other].position - points[i].position;
            // How far the position has gone toward the other point: 0 here, 1 there. A quarter of
            // the way between two points, the weights are 0.75 and 0.25. Two points in one place
            // would divide by zero.
            const float gone = Dot(position - points[i].position, away) / SquaredLength(away);
            weights[i] = std::min(weights[i], Clamp01(1 - gone));
        }
    }
    return weights;
}

JointPose PoseAt(const Clip::Track& track, float time) {
    // Channels without a curve get the default, not what the pose held before.
    JointPose pose;
    if (track.move) pose.move = track.move->At(time);
    if (track.turn) pose.turn = Euler(track.turn->At(time));
    if (track.scale) pose.scale = track.scale->At(time);
    return pose;
}

}  // namespace

void Clip::Sample(const Model& model, float share, Vec2 blendPosition, Pose pose) const {
    for (const Track& track : tracks) {
        if (const auto joint = model.FindJoint(track.joint)) pose[*joint] = PoseAt(track, share * length);
    }
    if (blend.empty()) return;

    const BlendWeights weights = WeightsAt(blend, blendPosition);
    PoseMix mix(pose);
    for (std::size_t i = 0; i < blend.size(); ++i) {
        // All parts get the same share, whatever their lengths, which keeps their steps together.
        mix.Add(weights[i], [&](Pose part) { blend[i].clip->Sample(model, share, blendPosition, part); });
    }
}

const Clip& Clip::Leader(Vec2 blendPosition) const {
    if (blend.empty()) return *this;
    const BlendWeights weights = WeightsAt(blend, blendPosition);
    return *blend[std::ranges::max_element(weights) - weights.begin()].clip;
}
