#pragma once

#include <vector>

#include "engine/physics/ColliderRecord.h"

class PhysicsWorld;

/// The pairs of colliders that touch, and the events that follow from the difference between two steps' pairs.
/// `PhysicsWorld` owns one for solid contacts and one for trigger overlaps.
class Touches {
public:
    /// Solids that are nearer to each other than this touch.
    static constexpr float contactDistance = 0.01f;

    explicit Touches(Collider::Kind kind) : kind(kind) {}

    /// The two touch in this step, `distance` along the first one's way. The first is told first.
    void Note(ColliderRecord& first, ColliderRecord& second, float distance = 0);
    /// Ends the pairs that were not noted, and puts the events in order: exits, then entries nearest first.
    void FinishStep();
    void SendEvents(PhysicsWorld& world);

private:
    /// A collider as it was when it was last seen to touch.
    struct Party {
        explicit Party(ColliderRecord& seen) : record(seen), life(seen.life), tagChanges(seen.tagChanges) {}

        bool IsPresent() const { return record && record->life == life; }
        /// True once for each change.
        bool TakeNewTag() { return std::exchange(tagChanges, record->tagChanges) != record->tagChanges; }

        Ref<ColliderRecord> record;
        std::uint32_t life;
        std::uint32_t tagChanges;
    };

    struct Pair {
        /// Made of both lives.
        std::uint64_t key;
        Party first;
        Party second;
        bool isSeen = true;
    };

    struct Notice {
        Pair pair;
        bool isEnter;
        float distance = 0;
        bool tellsFirst = true;
        bool tellsSecond = true;
    };

    void RenewIfRetagged(Pair& pair);
    bool Lingers(const Pair& pair) const;
    /// The entry of `table` that holds the pair with this key, or else the free one for it.
    int& EntryFor(std::uint64_t key);
    void RebuildTable();
    void Tell(const Party& listener, const Party& other, bool isEnter) const;
    void Tell(Node& node, Collider& own, Collider& other, bool isEnter) const;

    Collider::Kind kind;
    std::vector<Pair> pairs;
    /// Indices into `pairs`, hashed by key. A standard map would allocate for each of a crowd's passing contacts.
    std::vector<int> table;
    std::vector<Notice> notices;
};
