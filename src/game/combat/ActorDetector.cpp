/*
 * Keeps the list of actors inside a trigger and runs the callbacks on it. Trigger events add and
 * remove actors, listing each one once however many of its colliders enter; the frame step drops
 * the dead and times the repeats.
 */
#include "game/combat/ActorDetector.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/combat/CharActor.h"

void ActorDetector::SetDoOnEnter(Callback callback) {
    doOnEnter = std::move(callback);
    CallForAll(doOnEnter);
}

void ActorDetector::SetDoOnExit(Callback callback) {
    // The old callback runs while it is still installed; swapping it for another one calls nobody.
    if (!callback) CallForAll(doOnExit);
    doOnExit = std::move(callback);
}

void ActorDetector::SetDoOnRepeat(Callback callback, float seconds) {
    doOnRepeat = std::move(callback);
    repeatRate = seconds;
}

void ActorDetector::OnTriggerEnter(Collider& other) {
    const Ref<CharActor> actor = other.node().Find<CharActor>();
    if (!actor || std::ranges::find(actors, actor) != actors.end()) return;
    actors.push_back(actor);
    if (doOnEnter) doOnEnter(*actor);
}

void ActorDetector::OnTriggerExit(Collider& other) {
    const Ref<CharActor> actor = other.node().Find<CharActor>();
    // If an actor has several colliders, the first to leave takes it out and the later ones find
    // nothing to erase.
    if (actor && std::erase(actors, actor) > 0 && doOnExit) doOnExit(*actor);
}

void ActorDetector::OnFrame() {
    if (actors.empty()) return;
    // The frame in which the last one is dropped still counts, and spends a repeat that falls due in it.
    std::erase_if(actors, [](const Ref<CharActor>& actor) { return !actor || actor->isDead(); });
    if (repeatRate <= 0 || !doOnRepeat) return;
    // With a rate of 0.5 seconds and frames of 0.2, the counter stands at 0.6 after three frames
    // and the fourth one fires.
    if (repeatCounter < repeatRate) {
        repeatCounter += Time::Delta();
        return;
    }
    repeatCounter = 0;
    CallForAll(doOnRepeat);
}

void ActorDetector::CallForAll(const Callback& callback) const {
    for (const Ref<CharActor>& actor : actors) {
        if (actor && callback) callback(*actor);
    }
}
