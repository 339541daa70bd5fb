/*
 * Keeps lists of sources and constraints and gathers the rigs they touch, whose followers move
 * once all poses are settled.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/AimConstraint.h"
#include "engine/anim/PoseSource.h"
#include "engine/scene/Engine.h"

namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    // Compared by handle, so enabling something again does not enter it twice.
    if (std::ranges::find(list, item.Handle(), &Ref<T>::Handle) == list.end()) list.emplace_back(item);
}

}  // namespace

AnimationSystem::AnimationSystem() {
    Engine::Current().On(Phase::Animation, [this] { Run(); });
}

void AnimationSystem::Add(PoseSource& source) {
    AddOnce(sources, source);
}

void AnimationSystem::Add(AimConstraint& constraint) {
    AddOnce(constraints, constraint);
}

void AnimationSystem::Run() {
    movedRigs.clear();
    AdvanceSources();
    UpdateConstraints();
    for (const Ref<Rig>& rig : movedRigs) {
        if (rig) rig->MoveFollowers();
    }
}

void AnimationSystem::AdvanceSources() {
    std::erase_if(sources, [](const Ref<PoseSource>& source) { return !source || !source->IsLive(); });
    // By index: an event's handler may make or destroy animated things.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // A copy, since a handler that adds a source may move the list's storage.
        const Ref<PoseSource> source = sources[i];
        if (source && source->IsLive()) source->RunFrame(events);
        if (source) movedRigs.push_back(source->rig);
    }
}

void AnimationSystem::UpdateConstraints() {
    // Unlike sources, disabled constraints stay listed: they need one more call to let go of their
    // joint.
    std::erase_if(constraints, [](const Ref<AimConstraint>& constraint) { return !constraint; });
    for (const Ref<AimConstraint>& constraint : constraints) {
        if (Rig* rig = constraint->TakeAim()) movedRigs.emplace_back(rig);
    }
}
