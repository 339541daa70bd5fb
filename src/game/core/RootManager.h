#pragma once

#include "engine/scene/Ref.h"

class AnimationManager;
class AudioManager;
class BestAdManager;
class CameraManager;
class ContentManager;
class CurrencyManager;
class EventManager;
class FeatureManager;
class GUIManager;
class GameplayManager;
class HapticManager;
class LevelManager;
class QuestManager;
class ShopManager;
class SubscriptionsManager;
class TalentManager;
class WeatherManager;

/// Where everything finds the managers: `RootManager::currencyManager->GetCurrency(type)`. Each manager writes its own
/// field in `OnCreate`, and none reads another's before its first frame. The manager holder owns them; the fields go
/// dead with it, so nothing carries over from one launch to the next.
struct RootManager {
    static inline Ref<LevelManager> levelManager;
    static inline Ref<GUIManager> uiManager;
    static inline Ref<AudioManager> audioManager;
    static inline Ref<GameplayManager> gameplayManager;
    static inline Ref<AnimationManager> animManager;
    static inline Ref<ShopManager> shopManager;
    static inline Ref<CameraManager> cameraManager;
    static inline Ref<HapticManager> hapticManager;
    static inline Ref<TalentManager> talentManager;
    static inline Ref<CurrencyManager> currencyManager;
    static inline Ref<FeatureManager> featureManager;
    static inline Ref<ContentManager> contentManager;
    static inline Ref<QuestManager> questManager;
    static inline Ref<WeatherManager> weatherManager;
    static inline Ref<EventManager> eventManager;
    static inline Ref<BestAdManager> adManager;
    static inline Ref<SubscriptionsManager> subscriptionManager;
};
