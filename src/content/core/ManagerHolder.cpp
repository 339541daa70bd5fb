#include "content/core/ManagerHolder.h"

#include "content/run/GameplayTemplates.h"
#include "engine/scene/Scene.h"
#include "game/core/services/AnimationManager.h"
#include "game/core/services/AudioManager.h"
#include "game/core/services/HapticManager.h"
#include "game/core/startup/ManagersInitializer.h"
#include "game/menus/FeatureManager.h"
#include "game/run/LevelManager.h"
#include "game/run/WeatherManager.h"
#include "game/shop/ShopManager.h"
#include "game/ui/GUIManager.h"

namespace {

/// For a manager that needs no wiring.
template <class Manager>
void BuildPlain(Node& root) {
    root.Add<Manager>();
}

void BuildAudioManager(Node& root) {
    root.Add<AudioManager>().tables = SoundTables::Load();
}

}  // namespace

// First frames and frame hooks run in this order too.
void BuildManagerHolder(Node& root) {
    root.Add<ManagersInitializer>().Managers = {
        Template("AnimationManager", BuildPlain<AnimationManager>), Template("AudioManager", BuildAudioManager),
        Template("HapticManager", BuildPlain<HapticManager>),

        // Template("SubscriptionsManager", BuildPlain<SubscriptionsManager>),
        // Template("CurrencyManager", BuildPlain<CurrencyManager>),
        // Template("ContentManager", BuildPlain<ContentManager>),
        // Template("TalentManager", BuildPlain<TalentManager>),
        // Template("QuestManager", BuildPlain<QuestManager>),
        // Template("EventManager", BuildPlain<EventManager>),

        Template("LevelManager", BuildPlain<LevelManager>), Template("GameplayManager", BuildGameplayManager),
        Template("CameraManager", BuildCameraManager), Template("WeatherManager", BuildPlain<WeatherManager>),
        Template("GUIManager", BuildPlain<GUIManager>), Template("ShopManager", BuildPlain<ShopManager>),
        Template("FeatureManager", BuildPlain<FeatureManager>),

        // Template("BestAdManager", BuildPlain<BestAdManager>),
    };
}
