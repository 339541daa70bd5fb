#pragma once

#include <array>
#include <vector>

#include "engine/math/Enum.h"
#include "engine/physics/ColliderRecord.h"

/// The bounds of every collider in the world, by layer. Owned by `PhysicsWorld`. A layer holds a few hundred at most
/// and a search names few layers, so scanning packed boxes beats keeping a tree of moving things up to date.
class ColliderIndex {
public:
    void Add(ColliderRecord& record);
    void Remove(const ColliderRecord& record);
    void UpdateBounds(const ColliderRecord& record);

    /// `visit` must not change the index.
    template <class Visit>
    void ForEachNear(const Bounds& area, LayerMask mask, Visit&& visit) const {
        for (std::size_t layer = 0; layer < layers.size(); ++layer) {
            if (!mask.Has(static_cast<Layer>(layer))) continue;
            for (const Entry& entry : layers[layer]) {
                if (entry.Overlaps(area)) visit(*entry.record);
            }
        }
    }

    template <class Visit>
    void ForEach(LayerMask mask, Visit&& visit) const {
        ForEachNear({Vec3(-infinity), Vec3(infinity)}, mask, visit);
    }

private:
    struct Entry {
        Bounds bounds;
        ColliderRecord* record;

        /// One branch for the plan view, which rules out nearly all: four would each be guessed wrong half the time.
        bool Overlaps(const Bounds& area) const {
            const float gapX = std::max(bounds.min.x - area.max.x, area.min.x - bounds.max.x);
            const float gapZ = std::max(bounds.min.z - area.max.z, area.min.z - bounds.max.z);
            return std::max(gapX, gapZ) <= 0 && bounds.min.y <= area.max.y && area.min.y <= bounds.max.y;
        }
    };

    std::vector<Entry>& ListOf(const ColliderRecord& record) { return layers[static_cast<int>(record.layer)]; }

    std::array<std::vector<Entry>, enumCount<Layer>> layers;
};

/// The box that a shape passes through when it moves by `travel`.
Bounds SweptBounds(const WorldShape& shape, Vec3 travel);
