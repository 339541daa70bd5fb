/*
 * Keeps one loader alive across scenes and serves the configuration from a shared RemoteConfig
 * record. InitializeAbTest overwrites that record in place, so references to its sections handed
 * out earlier show the new values.
 */
#include "game/core/RemoteConfigsLoader.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "publisher/Publisher.h"

using Quarro::Configs::SpecialEnemyConfig;

RemoteConfigsLoader* RemoteConfigsLoader::Instance() {
    // Until OnCreate has run, the field is empty and the scene is searched instead.
    return instance ? instance.Get() : FindInScene<RemoteConfigsLoader>();
}

std::span<const SpecialEnemyConfig> RemoteConfigsLoader::EnemyConfigs() {
    // Static, so that the returned span stays valid after the call.
    static constexpr SpecialEnemyConfig schedule[] = {
        {.EnemyType = "Rush", .ChapterIntroStart = 3, .LevelDivider = -1, .ChapterStart = 4},
        {.EnemyType = "Jump", .ChapterIntroStart = 2, .LevelDivider = 2, .ChapterStart = 4},
        {.EnemyType = "Ranged", .ChapterIntroStart = 3, .LevelDivider = 2, .ChapterStart = 6},
        {.EnemyType = "Explode", .ChapterIntroStart = 2, .LevelDivider = -1, .ChapterStart = 3},
    };
    return schedule;
}

void RemoteConfigsLoader::InitializeAbTest() {
    Service<RemoteConfig>() = Service<Publisher>().FetchConfig();
}

const RemoteConfig& RemoteConfigsLoader::Records() {
    return Service<RemoteConfig>();
}

void RemoteConfigsLoader::OnCreate() {
    if (instance) {
        // A later copy removes itself, and the first one stays registered.
        Destroy(node());
        return;
    }
    instance = this;
    Service<Scenes>().KeepAcrossScenes(node());
}
