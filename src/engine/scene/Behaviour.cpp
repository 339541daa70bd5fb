/*
 * Moves a component through its life and starts and stops its routines. Refresh compares the
 * node's state and the component's own flags with what was sent so far, and sends the hooks that
 * are due. They go through Call, which logs what a hook throws, so that one failing component does
 * not stop its caller.
 */
#include "engine/scene/Behaviour.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Node.h"

std::string detail::TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; on failure it gives null and the raw name
    // is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

void Behaviour::SetEnabled(bool enabled) {
    isEnabled = enabled;
    if (owner) Refresh();
}

RoutineHandle Behaviour::Start(Routine routine) {
    if (isFinished || !owner->IsActive()) return {};
    hasStartedRoutines = true;
    return Engine::Current().routines.Start(std::move(routine), this);
}

void Behaviour::StopAllRoutines() {
    if (std::exchange(hasStartedRoutines, false)) Engine::Current().routines.StopAllOf(*this);
}

std::string Behaviour::Describe() const {
    return detail::TypeName(typeid(*this)) + " on " + owner->Path();
}

void Behaviour::WatchNode() {
    watchesNode = true;
    if (owner) owner->hasWatchers = true;
}

void Behaviour::Refresh() {
    if (!owner->IsActive() || isFinished) {
        StopAllRoutines();
    } else if (!isCreated) {
        // Set before the hook, so that a Refresh from within OnCreate does not create twice.
        isCreated = true;
        Engine::Current().Enlist(*this);
        Call(&Behaviour::OnCreate);
    }

    // Read again: the creation hook may have hidden or destroyed the node.
    const bool shouldBeLive = isCreated && isEnabled && !isFinished && owner->IsActive();
    if (shouldBeLive == isLive) return;
    isLive = shouldBeLive;
    // At most one entry waits at a time. If it is not live at its turn, RunFirstFrame clears the
    // flag without the hook, so the next enabling queues it again.
    if (isLive && !hasHadFirstFrame && !std::exchange(isAwaitingFirstFrame, true)) {
        Engine::Current().awaitingFirstFrame.emplace_back(this);
    }
    Call(isLive ? &Behaviour::OnEnable : &Behaviour::OnDisable);
}

void Behaviour::RunFirstFrame() {
    isAwaitingFirstFrame = false;
    if (!isLive) return;
    hasHadFirstFrame = true;
    Call(&Behaviour::OnFirstFrame);
}

void Behaviour::Finish() {
    // Marked first, so that Refresh stops the routines and sends OnDisable to a live one before
    // OnDestroy.
    if (std::exchange(isFinished, true)) return;
    Refresh();
    if (isCreated) Call(&Behaviour::OnDestroy);
}

void Behaviour::Call(void (Behaviour::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        Log::Error("{}: {}", Describe(), CurrentFault());
    }
}
