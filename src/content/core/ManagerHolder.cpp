/*
 * Lists the managers of the game as templates, each a name paired with the function that builds
 * it, and hands the list to ManagersInitializer on the root. Managers without wiring share one
 * generic builder, and the others have builders of their own, here or in the headers included
 * above. The list's order carries meaning, so a new manager's place in it has to be chosen, not
 * just appended.
 */
#include "content/core/ManagerHolder.h"

#include "content/core/EconomyManagers.h"
#include "content/publisher/ProviderScreens.h"
#include "content/run/GameplayTemplates.h"
#include "content/run/WeatherPresets.h"
#include "content/ui/InterfaceRoot.h"
#include "content/ultimates/UltimateTemplates.h"
#include "engine/scene/Scene.h"
#include "game/core/progress/EventManager.h"
#include "game/core/progress/QuestManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/core/services/AnimationManager.h"
#include "game/core/services/AudioManager.h"
#include "game/core/services/HapticManager.h"
#include "game/core/startup/ManagersInitializer.h"
#include "game/menus/FeatureManager.h"
#include "game/run/LevelManager.h"
#include "game/shop/ShopManager.h"

namespace {

/// For a manager that needs no wiring.
template <class Manager>
void BuildPlain(Node& root) {
    // Each use with another type yields an ordinary function of the same signature as the
    // hand-written builders, so the list can mix both.
    root.Add<Manager>();
}

void BuildAudioManager(Node& root) {
    // The tables are loaded when this builder is called, not when the list is put together.
    root.Add<AudioManager>().tables = SoundTables::Load();
}

}  // namespace

// First frames and frame hooks run in this order too.
void BuildManagerHolder(Node& root) {
    // The builders are passed uncalled: filling the list creates no manager.
    root.Add<ManagersInitializer>().Managers = {
        Template("AnimationManager", BuildPlain<AnimationManager>),
        Template("AudioManager", BuildAudioManager),
        Template("HapticManager", BuildPlain<HapticManager>),

        Template("SubscriptionsManager", BuildSubscriptionsManager),
        Template("CurrencyManager", BuildCurrencyManager),
        Template("ContentManager", BuildContentManager),
        Template("TalentManager", BuildPlain<TalentManager>),
        Template("QuestManager", BuildPlain<QuestManager>),
        Template("EventManager", BuildPlain<EventManager>),

        Template("LevelManager", BuildPlain<LevelManager>),
        Template("GameplayManager", BuildGameplayManager),
        Template("CameraManager", BuildCameraManager),
        Template("WeatherManager", BuildWeatherManager),
        Template("GUIManager", BuildGUIManager),
        Template("ShopManager", BuildPlain<ShopManager>),
        Template("FeatureManager", BuildPlain<FeatureManager>),

        Template("BestAdManager", BuildPlain<BestAdManager>),
        Template("Debugger", BuildDebugger),
    };
}
