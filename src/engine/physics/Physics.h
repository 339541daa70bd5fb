#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

/// A query's answer, held by value so that asking allocates nothing and a loop over it may ask again. The colliders
/// in it can be read until the end of the frame, whatever happens to them meanwhile.
template <class T, int Capacity>
class QueryResults {
public:
    static constexpr int capacity = Capacity;

    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }
    int size() const { return count; }
    bool empty() const { return count == 0; }
    const T& operator[](int index) const { return items[index]; }
    void Add(const T& item) { items.at(count++) = item; }

private:
    std::array<T, Capacity> items;
    int count = 0;
};

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

using Overlaps = QueryResults<Collider*, 100>;
using RayHits = QueryResults<RayHit, 32>;

/// Questions about the colliders, triggers included, as they are at this moment: also between steps and in a pause.
/// Answers are sorted nearest first, and the farthest are the ones left out when there are too many.
namespace Physics {

inline constexpr Vec3 gravity{0, -9.81f, 0};

Overlaps OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(), int limit = Overlaps::capacity);

/// A ray does not hit a collider that it starts in. Its direction may have any length; with none it hits nothing.
std::optional<RayHit> Raycast(Ray ray, float length, LayerMask layers);
RayHits RaycastAll(Ray ray, float length, LayerMask layers);

/// Replaces `shapes` with those of the solid colliders on these layers, except any about to be destroyed.
void CollectSolids(LayerMask layers, std::vector<WorldShape>& shapes);

}  // namespace Physics
