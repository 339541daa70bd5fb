#include "engine/physics/Touches.h"

#include <tuple>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeTests.h"

namespace {

/// A contact lasts until the two are this far apart. Each new one can be a blow, and a crowd jostles.
constexpr float releaseDistance = 0.25f;

bool StaysInContact(const ColliderRecord& a, const ColliderRecord& b) {
    return !a.isTrigger && !b.isTrigger && a.Meets(b) && Separate(a.shape, b.shape).distance < releaseDistance;
}

}  // namespace

void Touches::Note(ColliderRecord& first, ColliderRecord& second, float distance) {
    const auto [older, younger] = std::minmax(first.life, second.life);
    sightings.push_back({std::uint64_t{older} << 32 | younger, distance, &first, &second});
}

void Touches::FinishStep() {
    std::ranges::sort(sightings, {}, &Sighting::key);
    // Two triggers see each other.
    sightings.erase(std::ranges::unique(sightings, {}, &Sighting::key).begin(), sightings.end());

    std::swap(pairs, lastPairs);
    pairs.clear();
    auto last = lastPairs.begin();
    for (const Sighting& sighting : sightings) {
        while (last != lastPairs.end() && last->key < sighting.key) Lose(*last++);
        if (last != lastPairs.end() && last->key == sighting.key) {
            Continue(*last++, sighting);
        } else {
            pairs.push_back(PairOf(sighting));
            notices.push_back({.pair = pairs.back(), .isEnter = true, .distance = sighting.distance});
        }
    }
    while (last != lastPairs.end()) Lose(*last++);
    sightings.clear();

    std::ranges::sort(notices, {},
                      [](const Notice& each) { return std::tuple(each.isEnter, each.distance, each.pair.key); });
}

Touches::Pair Touches::PairOf(const Sighting& sighting) {
    return {sighting.key, Party(*sighting.first), Party(*sighting.second)};
}

void Touches::Continue(const Pair& pair, const Sighting& sighting) {
    pairs.push_back(PairOf(sighting));
    if (kind != Collider::Trigger || !(pair.first.HasNewTag() || pair.second.HasNewTag())) return;
    // The exit keeps entries and exits in step for listeners that count or remember what is inside.
    for (const bool isEnter : {false, true}) {
        notices.push_back({.pair = pair,
                           .isEnter = isEnter,
                           .tellsFirst = pair.second.HasNewTag(),
                           .tellsSecond = pair.first.HasNewTag()});
    }
}

void Touches::Lose(const Pair& pair) {
    if (!pair.first.IsPresent() || !pair.second.IsPresent()) return;
    if (kind == Collider::Solid && StaysInContact(*pair.first.record, *pair.second.record)) {
        pairs.push_back(pair);
    } else {
        notices.push_back({.pair = pair, .isEnter = false});
    }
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
    if (body && &body->node() != &own.node()) Tell(body->node(), own, other.record->collider, isEnter);
}

void Touches::Tell(Node& node, Collider& own, Collider& other, bool isEnter) const {
    if (kind == Collider::Trigger) {
        node.Send(isEnter ? &Behaviour::OnTriggerEnter : &Behaviour::OnTriggerExit, other);
    } else {
        node.Send(isEnter ? &Behaviour::OnContactEnter : &Behaviour::OnContactExit, Contact{own, other});
    }
}
