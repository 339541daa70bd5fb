#include "engine/anim/PoseSource.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Guard.h"

void PoseSource::OnEnable() {
    Service<AnimationSystem>().Add(*this);
}

const Model* PoseSource::FindModel() {
    if (!rig) rig = node().FindInChildren<Rig>(Search::IncludeInactive);
    return rig ? rig->GetModel() : nullptr;
}

void PoseSource::Raise(const AnimationEvent& event) const {
    Guarded(event.name, [&] { onEvent.Raise(event); });
}
