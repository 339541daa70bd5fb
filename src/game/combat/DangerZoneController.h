#pragma once

#include "engine/scene/Node.h"

/// The warning circle on the ground before an area attack, placed by `GameplayManager::SpawnDangerZone`. It fills up
/// and then destroys itself.
class DangerZoneController : public Behaviour {
public:
    /// As a `duration`: full from the start, and there until its owner destroys it.
    static constexpr float permanent = -1;

    Ref<Node> warningSign;
    /// The part that fills.
    Ref<Node> groundCircle;
    /// The rim, flattened to half its depth in the first frame.
    Ref<Node> groundCyl;
    /// Not read: a warning that fills always goes once it is full.
    bool destroyWhenComplete = false;
    /// Read in the first frame.
    float duration = 3;

private:
    void OnFirstFrame() override;
};
