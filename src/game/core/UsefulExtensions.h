#pragma once

#include <span>

#include "engine/scene/Engine.h"

/// Showing and hiding nodes, and waiting by the device's clock.
namespace UsefulExtensions {

/// Throws when the list is empty.
template <class List>
auto& GetRandom(List& list) {
    return list.at(Rng().Index(list.size()));
}

/// Skips those that are gone.
void SetActive(std::span<const Ref<Node>> objects, bool isActive);
/// After `WaitSeconds(delay)`, if the node is still there.
void SetActive(Ref<Node> object, bool isActive, float delay);

/// `co_await` it. Real time in whole milliseconds, which a pause does not hold.
inline Wait WaitSeconds(float seconds) {
    return WallMilliseconds(ToInt(seconds * 1000));
}

}  // namespace UsefulExtensions
