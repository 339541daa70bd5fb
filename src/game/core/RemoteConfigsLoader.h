#pragma once

#include <span>

#include "engine/scene/Behaviour.h"
#include "publisher/RemoteConfig.h"

namespace Quarro::Configs {

/// From which chapter on zombies get a special attack. The publisher cannot change it.
struct SpecialEnemyConfig {
    std::string_view EnemyType;
    int ChapterIntroStart = 2;
    int LevelDivider = -1;
    int ChapterStart = 4;
};

}  // namespace Quarro::Configs

/// The tuning values in force: `RemoteConfigsLoader::BalanceConfig().WaveCount`. They are the code's defaults until
/// start-up fetches the publisher's, and never change afterwards. Made by the loading scene, which it outlives.
class RemoteConfigsLoader : public Behaviour {
public:
    /// Null when there is none.
    static RemoteConfigsLoader* Instance();

    static const Quarro::Configs::BalanceConfig& BalanceConfig() { return Records().balance; }
    static const Quarro::Configs::GameplayConfig& GameplayConfig() { return Records().gameplay; }
    static const Quarro::Configs::GameFlowConfig& GameFlowConfig() { return Records().gameFlow; }
    static const Quarro::Configs::AdConfig& AdConfig() { return Records().ads; }
    static const Quarro::Configs::UltiConfig& UltiConfig() { return Records().ulti; }
    static const Quarro::Configs::EconomyConfig& EconomyConfig() { return Records().economy; }
    static const Quarro::Configs::GamePaceConfig& GamePaceConfig() { return Records().gamePace; }
    static const std::vector<::ShopBundleConfig>& ShopBundleConfig() { return Records().shopBundles; }
    static std::span<const Quarro::Configs::SpecialEnemyConfig> EnemyConfigs();

    /// Replaces every record with the publisher's.
    void InitializeAbTest();

private:
    static const RemoteConfig& Records();

    void OnCreate() override;

    static inline Ref<RemoteConfigsLoader> instance;
};
