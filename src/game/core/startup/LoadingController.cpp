/*
 * Loads the main scene in the background but holds it back until the publisher is ready, the
 * minimum wait is over and the managers exist.
 */
#include "game/core/startup/LoadingController.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/startup/SceneIndex.h"
#include "platform/Log.h"
#include "publisher/Publisher.h"

namespace Quarro {

void LoadingController::OnCreate() {
    Service<Publisher>().SubscribeToInitFinished(*this, [this] { OnQuarroMirelInitFinished(); });
}

Routine LoadingController::InitialLoad() {
    const float startTime = Time::Now();
    Service<Scenes>().LoadHeld(sceneIndex::main);
    while (!isPublisherReady || Time::Now() - startTime < MINIMUM_WAIT) {
        co_await Seconds(stepSeconds);
        // The bar follows time, not real loading: 0.05 for each 0.1 seconds fills it in about 2
        // seconds. If the wait ends after 1 second, it jumps from about half to full.
        if (progress <= 1) progress += PERCENT_PER_STEP;
    }
    progress = 1;
    Service<Publisher>().UnsubscribeFromInitFinished(*this);

    // Managers read the configuration when they are made.
    RemoteConfigsLoader::Instance()->InitializeAbTest();
    Instantiate(ManagerInitializer);
    Log::Info("LOADING MAIN SCENE...");
    LoadGameScene();
}

void LoadingController::LoadGameScene() {
    Service<Scenes>().AllowActivation();
}

}  // namespace Quarro
