#pragma once

#include <array>

#include "engine/render/sprites/Ribbon.h"
#include "engine/scene/Restartable.h"

/// A band along where its node has lately been, in scaled time. Its start is at the node.
class TrailRenderer : public Ribbon, public Restartable {
public:
    /// How long a place stays part of the trail.
    float seconds = 0.2f;
    /// While it is off, what there is stays behind and fades away.
    bool isEmitting = true;

    TrailRenderer() { endWidth = 0; }

    void Clear() { track->count = 0; }
    void ClearAndRestart() override { Clear(); }

    void Draw(QuadBatch& batch, const View& view) override;

private:
    static constexpr std::size_t capacity = 24;

    struct Mark {
        Vec3 position;
        double time = 0;
        /// Emission was off before it.
        bool followsGap = false;
    };
    /// A ring of marks.
    struct Track {
        std::array<Mark, capacity> marks;
        std::size_t newest = 0;
        std::size_t count = 0;
        bool wasEmitting = false;

        Mark& Back(std::size_t steps) { return marks[(newest + capacity - steps) % capacity]; }
    };

    void OnDisable() override;
    void OnLateFrame() override;

    Transient<Track> track;
};
