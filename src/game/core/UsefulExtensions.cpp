/*
 * Switches nodes on or off, either a whole list at once or one node after a wait in a detached
 * coroutine.
 */
#include "game/core/UsefulExtensions.h"

namespace UsefulExtensions {

namespace {

Routine SetActiveLater(Ref<Node> object, bool isActive, float delay) {
    co_await WaitSeconds(delay);
    // The node may have gone during the wait, so it is checked again.
    if (object) object->SetActive(isActive);
}

}  // namespace

void SetActive(std::span<const Ref<Node>> objects, bool isActive) {
    for (const Ref<Node>& object : objects) {
        if (object) object->SetActive(isActive);
    }
}

void SetActive(Ref<Node> object, bool isActive, float delay) {
    if (object) StartDetached(SetActiveLater(object, isActive, delay));
}

}  // namespace UsefulExtensions
