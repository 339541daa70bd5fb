#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/KeyCurve.h"
#include "engine/anim/Pose.h"
#include "engine/assets/AssetValue.h"

struct Model;

/// One movement, as curves on joints that it knows by name: any model with such joints can play it. A `ClipSet` owns
/// it.
struct Clip {
    struct Track {
        std::string joint;
        std::optional<KeyCurve> move;
        /// Euler degrees.
        std::optional<KeyCurve> turn;
        std::optional<KeyCurve> scale;
    };
    struct Marker {
        float time;
        std::string name;
    };
    struct BlendPoint {
        const Clip* clip;
        Vec2 position;
    };

    static constexpr std::size_t maxBlendPoints = 9;

    std::string name;
    /// Seconds.
    float length = 1;
    /// One that does not loop holds its last frame.
    bool loops = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Marker> events;

    /// A blend has no tracks or events of its own. It mixes other clips, in step, by how near each lies to the point
    /// that two float parameters give.
    std::vector<BlendPoint> blend;
    std::array<std::string, 2> blendParameters;

    /// Replaces the pose of each joint that it has a track for. `share` runs from 0 to 1 over the clip.
    void Sample(const Model& model, float share, Vec2 blendPosition, Pose pose) const;
    /// Whose events count: itself, or the strongest clip of a blend, so that one step is one footfall.
    const Clip& Leader(Vec2 blendPosition) const;
};

/// Finds a clip that was written before the one being read, or throws `AssetError` at `where`.
using EarlierClip = std::function<const Clip&(const std::string& name, const AssetValue& where)>;

Clip ReadClip(const std::string& name, const AssetValue& entry, const EarlierClip& earlier);
