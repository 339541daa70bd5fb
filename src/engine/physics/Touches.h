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
    /// Compares with the last step and queues the events: exits, then entries nearest first.
    void FinishStep();
    void SendEvents(PhysicsWorld& world);

private:
    struct Sighting {
        /// Made of both lives.
        std::uint64_t key;
        float distance;
        ColliderRecord* first;
        ColliderRecord* second;
    };

    /// A collider as it was when it was last seen to touch.
    struct Party {
        explicit Party(ColliderRecord& seen) : record(seen), life(seen.life), tagChanges(seen.tagChanges) {}

        bool IsPresent() const { return record && record->life == life; }
        bool HasNewTag() const { return record->tagChanges != tagChanges; }

        Ref<ColliderRecord> record;
        std::uint32_t life;
        std::uint32_t tagChanges;
    };

    struct Pair {
        std::uint64_t key;
        Party first;
        Party second;
    };

    struct Notice {
        Pair pair;
        bool isEnter;
        float distance = 0;
        bool tellsFirst = true;
        bool tellsSecond = true;
    };

    static Pair PairOf(const Sighting& sighting);
    void Continue(const Pair& pair, const Sighting& sighting);
    void Lose(const Pair& pair);
    void Tell(const Party& listener, const Party& other, bool isEnter) const;
    void Tell(Node& node, Collider& own, Collider& other, bool isEnter) const;

    Collider::Kind kind;
    std::vector<Sighting> sightings;
    /// Both are sorted by key.
    std::vector<Pair> pairs;
    std::vector<Pair> lastPairs;
    std::vector<Notice> notices;
};
