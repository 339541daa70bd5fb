/*
 * Takes a clip-playing behaviour through its frame: `RunFrame` advances the derived class, raises
 * the events it reports and makes this the rig's pose source. The rig and the clip set are looked
 * up when first needed and then kept.
 */
#include "engine/anim/PoseSource.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipSet.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Guard.h"

void PoseSource::OnEnable() {
    Service<AnimationSystem>().Add(*this);
}

Rig* PoseSource::FindRig() {
    if (!rig) rig = node().FindInChildren<Rig>(Search::IncludeInactive);
    return rig.Get();
}

const ClipSet* PoseSource::FindClips() {
    // A set once found stays, even if the rig is later given another model.
    if (clips) return clips;
    const Model* model = FindRig() ? rig->GetModel() : nullptr;
    if (model && !model->clips.empty()) clips = ClipSets().Find(model->clips);
    return clips;
}

const Clip* PoseSource::ClipNamed(std::string_view name) {
    const Clip* clip = FindClips() ? clips->FindClip(name) : nullptr;
    if (!clip) ReportMissingAsset("clip", fmt::format("{}.{}", clips ? clips->name : node().name, name));
    return clip;
}

void PoseSource::MarkStarted() {
    hasStartedClip = true;
    if (FindRig()) rig->SetPoseSource(*this);
}

void PoseSource::RunFrame(std::vector<AnimationEvent>& events) {
    // Ends a chain of clips that start each other from their events at time 0.
    constexpr int mostRounds = 4;
    if (!FindClips()) return;
    const float delta = isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    float seconds = isPaused ? 0 : delta * std::max(speed, 0.0f);
    for (int round = 0; round < mostRounds; ++round) {
        events.clear();
        // Only the first round spends the frame's time. Later ones advance by 0, which still
        // raises the time 0 events of clips just started.
        Advance(std::exchange(seconds, 0), events);
        // Cleared after advancing, so that only a clip started by one of the handlers below calls
        // for another round.
        hasStartedClip = false;
        for (const AnimationEvent& event : events) {
            // Asked before each event, since a handler may disable this behaviour.
            if (IsLive()) Guarded(event.name, [&] { onEvent.Raise(event); });
        }
        if (!hasStartedClip || !IsLive()) break;
    }
    if (IsLive() && FindRig()) rig->SetPoseSource(*this);
}
