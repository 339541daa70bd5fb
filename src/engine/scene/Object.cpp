/*
 * Gives every object a slot and an id, and keeps in `liveIds` which id holds each slot. A handle
 * is alive while its slot still holds its id, so retiring an object kills all its handles at once.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Ref.h"

namespace {

std::vector<std::uint32_t> freeSlots;
int lastId = 0;

}  // namespace

Object::Object() : handle(Reserve()) {}

Object::Object(const Object& original) : handle(original.handle) {
    void* noPointer = nullptr;
    if (detail::isCloning) detail::RedirectToClone(handle, noPointer);
    // An unchanged handle means that the original is not in a tree being cloned, so the copy needs
    // an identity of its own.
    if (handle == original.handle) handle = Reserve();
}

ObjectHandle Object::Reserve() {
    auto& ids = ObjectHandle::liveIds;
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(ids.size()));
        ids.push_back(0);
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    // Ids start at 1, which leaves 0 to mark a free slot.
    ids[slot] = ++lastId;
    return {slot, lastId};
}

void Object::Retire() {
    // Retiring twice must not free the slot twice, or two later objects would share it.
    if (!IsAlive()) return;
    ObjectHandle::liveIds[handle.slot] = 0;
    freeSlots.push_back(handle.slot);
}

void detail::ThrowDeadReference(bool wasSet) {
    throw DeadReference(wasSet ? "followed a reference to a destroyed object" : "followed an empty reference");
}
