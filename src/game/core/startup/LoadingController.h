#pragma once

#include "engine/scene/Template.h"

namespace Quarro {

/// Takes the game from the loading scene, which owns it, to the main scene: waits for the publisher, applies its
/// configuration and makes the managers.
class LoadingController : public Behaviour {
public:
    /// The manager holder.
    Template ManagerInitializer;

    /// From 0 to just above 1.
    float LoadingProgress() const { return progress; }

private:
    static constexpr float MINIMUM_WAIT = 1.0f;
    static constexpr float PERCENT_PER_STEP = 0.05f;
    static constexpr float stepSeconds = 0.1f;

    void OnCreate() override;
    void OnFirstFrame() override { Start(InitialLoad()); }
    void OnQuarroMirelInitFinished() { isPublisherReady = true; }

    Routine InitialLoad();
    void LoadGameScene();

    float progress = 0;
    bool isPublisherReady = false;
};

}  // namespace Quarro
