/*
 * Keeps each layer's boxes in a packed list and each entry's place in its record, so updates and
 * removals need no search.
 */
#include "engine/physics/ColliderIndex.h"

void ColliderIndex::Add(ColliderRecord& record) {
    record.slot = ListOf(record).size();
    ListOf(record).push_back({.record = &record});
}

void ColliderIndex::Remove(const ColliderRecord& record) {
    std::vector<Entry>& list = ListOf(record);
    // The last entry fills the gap, so order is not kept. The record's layer must still be the one
    // it was added under.
    list[record.slot] = list.back();
    list.back().record->slot = record.slot;
    list.pop_back();
}

void ColliderIndex::UpdateBounds(const ColliderRecord& record) {
    ListOf(record)[record.slot].bounds = record.shape.GetBounds();
}

Bounds SweptBounds(const WorldShape& shape, Vec3 travel) {
    const Bounds start = shape.GetBounds();
    return {start.min + glm::min(travel, Vec3(0)), start.max + glm::max(travel, Vec3(0))};
}
