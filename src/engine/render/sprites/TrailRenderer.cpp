#include "engine/render/sprites/TrailRenderer.h"

#include <algorithm>

#include "engine/scene/Engine.h"

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    const bool followsGap = !std::exchange(track->wasEmitting, isEmitting);
    if (!isEmitting) return;

    // The newest mark moves with the node until it is far enough in time from the one before for the ring to last.
    const double spacing = seconds / (capacity - 2);
    const bool movesNewest = !followsGap && track->count >= 2 && !track->Back(0).followsGap &&
                             track->Back(0).time - track->Back(1).time < spacing;
    if (!movesNewest) {
        track->newest = (track->newest + 1) % capacity;
        track->count = std::min(track->count + 1, capacity);
    }
    track->Back(0) = {node().DrawPosition(), Engine::Current().time.now, followsGap};
}

void TrailRenderer::Draw(QuadBatch& batch, const View& view) {
    if (seconds <= 0) return;
    std::array<Point, capacity> band;
    std::size_t count = 0;
    for (std::size_t steps = 0; steps < track->count; ++steps) {
        const Mark& mark = track->Back(steps);
        // A pause may take back the time of the update that left the newest mark.
        const float age = std::max(0.0f, static_cast<float>(Engine::Current().time.now - mark.time));
        const Point point{mark.position, age / seconds};
        if (point.share >= 1) {
            // Ends between two marks, so that the tail shrinks smoothly.
            if (count == 0) break;
            const Point last = band[count - 1];
            band[count++] = {Lerp(last.position, point.position, InverseLerp(last.share, point.share, 1)), 1};
            break;
        }
        if (count == 0 || point.position != band[count - 1].position) band[count++] = point;
        if (mark.followsGap) DrawBand(batch, view, std::span(band).first(std::exchange(count, 0)));
    }
    DrawBand(batch, view, std::span(band).first(count));
}
