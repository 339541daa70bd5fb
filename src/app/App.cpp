/*
 * Sets up the services of one launch, loads the loading scene, and from then on passes input and
 * frames to the engine. The order in the constructor matters: the random seed needs the
 * publisher's launch count, and no scene is loaded before all services stand.
 */
#include "app/App.h"

#include "content/core/GameScenes.h"
#include "content/publisher/ProviderScreens.h"
#include "content/run/LevelTemplates.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "game/core/startup/SceneIndex.h"
#include "publisher/LocalPublisher.h"

App::App(Clock& clock, Store& store, const Settings& settings) : engine(clock, settings.seed) {
    RequireRoomForEnemies(settings.config.balance.MaxEnemyCountAtOnce);
    engine.Provide<Prefs>(store);
    engine.Provide<Device>(settings.device);
    engine.Provide<Haptics>(settings.haptics);
    Service<Screen>().size = settings.screenSize;
    ProvidePublisher(settings);
    // Launches on one save must differ even with one seed, or they would give out the same item ids again.
    const std::uint64_t earlierLaunches = Service<Publisher>().LaunchCount() - 1;
    // The launch count goes above the lower 32 bits: seed 1 and a count of 3 give 1 + 2 * 2^32.
    engine.random = Random(settings.seed + (earlierLaunches << 32));

    AddGameScenes(settings.loadingBarStart);
    Service<Scenes>().Load(sceneIndex::loading);
}

App::~App() {
    engine.Quit();
}

void App::Send(const InputEvent& event) {
    Service<Ui>().Send(event);
}

void App::Frame() {
    engine.Frame();
    FollowTextFocus();
    // Asked after the engine's frame, so the main scene has to be active at the end of one. The
    // flag limits the backup to one a launch.
    if (!hasLoaded && Service<Scenes>().ActiveIndex() == sceneIndex::main) {
        hasLoaded = true;
        Service<Prefs>().KeepBackup();
    }
}

void App::FollowTextFocus() {
    const bool wasTyping = std::exchange(isTyping, Service<Ui>().IsTyping());
    // Tells the device only when typing starts or ends.
    if (isTyping != wasTyping) Service<Device>().setTyping(isTyping);
}

void App::ProvidePublisher(const Settings& settings) {
    const LocalPublisher::Settings local{settings.dataFolder, settings.config, settings.isDebuggerEnabled,
                                         Template("Privacy", BuildPrivacyScreen)};
    auto publisher = std::make_unique<LocalPublisher>(engine.clock, local);
    publisher->Init();
    engine.ProvideAs<Publisher>(std::move(publisher));
}
