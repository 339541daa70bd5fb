/*
 * Turns the touches noted in a step into enter and exit events. Note stores each new pair and
 * queues its entry, FinishStep drops the pairs that have ended and queues their exits, and
 * SendEvents tells both sides, so the three have to run in that order. Pairs lie packed in an
 * array and are found through a hash table of their indices.
 */
#include "engine/physics/Touches.h"

#include <bit>
#include <tuple>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeTests.h"

namespace {

/// A contact lasts until the two are this far apart. Each new one can be a blow, and a crowd jostles.
constexpr float releaseDistance = 0.25f;

constexpr int noPair = -1;

}  // namespace

void Touches::Note(ColliderRecord& first, ColliderRecord& second, float distance) {
    // Keeps the table at most half full, so that a search always meets a free entry. It also makes
    // the first table, as 0 >= 0.
    if (2 * pairs.size() >= table.size()) RebuildTable();
    // Sorted, so that the pair has one key whichever way round it is noted: lives 7 and 3 give 3
    // in the upper half and 7 in the lower. A collider with a new life makes a new pair.
    const auto [older, younger] = std::minmax(first.life, second.life);
    const std::uint64_t key = std::uint64_t{older} << 32 | younger;
    int& entry = EntryFor(key);
    if (entry == noPair) {
        entry = static_cast<int>(pairs.size());
        pairs.push_back({key, Party(first), Party(second)});
        notices.push_back({.pair = pairs.back(), .isEnter = true, .distance = distance});
    } else {
        pairs[entry].isSeen = true;
        if (kind == Collider::Trigger) RenewIfRetagged(pairs[entry]);
    }
}

void Touches::FinishStep() {
    std::size_t kept = 0;
    for (Pair& pair : pairs) {
        // The flag is cleared for the next step as it is read, and the gap is measured only for
        // pairs that were not noted.
        if (std::exchange(pair.isSeen, false) || Lingers(pair)) {
            // Never writes ahead of the pair being read, so packing in place loses nothing.
            pairs[kept++] = pair;
        } else {
            notices.push_back({.pair = pair, .isEnter = false});
        }
    }
    pairs.erase(pairs.begin() + kept, pairs.end());
    // Packing has changed the indices that the table holds.
    RebuildTable();
    // False sorts before true, which puts exits first. The key settles ties, so the order does not
    // hang on the order of noting.
    std::ranges::sort(notices, {},
                      [](const Notice& each) { return std::tuple(each.isEnter, each.distance, each.pair.key); });
}

void Touches::RenewIfRetagged(Pair& pair) {
    // Crossed over: each side hears of the other's new tag. Both calls must run, as each also
    // marks its change as seen.
    const bool tellsFirst = pair.second.TakeNewTag(), tellsSecond = pair.first.TakeNewTag();
    if (!tellsFirst && !tellsSecond) return;
    // The exit keeps entries and exits in step for listeners that count or remember what is inside.
    for (const bool isEnter : {false, true}) {
        notices.push_back({.pair = pair, .isEnter = isEnter, .tellsFirst = tellsFirst, .tellsSecond = tellsSecond});
    }
}

bool Touches::Lingers(const Pair& pair) const {
    if (kind != Collider::Solid || !pair.first.IsPresent() || !pair.second.IsPresent()) return false;
    const ColliderRecord &a = *pair.first.record, &b = *pair.second.record;
    // Solids noted below 0.01 apart and now at 0.1 remain a pair, with neither an exit nor a
    // second entry.
    return !a.isTrigger && !b.isTrigger && a.Meets(b) && Separate(a.shape, b.shape).distance < releaseDistance;
}

int& Touches::EntryFor(std::uint64_t key) {
    constexpr std::uint64_t scrambler = 0x9E3779B97F4A7C15;
    for (std::size_t place = key * scrambler >> 32;; ++place) {
        // The size is a power of two, so the mask wraps the place around. The search steps on past
        // other keys until it finds its own or a free entry.
        int& entry = table[place & (table.size() - 1)];
        if (entry == noPair || pairs[entry].key == key) return entry;
    }
}

void Touches::RebuildTable() {
    // At most a quarter full afterwards: 5 pairs ask for 24 entries and get 32, which lasts until
    // there are 16 pairs.
    table.assign(std::bit_ceil(4 * (pairs.size() + 1)), noPair);
    for (std::size_t i = 0; i < pairs.size(); ++i) EntryFor(pairs[i].key) = static_cast<int>(i);
}

void Touches::SendEvents(PhysicsWorld& world) {
    // Handlers switch colliders off and pooled ones on again, so each is checked just before it is told.
    for (const Notice& notice : notices) {
        const Party &first = notice.pair.first, &second = notice.pair.second;
        world.CatchUp();
        if (!first.IsPresent() || !second.IsPresent()) continue;
        if (notice.tellsFirst) Tell(first, second, notice.isEnter);

        // A shot that has put itself away has still hit, unless it is already flying again as another.
        world.CatchUp();
        const bool isFirstReborn = first.record->IsInWorld() && !first.IsPresent();
        if (notice.tellsSecond && second.IsPresent() && !isFirstReborn) Tell(second, first, notice.isEnter);
    }
    notices.clear();
}

void Touches::Tell(const Party& listener, const Party& other, bool isEnter) const {
    Collider& own = listener.record->collider;
    const Ref<RigidBody> body = listener.record->body;
    Tell(own.node(), own, other.record->collider, isEnter);
    // A body on another node hears of it too; on the same node the event would arrive twice.
    if (body && &body->node() != &own.node()) Tell(body->node(), own, other.record->collider, isEnter);
}

void Touches::Tell(Node& node, Collider& own, Collider& other, bool isEnter) const {
    if (kind == Collider::Trigger) {
        node.Send(isEnter ? &Behaviour::OnTriggerEnter : &Behaviour::OnTriggerExit, other);
    } else {
        node.Send(isEnter ? &Behaviour::OnContactEnter : &Behaviour::OnContactExit, Contact{own, other});
    }
}
